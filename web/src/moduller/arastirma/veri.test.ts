import { describe, expect, test } from "vitest";
import {
  adaySirala, adaylar, dusus, hazirSayisi, isaretliYuzde, izlemeGrafigi, kararOku, ozkaynakGrafigi, puan,
  seciliIndeks, sonrakiSiralama, suz, type AdayStrateji,
} from "./veri";

test.each([
  ["EVET — dışörneklem testi geçti", "guclu", "GÜÇLÜ ADAY", "accent"],
  ["  evet", "guclu", "GÜÇLÜ ADAY", "accent"],
  ["KISMEN — sınırlı", "on-bulgu", "ÖN BULGU", "notr"],
  ["kısmen tutarlı", "on-bulgu", "ÖN BULGU", "notr"],
  ["kismen tutarli", "on-bulgu", "ÖN BULGU", "notr"],
  ["HAYIR — çöktü", "elendi", "ELENDİ", "neg"],
  ["hayır", "elendi", "ELENDİ", "neg"],
  ["hayir", "elendi", "ELENDİ", "neg"],
  ["YETERSİZ işlem", "yetersiz", "YETERSİZ VERİ", "warn"],
  ["yetersiz veri", "yetersiz", "YETERSİZ VERİ", "warn"],
  ["YETERSIZ", "yetersiz", "YETERSİZ VERİ", "warn"],
  ["", "yetersiz", "BELİRSİZ", "warn"],
  ["belki", "yetersiz", "BELİRSİZ", "warn"],
  [null, "yetersiz", "BELİRSİZ", "warn"],
])("kararOku(%j)", (karar, durum, etiket, ton) => {
  expect(kararOku(karar)).toEqual({ durum, etiket, ton });
});

test("candidates: nameless and non-text names dropped, identity of code, gate and name", () => {
  const a = adaylar({ stratejiler: [
    { ad: "Momentum", kod: "S01", kapi: "teknik", sharpe: 1.2, robustluk: "0,5" },
    { ad: "", kod: "S99" },
    { ad: "  ", kod: "S98" },
    { ad: 42 },
    "bozuk",
    { ad: "Değer" },
  ] });
  expect(a.map((x) => [x.kimlik, x.sharpe, x.robustluk])).toEqual([["S01|teknik|Momentum", 1.2, null], ["||Değer", null, null]]);
  expect(adaylar(null)).toEqual([]);
  expect(suz(a, "teknik").map((x) => x.ad)).toEqual(["Momentum"]);
  expect(suz(a, "hepsi")).toHaveLength(2);
});

describe("sorting", () => {
  const aday = (ad: string, sharpe: number | null): AdayStrateji =>
    ({ ...adaylar({ stratejiler: [{ ad }] })[0], kimlik: ad, sharpe });
  const liste = [aday("Şahin", 1), aday("Ceviz", null), aday("Çam", 2), aday("Sarı", 1), aday("Cam", null)];

  test("numbers: ties keep their order, missing last in both directions", () => {
    expect(adaySirala(liste, { kolon: "sharpe", yon: -1 }).map((a) => a.ad)).toEqual(["Çam", "Şahin", "Sarı", "Ceviz", "Cam"]);
    expect(adaySirala(liste, { kolon: "sharpe", yon: 1 }).map((a) => a.ad)).toEqual(["Şahin", "Sarı", "Çam", "Ceviz", "Cam"]);
  });

  test("names by Turkish collation: Ç after C, Ş after S", () => {
    expect(adaySirala(liste, { kolon: "ad", yon: 1 }).map((a) => a.ad)).toEqual(["Cam", "Ceviz", "Çam", "Sarı", "Şahin"]);
    expect(adaySirala(liste, { kolon: "ad", yon: -1 }).map((a) => a.ad)).toEqual(["Şahin", "Sarı", "Çam", "Ceviz", "Cam"]);
  });

  test("header clicks: the name starts ascending, numbers descending; the active one reverses", () => {
    const s0 = { kolon: "robustluk" as const, yon: -1 as const };
    expect(sonrakiSiralama(s0, "robustluk")).toEqual({ kolon: "robustluk", yon: 1 });
    expect(sonrakiSiralama(s0, "ad")).toEqual({ kolon: "ad", yon: 1 });
    expect(sonrakiSiralama({ kolon: "ad", yon: 1 }, "sharpe")).toEqual({ kolon: "sharpe", yon: -1 });
  });

  test("selection finds the first row of an identity", () => {
    const cift = [aday("A", 1), { ...aday("B", 1), kimlik: "A" }];
    expect(seciliIndeks(cift, "A")).toBe(0);
    expect(seciliIndeks(cift, "Z")).toBe(-1);
    expect(seciliIndeks(cift, null)).toBe(-1);
  });
});

