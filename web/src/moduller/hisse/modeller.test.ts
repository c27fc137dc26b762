import { describe, expect, test } from "vitest";
import { bilesenEtiketi, dalioKarti, dcfKarti, grahamKarti, modelKarti, piotroskiEnCok, piotroskiKarti, skorKarti } from "./modeller";

describe("score card", () => {
  test.each([
    [64.9, "Quorvin skoru 65/100 — İyi", "65", "warn"],
    [65, "Quorvin skoru 65/100 — İyi", "65", "pos"],
    [39.9, "Quorvin skoru 40/100 — İyi", "40", "neg"],
  ])("score %s", (score, hukum, deger, ton) => {
    const k = skorKarti({ score, interpretation: "İyi" });
    expect([k.hukum, k.figur?.deger, k.figur?.ton, k.figur?.not]).toEqual([hukum, deger, ton, "İyi"]);
  });

  test("components without a score: only the rulers, text values left out, unknown keys as sent", () => {
    const k = skorKarti({ components: { damodaran: 70, dalio: "yüksek", momentum: 30 } });
    expect(k.bos).toBe(false);
    expect(k.hukum).toBeNull();
    expect(k.figur).toBeNull();
    expect(k.bolum).toBe("Bileşenler");
    expect(k.cubuklar).toEqual([
      { anahtar: "damodaran", etiket: "Damodaran (Değer)", deger: 70, ton: "pos" },
      { anahtar: "momentum", etiket: "momentum", deger: 30, ton: "neg" },
    ]);
  });

  test.each([[{}], [null], [{ score: "72", components: [1, 2] }], ["metin"]])("no output: %j", (y) => {
    expect(skorKarti(y).bos).toBe(true);
  });

  test("a blank interpretation adds no dash", () => {
    expect(skorKarti({ score: 50, interpretation: "  " }).hukum).toBe("Quorvin skoru 50/100");
  });
});

describe("DCF card", () => {
  test.each([
    ["above", { intrinsic_value: 120, current_price: 100, upside_percent: 20 }, "İçsel değer 120,00 ₺ — fiyat içsel değerin %20 altında.", "+20,0%", "pos"],
    ["below", { intrinsic_value: 80, current_price: 100, upside_percent: -20.4 }, "İçsel değer 80,00 ₺ — fiyat içsel değerin %20 üzerinde.", "-20,4%", "neg"],
    ["computed", { intrinsic_value: 120, current_price: 100 }, "İçsel değer 120,00 ₺ — fiyat içsel değerin %20 altında.", "+20,0%", "pos"],
    ["zero", { intrinsic_value: 100, current_price: 100, upside_percent: 0 }, "İçsel değer 100,00 ₺ — fiyat içsel değerin %0 altında.", "+0,0%", "pos"],
  ])("%s", (_ad, y, hukum, fark, ton) => {
    const k = dcfKarti(y, "bist");
    expect(k.hukum).toBe(hukum);
    expect(k.figur?.not).toBe("Fiyata göre fark:");
    expect(k.figur?.vurgu).toEqual({ metin: fark, ton });
  });

  test("price 0: no upside, no verdict, no note", () => {
    const k = dcfKarti({ intrinsic_value: 120, current_price: 0 }, "us");
    expect([k.bos, k.hukum, k.figur?.not, k.figur?.vurgu]).toEqual([false, null, null, null]);
    expect(k.figur).toMatchObject({ deger: "120,00", birim: "$" });
  });

  test("inputs: WACC from the fraction when the percent is missing; missing rows stay null", () => {
    const k = dcfKarti({ intrinsic_value: 50, wacc: 0.125, growth_rate: 0.05 }, "lse");
    expect(k.satirlar).toEqual([
      { etiket: "Mevcut Fiyat", deger: null },
      { etiket: "İçsel Değer", deger: "50,00 £" },
      { etiket: "WACC", deger: "%12,5" },
      { etiket: "Büyüme Oranı", deger: "%5,0" },
    ]);
    expect(dcfKarti({ current_price: 10 }, "bist").bos).toBe(true);
  });
});

describe("Dalio card", () => {
  test.each([
    [{ risk_score: 72.34, verdict: "low" }, "Dalio risk skoru 72,3 — düşük risk profili.", "Düşük risk", "pos", false],
    [{ risk_score: 50, verdict: "medium" }, "Dalio risk skoru 50,0 — orta risk profili.", "Orta risk", "warn", false],
    [{ risk_score: 20, verdict: "high" }, "Dalio risk skoru 20,0 — yüksek risk profili.", "Yüksek risk", "neg", false],
    [{ risk_score: 20, verdict: "HIGH" }, "Dalio risk skoru 20,0 — hıgh profili.", "HIGH", undefined, false],
    [{ risk_score: 33 }, "Dalio risk skoru 33,0.", null, undefined, false],
    [{ risk_score: 33, verdict: " " }, "Dalio risk skoru 33,0.", null, undefined, false],
    // one of the two alone still renders
    [{ verdict: "low" }, null, "Düşük risk", "pos", false],
    [{ verdict: "", risk_score: "40" }, null, null, undefined, true],
  ])("%j", (y, hukum, not, ton, bos) => {
    const k = dalioKarti(y);
    expect([k.hukum, k.figur?.not, k.figur?.ton, k.bos]).toEqual([hukum, not, ton, bos]);
  });

  test("measures", () => {
    expect(dalioKarti({ risk_score: 1, volatility: 31.25, correlation: 0.5, debt_ebitda: -0.4 }).satirlar.map((s) => s.deger)).toEqual([
      "%31,3", "0,500", "-0,40",
    ]);
  });
});

