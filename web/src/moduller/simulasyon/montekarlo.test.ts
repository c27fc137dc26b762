import { describe, expect, test } from "vitest";
import { trSayi } from "../../ui/sayi";
import {
  aciklamaOku, mcOzeti, metaSatiri, senaryoSatirlari, yelpazeCiz, yenidenOrnekle, yuzdelikAnahtari, yuzdelikYollari,
} from "./montekarlo";

const yanit = {
  scenarios: {
    a: { name: "Altın kurgu", short_name: "ALT", total_return: 40, cagr: 5, n_stocks: 10 },
    b: { name: "TL kurgu", total_return: 10, cagr: 1, total_return_try: 50, cagr_try: 12 },
    c: { name: "Karışık", short_name: "KAR", total_return: 20, cagr: -2, total_return_try: -100 },
    d: "senaryo değil",
    e: { short_name: "", name: "" },
    f: [1, 2],
  },
};

describe("scenario rows", () => {
  test("lira base falls back to gold per field; bazDustu only when the lira total is missing", () => {
    const s = senaryoSatirlari(yanit, "try", 10000);
    expect(s.map((r) => [r.anahtar, r.ad, r.toplam, r.cagr, r.bazDustu, r.sonuc])).toEqual([
      ["ALT", "Altın kurgu", 40, 5, true, 14000],
      ["TL kurgu", "TL kurgu", 50, 12, false, 15000],
      ["KAR", "Karışık", -100, -2, false, 0],
    ]);
  });

  test("gold base takes the gold figures and never flags", () => {
    const s = senaryoSatirlari(yanit, "gold", 1000);
    expect(s.map((r) => [r.toplam, r.cagr, r.bazDustu, r.sonuc])).toEqual([
      [40, 5, false, 1400], [10, 1, false, 1100], [20, -2, false, 1200],
    ]);
  });

  test("a malformed answer gives no rows", () => {
    for (const v of [null, [], "x", { scenarios: [] }, { scenarios: null }]) expect(senaryoSatirlari(v, "try", 1)).toEqual([]);
  });

  test("summary: positives, best and worst CAGR, lower median of results", () => {
    const o = mcOzeti(senaryoSatirlari(yanit, "try", 10000));
    expect(o).toEqual({ adet: 3, pozitif: 2, enIyi: 12, enZayif: -2, ortanca: 14000 });
    expect(mcOzeti([])).toEqual({ adet: 0, pozitif: 0, enIyi: null, enZayif: null, ortanca: null });
  });
});

describe("percentile keys and paths", () => {
  test.each([
    ["p5", 5], ["P50", 50], ["95", 95], ["p2.5", 2.5],
    ["p", null], ["", null], ["P ", null], ["median", null], ["pp5", null],
  ])("key %j reads %s", (k, p) => {
    expect(yuzdelikAnahtari(k)).toBe(p);
  });

  test("paths: sorted by percentile, finite points only, one number is a one-point path, empty ones skipped", () => {
    const y = yuzdelikYollari({ p95: [1, 1.5, "x", 2], p: [1, 1], p5: 0.9, P50: [1, Number.NaN, 1.2], p25: [], p75: ["a"], z: [1] });
    expect(y.map((r) => [r.p, r.anahtar, r.yol, r.son])).toEqual([
      [5, "p5", [0.9], 0.9],
      [50, "P50", [1, 1.2], 1.2],
      [95, "p95", [1, 1.5, 2], 2],
    ]);
    expect(yuzdelikYollari([[1, 2]])).toEqual([]);
  });

  test("descriptions: a record with non-blank parts; a list or an all-blank record is none", () => {
    expect(aciklamaOku({ aciklama: " ", strateji: "Her çeyrek", filtreler: ["F/K < 15", "", 3, "  "] })).toEqual({
      aciklama: "", strateji: "Her çeyrek", filtreler: ["F/K < 15"],
    });
    expect(aciklamaOku(["a"])).toBeNull();
    expect(aciklamaOku({ aciklama: "", filtreler: [] })).toBeNull();
  });
});

test.each([
  [{ ceyrek: 28, islem: 283, hisseSayisi: 10 }, "28 çeyrek (7,0 yıl) · 283 işlem · portföyde 10 hisse"],
  [{ ceyrek: 28, islem: null, hisseSayisi: 10 }, "28 çeyrek (7,0 yıl) · portföyde 10 hisse"],
  [{ ceyrek: null, islem: 12, hisseSayisi: null }, "12 işlem"],
  [{ ceyrek: 6, islem: null, hisseSayisi: null }, "6 çeyrek (1,5 yıl)"],
  [{ ceyrek: null, islem: null, hisseSayisi: 8 }, null],
])("meta line %j", (s, metin) => {
  expect(metaSatiri(s, trSayi)).toBe(metin);
});

