import { describe, expect, it } from "vitest";
import {
  adetMetni, borsaAgirliklari, cesitlendirmeRengi, cubukGenisligi, karliSayisi, karZarar, liraMetni, ondalikOku,
  paraIsareti, paraliMetin, portfoyOku, pozisyonGovdesi, rontgenOku, satirDegeri, yuzdeMetni, type Pozisyon,
} from "./veri";

const poz = (ek: Partial<Pozisyon>): Pozisyon => ({
  symbol: "THYAO", exchange: "bist", shares: 10, avg_cost: 100, current_price: 120, gain_pct: 20, ...ek,
});

describe("reading the portfolio answer", () => {
  it.each([null, [], "x", 3])("a top-level %j is no data", (yanit) => {
    expect(portfoyOku(yanit)).toBeNull();
  });

  it("reads missing parts as empty and checks every position field", () => {
    expect(portfoyOku({})).toEqual({ items: [], total_value: null, total_cost: null, total_gain_pct: 0 });
    const v = portfoyOku({
      items: [null, { symbol: 5 }, { symbol: "X", shares: "3", avg_cost: 2, current_price: "9", gain_pct: null }],
      total_value: 1, total_cost: 2, total_gain_pct: "5",
    })!;
    expect(v.items).toEqual([{ symbol: "X", exchange: "", shares: Number.NaN, avg_cost: 2, current_price: null, gain_pct: null }]);
    expect(v.total_gain_pct).toBe(0);
  });
});

describe("value, gain and allocation", () => {
  it("values a row at its price, or at its average cost without one", () => {
    expect(satirDegeri(poz({}))).toBe(1200);
    expect(satirDegeri(poz({ current_price: null, shares: 2.5 }))).toBe(250);
  });

  it("takes the profit from the totals, counts profitable positions with null as 0", () => {
    expect(karZarar({ items: [], total_value: 1500, total_cost: 1200, total_gain_pct: 25 })).toBe(300);
    expect(karZarar({ items: [], total_value: 1500, total_cost: null, total_gain_pct: 0 })).toBeNull();
    expect(karZarar(null)).toBeNull();
    expect(karliSayisi([poz({}), poz({ gain_pct: null }), poz({ gain_pct: -1 }), poz({ gain_pct: 0.01 })])).toBe(2);
  });

  it("groups holdings by market in capitals, largest first, ties in first-seen order", () => {
    expect(borsaAgirliklari([
      { market: "us", weight_pct: 20 }, { market: "bist", weight_pct: 30 }, { market: "us", weight_pct: 20 },
      { weight_pct: 10 }, { market: "kase", weight_pct: 10 }, { market: "bist", weight_pct: "x" },
    ])).toEqual([
      { etiket: "US", yuzde: 40 }, { etiket: "BIST", yuzde: 30 }, { etiket: "—", yuzde: 10 }, { etiket: "KASE", yuzde: 10 },
    ]);
  });

  it("clamps bars and colours the diversification score", () => {
    expect([0.3, 50, 140, Number.NaN].map(cubukGenisligi)).toEqual([2, 50, 100, 2]);
    expect([null, 60, 59, 40, 39].map(cesitlendirmeRengi)).toEqual([
      "var(--text-2)", "var(--pos)", "var(--warn)", "var(--warn)", "var(--neg)",
    ]);
  });
});

describe("input reading", () => {
  it.each([
    ["2,5", 2.5],
    ["1.000", 1],
    [" 12 ", 12],
    [",5", 0.5],
    ["0x10", Number.NaN],
    ["1e3", Number.NaN],
    ["Infinity", Number.NaN],
    ["", Number.NaN],
    ["1,000,5", Number.NaN],
  ])("reads %j as %s", (metin, sayi) => {
    expect(ondalikOku(metin)).toBe(sayi);
  });

  it("builds the body only from a symbol and two numbers above 0", () => {
    const f = { sembol: " sise ", borsa: "bist", adet: "2,5", fiyat: "100" };
    expect(pozisyonGovdesi(f)).toEqual({ symbol: "SISE", exchange: "bist", amount: 2.5, buy_price: 100 });
    for (const ek of [{ adet: "0" }, { adet: "-1" }, { fiyat: "" }, { fiyat: "abc" }, { sembol: " " }]) {
      expect(pozisyonGovdesi({ ...f, ...ek })).toBeNull();
    }
  });
});

describe("texts", () => {
  it("formats money, counts and percents the portfolio's way", () => {
    expect(liraMetni(1234567.891)).toBe("1.234.567,89 ₺");
    expect(liraMetni(null)).toBe("—");
    expect(adetMetni(2.5)).toBe("3");
    expect([yuzdeMetni(12.54), yuzdeMetni(-3.21), yuzdeMetni(0)]).toEqual(["+%12,5", "%-3,2", "%0,0"]);
  });

  it("signs figures by the exchange code as it comes, ₺ for anything else", () => {
    expect([paraIsareti("us"), paraIsareti("US"), paraIsareti("nyse"), paraIsareti(undefined), paraIsareti("toString")])
      .toEqual(["$", "₺", "₺", "₺", "₺"]);
    expect(paraliMetin(12, "xetra")).toBe("12,00 €");
  });
});

describe("the x-ray", () => {
  it.each([
    null, [], { n: 0, weighted_score: 50 }, { n: 3, message: "yok" }, { weighted_score: 50 },
  ])("shows nothing for %j", (yanit) => {
    expect(rontgenOku(yanit)).toBeNull();
  });

  it("keeps text warnings and sector weights in the service's order", () => {
    const r = rontgenOku({
      n: 2, weighted_score: 61.24, hhi: 0.5, warnings: ["a", 3, ""], sector_weights: [{ sektor: "Enerji", weight_pct: 0.3 }, 7],
      holdings: [{ market: "bist", weight_pct: 60 }, { market: "us", weight_pct: 40 }],
    })!;
    expect(r.warnings).toEqual(["a"]);
    expect(r.sektorler).toEqual([{ etiket: "Enerji", yuzde: 0.3 }]);
    expect(r.borsalar.map((b) => b.etiket)).toEqual(["BIST", "US"]);
    expect(r.diversification_score).toBeNull();
  });
});
