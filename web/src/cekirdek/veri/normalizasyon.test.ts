import { describe, it, expect, beforeAll } from "vitest";
import { bridgeAyarla } from "../kopru";
import { sahteKopru, yanit } from "../test/sahteKopru";
import {
  normalizeStockRow,
  normalizeCryptoMover,
  fetchTicker,
  fetchStockDetail,
  searchSymbols,
  fetchScoreHistory,
  fetchAgenda,
  fetchCryptoMovers,
  fetchScoreLeaderboard,
} from "./normalizasyon";

const cevaplar = new Map<string, unknown>();
const s = sahteKopru((i) => {
  const yolu = i.url.replace(/^[a-z]+:\/\/[^/]+/, "");
  return cevaplar.has(yolu) ? yanit(200, cevaplar.get(yolu)) : yanit(404, { error: "yok" });
});
beforeAll(() => bridgeAyarla(s.bridge));

describe("normalizeStockRow", () => {
  it.each([
    [
      "Turkish aliases, a price as text, no exchange",
      { kod: "THYAO", son_fiyat: "12.5" },
      { symbol: "THYAO", name: "THYAO", price: 12.5, change: 0, volume: 0, exchange: "bist" },
    ],
    ["fiyat null falls through to son_fiyat", { kod: "A", fiyat: null, son_fiyat: 7 }, { price: 7 }],
    ["fiyat an empty text counts as present and gives 0", { kod: "A", fiyat: "", son_fiyat: 7 }, { price: 0 }],
    ["a decimal comma is not a number", { kod: "A", fiyat: "12,5" }, { price: NaN }],
    [
      "English aliases and the optional fields",
      { ticker: "AAPL", name: "Apple", price: 190, change: -1.2, volume: "1000", market: "US", market_cap: 3e12, pe: 30, sector: "Tech", morvek_skor: 71 },
      { symbol: "AAPL", name: "Apple", price: 190, change: -1.2, volume: 1000, exchange: "us", marketCap: 3e12, pe: 30, sector: "Tech", morvekScore: 71 },
    ],
    [
      "the first alias wins",
      { hisse: "GARAN", symbol: "X", degisim: 2, yuzde_degisim: 5, hacim: 3, borsasi: "bist", exchange: "us", sektor: "Banka", sector: "Bank" },
      { symbol: "GARAN", change: 2, volume: 3, exchange: "bist", sector: "Banka" },
    ],
    ["not a record", null, { symbol: "", name: "", price: 0, exchange: "bist" }],
  ])("%s", (_ad, kayit, beklenen) => {
    expect(normalizeStockRow(kayit)).toMatchObject(beklenen);
  });

  it("leaves absent optional fields out", () => {
    expect(Object.keys(normalizeStockRow({ kod: "A" })).sort()).toEqual(["change", "exchange", "name", "price", "symbol", "volume"]);
  });
});

describe("normalizeCryptoMover", () => {
  it.each([
    [{ ticker: " BTC ", price: 100, change_pct: 2, tv: "BINANCE:BTCUSDT" }, { ticker: "BTC", price: 100, change_pct: 2, dir: "up", tv: "BINANCE:BTCUSDT" }],
    [{ ticker: "ETH", price: 10, change: -1, tv: "" }, { ticker: "ETH", price: 10, change_pct: -1, dir: "down" }],
    [{ ticker: "X", price: 1, change_pct: 0 }, { ticker: "X", price: 1, change_pct: 0, dir: "flat" }],
    [{ ticker: "X", price: "1", change_pct: 0 }, null],
    [{ ticker: "X", price: 1, change_pct: "2" }, null],
    [{ ticker: "X", price: 1, change_pct: Infinity }, null],
    [{ ticker: "  ", price: 1, change_pct: 1 }, null],
    [{ ticker: 5, price: 1, change_pct: 1 }, null],
    ["BTC", null],
  ])("%j", (kayit, beklenen) => {
    expect(normalizeCryptoMover(kayit)).toEqual(beklenen);
  });
});

