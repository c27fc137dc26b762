import { describe, expect, test } from "vitest";
import { isaretliSayi, kompaktTutar, sayiMetni, trSayi, type KompaktTablo } from "./sayi";

// Suffix tables as several screens state them.
const HISSE: KompaktTablo = { basamaklar: [{ esik: 1e12, ek: "T" }, { esik: 1e9, ek: "B" }, { esik: 1e6, ek: "M" }, { esik: 1e3, ek: "K" }] };
const PIYASA_DEGERI: KompaktTablo = { basamaklar: [{ esik: 1e12, ek: " Tn" }, { esik: 1e9, ek: " Mr" }, { esik: 1e6, ek: " Mn" }], altOndalik: 0 };
const KRIPTO_HACIM: KompaktTablo = {
  basamaklar: [{ esik: 1e9, ek: " Mr" }, { esik: 1e6, ek: " Mn", ondalik: 1, ayrac: "." }, { esik: 1e3, ek: " B", ondalik: 0 }],
};
const HALKA_ARZ: KompaktTablo = { basamaklar: [{ esik: 1e9, ek: " Mr" }, { esik: 1e6, ek: " Mn", ondalik: 1 }, { esik: 1e3, ek: " B", ondalik: 0 }], altOndalik: 0 };
const PARA_KISA: KompaktTablo = { basamaklar: [{ esik: 1e9, ek: " mr" }, { esik: 1e6, ek: " mn" }], altOndalik: 0, onEk: "₺" };

describe("kompaktTutar", () => {
  test.each<[string, KompaktTablo, unknown, string]>([
    ["stock", HISSE, 1.5e9, "1,50B"],
    ["stock", HISSE, -2.5e6, "-2,50M"],
    ["stock", HISSE, 950, "950,00"],
    ["stock", HISSE, 3.2e12, "3,20T"],
    ["stock", HISSE, 999.999, "1.000,00"],
    ["market value", PIYASA_DEGERI, 2.3e9, "2,30 Mr"],
    ["market value", PIYASA_DEGERI, 45_678, "45.678"],
    ["crypto volume", KRIPTO_HACIM, 3.2e9, "3,20 Mr"],
    ["crypto volume", KRIPTO_HACIM, 2.5e6, "2.5 Mn"],
    ["crypto volume", KRIPTO_HACIM, 4.5e4, "45 B"],
    ["crypto volume", KRIPTO_HACIM, 12.5, "12,50"],
    ["offerings", HALKA_ARZ, 1.75e9, "1,75 Mr"],
    ["offerings", HALKA_ARZ, 120e6, "120,0 Mn"],
    ["compact lira", PARA_KISA, 12_345_678, "₺12,35 mn"],
    ["compact lira", PARA_KISA, 2.5e9, "₺2,50 mr"],
    ["compact lira", PARA_KISA, -250_000, "-₺250.000"],
  ])("%s: %d", (_, tablo, v, beklenen) => {
    expect(kompaktTutar(v, tablo)).toBe(beklenen);
  });

  test.each([null, undefined, Number.NaN, Infinity, "12", {}])("%j is the dash", (v) => {
    expect(kompaktTutar(v, HISSE)).toBe("—");
  });
});

describe("signs", () => {
  test.each<[number, number, string, string]>([
    [-0.004, 2, "-0,00", "0,00"],
    [-0.4, 0, "-0", "0"],
    [0.001, 2, "+0,00", "0,00"],
    [0, 2, "0,00", "0,00"],
    [-0, 2, "0,00", "0,00"],
    [-1234.5, 2, "-1.234,50", "-1.234,50"],
    [12.345, 1, "+12,3", "12,3"],
  ])("%d with %d decimals: signed %s, plain %s", (v, o, isaretli, duz) => {
    expect(isaretliSayi(v, o)).toBe(isaretli);
    expect(trSayi(v, o)).toBe(duz);
  });

  test("without plus sign a positive value has none, a negative keeps its minus", () => {
    expect(isaretliSayi(1.5, 1, 1, { arti: false })).toBe("1,5");
    expect(isaretliSayi(-0.01, 1, 1, { arti: false })).toBe("-0,0");
  });

  test("sayiMetni gives the dash for anything but a finite number", () => {
    expect([sayiMetni(3.14159), sayiMetni(2, 0), sayiMetni("3"), sayiMetni(null)]).toEqual(["3,14", "2", "—", "—"]);
  });
});
