import { describe, expect, test } from "vitest";
import { ceviri } from "./ceviri";
import { sozluk } from "./sozluk";

describe("ceviri", () => {
  test.each([
    ["durum.surum", { surum: "0.2.3" }, "sürüm 0.2.3"],
    ["durum.surum", undefined, "sürüm {surum}"],
    ["durum.borsaOzet", { acik: 3 }, "3/{toplam} borsa açık"],
    ["durum.borsaOzet", { acik: 0, toplam: 0 }, "0/0 borsa açık"],
    ["durum.borsaOzet", { acik: 3, toplam: undefined }, "3/{toplam} borsa açık"],
    ["hata.panelBaslikModul", { modul: "Hisse" }, "Hisse ekranı açılamadı"],
    ["yok.boyle", undefined, "yok.boyle"],
    ["toString", undefined, "toString"],
    ["ortak.tekrarDene", { fazla: 1 }, "Tekrar dene"],
  ])("%s %j", (anahtar, parametreler, beklenen) => {
    expect(ceviri(anahtar, parametreler)).toBe(beklenen);
  });

  test("a parameter that inherits from the object prototype is not a parameter", () => {
    expect(ceviri("hata.panelBaslikModul", {})).toBe("{modul} ekranı açılamadı");
  });

  test("the dictionary holds 43 entries in eight families", () => {
    const anahtarlar = Object.keys(sozluk);
    expect(anahtarlar).toHaveLength(43);
    expect(new Set(anahtarlar.map((a) => a.split(".")[0])).size).toBe(8);
  });
});
