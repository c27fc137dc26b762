import { describe, expect, it } from "vitest";
import type { FiyatKaydi } from "../../ortak/topluFiyat";
import {
  farkMetni, fiyatMetni, izlemeOzeti, listedeMi, satirlariKur, siraliSatirlar, sonrakiSiralama,
  SIRASIZ, tarihMetni, degisimMetni, type IzlemeSatiri, type Siralama, type WatchlistItem,
} from "./veri";

const fk = (fiyat: number, degisim: number | null = null, oncekiKapanis: number | null = null): FiyatKaydi =>
  ({ ticker: "", fiyat, degisim, oncekiKapanis, birim: "TRY" });
const satir = (symbol: string, fiyat: FiyatKaydi | null, ek: Partial<WatchlistItem> = {}): IzlemeSatiri =>
  ({ kalem: { symbol, exchange: "bist", ...ek }, fiyat, yon: 0, flas: 0 });

describe("watch-list sort", () => {
  const satirlar = [
    satir("ŞOK", fk(5), { alert_price: 6, added_at: "2025-02-01T10:00:00Z" }),
    satir("ASELS", null, { alert_price: null, added_at: null }),
    satir("ÇELEB", fk(12), { added_at: "2025-01-01T10:00:00Z" }),
    satir("IŞIK", fk(0.5), { alert_price: 1 }),
  ];
  const sirasi = (d: Siralama) => siraliSatirlar(satirlar, d).map((s) => s.kalem.symbol);

  it("cycles ascending, descending, unsorted on one header and restarts on another", () => {
    let d = sonrakiSiralama(SIRASIZ, "son");
    expect(d).toEqual({ kolon: "son", yon: 1 });
    expect(sirasi(d)).toEqual(["IŞIK", "ŞOK", "ÇELEB", "ASELS"]);
    d = sonrakiSiralama(d, "son");
    expect(sirasi(d)).toEqual(["ASELS", "ÇELEB", "ŞOK", "IŞIK"]);
    d = sonrakiSiralama(d, "son");
    expect(d).toEqual(SIRASIZ);
    expect(sirasi(d)).toEqual(["ŞOK", "ASELS", "ÇELEB", "IŞIK"]);
    expect(sonrakiSiralama({ kolon: "son", yon: -1 }, "alarm")).toEqual({ kolon: "alarm", yon: 1 });
    expect(satirlar[0].kalem.symbol).toBe("ŞOK");
  });

  it("puts a missing alert price or added date last ascending, never sorting it as a text", () => {
    expect(sirasi({ kolon: "alarm", yon: 1 })).toEqual(["IŞIK", "ŞOK", "ASELS", "ÇELEB"]);
    expect(sirasi({ kolon: "eklendi", yon: 1 })).toEqual(["ÇELEB", "ŞOK", "ASELS", "IŞIK"]);
    expect(sirasi({ kolon: "eklendi", yon: -1 })).toEqual(["ASELS", "IŞIK", "ŞOK", "ÇELEB"]);
  });

  it("orders symbols by Turkish collation", () => {
    expect(sirasi({ kolon: "sembol", yon: 1 })).toEqual(["ASELS", "ÇELEB", "IŞIK", "ŞOK"]);
  });
});

describe("rows and summary", () => {
  it("flashes a price that changed once and clears on the next unchanged refresh", () => {
    const bellek = new Map();
    const liste = [{ symbol: "A", exchange: "bist" }, { symbol: "B", exchange: "bist" }];
    const bul = (t: Record<string, FiyatKaydi>) => (_: string, s: string) => t[s];
    const r1 = satirlariKur(bellek, liste, bul({ A: fk(10) }));
    expect(r1.map((r) => r.yon)).toEqual([0, 0]);
    const r2 = satirlariKur(bellek, liste, bul({ A: fk(11) }));
    expect(r2.map((r) => [r.yon, r.flas])).toEqual([[1, 1], [0, 0]]);
    const r3 = satirlariKur(bellek, liste, bul({ A: fk(11) }));
    expect(r3.map((r) => [r.yon, r.flas])).toEqual([[0, 1], [0, 0]]);
  });

  it("counts risers, fallers, rows without a price and exchanges", () => {
    const o = izlemeOzeti([
      satir("A", fk(0)), satir("B", fk(3, 1.2)), satir("C", fk(3, -1)), satir("D", null),
      { ...satir("E", fk(2, null)), kalem: { symbol: "E", exchange: "us" } },
    ]);
    expect(o).toEqual({ yukselen: 1, dusen: 1, fiyatsiz: 1, borsaSayisi: 2 });
  });

  it("knows a listed result by exchange and upper-cased symbol", () => {
    const liste = [{ symbol: "thyao", exchange: "bist" }];
    expect(listedeMi(liste, "bist", "THYAO")).toBe(true);
    expect(listedeMi(liste, "us", "THYAO")).toBe(false);
  });
});

describe("watch-list texts", () => {
  it.each([
    [fiyatMetni(0.5), "0,50"],
    [fiyatMetni(0.12345), "0,1235"],
    [fiyatMetni(1234.5), "1.234,50"],
    [fiyatMetni(0), "0,00"],
    [fiyatMetni(Number.NaN), "—"],
    [degisimMetni(1.25), "+1,25%"],
    [degisimMetni(null), "—"],
    [farkMetni(-0.25), "-0,25"],
    [farkMetni(2), "+2,00"],
    [farkMetni(Number.NaN), "—"],
    [tarihMetni("2026-01-05T12:00:00"), "05.01.26"],
    [tarihMetni("dün"), "—"],
    [tarihMetni(null), "—"],
  ])("%s = %s", (gercek, beklenen) => expect(gercek).toBe(beklenen));
});
