import { describe, expect, test } from "vitest";
import {
  acigaSatis, bantKonumu, dagilimEtiketi, donemEtiketi, finansalIsaret, finansalSatirlar, gosterilenDagilimlar,
  hedefBandi, iceridenIslemler, KAYNAK_NOTU, konsensus, konsensusKelimesi,
} from "./analist";

test.each([
  ["0m", "Bu ay"],
  ["-0m", "Bu ay"],
  ["-2m", "2 ay önce"],
  ["3M", "3 ay sonra"],
  [" -12m ", "12 ay önce"],
  ["2024-03", "Mar 2024"],
  ["2024-12-31", "Ara 2024"],
  ["2024-01", "Oca 2024"],
  ["2024-13", "2024-13"],
  ["2024-00", "2024-00"],
  ["+2m", "+2m"],
  ["2m ago", "2m ago"],
  ["", "—"],
  ["   ", "—"],
  [null, "—"],
])("period %j reads %j", (p, beklenen) => {
  expect(donemEtiketi(p)).toBe(beklenen);
});

test.each([
  ["BUY", "Al"], ["strong_buy", "Güçlü Al"], [" Hold ", "Tut"], ["STRONG_SELL", "Güçlü Sat"], ["none", null], [3, null],
])("consensus word of %j", (k, w) => {
  expect(konsensusKelimesi(k)).toBe(w);
});

describe("consensus", () => {
  test("computed potential from the screen's price: label, verdict and the second note sentence", () => {
    const k = konsensus({ recommendation_key: "buy", num_analysts: 12, target_mean: 110 }, "bist", 100);
    expect(k.hukum).toBe("Konsensüs: Al · 12 analist · ortalama hedefe %10,0 yukarı");
    expect(k.satirlar[4]).toEqual({ etiket: "Hedefe potansiyel (ekran fiyatıyla)", deger: "%10,0", ton: "pos" });
    expect(k.not).toBe(KAYNAK_NOTU + " Potansiyel, uç bu alanı boş bıraktığı için ekrandaki güncel fiyat ile hesaplandı.");
  });

  test("the service's upside wins and is not marked; a negative one points down", () => {
    const k = konsensus({ recommendation_key: "SELL", upside_pct: -7.25, target_mean: 110 }, "us", 100);
    expect(k.hukum).toBe("Konsensüs: Sat · ortalama hedefe %7,3 aşağı");
    expect(k.satirlar[4]).toEqual({ etiket: "Hedefe potansiyel", deger: "%-7,3", ton: "neg" });
    expect(k.not).toBe(KAYNAK_NOTU);
    expect(k.satirlar[0].deger).toBe("110,00 $");
  });

  test.each([
    ["no answer", undefined, true],
    ["unknown key, no mean, no summaries", { recommendation_key: "x", summary: [{ buy: 0 }] }, true],
    ["a mean target alone", { target_mean: 5 }, false],
    ["one summary alone", { summary: [{ hold: 2 }] }, false],
  ])("%s: empty %s", (_ad, y, bos) => {
    expect(konsensus(y, "bist", null).bos).toBe(bos);
  });

  test("unknown key: no verdict; stale flag only when true", () => {
    expect(konsensus({ recommendation_key: "neutral", target_mean: 5, _stale: "true" }, "bist", null)).toMatchObject({ hukum: null, bayat: false });
    expect(konsensus({ target_mean: 5, _stale: true }, "bist", null).bayat).toBe(true);
  });

  test("distributions: empty periods skipped, at most four, counts clipped at 0", () => {
    const ozet = [
      { period: "0m", strong_buy: 2, buy: 3, hold: -1, sell: "4", strong_sell: 0 },
      { period: "-1m", buy: 0 },
      "bozuk",
      { period: "-2m", hold: 1 },
      { period: "2024-03", sell: 1 },
      { period: "-4m", buy: 1 },
      { period: "-5m", buy: 1 },
    ];
    const d = gosterilenDagilimlar(ozet);
    expect(d.map((x) => [x.donem, x.toplam])).toEqual([["Bu ay", 5], ["2 ay önce", 1], ["Mar 2024", 1], ["4 ay önce", 1]]);
    expect(d[0].siniflar.map((s) => [s.adet, s.pay])).toEqual([[2, 0.4], [3, 0.6], [0, 0], [0, 0], [0, 0]]);
    expect(dagilimEtiketi(d[0])).toBe("Güçlü Al 2, Al 3, Tut 0, Sat 0, Güçlü Sat 0");
  });
});

describe("target band", () => {
  test.each([
    [50, 0, 100, 0.5],
    [-10, 0, 100, 0],
    [130, 0, 100, 1],
    [50, 100, 100, null],
    [50, 100, 0, null],
    [null, 0, 100, null],
    [50, null, 100, null],
  ])("position of %s in %s..%s", (v, a, b, konum) => {
    expect(bantKonumu(v, a, b)).toBe(konum);
  });

  test("high equal to low renders nothing", () => {
    expect(hedefBandi({ target_low: 10, target_high: 10, target_mean: 10, current_price: 10 }, 10, "bist")).toBeNull();
  });

  test("price below the low: marker at the left end and the note", () => {
    const b = hedefBandi({ target_low: 80, target_high: 120, target_mean: 100, target_median: 110, current_price: 70 }, null, "bist");
    expect(b).toEqual({
      ortalama: 0.5, medyan: 0.75, fiyat: 0,
      solMetin: "80,00 ₺", sagMetin: "120,00 ₺", ortaMetin: "güncel 70,00 ₺ · bandın altında",
    });
  });

  test("the screen's price stands in for a missing answer price; none at all says so", () => {
    const y = { target_low: 80, target_high: 120, target_mean: 100 };
    expect(hedefBandi(y, 130, "us")!.ortaMetin).toBe("güncel 130,00 $ · bandın üstünde");
    expect(hedefBandi(y, 100, "us")!.ortaMetin).toBe("güncel 100,00 $");
    expect(hedefBandi(y, null, "us")).toMatchObject({ fiyat: null, ortaMetin: "güncel fiyat yok" });
  });
});

