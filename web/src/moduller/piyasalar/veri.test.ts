import { describe, expect, it } from "vitest";
import {
  altinKalemleri, degerMetni, degisimMetni, degisimTonu, endeksler, hacimMetni, hareketliler, hisseIzgarasi,
  piyasaDegeriMetni, pozitifVar, fiyatMetni, satirBorsasi,
} from "./veri";
import { borsaKucuk, hisseYolu, sembolBuyuk } from "../../ortak/kodlar";
import { normalizeStockRow } from "../../cekirdek/veri/normalizasyon";

describe("market number texts", () => {
  it.each([
    [piyasaDegeriMetni(1.5e12), "1,50 Tn"],
    [piyasaDegeriMetni(2.3e9), "2,30 Mr"],
    [piyasaDegeriMetni(4.5e6), "4,50 Mn"],
    [piyasaDegeriMetni(999_999.4), "999.999"],
    [piyasaDegeriMetni(0), "—"],
    [piyasaDegeriMetni(undefined), "—"],
    [hacimMetni(0), "—"],
    [hacimMetni(1234567.8), "1.234.568"],
    [degerMetni(12345.6), "12.346"],
    [degerMetni(999.5), "999,50"],
    [degerMetni(-1500), "-1.500"],
    [degerMetni(Number.NaN), "—"],
    [degisimMetni(1.234), "+1,23"],
    [degisimMetni(0), "0,00"],
    [degisimMetni(-0.5), "-0,50"],
    [degisimMetni(-0.004), "-0,00"],
    [degisimMetni("1"), "—"],
    [fiyatMetni(1234.5), "1.234,50"],
    [fiyatMetni(Number.POSITIVE_INFINITY), "—"],
  ])("%s = %s", (gercek, beklenen) => expect(gercek).toBe(beklenen));

  it("tones changes by sign only", () => {
    expect([degisimTonu(1.234), degisimTonu(0), degisimTonu(-0.5), degisimTonu(Number.NaN), degisimTonu("2")]).toEqual(["pos", undefined, "neg", undefined, undefined]);
  });
});

describe("hareketliler", () => {
  const g = (etiket: string, deg: number) => ({ etiket, deg });

  it("takes four fallers and four risers from one stable sort and never lists a zero", () => {
    const r = hareketliler([g("A", 1), g("B", -3), g("C", 0), g("D", 5), g("E", -3), g("F", 2), g("G", Number.NaN), g("H", 4), g("I", -1), g("J", 3), g("K", -2)]);
    expect(r.dus.map((x) => x.etiket)).toEqual(["B", "E", "K", "I"]);
    expect(r.yuk.map((x) => x.etiket)).toEqual(["D", "H", "J", "F"]);
  });

  it("lets the two groups share entries when there are fewer than eight", () => {
    const r = hareketliler([g("A", 1), g("B", 2), g("C", 0)]);
    expect(r.yuk.map((x) => x.etiket)).toEqual(["B", "A"]);
    expect(r.dus.map((x) => x.etiket)).toEqual(["A", "B"]);
    expect(hareketliler([])).toEqual({ yuk: [], dus: [] });
  });
});

describe("grid helpers", () => {
  it("adds a column part for each optional column present", () => {
    const satirlar = [{ volume: 0, marketCap: Number.NaN }, { volume: 0, marketCap: 5 }];
    const taban = "minmax(64px, 1.2fr) minmax(56px, 1fr) minmax(80px, 1fr)";
    expect(hisseIzgarasi(pozitifVar(satirlar, (s) => s.volume), pozitifVar(satirlar, (s) => s.marketCap))).toBe(`${taban} minmax(92px, 1.2fr)`);
    expect(hisseIzgarasi(false, false)).toBe(taban);
    expect(hisseIzgarasi(true, true)).toBe(`${taban} minmax(64px, 1.2fr) minmax(92px, 1.2fr)`);
  });

  it("keeps only numeric gold-forex keys, in table order", () => {
    expect(altinKalemleri({ brent: 80, usd_try: 32.5, eur_try: "35", other: 1 }).map((k) => k.etiket)).toEqual(["USD/TRY", "Brent"]);
    expect(altinKalemleri({ usd_try: "32" })).toEqual([]);
    expect(altinKalemleri(null)).toEqual([]);
  });

  it("reads index entries only from a list", () => {
    expect(endeksler({ name: "x" })).toEqual([]);
    expect(endeksler([{ name: "DAX", value: 18000, change: 0.4 }, null])).toEqual([{ name: "DAX", value: 18000, change: 0.4 }]);
  });
});

describe("stock links", () => {
  it("sends a US row without an exchange to the US tab's exchange, with plain lower case and encoding", () => {
    expect(satirBorsasi(normalizeStockRow({ symbol: "AAPL" }), "us")).toBe("us");
    expect(satirBorsasi(normalizeStockRow({ symbol: "GARAN" }), "bist")).toBe("bist");
    expect(satirBorsasi(normalizeStockRow({ symbol: "X", exchange: "LSE" }), "us")).toBe("lse");
    expect(hisseYolu("US", "BRK/B")).toBe("/hisse/us/BRK%2FB");
    expect(hisseYolu("BIST", "GARAN")).toBe("/hisse/bist/GARAN");
    expect(hisseYolu("XETRA ", "İŞ")).toBe("/hisse/xetra/%C4%B0%C5%9E");
    expect(sembolBuyuk(" sise ")).toBe("SISE");
    expect(borsaKucuk("BIST")).toBe("bist");
  });
});
