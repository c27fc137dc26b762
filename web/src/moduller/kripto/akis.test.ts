import { describe, expect, test } from "vitest";
import {
  akisAdresi, degisimMetni, fiyatMetni, hacimMetni, kriptoPariteleri, mesajOku, satirBirlestir, yedekSonraki,
} from "./akis";

const mesaj = (s: unknown, c: unknown = "10", ek: Record<string, unknown> = {}) =>
  JSON.stringify({ stream: "x@ticker", data: { s, c, P: "1.5", h: "12", l: "9", q: "3200000000", ...ek } });

describe("stream address and messages", () => {
  test("the address lists all 31 ticker streams in display order", () => {
    const a = akisAdresi("wss://akis.example:9443/");
    const [kok, sorgu] = a.split("?streams=");
    expect(kok).toBe("wss://akis.example:9443/stream");
    const s = sorgu!.split("/");
    expect(s).toHaveLength(31);
    expect(s[0]).toBe("btcusdt@ticker");
    expect(s[30]).toBe("seiusdt@ticker");
    expect(kriptoPariteleri.map((p) => p.temel).slice(0, 3)).toEqual(["BTC", "ETH", "BNB"]);
  });

  test.each([
    ["text that does not parse", "{bozuk"],
    ["no data", JSON.stringify({ stream: "btcusdt@ticker" })],
    ["data not an object", JSON.stringify({ data: "BTCUSDT" })],
    ["no pair field", JSON.stringify({ data: { c: "1" } })],
    ["a pair outside the list", mesaj("DOTBTC")],
    ["the pair in lower case", mesaj("btcusdt")],
    ["a binary frame", new ArrayBuffer(4)],
  ])("drops %s", (_ad, m) => {
    expect(mesajOku(m)).toBeNull();
  });

  test("reads numbers given as texts or numbers; anything unreadable is 0", () => {
    expect(mesajOku(mesaj("ETHUSDT", 3442.5, { P: "-0.25", q: "abc", h: null, l: "Infinity" }))).toEqual({
      sira: 1, fiyat: 3442.5, degisimYuzde: -0.25, yuksek: 0, dusuk: 0, hacim: 0,
    });
  });

  test("direction and counter follow price changes only", () => {
    const g = (fiyat: number) => ({ sira: 0, fiyat, degisimYuzde: 0, yuksek: 0, dusuk: 0, hacim: 0 });
    const a = satirBirlestir(undefined, g(10));
    expect([a.yon, a.tik, a.temel, a.parite]).toEqual([0, 0, "BTC", "btcusdt"]);
    const b = satirBirlestir(a, g(11));
    expect([b.yon, b.tik]).toEqual([1, 1]);
    const c = satirBirlestir(b, g(11));
    expect([c.yon, c.tik]).toEqual([0, 1]);
    const d = satirBirlestir(c, g(9));
    expect([d.yon, d.tik]).toEqual([-1, 2]);
  });

  test("the fall-back turns on at koptu, off at canli and holds through baglaniyor", () => {
    expect(yedekSonraki(false, "koptu")).toBe(true);
    expect(yedekSonraki(true, "baglaniyor")).toBe(true);
    expect(yedekSonraki(false, "baglaniyor")).toBe(false);
    expect(yedekSonraki(true, "canli")).toBe(false);
  });
});

describe("number texts", () => {
  test.each([
    [0.000123, "0,000123"],
    [0.00001234567, "0,00001235"],
    [0.5, "0,5000"],
    [0.01, "0,0100"],
    [1234.5, "1.234,50"],
    [1, "1,00"],
    [0, "—"],
    [Number.NaN, "—"],
  ])("price %s → %s", (v, m) => {
    expect(fiyatMetni(v)).toBe(m);
  });

  test.each([
    [1.234, "+1,23%"],
    [-0.5, "-0,50%"],
    [0, "0,00%"],
    [Number.POSITIVE_INFINITY, "—"],
  ])("change %s → %s", (v, m) => {
    expect(degisimMetni(v)).toBe(m);
  });

  test.each([
    [3.2e9, "3,20 Mr"],
    [2.5e6, "2.5 Mn"],
    [4.5e4, "45 B"],
    [999.4, "999,40"],
    [0, "—"],
    [Number.NaN, "—"],
  ])("volume %s → %s", (v, m) => {
    expect(hacimMetni(v)).toBe(m);
  });
});
