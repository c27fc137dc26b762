import { describe, expect, it } from "vitest";
import {
  fiyatGruplari, fiyatYanitiniCoz, normalizeFiyatKaydi, topluBirlestir, topluFiyatYolu, type FiyatTablosu,
} from "./topluFiyat";

describe("fiyatGruplari", () => {
  it("cuts 250 bist and 3 us symbols into three sorted bist chunks then one us chunk", () => {
    const bist = Array.from({ length: 250 }, (_, i) => ({ symbol: `S${String(249 - i).padStart(3, "0")}`, exchange: "bist" }));
    const us = ["MSFT", "AAPL", "TSLA"].map((symbol) => ({ symbol, exchange: "us" }));
    const p = fiyatGruplari([...us, ...bist]);
    expect(p.map((x) => [x.exchange, x.symbols.length])).toEqual([["bist", 100], ["bist", 100], ["bist", 50], ["us", 3]]);
    expect(p[0].symbols[0]).toBe("S000");
    expect(p[0].symbols[99]).toBe("S099");
    expect(p[2].symbols[49]).toBe("S249");
    expect(p[3].symbols).toEqual(["AAPL", "MSFT", "TSLA"]);
  });

  it("asks for a symbol once whatever its blanks and letter case, and skips empty ones", () => {
    const p = fiyatGruplari([
      { symbol: "thyao", exchange: "bist" }, { symbol: " THYAO ", exchange: "bist" }, { symbol: "sise", exchange: "bist" },
      { symbol: "  ", exchange: "bist" }, { symbol: "X", exchange: "" }, { symbol: null, exchange: "bist" },
    ]);
    expect(p).toEqual([{ exchange: "bist", symbols: ["SISE", "THYAO"] }]);
    expect(fiyatGruplari([])).toEqual([]);
  });

  it("encodes each symbol and the exchange in the request", () => {
    expect(topluFiyatYolu("bist", ["A&B", "C D"])).toBe("/api/prices?symbols=A%26B,C%20D&exchange=bist");
  });
});

describe("normalizeFiyatKaydi", () => {
  it.each([
    [{ fiyat: 12.5, degisim: "1.5", onceki_kapanis: 12, birim: "TRY", ticker: "X" }, { ticker: "X", fiyat: 12.5, degisim: 1.5, oncekiKapanis: 12, birim: "TRY" }],
    [{ fiyat: "0" }, { ticker: "", fiyat: 0, degisim: null, oncekiKapanis: null, birim: "" }],
    [{ fiyat: -3, degisim: "abc" }, { ticker: "", fiyat: -3, degisim: null, oncekiKapanis: null, birim: "" }],
    [{ fiyat: "12,5" }, null],
    [{ fiyat: "" }, null],
    [{ fiyat: true }, null],
    [{ fiyat: null }, null],
    [{}, null],
    ["12", null],
    [null, null],
  ])("%j → %j", (girdi, beklenen) => {
    expect(normalizeFiyatKaydi(girdi)).toEqual(beklenen);
  });

  it("survives a JSON round trip unchanged, as the persisted cache does", () => {
    const tablo = fiyatYanitiniCoz({ prices: { thyao: { fiyat: 300, degisim: null }, bad: { fiyat: "1,2" } } });
    expect(Object.keys(tablo)).toEqual(["THYAO", "BAD"]);
    expect(JSON.parse(JSON.stringify(tablo))).toEqual(tablo);
    expect(tablo.THYAO?.fiyat).toBe(300);
    expect(fiyatYanitiniCoz({})).toEqual({});
    expect(fiyatYanitiniCoz(null)).toEqual({});
  });
});

describe("topluBirlestir", () => {
  const p = [{ exchange: "bist", symbols: ["A"] }, { exchange: "bist", symbols: ["B"] }, { exchange: "us", symbols: ["C"] }];
  const t = (o: FiyatTablosu) => o;
  it("keeps a failed chunk's last prices, names its exchange once and takes the latest update time", () => {
    const r = topluBirlestir(p, [
      { data: t({ A: { ticker: "", fiyat: 1, degisim: null, oncekiKapanis: null, birim: "" } }), isPending: false, isError: true, dataUpdatedAt: 500 },
      { data: t({ B: null }), isPending: false, isError: true, dataUpdatedAt: 0 },
      { data: t({ C: { ticker: "", fiyat: 3, degisim: 2, oncekiKapanis: 2, birim: "USD" } }), isPending: false, isError: false, dataUpdatedAt: 900 },
    ]);
    expect(r.hataliBorsalar).toEqual(["bist"]);
    expect(r.harita.get("bist:A")?.fiyat).toBe(1);
    expect(r.harita.has("bist:B")).toBe(false);
    expect(r.guncellendi).toBe(900);
    expect(r.yukleniyor).toBe(false);
  });

  it("is loading while a chunk has no answer yet and ignores a restored record without a finite price", () => {
    const r = topluBirlestir(p, [
      { isPending: true, isError: false, dataUpdatedAt: 0 },
      { data: { B: {} as never }, isPending: false, isError: false, dataUpdatedAt: 10 },
      { data: { C: { fiyat: null } as never }, isPending: false, isError: false, dataUpdatedAt: 20 },
    ]);
    expect(r.yukleniyor).toBe(true);
    expect(r.harita.size).toBe(0);
    expect(r.guncellendi).toBe(20);
  });
});