describe("Graham card", () => {
  test.each([
    ["undervalued", 12.5, "Graham sayısı 150,00 ₺ — fiyat bu eşiğin altında (güvenlik marjı 12,5%).", "pos", "Eşiğin altında"],
    ["undervalued", undefined, "Graham sayısı 150,00 ₺ — fiyat bu eşiğin altında (güvenlik marjı —%).", "pos", "Eşiğin altında"],
    ["overvalued", -30, "Graham sayısı 150,00 ₺ — fiyat bu eşiğin üzerinde.", "neg", "Eşiğin üzerinde"],
    ["fair", 2, "Graham sayısı 150,00 ₺ — fiyat eşiğe yakın.", undefined, "Eşiğe yakın"],
    ["", 2, null, undefined, null],
  ])("verdict %j", (verdict, margin_of_safety, hukum, ton, not) => {
    const k = grahamKarti({ graham_number: 150, current_price: 120, margin_of_safety, verdict }, "bist");
    expect([k.hukum, k.figur?.ton, k.figur?.not]).toEqual([hukum, ton, not]);
  });

  test.each([
    [12.5, "+12,5%", "pos"],
    [0, "0,0%", "neg"],
    [-3, "-3,0%", "neg"],
  ])("margin %s", (m, metin, ton) => {
    const satir = grahamKarti({ graham_number: 1, margin_of_safety: m }, "bist").satirlar[2];
    expect(satir).toEqual({ etiket: "Güvenlik Marjı", deger: metin, ton });
  });

  test("no Graham number: no output", () => {
    expect(grahamKarti({ current_price: 5, verdict: "fair" }, "bist").bos).toBe(true);
  });
});

describe("Piotroski card", () => {
  test.each([
    [7, 9, "F-Skoru 7/9 — bilanço kalitesi güçlü sinyal veriyor.", "pos"],
    [4, 9, "F-Skoru 4/9 — bilanço kalitesi karışık.", "warn"],
    [3, 9, "F-Skoru 3/9 — bilanço kalitesi zayıf sinyal veriyor.", "neg"],
    // the sentence follows fixed thresholds, the tone the share of the maximum
    [6, 10, "F-Skoru 6/10 — bilanço kalitesi karışık.", "warn"],
    [4, 5, "F-Skoru 4/5 — bilanço kalitesi karışık.", "pos"],
    [7, 20, "F-Skoru 7/20 — bilanço kalitesi güçlü sinyal veriyor.", "neg"],
  ])("%s of %s", (f, max, hukum, ton) => {
    const k = piotroskiKarti({ f_score: f, max_score: max });
    expect([k.hukum, k.figur?.ton, k.figur?.birim]).toEqual([hukum, ton, `/ ${max}`]);
  });

  test.each([
    [undefined, 9], [0, 9], [-2, 9], [Number.NaN, 9], ["9", 9], [null, 9], [12, 12],
  ])("max_score %j reads %s", (v, beklenen) => {
    expect(piotroskiEnCok(v)).toBe(beklenen);
    expect(piotroskiKarti({ f_score: 5, max_score: v }).hukum).toBe(`F-Skoru 5/${beklenen} — bilanço kalitesi karışık.`);
  });

  test("checks: true or 1 pass, anything else fails; title counts them, figure unit keeps 9", () => {
    const k = piotroskiKarti({
      label: "Karışık",
      components: { roa_pozitif: true, roa_iyilesiyor: 1, ncf_pozitif: "true", ncf_kalite: 0, borc_azaliyor: true, yeni_kontrol: 1 },
    });
    expect(k.bos).toBe(false);
    expect(k.hukum).toBeNull();
    expect(k.bolum).toBe("Kontroller (4/6)");
    expect(k.figur).toMatchObject({ deger: "—", birim: "/ 9", not: "Karışık" });
    expect(k.satirlar.map((s) => [s.etiket, s.deger, s.ton])).toEqual([
      ["ROA Pozitif", "Geçti", "pos"],
      ["ROA İyileşiyor", "Geçti", "pos"],
      ["Pozitif Nakit Akışı", "Kaldı", "neg"],
      ["Nakit Akış Kalitesi", "Kaldı", "neg"],
      ["Borç Azalıyor", "Geçti", "pos"],
      ["yeni_kontrol", "Geçti", "pos"],
    ]);
  });

  test("no checks: the title falls back to the maximum; nothing at all is no output", () => {
    expect(piotroskiKarti({ f_score: 2, max_score: 0 }).bolum).toBe("Kontroller (0/9)");
    expect(piotroskiKarti({ label: "x" }).bos).toBe(true);
  });
});

test("tab keys pick the card; any other key is Piotroski", () => {
  expect(modelKarti("quorvin", { score: 1 }, "bist").bolum).toBeNull();
  expect(modelKarti("dalio", { risk_score: 1 }, "bist").bolum).toBe("Ölçütler");
  expect(modelKarti("baska", { f_score: 1 }, "bist").bolum).toBe("Kontroller (0/9)");
  expect(bilesenEtiketi("constructor")).toBe("constructor");
});
