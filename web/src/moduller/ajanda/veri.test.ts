import { describe, expect, test } from "vitest";
import type { AgendaEvent } from "../../cekirdek/veri/normalizasyon";
import {
  ajandaPiyasaAdi, ajandaSayimi, ajandaSuz, bugunAnahtari, bugundenSonraki, gunFarki, gununIlki, goreliGun, haftaninKalani,
  kovaBelirle, kovalaraAyir, listeGunu, listeTarihi, olayAdi, olayDegeri, piyasaCipleri, tarihAnahtari, tarihliOlaylar, uzunTarih,
  type TarihliOlay,
} from "./veri";

const olay = (date: string, type: AgendaEvent["type"], ek: Partial<AgendaEvent> = {}): AgendaEvent => ({ date, type, upcoming: true, ...ek });

describe("date keys and day differences", () => {
  test.each([
    ["2026-03-05", "2026-03-05"],
    [" 2026-03-05T08:00:00Z", "2026-03-05"],
    ["2026-3-5", ""],
    ["05.03.2026", ""],
    ["", ""],
    [null, ""],
  ])("key of %j", (girdi, beklenen) => {
    expect(tarihAnahtari(girdi)).toBe(beklenen);
  });

  test.each([
    ["2026-03-04", "2026-03-05", 1],
    ["2026-03-04", "2026-03-03", -1],
    ["2025-12-31", "2026-01-01", 1],
    ["2026-03-28", "2026-03-30", 2], // across the clock change
    ["2026-03-04", "2026-13-01", null],
    ["2026-03-04", "0000-03-01", null],
    ["2026-03-04", "2026-03-32", null],
    ["bozuk", "2026-03-04", null],
  ])("%s → %s is %s days", (a, b, d) => {
    expect(gunFarki(a, b)).toBe(d);
  });

  test("today's key is the local calendar date", () => {
    expect(bugunAnahtari(new Date(2026, 0, 9, 23, 59))).toBe("2026-01-09");
  });
});

describe("buckets", () => {
  const sira = (bugun: string, gunler: string[]) =>
    gunler.map((g) => kovaBelirle(gunFarki(bugun, g), haftaninKalani(bugun)));

  test("on a Wednesday (4 days left)", () => {
    expect(haftaninKalani("2026-03-04")).toBe(4);
    expect(
      sira("2026-03-04", ["2026-03-03", "2026-03-04", "2026-03-05", "2026-03-06", "2026-03-08", "2026-03-09", "2026-03-15", "2026-03-16"]),
    ).toEqual(["gecmis", "bugun", "yarin", "buHafta", "buHafta", "gelecekHafta", "gelecekHafta", "ilerisi"]);
  });

  test("on a Sunday (0 days left)", () => {
    expect(haftaninKalani("2026-03-08")).toBe(0);
    expect(sira("2026-03-08", ["2026-03-09", "2026-03-10", "2026-03-15", "2026-03-16"])).toEqual(["yarin", "gelecekHafta", "gelecekHafta", "ilerisi"]);
  });

  test("an invalid key goes last; empty buckets are left out; rows keep the list order", () => {
    expect(kovaBelirle(null, 3)).toBe("ilerisi");
    const liste = tarihliOlaylar([olay("2026-03-03", "ipo"), olay("2026-03-04", "earnings"), olay("2026-03-04", "ipo"), olay("2026-04-20", "split")]);
    expect(kovalaraAyir(liste, "2026-03-04").map((k) => [k.anahtar, k.baslik, k.satirlar])).toEqual([
      ["gecmis", "Geçmiş", [0]],
      ["bugun", "Bugün", [1, 2]],
      ["ilerisi", "İlerisi", [3]],
    ]);
  });
});

const veri: AgendaEvent[] = [
  olay("2026-03-04", "earnings", { ticker: "THYAO", market: "bist", epsEst: 1.2 }),
  olay("2026-03-04", "ipo", { ticker: "KARYA", market: "BIST ", companyName: "Karya Tekstil" }),
  olay("2026-03-04", "dividend", { ticker: "ISCTR", market: "bist", companyName: "Türkiye İş Bankası", dividendAmt: 0.35, currency: "TRY" }),
  olay("bozuk", "earnings", { ticker: "X", market: "us" }),
  olay("2026-03-05T08:00:00Z", "split", { ticker: "AAPL", market: "us", splitNum: 1, splitDen: 10 }),
  olay("2026-04-20", "earnings", { ticker: "IBM", market: "us", companyName: "International Business" }),
  olay("2026-04-21", "dividend", { ticker: "2222", market: "tadawul" }),
];
const tarihli = tarihliOlaylar(veri);

test("undated events are dropped; events of one date keep the order they came in", () => {
  expect(tarihli.map((o) => o.olay.ticker)).toEqual(["THYAO", "KARYA", "ISCTR", "AAPL", "IBM", "2222"]);
});