describe("fetch helpers", () => {
  it("fetchTicker normalises a list and fails on anything else", async () => {
    cevaplar.set("/api/market/bist", [{ kod: "THYAO", fiyat: 300 }]);
    expect(await fetchTicker("bist")).toMatchObject([{ symbol: "THYAO", price: 300 }]);
    cevaplar.set("/api/market/us", { rows: [] });
    await expect(fetchTicker("us")).rejects.toThrow("Sunucu yanıtı beklenen biçimde değil.");
  });

  it("encodes symbols so they cannot add path segments or a query", async () => {
    cevaplar.set("/api/stock/bist/A%2F..%2Fme%3Fx%3D1", { kod: "A/../me?x=1", fiyat: 1, extra: "e", price: 99 });
    expect(await fetchStockDetail("A/../me?x=1", "bist")).toMatchObject({ extra: "e", price: 1, symbol: "A/../me?x=1" });
    cevaplar.set("/api/scores/bist?limit=12", [{ kod: "SISE" }]);
    expect(await fetchScoreLeaderboard("bist", 12)).toMatchObject([{ symbol: "SISE" }]);
  });

  it.each([
    ["a list", [{ kod: "THYAO" }], ["THYAO"]],
    ["a record with results", { results: [{ symbol: "GARAN" }] }, ["GARAN"]],
    ["anything else", { hits: [] }, []],
  ])("searchSymbols reads %s", async (_ad, cevap, semboller) => {
    cevaplar.set("/api/search?q=t%C3%BCrk%20%26", cevap);
    expect((await searchSymbols("türk &")).map((r) => r.symbol)).toEqual(semboller);
  });

  it("fetchScoreHistory builds points from parallel lists, null where a list is short", async () => {
    cevaplar.set("/api/score-history/bist/THYAO?days=180", {
      dates: ["2026-01-01", "2026-01-02", "2026-01-03"],
      kavro: [60, 61],
      price: [1, null, 3],
    });
    const h = await fetchScoreHistory("THYAO", "bist", 180);
    expect(h.symbol).toBe("THYAO");
    expect(h.history).toHaveLength(3);
    expect(h.history[2]).toEqual({
      date: "2026-01-03", kavro: null, damodaran: null, dalio: null, piotroski: null, upside_pct: null, fk: null, pd_dd: null, price: 3,
    });
    expect(h.history[1].price).toBeNull();
    const hazir = { symbol: "S", exchange: "bist", history: [{ date: "d" }], ek: 1 };
    cevaplar.set("/api/score-history/bist/S?days=365", hazir);
    expect(await fetchScoreHistory("S", "bist", 365)).toEqual(hazir);
  });

  it("fetchAgenda flattens the four lists, skips undated items and sorts by date", async () => {
    cevaplar.set("/api/agenda?days_ahead=30", {
      upcoming_earnings: [{ ticker: "THYAO", market: "bist", report_date: "2026-03-05", eps_estimate: 1.5 }],
      upcoming_ipos: [{ ticker: "YENI", company_name: "Yeni AŞ", ipo_date: "2026-03-01", ipo_price: "20", currency: "TRY" }],
      upcoming_dividends: [
        { ticker: "SISE", market: "bist", dividend: 2, currency: "TRY" },
        { ticker: "GARAN", market: "bist", ex_date: "2026-03-05", dividend: NaN, currency: "" },
      ],
      upcoming_splits: [{ ticker: "AAPL", market: "us", split_date: "2026-02-20", numerator: 4, denominator: 1 }],
    });
    const olaylar = await fetchAgenda("", 30);
    expect(olaylar.map((o) => [o.date, o.type, o.ticker])).toEqual([
      ["2026-02-20", "split", "AAPL"],
      ["2026-03-01", "ipo", "YENI"],
      ["2026-03-05", "earnings", "THYAO"],
      ["2026-03-05", "dividend", "GARAN"],
    ]);
    expect(olaylar[1]).toEqual({ date: "2026-03-01", type: "ipo", ticker: "YENI", upcoming: true, companyName: "Yeni AŞ", ipoPrice: null, currency: "TRY" });
    expect(olaylar[3]).toEqual({ date: "2026-03-05", type: "dividend", ticker: "GARAN", market: "bist", upcoming: true, dividendAmt: null });
    cevaplar.set("/api/agenda?market=us&days_ahead=7", {});
    expect(await fetchAgenda("us", 7)).toEqual([]);
  });

  it("fetchCryptoMovers ranks a list answer and drops bad entries", async () => {
    const yukselen = [3, 8, 1, 5, 2, 7, 4, 6].map((c, i) => ({ ticker: `U${i}`, price: 1, change_pct: c }));
    const dusen = [-1, -9, -4].map((c, i) => ({ ticker: `D${i}`, price: 1, change_pct: c }));
    cevaplar.set("/api/crypto-movers", [...yukselen, ...dusen, { ticker: "METIN", price: "5", change_pct: 99 }]);
    const m = await fetchCryptoMovers();
    expect(m.all).toHaveLength(11);
    expect(m.gainers.map((g) => g.change_pct)).toEqual([8, 7, 6, 5, 4]);
    expect(m.losers.map((g) => g.change_pct)).toEqual([-9, -4, -1]);
  });

  it("fetchCryptoMovers takes the record's own lists, still filtered by sign", async () => {
    cevaplar.set("/api/crypto-movers", {
      all: [{ ticker: "A", price: 1, change_pct: 1 }],
      gainers: [{ ticker: "G", price: 1, change_pct: 2 }, { ticker: "Z", price: 1, change_pct: -2 }],
      losers: "yok",
    });
    const m = await fetchCryptoMovers();
    expect(m.gainers.map((g) => g.ticker)).toEqual(["G"]);
    expect(m.losers).toEqual([]);
    cevaplar.set("/api/crypto-movers", 42);
    expect(await fetchCryptoMovers()).toEqual({ all: [], gainers: [], losers: [] });
  });
});
