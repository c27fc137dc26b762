import { describe, expect, test } from "vitest";
import {
  bolgeBul, bolgeSayilari, degisimMetni, endeksleriOku, endeksleriSirala, endeksOzeti, kalemleriOku, kalemleriSirala,
  seviyeMetni, turetilmisCaprazlar,
} from "./veri";

describe("regions", () => {
  test.each([
    ["S&P 500", "ABD"],
    ["Dow Jones", "ABD"],
    ["Nasdaq Composite", "ABD"],
    ["DAX", "Avrupa"],
    ["Euro Stoxx 50", "Avrupa"],
    ["BIST 100", "Türkiye"],
    ["Borsa İstanbul", "Türkiye"],
    ["borsa istanbul", "Türkiye"],
    ["Hang Seng", "Asya"],
    ["Nikkei 225", "Asya"],
    ["Shanghai Composite", "Asya"],
    ["Nifty 50", "Asya"],
    ["Kospi", "Asya"],
    ["Taiex", "Asya"],
    ["MOEX Russia", "Diğer"],
    ["", "Diğer"],
  ])("%s → %s", (ad, bolge) => {
    expect(bolgeBul(ad)).toBe(bolge);
  });
});

describe("index list", () => {
  test.each([
    ["an object", { indices: [] }],
    ["null", null],
    ["a number", 5],
  ])("an answer that is %s gives no rows", (_ad, yanit) => {
    expect(endeksleriOku(yanit)).toEqual([]);
  });

  test("skips records that are not objects; a missing name reads empty; repeated names get their own keys", () => {
    const l = endeksleriOku([{ name: "DAX", value: 1, change: 1 }, "DAX", null, { name: "DAX", value: 2, change: "x" }, { value: 3 }]);
    expect(l.map((e) => [e.anahtar, e.ad, e.degisim])).toEqual([
      ["DAX", "DAX", 1],
      ["DAX#2", "DAX", Number.NaN],
      ["", "", Number.NaN],
    ]);
  });

  const l = endeksleriOku([
    { name: "Çin", value: 10, change: 1 },
    { name: "Cezayir", value: null, change: -2 },
    { name: "Ürdün", value: 30, change: 1 },
    { value: 20, change: 0.5 },
  ]);
  const adlar = (x: { ad: string }[]) => x.map((e) => e.ad);

  test("level sort: a missing value last when descending, first when ascending", () => {
    expect(adlar(endeksleriSirala(l, "deger", -1))).toEqual(["Ürdün", "", "Çin", "Cezayir"]);
    expect(adlar(endeksleriSirala(l, "deger", 1))).toEqual(["Cezayir", "Çin", "", "Ürdün"]);
  });

  test("name sort in Turkish collation, a missing name as empty; equal values keep their order", () => {
    expect(adlar(endeksleriSirala(l, "ad", 1))).toEqual(["", "Cezayir", "Çin", "Ürdün"]);
    expect(adlar(endeksleriSirala(l, "degisim", -1))).toEqual(["Çin", "Ürdün", "", "Cezayir"]);
  });

  test("summary over the shown rows: first strict extreme wins ties", () => {
    const o = endeksOzeti(l);
    expect([o.yukselen, o.dusen, o.enGuclu?.ad, o.enZayif?.ad]).toEqual([3, 1, "Çin", "Cezayir"]);
    expect(endeksOzeti([])).toEqual({ yukselen: 0, dusen: 0, enGuclu: null, enZayif: null });
    expect(bolgeSayilari(endeksleriOku([{ name: "DAX" }, { name: "SPX" }, { name: "CAC" }]))).toEqual([
      { bolge: "ABD", adet: 1 },
      { bolge: "Avrupa", adet: 2 },
    ]);
  });
});

describe("texts", () => {
  test.each([
    [0.9876, "0,9876"],
    [34.5, "34,50"],
    [1.5e3, "1.500"],
    [-0.5, "-0,5000"],
    [Number.NaN, "—"],
  ])("level %s → %s", (v, m) => {
    expect(seviyeMetni(v)).toBe(m);
  });

  test("change", () => {
    expect([degisimMetni(1.234), degisimMetni(-2), degisimMetni(0), degisimMetni(Number.NaN)]).toEqual(["+1,23%", "-2,00%", "0,00%", "—"]);
  });
});

describe("gold, currencies and commodities", () => {
  test("known keys in table order, unknown keys after with a Turkish upper-case label; non-numbers dropped", () => {
    const l = kalemleriOku({ copper_usd: 4.2, brent: 75, usd_try: 36.4, eur_try: "38", gold_usd: Number.NaN, as_of: "x" });
    expect(l.map((k) => [k.kod, k.etiket, k.grup, k.birim])).toEqual([
      ["usd_try", "Dolar / TL", "Döviz", "₺"],
      ["brent", "Brent Petrol", "Emtia", "$"],
      ["copper_usd", "COPPER USD", "Diğer", ""],
    ]);
    expect(kalemleriOku([1, 2])).toEqual([]);
    expect(kalemleriOku(null)).toEqual([]);
  });

  test("label sort is the display order or its reverse; level sort is numeric", () => {
    const l = kalemleriOku({ usd_try: 36, gold_usd: 2600, brent: 75 });
    expect(kalemleriSirala(l, "etiket", 1).map((k) => k.kod)).toEqual(["usd_try", "gold_usd", "brent"]);
    expect(kalemleriSirala(l, "etiket", -1).map((k) => k.kod)).toEqual(["brent", "gold_usd", "usd_try"]);
    expect(kalemleriSirala(l, "deger", -1).map((k) => k.kod)).toEqual(["gold_usd", "brent", "usd_try"]);
  });

  test("derived crosses", () => {
    const c = turetilmisCaprazlar({ usd_try: 32, gold_usd: 2e3, gold_try_gram: 2.1e3, eur_try: 35.2, brent: 80, btc_usd: 0 });
    expect(c.map((x) => [x.anahtar, x.deger, x.ton])).toEqual([
      ["eurusd", "1,10", undefined],
      ["onstry", "64.000", undefined],
      ["gramparite", "2.058", undefined],
      ["gramprim", "+2,06%", "pos"],
      ["brenttry", "2.560", undefined],
    ]);
    expect(c[2]!.aciklama).toBe("Ons altın ($) × USD/TRY ÷ 31,1035 — teorik gram karşılığı");
  });

  test("no crosses without USD/TRY; no premium without the gram price", () => {
    expect(turetilmisCaprazlar({ usd_try: 0, eur_try: 35, gold_usd: 2000 })).toEqual([]);
    expect(turetilmisCaprazlar({ usd_try: "32", eur_try: 35 })).toEqual([]);
    expect(turetilmisCaprazlar([])).toEqual([]);
    expect(turetilmisCaprazlar({ usd_try: 32, gold_usd: 2000 }).map((x) => x.anahtar)).toEqual(["onstry", "gramparite"]);
  });
});
