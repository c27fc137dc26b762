import { describe, expect, test } from "vitest";
import { gruplaModuller, grupluModuller, modulBul, modulTablosu } from "./moduller";

describe("modulBul", () => {
  test.each([
    ["piyasalar", "Piyasalar"],
    ["endeksler-emtia", "Endeks & Emtia"],
    ["ayarlar", "Ayarlar"],
    ["Hisse", undefined],
    ["", undefined],
    ["hisse/bist", undefined],
    ["constructor", undefined],
  ])("%j", (yol, ad) => {
    expect(modulBul(yol)?.ad).toBe(ad);
  });
});

describe("grupluModuller", () => {
  test("five groups in order with their labels, each module in table order", () => {
    expect(grupluModuller.map((g) => [g.grup, g.ad, g.moduller.length])).toEqual([
      ["PIYASA", "Piyasa", 5],
      ["ANALIZ", "Analiz", 8],
      ["KISISEL", "Kişisel", 4],
      ["ICERIK", "İçerik", 5],
      ["SISTEM", "Sistem", 1],
    ]);
    expect(grupluModuller.flatMap((g) => g.moduller.map((m) => m.yol))).toEqual(modulTablosu.map((m) => m.yol));
  });

  test("a group without rows is left out", () => {
    const tablo = modulTablosu.filter((m) => m.grup !== "KISISEL");
    expect(gruplaModuller(tablo).map((g) => g.grup)).toEqual(["PIYASA", "ANALIZ", "ICERIK", "SISTEM"]);
  });
});

test("the table: 23 unique ids of lower-case letters and hyphens, icon equal to id", () => {
  expect(modulTablosu).toHaveLength(23);
  expect(new Set(modulTablosu.map((m) => m.yol)).size).toBe(23);
  for (const m of modulTablosu) {
    expect(m.yol).toMatch(/^[a-z-]+$/);
    expect(m.ikon).toBe(m.yol);
  }
});