test("number texts", () => {
  expect([isaretliYuzde(12.34), isaretliYuzde(-4.56), isaretliYuzde(0), isaretliYuzde(-0.04), isaretliYuzde(0.04), isaretliYuzde(null)]).toEqual([
    { metin: "+12,3%", sinif: "ar-pos" },
    { metin: "-4,6%", sinif: "ar-neg" },
    { metin: "0,0%", sinif: undefined },
    // rounding to zero keeps the sign and the colour of the value
    { metin: "-0,0%", sinif: "ar-neg" },
    { metin: "+0,0%", sinif: "ar-pos" },
    { metin: "—", sinif: "ar-bos" },
  ]);
  expect([puan(3.21), puan(-0.01), puan(0)]).toEqual([
    { metin: "+3,2 pp", sinif: "ar-pos" },
    { metin: "-0,0 pp", sinif: "ar-neg" },
    { metin: "0,0 pp", sinif: undefined },
  ]);
  expect(dusus(-23.45)).toEqual({ metin: "23,5%" });
});

test("forward count: none until an answer, then the ready ones", () => {
  expect(hazirSayisi(undefined)).toBeNull();
  expect(hazirSayisi({ stratejiler: [] })).toBe(0);
  expect(hazirSayisi({ stratejiler: [{ hazir: true }, { hazir: false }, { hazir: "true" }, null, { hazir: true }] })).toBe(2);
});

describe("line charts", () => {
  /** Drawing position of a value, as the chart maps the widened range onto the height. */
  const y = (g: { H: number; yAlan: readonly [number, number] }, v: number) =>
    Number((g.H - ((v - g.yAlan[0]) / (g.yAlan[1] - g.yAlan[0])) * g.H).toFixed(2));

  test("equity curve: under two valid points is none; 1 is in the range", () => {
    expect(ozkaynakGrafigi([{ v: 1.2 }, { v: "x" }, {}])).toBeNull();
    const g = ozkaynakGrafigi([{ v: 1.2 }, { v: null }, { v: 1.4 }])!;
    expect(g.strateji).toEqual([1.2, 1.4]);
    // m = 1, d = 0.4: the base line at the bottom edge, 1.4 at the top
    expect([y(g, 1), y(g, 1.2), y(g, 1.4)]).toEqual([62, 32, 2]);
  });

  test("forward series: a missing index value drops the index line and its scale", () => {
    const g = izlemeGrafigi([{ port_pct: 2, bench_pct: 10 }, { port_pct: 4, bench_pct: null }, { port_pct: null }])!;
    expect(g.endeks).toBeNull();
    expect([y(g, 0), y(g, 2), y(g, 4)]).toEqual([50, 26, 2]);
    const h = izlemeGrafigi([{ port_pct: 2, bench_pct: -4 }, { port_pct: 4, bench_pct: 0 }])!;
    expect(h.endeks).toEqual([-4, 0]);
    expect([y(h, -4), y(h, 0)]).toEqual([50, 26]);
    expect(izlemeGrafigi([{ port_pct: 1 }])).toBeNull();
    expect(izlemeGrafigi("x")).toBeNull();
  });
});