describe("insider trades", () => {
  test("first eight records; blank dates fall through; change signed and coloured", () => {
    const trades = [
      { name: "Ayşe", transaction_type: "Alış", transaction_date: "2026-01-02", change: 1500 },
      { name: "Mehmet", transaction_type: " ", transaction_date: "", filing_date: "2026-01-05", change: -1.5e4 },
      { name: "", transaction_type: "Satış", transaction_date: "  ", filing_date: "", change: "12" },
      null,
      ...Array.from({ length: 8 }, (_, i) => ({ name: `K${i}`, change: 0 })),
    ];
    const s = iceridenIslemler({ trades });
    expect(s).toHaveLength(8);
    expect(s.slice(0, 4)).toEqual([
      { kisi: "Ayşe · Alış", ad: "Ayşe", tarih: "2026-01-02", degisim: "+1,50K", ton: "pos" },
      { kisi: "Mehmet", ad: "Mehmet", tarih: "2026-01-05", degisim: "-15,00K", ton: "neg" },
      { kisi: "Satış", ad: null, tarih: null, degisim: "—", ton: undefined },
      { kisi: "K0", ad: "K0", tarih: null, degisim: "0,00", ton: undefined },
    ]);
  });

  test.each([[undefined], [{}], [{ trades: "yok" }], [{ trades: [null, 3] }]])("no trades: %j", (y) => {
    expect(iceridenIslemler(y)).toEqual([]);
  });
});

describe("short interest", () => {
  test("rows, tones and the source", () => {
    const a = acigaSatis({
      short_pct_float: 3.456, short_pct_outstanding: 2, days_to_cover: 1.25, short_volume: 2.5e6,
      short_change_pct: 4, borrow_fee: 0.5, date: "2026-01-02", source: "FINRA",
    })!;
    expect(a.satirlar.map((s) => [s.deger, s.ton])).toEqual([
      ["%3,46", undefined], ["%2,00", undefined], ["1,3", undefined], ["2,50M", undefined],
      ["%4,0", "neg"], ["%0,50", undefined], ["2026-01-02", undefined],
    ]);
    expect(a.kaynak).toBe("FINRA");
  });

  test.each([[0, "pos"], [-3, "pos"], [0.1, "neg"]])("change %s is %s", (v, ton) => {
    expect(acigaSatis({ short_change_pct: v })!.satirlar[4].ton).toBe(ton);
  });

  test.each([
    [{ source: null }],
    [{ source: "Takasbank", date: "" }],
    [{ date: "   ", short_pct_float: "3" }],
    [null],
  ])("no figures is the empty state: %j", (y) => {
    expect(acigaSatis(y)).toBeNull();
  });
});

describe("financials", () => {
  test.each([
    [{ currency: "USD", market: "bist" }, "bist", "$"],
    [{ currency: "try" }, "us", "₺"],
    [{ currency: "JPY", market: "US" }, "bist", "$"],
    [{ market: "nasdaq" }, "us", "$"],
    [{ market: "lse" }, "us", "£"],
    [{ currency: "", market: "" }, "xetra", "€"],
    [{ market: "constructor" }, "us", "$"],
    [null, "kase", "₸"],
  ])("sign of %j on %s is %s", (y, borsa, isaret) => {
    expect(finansalIsaret(y, borsa)).toBe(isaret);
  });

  test("rows by section in order; non-numbers dropped; section name on its first row", () => {
    const y = {
      valuation: { market_cap: 1.5e9, pe_ratio: 8.123, pb_ratio: "2", dividend_yield: 0.0345, roe: null },
      income_statement: "bozuk",
      balance_sheet: { cash: -2.5e6, total_debt: 950 },
      cash_flow: { free_cash_flow: Number.NaN },
    };
    expect(finansalSatirlar(y, "₺")).toEqual([
      { bolum: "Değerleme", bolumYaz: true, kalem: "Piyasa Değeri", deger: "1,50B ₺" },
      { bolum: "Değerleme", bolumYaz: false, kalem: "F/K", deger: "8,12" },
      { bolum: "Değerleme", bolumYaz: false, kalem: "Temettü Verimi", deger: "%3,45" },
      { bolum: "Bilanço", bolumYaz: true, kalem: "Nakit", deger: "-2,50M ₺" },
      { bolum: "Bilanço", bolumYaz: false, kalem: "Toplam Borç", deger: "950,00 ₺" },
    ]);
  });

  test("only the cash flow: one row under its section; per-share carries the sign", () => {
    expect(finansalSatirlar({ cash_flow: { free_cash_flow: 2e12 } }, "$")).toEqual([
      { bolum: "Nakit Akışı", bolumYaz: true, kalem: "Serbest Nakit Akışı", deger: "2,00T $" },
    ]);
    expect(finansalSatirlar({ income_statement: { eps: 3.5 } }, "€")[0]).toMatchObject({ kalem: "Hisse Başı Kâr", deger: "3,50 €" });
    expect(finansalSatirlar(undefined, "₺")).toEqual([]);
  });
});
