import { describe, expect, it } from "vitest";
import {
  bollingerHesapla, emaHesapla, heikinAshi, macdHesapla, mumlariHazirla, rsiHesapla, type Mum,
} from "./gostergeler";

const GUN = 86400;
const kapanislar = (c: number[]): Mum[] => c.map((close, i) => ({ time: i * GUN, open: close, high: close, low: close, close }));

describe("mumlariHazirla", () => {
  it("sorts, drops unusable entries, fills missing prices and lets the later duplicate win", () => {
    const { mumlar, hacimler } = mumlariHazirla({
      dates: ["2024-01-03", "2024-01-01", "", "yok", "2024-01-02", "2024-01-03", 5],
      open: [1, 10, 1, 1, null, 20],
      high: [1, 9, 1, 1, null, 25],
      low: [1, 8, 1, 1, null, 19],
      close: [1, 11, 1, 1, 7, 21],
      volume: [5, 100, 1, 1, -4, 300],
    });
    expect(mumlar).toEqual([
      { time: Date.UTC(2024, 0, 1) / 1000, open: 10, high: 11, low: 8, close: 11 },
      { time: Date.UTC(2024, 0, 2) / 1000, open: 7, high: 7, low: 7, close: 7 },
      { time: Date.UTC(2024, 0, 3) / 1000, open: 20, high: 25, low: 19, close: 21 },
    ]);
    expect(hacimler.map((h) => h.value)).toEqual([100, 0, 300]);
  });

  it("has no bars without a dates list or closes", () => {
    expect(mumlariHazirla({}).mumlar).toEqual([]);
    expect(mumlariHazirla({ dates: [] }).mumlar).toEqual([]);
    expect(mumlariHazirla({ dates: ["2024-01-01"], close: ["5"] }).mumlar).toEqual([]);
    expect(mumlariHazirla(null).hacimler).toEqual([]);
  });
});

describe("heikinAshi", () => {
  it("follows the averaging rules bar by bar", () => {
    const ha = heikinAshi([
      { time: 1, open: 10, high: 12, low: 9, close: 11 },
      { time: 2, open: 11, high: 13, low: 10, close: 12 },
      { time: 3, open: 12, high: 12.2, low: 8, close: 9 },
    ]);
    expect(ha[0]).toEqual({ time: 1, open: 10.5, high: 12, low: 9, close: 10.5 });
    expect(ha[1]).toEqual({ time: 2, open: 10.5, high: 13, low: 10, close: 11.5 });
    // open (10.5 + 11.5) / 2 = 11, close (12 + 12.2 + 8 + 9) / 4 = 10.3
    expect(ha[2].open).toBeCloseTo(11);
    expect(ha[2].close).toBeCloseTo(10.3);
    expect(ha[2].high).toBeCloseTo(12.2);
    expect(ha[2].low).toBe(8);
  });
});

describe("bollingerHesapla", () => {
  it("needs 20 bars and uses the population deviation", () => {
    expect(bollingerHesapla(kapanislar(Array.from({ length: 19 }, (_, i) => i + 1))).orta).toEqual([]);
    const b = bollingerHesapla(kapanislar(Array.from({ length: 21 }, (_, i) => i + 1)));
    // 1..20: mean 10.5, population variance (20² − 1) / 12 = 33.25
    const sd = Math.sqrt(33.25);
    expect(b.orta.map((p) => p.time)).toEqual([19 * GUN, 20 * GUN]);
    expect(b.orta[0].value).toBeCloseTo(10.5, 10);
    expect(b.ust[0].value).toBeCloseTo(10.5 + 2 * sd, 10);
    expect(b.alt[0].value).toBeCloseTo(10.5 - 2 * sd, 10);
    // the window slides: 2..21
    expect(b.orta[1].value).toBeCloseTo(11.5, 10);
    expect(b.ust[1].value).toBeCloseTo(11.5 + 2 * sd, 10);
  });

  it("gives bands equal to the mean for constant closes", () => {
    const b = bollingerHesapla(kapanislar(new Array(25).fill(101.37)));
    expect(b.ust.length).toBe(6);
    for (let i = 0; i < 6; i++) {
      expect(b.ust[i].value).toBeCloseTo(101.37, 9);
      expect(b.alt[i].value).toBeCloseTo(101.37, 9);
    }
  });
});

