import { describe, expect, it } from "vitest";
import {
  baslangicSepeti, eksikSemboller, enUcCiftler, gosterilir, hucreDegeri, izlemedenSepet, korelasyonOku, korelasyonSinifi,
  riskYanitiOku, olcuOku, sembolleriAyir, sepeteEkle, seviyeTonu, yuzdeMetni,
} from "./veri";

describe("symbols from the box", () => {
  it.each([
    ["thyao, asels;garan  sise", ["THYAO", "ASELS", "GARAN", "SISE"]],
    ["aaa;;bbb,,\tccc\n", ["AAA", "BBB", "CCC"]],
    ["brk.b x-1 -abc şok ışık SİSE", ["BRK.B", "X-1"]],
    ["aaaaaaaaaaaa aaaaaaaaaaaab", ["AAAAAAAAAAAA"]],
    ["a A a", ["A"]],
    ["  ", []],
  ])("splits %j into %j", (metin, beklenen) => {
    expect(sembolleriAyir(metin)).toEqual(beklenen);
  });

  it("keeps at most 12 and appends only new symbols to the basket", () => {
    const on_uc = Array.from({ length: 13 }, (_, i) => `S${i}`).join(" ");
    expect(sembolleriAyir(on_uc)).toHaveLength(12);
    expect(sepeteEkle(baslangicSepeti, sembolleriAyir("thyao, asels;garan sise"))).toEqual(["THYAO", "ASELS", "GARAN", "SISE"]);
    const dolu = Array.from({ length: 12 }, (_, i) => `S${i}`);
    expect(sepeteEkle(dolu, ["YENI"])).toEqual(dolu);
  });

  it("builds a basket from the watch list as it is, skipping empty and repeated symbols", () => {
    expect(izlemedenSepet([{ symbol: "thyao" }, { symbol: "" }, { symbol: 4 }, null, { symbol: "thyao" }, { symbol: "AAPL" }]))
      .toEqual(["thyao", "AAPL"]);
    expect(izlemedenSepet({ items: [] })).toEqual([]);
  });
});

describe("numbers and texts from the service", () => {
  it.each([
    [2.35, 2.35],
    [" 2,35 ", 2.35],
    ["1 234,5", 1234.5],
    ["1.234,5", null],
    ["0x10", null],
    ["", null],
    [Number.NaN, null],
    [null, null],
    [true, null],
  ])("reads %j as %s", (v, n) => {
    expect(olcuOku(v)).toBe(n);
  });

  it("formats percent cells and shows only texts or finite numbers", () => {
    expect([yuzdeMetni(" 2,35 ", 2), yuzdeMetni(12.345, 1), yuzdeMetni(undefined, 2)]).toEqual(["%2,35", "%12,3", "—"]);
    expect([gosterilir("orta"), gosterilir(252), gosterilir(Number.POSITIVE_INFINITY), gosterilir({ a: 1 }), gosterilir(["x"])])
      .toEqual(["orta", "252", null, null, null]);
  });

  it("reads a malformed risk answer as no measures and names every basket symbol missing", () => {
    for (const yanit of [null, [], "x", { bireysel: "x", hata: { m: 1 }, n_gun: {} }]) {
      const r = riskYanitiOku(yanit);
      expect(r).toMatchObject({ bireysel: [], hata: null, n_gun: null });
      expect(eksikSemboller(["THYAO", "X"], r.bireysel)).toEqual(["THYAO", "X"]);
    }
    const r = riskYanitiOku({ bireysel: [null, { ticker: "thyao", risk_level: 3 }, { ticker: { x: 1 } }] });
    expect(r.bireysel.map((b) => [b.ticker, b.risk_level])).toEqual([["thyao", "3"], ["", null]]);
    expect(eksikSemboller(["THYAO", "ASELS"], r.bireysel)).toEqual(["ASELS"]);
  });

  it.each([
    ["Düşük", "pos"], [" DUSUK ", "pos"], ["orta", "warn"], ["YÜKSEK", "neg"], ["yuksek", "neg"], ["çok", null], [null, null],
  ])("tones the level %j as %s", (seviye, tonu) => {
    expect(seviyeTonu(seviye)).toBe(tonu);
  });
});

describe("correlation matrix", () => {
  it.each([
    [0.7, "guclu-poz"], [0.4, "orta-poz"], [0.39, "zayif"], [-0.39, "zayif"], [-0.4, "orta-neg"], [-0.7, "guclu-neg"], [null, "yok"],
  ] as const)("classes %s as %s", (r, sinif) => {
    expect(korelasyonSinifi(r)).toBe(sinif);
  });

  it("reads missing rows, rows that are not lists and non-numbers as missing cells", () => {
    const m = [[1, "0.5", null], { 0: 1 }];
    expect([hucreDegeri(m, 0, 0), hucreDegeri(m, 0, 1), hucreDegeri(m, 0, 2), hucreDegeri(m, 0, 9)]).toEqual([1, null, null, null]);
    expect([hucreDegeri(m, 1, 0), hucreDegeri(m, 2, 0)]).toEqual([null, null]);
    expect(korelasyonOku({ tickers: ["A", 5, {}], matrix: "x", avg_corr: "0,25" })).toEqual({
      tickers: ["A", "5", "—"], matrix: null, avg_corr: 0.25, n_gun: null,
    });
  });

  it("finds the extreme pairs of the upper triangle, the first met on ties", () => {
    const t = ["A", "B", "C"];
    const m = [[1, 0.8, 0.1], [0.8, 1, 0.8], [0.1, 0.8, 1]];
    expect(enUcCiftler(t, m)).toEqual({ enYuksek: { a: "A", b: "B", r: 0.8 }, enDusuk: { a: "A", b: "C", r: 0.1 } });
    expect(enUcCiftler(t, [[1, "x", null], [0, 1, "y"], [0, 0, 1]])).toBeNull();
    expect(enUcCiftler(t, m.slice(0, 2))).toBeNull();
    expect(enUcCiftler(t, [[1, 0.5, 0.2], null, [0, 0, 1]])).toEqual({
      enYuksek: { a: "A", b: "B", r: 0.5 }, enDusuk: { a: "A", b: "C", r: 0.2 },
    });
  });
});
