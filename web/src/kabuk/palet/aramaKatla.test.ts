import { describe, expect, test } from "vitest";
import { aramaKatla, eslestirici } from "./aramaKatla";

describe("aramaKatla", () => {
  test.each([
    ["İslami Tarama", "islami tarama"],
    ["Isı Haritası", "isi haritasi"],
    ["ŞĞÜÖÇ şğüöç", "sguoc sguoc"],
    ["Endeks & Emtia", "endeks & emtia"],
  ])("%s folds to %s", (girdi, beklenen) => {
    expect(aramaKatla(girdi)).toBe(beklenen);
  });
});

describe("eslestirici", () => {
  test("plain letters find Turkish names; blank text matches all; the typed text is trimmed", () => {
    expect(eslestirici("isi")("Isı Haritası heatmap Piyasa")).toBe(true);
    expect(eslestirici("islami")("İslami Tarama islami Analiz")).toBe(true);
    expect(eslestirici("  ÇIKIŞ ")("Çıkış")).toBe(true);
    expect(eslestirici("   ")("herhangi")).toBe(true);
    expect(eslestirici("radar")("Makro")).toBe(false);
  });
});