describe("filters", () => {
  const kod = (l: TarihliOlay[]) => l.map((o) => o.olay.ticker);
  test.each([
    [{ tur: "all", piyasa: "all", arama: "" }, ["THYAO", "KARYA", "ISCTR", "AAPL", "IBM", "2222"]],
    [{ tur: "earnings", piyasa: "all", arama: "" }, ["THYAO", "IBM"]],
    [{ tur: "all", piyasa: "bist", arama: "" }, ["THYAO", "KARYA", "ISCTR"]],
    [{ tur: "all", piyasa: "all", arama: " ıs " }, ["ISCTR"]],
    [{ tur: "all", piyasa: "all", arama: "İŞ BANK" }, ["ISCTR"]],
    [{ tur: "all", piyasa: "all", arama: "TEKSTİL" }, ["KARYA"]],
    [{ tur: "all", piyasa: "all", arama: "isctr" }, ["ISCTR"]],
    [{ tur: "all", piyasa: "all", arama: "iş bank" }, ["ISCTR"]],
    [{ tur: "all", piyasa: "all", arama: "ıbm" }, ["IBM"]],
    [{ tur: "all", piyasa: "all", arama: "tekstıl" }, ["KARYA"]],
    [{ tur: "all", piyasa: "all", arama: "thyao karya" }, []],
    [{ tur: "dividend", piyasa: "us", arama: "" }, []],
  ] as const)("%j", (f, beklenen) => {
    expect(kod(ajandaSuz(tarihli, f))).toEqual(beklenen);
  });

  test("market chips: most events first, ties by code; empty codes skipped", () => {
    const ek = tarihliOlaylar([...veri, olay("2026-05-01", "ipo", { market: " " }), olay("2026-05-01", "ipo", { market: "lse" })]);
    expect(piyasaCipleri(ek)).toEqual([{ kod: "bist", sayi: 3 }, { kod: "us", sayi: 2 }, { kod: "lse", sayi: 1 }, { kod: "tadawul", sayi: 1 }]);
  });

  test("counts and the cap", () => {
    const c = ajandaSayimi(tarihli, 6, tarihli, "2026-03-04");
    expect(c).toEqual({ tur: { earnings: 2, dividend: 2, ipo: 1, split: 1 }, gorunen: 6, bugun: 3, buHafta: 4, eslesen: 6, tasan: 0 });
    expect(ajandaSayimi(tarihli, 750, tarihli.slice(0, 2), "2026-03-04").tasan).toBe(750);
  });

  test("selection helpers", () => {
    expect(bugundenSonraki(tarihli, "2026-03-05")).toBe(3);
    expect(bugundenSonraki(tarihli, "2027-01-01")).toBeNull();
    expect(gununIlki(tarihli, "2026-04-21")).toBe(5);
    expect(gununIlki(tarihli, "2026-04-22")).toBeNull();
  });
});

describe("row texts", () => {
  test.each([
    [olay("d", "split", { splitNum: 1, splitDen: 10 }), "1:10 ters"],
    [olay("d", "split", { splitNum: 3, splitDen: 2 }), "3:2"],
    [olay("d", "split", { splitNum: 1.5, splitDen: 1 }), "1,50:1"],
    [olay("d", "split", { splitNum: 0, splitDen: 1 }), ""],
    [olay("d", "split", { splitNum: null, splitDen: 2 }), ""],
    [olay("d", "dividend", { dividendAmt: 0.35, currency: "TRY" }), "0,3500 TRY"],
    [olay("d", "dividend", { dividendAmt: 1234.5 }), "1.234,50"],
    [olay("d", "dividend", { dividendAmt: 0 }), ""],
    [olay("d", "earnings", { epsEst: 1.2 }), "HBK bekl. 1,20"],
    [olay("d", "earnings", { epsEst: null }), ""],
    [olay("d", "ipo", { ipoPrice: 28.4, currency: "TRY" }), "28,40 TRY"],
    [olay("d", "ipo", { ipoPrice: Number.NaN }), ""],
  ])("%j", (o, beklenen) => {
    expect(olayDegeri(o)).toBe(beklenen);
  });

  test("names, markets and dates", () => {
    expect(olayAdi(olay("d", "ipo", { companyName: "  Karya " }))).toBe("Karya");
    expect(olayAdi(olay("d", "dividend", { companyName: " " }))).toBe("Temettü hak düşüş tarihi (ex-date)");
    expect([ajandaPiyasaAdi(" EGX "), ajandaPiyasaAdi(""), ajandaPiyasaAdi("nyse"), ajandaPiyasaAdi(undefined)]).toEqual(["Mısır", "—", "NYSE", "—"]);
    expect([listeTarihi("2026-01-05"), listeGunu("2026-01-05"), listeGunu("2026-03-04")]).toEqual(["05 Oca", "PZT", "ÇAR"]);
    expect(uzunTarih("2026-03-05")).toBe("5 Mart 2026 Perşembe");
    expect(listeTarihi("bozuk")).toBe("");
  });

  test.each([
    ["2026-03-04", "bugün"],
    ["2026-03-05", "yarın"],
    ["2026-03-03", "dün"],
    ["2026-03-16", "12 gün sonra"],
    ["2026-02-25", "7 gün önce"],
    ["2026-02-30", "2 gün önce"],
    ["yok", ""],
  ])("relative day of %s", (anahtar, beklenen) => {
    expect(goreliGun("2026-03-04", anahtar)).toBe(beklenen);
  });
});
