import { afterEach, describe, expect, it, vi } from "vitest";
import { hisseRotasiCoz, ilkSecim, sonHisseOku, sonHisseYaz, SON_HISSE_ANAHTARI } from "./rota";

describe("hisseRotasiCoz", () => {
  it.each([
    ["/hisse/BIST/thyao", { borsa: "bist", sembol: "THYAO", derin: true }],
    ["//hisse//us//aapl/", { borsa: "us", sembol: "AAPL", derin: true }],
    ["/hisse/bist/sise", { borsa: "bist", sembol: "SISE", derin: true }],
    ["/hisse/bist/%20brk.b%20", { borsa: "bist", sembol: "BRK.B", derin: true }],
    ["/hisse/bist/%E0%A4", { borsa: "bist", sembol: "%E0%A4", derin: true }],
    ["/hisse/xyz/THYAO", { borsa: null, sembol: "THYAO", derin: true }],
    ["/hisse/bist", { borsa: "bist", sembol: "", derin: false }],
    ["/hisse/us/MSFT?x=1", { borsa: "us", sembol: "MSFT", derin: true }],
    ["/hisse", { borsa: null, sembol: "", derin: false }],
    ["/piyasalar/bist/GARAN", { borsa: null, sembol: "", derin: false }],
    ["/watchlist", { borsa: null, sembol: "", derin: false }],
  ])("%s", (yol, beklenen) => {
    expect(hisseRotasiCoz(yol)).toEqual(beklenen);
  });
});

describe("last stock", () => {
  afterEach(() => {
    localStorage.clear();
    vi.restoreAllMocks();
  });

  it.each([
    ["bist/THYAO", { borsa: "bist", sembol: "THYAO" }],
    ["US/ aapl ", { borsa: "us", sembol: "AAPL" }],
    ["bist/", null],
    ["nasdaq/AAPL", null],
    ["", null],
  ])("reads %j", (deger, beklenen) => {
    localStorage.setItem(SON_HISSE_ANAHTARI, deger);
    expect(sonHisseOku()).toEqual(beklenen);
  });

  it("writes exchange/symbol, and storage that throws reads as none", () => {
    sonHisseYaz({ borsa: "bist", sembol: "GARAN" });
    expect(localStorage.getItem(SON_HISSE_ANAHTARI)).toBe("bist/GARAN");
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => { throw new Error("yok"); });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => { throw new Error("dolu"); });
    expect(sonHisseOku()).toBeNull();
    expect(() => sonHisseYaz({ borsa: "bist", sembol: "X" })).not.toThrow();
  });

  it("starts from the route, then the last stock, then the empty screen", () => {
    expect(ilkSecim(hisseRotasiCoz("/hisse"))).toEqual({ borsa: "bist", sembol: "" });
    localStorage.setItem(SON_HISSE_ANAHTARI, "us/MSFT");
    expect(ilkSecim(hisseRotasiCoz("/hisse/xyz/THYAO"))).toEqual({ borsa: "us", sembol: "MSFT" });
    expect(ilkSecim(hisseRotasiCoz("/hisse/bist/thyao"))).toEqual({ borsa: "bist", sembol: "THYAO" });
  });
});