describe("rsiHesapla", () => {
  const dalga = [10, 11, 10, 12, 11, 13, 12, 14, 13, 15, 14, 16, 15, 17, 16];

  it("seeds with plain averages over 14 changes and then smooths with Wilder's rule", () => {
    expect(rsiHesapla(kapanislar(dalga.slice(0, 14)))).toEqual([]);
    const ilk = rsiHesapla(kapanislar(dalga));
    // gains 13, losses 7: RS 13/7 → 65
    expect(ilk).toHaveLength(1);
    expect(ilk[0].time).toBe(14 * GUN);
    expect(ilk[0].value).toBeCloseTo(65, 10);
    const iki = rsiHesapla(kapanislar([...dalga, 18]));
    // gain (13/14·13 + 2)/14 = 197/196, loss (7/14·13)/14 = 91/196 → 100 − 100·91/288
    expect(iki[1].value).toBeCloseTo(100 - (100 * 91) / 288, 10);
  });

  it("is 50 for constant closes and 100 when prices only rise", () => {
    expect(rsiHesapla(kapanislar(new Array(20).fill(5))).every((p) => p.value === 50)).toBe(true);
    expect(rsiHesapla(kapanislar(Array.from({ length: 20 }, (_, i) => i))).every((p) => p.value === 100)).toBe(true);
  });
});

describe("emaHesapla", () => {
  it("starts with the plain mean and stops at the first value that is not finite", () => {
    expect(emaHesapla([1, 2, 3, 4, 5], 3)).toEqual([undefined, undefined, 2, 3, 4]);
    expect(emaHesapla([1, 2, 3, Number.NaN, 5], 3)).toEqual([undefined, undefined, 2, undefined, undefined]);
    expect(emaHesapla([1, Number.NaN, 3, 4], 3)).toEqual([undefined, undefined, undefined, undefined]);
    expect(emaHesapla([1, 2], 3)).toEqual([]);
    expect(emaHesapla([1, 2], 0)).toEqual([]);
  });
});

describe("macdHesapla", () => {
  // On a straight line x the seeded EMA(n) stays exactly (n − 1)/2 behind, so
  // MACD = 12.5 − 5.5 = 7 from bar 26 on, the signal 7 from bar 34, the histogram 0.
  const dogru = (n: number) => kapanislar(Array.from({ length: n }, (_, i) => 100 + i));

  it("starts at bar 26 and its signal at bar 34", () => {
    expect(macdHesapla(dogru(25)).macd).toEqual([]);
    const eksik = macdHesapla(dogru(33));
    expect(eksik.macd).toHaveLength(8);
    expect(eksik.sinyal).toEqual([]);
    const m = macdHesapla(dogru(40));
    expect(m.macd[0].time).toBe(25 * GUN);
    expect(m.macd[0].value).toBeCloseTo(7, 9);
    expect(m.sinyal[0].time).toBe(33 * GUN);
    expect(m.sinyal).toHaveLength(7);
    for (const p of m.sinyal) expect(p.value).toBeCloseTo(7, 9);
    for (const p of m.fark) expect(p.value).toBeCloseTo(0, 9);
  });

  it("puts the histogram at MACD minus signal", () => {
    const c = Array.from({ length: 45 }, (_, i) => 50 + 10 * Math.sin(i / 4));
    const m = macdHesapla(kapanislar(c));
    const ilk = m.macd.findIndex((p) => p.time === m.sinyal[0].time);
    expect(ilk).toBe(8);
    const ortalama = m.macd.slice(0, 9).reduce((a, p) => a + p.value, 0) / 9;
    expect(m.sinyal[0].value).toBeCloseTo(ortalama, 10);
    m.fark.forEach((f, i) => expect(f.value).toBeCloseTo(m.macd[ilk + i].value - m.sinyal[i].value, 12));
  });

  it("smooths the signal exponentially after its seed, where a plain mean would differ", () => {
    // periods 2/3/2 worked by hand: EMA2 k = 2/3 seeded with the mean of two, EMA3 k = 1/2;
    // MACD 0, 2/3, 7/18, 95/108 from bar 2; signal 1/3 (seed), then 10/27 and 115/162
    const m = macdHesapla(kapanislar([10, 12, 11, 15, 14, 18]), 2, 3, 2);
    expect(m.macd.map((p) => p.time / GUN)).toEqual([2, 3, 4, 5]);
    [0, 2 / 3, 7 / 18, 95 / 108].forEach((v, i) => expect(m.macd[i].value).toBeCloseTo(v, 12));
    expect(m.sinyal.map((p) => p.time / GUN)).toEqual([3, 4, 5]);
    [1 / 3, 10 / 27, 115 / 162].forEach((v, i) => expect(m.sinyal[i].value).toBeCloseTo(v, 12));
    expect(m.fark[2].value).toBeCloseTo(95 / 108 - 115 / 162, 12);
  });
});
