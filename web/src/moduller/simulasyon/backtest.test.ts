import { describe, expect, test } from "vitest";
import {
  backtestSatirlari, btOzeti, faktorAdi, faktorOzeti, faktorSatirlari, isabetBul, isabetCubugu, stratejiAdi, stratejiSonucu,
} from "./backtest";

test.each([
  ["deger_kalite_H2Ç_T20_Y2015", "Değer Kalite · 2Ç tut · ilk %20 · 2015+"],
  ["momentum_H1", "Momentum · 1Ç tut"],
  ["KALITE_h3ç", "Kalite · 3Ç tut"],
  ["___", "___"],
  ["", "—"],
  ["yuksek_pddd_T10", "Yüksek PD/DD · ilk %10"],
  ["H2Ç_Y2019", "2Ç tut · 2019+"],
  ["abc__Y201_T", "abc Y201 T"],
  [42, "—"],
  [null, "—"],
])("stratejiAdi(%j) = %s", (isim, ad) => {
  expect(stratejiAdi(isim)).toBe(ad);
});

test.each([
  ["dusuk_fk", "Düşük F/K"],
  ["pb", "PD/DD"],
  [" PD_DD ", "PD/DD"],
  ["PE", "F/K"],
  ["roe", "Roe"],
  ["ilk-sinyal  gucu", "İlk Sinyal Gucu"],
  ["KALITE", "Kalite"],
  ["hacim patlamasi", "Hacim Patlamasi"],
  ["   ", "—"],
  [7, "—"],
])("faktorAdi(%j) = %s", (anahtar, ad) => {
  expect(faktorAdi(anahtar)).toBe(ad);
});

describe("isabetBul", () => {
  const oranlar = { x: { isabet: 99 }, bozuk: 42, yuksek_momentum: { isabet: 61.5 }, kalite: { isabet: 55 } };
  test.each([
    ["momentum", "", 61.5],
    ["m", "", null],
    ["", "kalite ve deger skorları", 55],
    [" KALITE ", "", 55],
    ["yuksek_momentum_ek", "", 61.5],
    ["roe", "", null],
    ["", "", null],
  ])("skor %j filter %j gives %s", (skor, filterLabel, isabet) => {
    expect(isabetBul({ skor, filterLabel }, oranlar)).toBe(isabet);
  });

  test("no answer gives none", () => {
    expect(isabetBul({ skor: "momentum", filterLabel: "" }, undefined)).toBeNull();
  });
});

test("back-test rows: records only, finite numbers, money for the amount; summary", () => {
  const s = backtestSatirlari([
    { isim: "a", cagr_pct: 10, toplam_getiri_pct: 50, max_dd_pct: -20 },
    "bozuk",
    { isim: "b", cagr_pct: -5, toplam_getiri_pct: "12" },
    { isim: "c", cagr_pct: null, toplam_getiri_pct: 200 },
  ]);
  expect(s.map((r) => [r.isim, r.cagr_pct, r.toplam_getiri_pct, stratejiSonucu(r, 10000)])).toEqual([
    ["a", 10, 50, 15000], ["b", -5, null, null], ["c", null, 200, 30000],
  ]);
  expect(btOzeti(s, 10000)).toEqual({ adet: 3, pozitif: 1, enIyi: 10, ortanca: -5, enIyiSonuc: 30000 });
  expect(backtestSatirlari({ top10: [] })).toEqual([]);
});

test("factor rows and summary: records only; mean and sum over present values", () => {
  const s = faktorSatirlari({ a: { isabet: 72, ort_getiri: 1.5, sinyal_sayisi: 100 }, bozuk: 42, b: { isabet: 40 }, c: { sinyal_sayisi: 5 } });
  expect(s.map((r) => r.anahtar)).toEqual(["a", "b", "c"]);
  expect(faktorOzeti(s)).toEqual({ adet: 3, elliUstu: 1, enYuksek: 72, ortalama: 56, toplamSinyal: 105 });
  expect(faktorOzeti([])).toEqual({ adet: 0, elliUstu: 0, enYuksek: null, ortalama: null, toplamSinyal: null });
});

test.each([
  [72, { dolu: 72, yesil: true }],
  [120, { dolu: 100, yesil: true }],
  [-5, { dolu: 0, yesil: false }],
  [59.9, { dolu: 59.9, yesil: false }],
  [null, null],
])("hit-rate bar %s", (v, c) => {
  expect(isabetCubugu(v)).toEqual(c);
});