describe("resampling", () => {
  test.each([
    [[], 5, []],
    [[1, 2], 0, []],
    [[1.3], 3, [1.3, 1.3, 1.3]],
    [[1.3, 2], 1, [1.3]],
    [[1.3], 1, [1.3]],
    [[0, 10], 3, [0, 5, 10]],
    [[0, 10, 20], 5, [0, 5, 10, 15, 20]],
    [[0, 4, 8, 12], 2, [0, 12]],
  ])("%j to %d points", (yol, m, sonuc) => {
    expect(yenidenOrnekle(yol, m)).toEqual(sonuc);
  });

  test("no point is ever NaN", () => {
    for (const m of [1, 2, 7, 96]) for (const yol of [[2], [1, 3], [1, 2, 3, 4, 5]]) {
      expect(yenidenOrnekle(yol, m).every(Number.isFinite)).toBe(true);
    }
  });
});

describe("percentile fan", () => {
  const yol = (p: number, deger: number[]) => ({ p, anahtar: `p${p}`, yol: deger, son: deger[deger.length - 1] });
  /** Drawing position of a multiplier on the 200-unit height, as the chart maps the range. */
  const cizimY = (y: { yAlan: readonly [number, number] }, v: number) => 200 - ((v - y.yAlan[0]) / (y.yAlan[1] - y.yAlan[0])) * 200;

  test("nothing without paths", () => {
    expect(yelpazeCiz([], 10000)).toBeNull();
  });

  test("five percentiles: two bands, p50 in accent, legend 5–95 and 50, labels from the amount", () => {
    const y = yelpazeCiz([yol(5, [1, 0.8]), yol(25, [1, 1]), yol(50, [1, 1.2]), yol(75, [1, 1.5]), yol(95, [1, 1.8])], 10000)!;
    expect(y.cizgiler.map((c) => [c.p, c.orta])).toEqual([[5, false], [25, false], [50, true], [75, false], [95, false]]);
    expect(y.efsane).toEqual({ altP: 5, ustP: 95, ortaP: 50 });
    expect([y.ustEtiket, y.altEtiket]).toEqual(["₺18.000", "₺8.000"]);
    // lo 0.8 and hi 1.8 sit 6 units inside the drawing; break-even at 200 − 0.2 × 188 − 6
    expect([cizimY(y, 0.8), cizimY(y, 1.8), cizimY(y, 1)].map((v) => Number(v.toFixed(1)))).toEqual([194, 6, 156.4]);
    expect(y.dis!.alt).toHaveLength(96);
    expect(y.dis!.ust[95]).toEqual([1, 1.8]);
    expect(y.ic!.alt[95]).toEqual([1, 1]);
    expect(y.ic!.ust[0]).toEqual([0, 1]);
  });

  test("two percentiles: one band, the middle is the first of the two", () => {
    const y = yelpazeCiz([yol(10, [1, 1.1]), yol(90, [1, 1.4])], 1000)!;
    expect(y.ic).toBeNull();
    expect(y.dis).not.toBeNull();
    expect(y.efsane).toEqual({ altP: 10, ustP: 90, ortaP: 10 });
    expect(y.cizgiler.map((c) => c.orta)).toEqual([true, false]);
  });

  test("paths of 13 and 5 points span the full width; values above 1 keep break-even on the bottom edge", () => {
    const uzun = Array.from({ length: 13 }, (_, i) => 1.1 + i * 0.1);
    const y = yelpazeCiz([yol(5, [1.2, 1.3, 1.4, 1.5, 1.6]), yol(95, uzun)], 1000)!;
    expect(y.cizgiler.map((c) => [c.noktalar.length, c.noktalar.at(-1)![0]])).toEqual([[5, 1], [13, 1]]);
    expect(y.lo).toBe(1);
    expect(Number(cizimY(y, 1).toFixed(1))).toBe(194);
  });

  test("one path of one point: at the left, a flat range of width 1, no band", () => {
    const y = yelpazeCiz([yol(50, [1])], 1000)!;
    expect(y.cizgiler[0].noktalar).toEqual([[0, 1]]);
    expect(y.dis).toBeNull();
    expect(y.yAlan[1] - y.yAlan[0]).toBeCloseTo(200 / 188);
  });
});
