import { describe, expect, test } from "vitest";
import {
  agirlikDolu, agirlikMetni, donemMetni, enYuksekIc, etkinUfuk, hukumCumlesi, icMetni, karneMetrikleri, kisaAd, kunye,
  pozitifGunMetni, servisMetni, tMetni, ufukSirasi, type KarneMetrigi,
} from "./veri";

describe("horizons", () => {
  test("known ones in their order, then the rest by code point", () => {
    const y = { horizons: { zz: {}, ceyreklik: {}, aylik: {}, "6ay": {}, Yillik: {} } };
    expect(ufukSirasi(y)).toEqual(["aylik", "ceyreklik", "6ay", "Yillik", "zz"]);
  });

  test.each([[[{ aylik: {} }]], ["aylik"], [null], [42]])("horizons %j that are not a plain object mean none", (horizons) => {
    expect(ufukSirasi({ horizons })).toEqual([]);
    expect(etkinUfuk({ horizons }, "aylik")).toBeNull();
  });

  test("the chosen horizon when present, else the first", () => {
    const y = { horizons: { ceyreklik: {}, haftalik: {} } };
    expect(etkinUfuk(y, "ceyreklik")).toBe("ceyreklik");
    expect(etkinUfuk(y, "aylik")).toBe("haftalik");
  });
});

describe("rows", () => {
  test("measured keys first, weight-only keys after; guards on every number", () => {
    const s = karneMetrikleri({
      ic_tablosu: { ucuzluk: { ic: 0.05, t_stat: 2.5, ic_pozitif_gun_pct: 55, n_gun: 800 }, bozuk: "x" },
      agirliklar: { ucuzluk: 0.3, momentum: 0.3, bozuk: "0.1" },
      anlamli_metrik: ["ucuzluk", 3],
    });
    expect(s).toEqual([
      { anahtar: "ucuzluk", ad: "Ucuzluk (F/K · PD/DD)", ic: 0.05, tStat: 2.5, pozitifGunPct: 55, gozlemGun: 800, agirlik: 0.3, anlamli: true },
      { anahtar: "momentum", ad: "momentum", ic: null, tStat: null, pozitifGunPct: null, gozlemGun: null, agirlik: 0.3, anlamli: false },
      { anahtar: "bozuk", ad: "bozuk", ic: null, tStat: null, pozitifGunPct: null, gozlemGun: null, agirlik: null, anlamli: false },
    ]);
  });

  test("order: weight, then absolute IC, then label; 1e-9 counts as equal", () => {
    const s = karneMetrikleri({
      ic_tablosu: { b: { ic: -0.02 }, a: { ic: 0.02 }, c: { ic: 0.01 }, d: { ic: 0.5 }, e: {} },
      agirliklar: { a: 0.2, b: 0.2 + 1e-12, c: 0.2, d: 0.1, e: null },
    });
    expect(s.map((x) => x.anahtar)).toEqual(["a", "b", "c", "d", "e"]);
  });

  test.each([[null], [{ ic_tablosu: [1], agirliklar: "x" }]])("no tables: no rows %j", (u) => {
    expect(karneMetrikleri(u)).toEqual([]);
  });
});

const satir = (ad: string, agirlik: number | null, anlamli: boolean, ic: number | null = null): KarneMetrigi => ({
  anahtar: ad, ad, ic, tStat: null, pozitifGunPct: null, gozlemGun: null, agirlik, anlamli,
});

test.each([
  [[satir("A", 0.4, true), satir("B", 0.6, false)], "2 metrikten 1 tanesi anlamlı (A); skor ağırlığının %40'i bu metriklerde."],
  [[satir("A", null, true), satir("B", null, true)], "2 metrikten 2 tanesi anlamlı (A, B); skor ağırlığının %0'i bu metriklerde."],
  [[satir("A", 0.125, true), satir("B", 0.125, false), satir("C", 0.75, true)], "3 metrikten 2 tanesi anlamlı (A, C); skor ağırlığının %88'i bu metriklerde."],
  [Array.from({ length: 5 }, (_, i) => satir(`M${i}`, 0.2, false)), "5 metriğin hiçbiri anlamlılık eşiğini geçmedi; ağırlıklar tabanda kaldı."],
])("verdict %#", (satirlar, cumle) => {
  expect(hukumCumlesi(satirlar)).toBe(cumle);
});

test("highest IC: signed, missing counts as -1, first on a tie; none without any IC", () => {
  expect(enYuksekIc([satir("A", 1, false, -0.5), satir("B", 1, false, 0.1), satir("C", 1, false, 0.1)])!.ad).toBe("B");
  expect(enYuksekIc([satir("A", 1, false), satir("B", 1, false, -1), satir("C", 1, false, -0.9)])!.ad).toBe("C");
  expect(enYuksekIc([satir("A", 1, false), satir("B", 1, false, -1)])!.ad).toBe("A");
  expect(enYuksekIc([satir("A", 1, false)])).toBeNull();
  expect([kisaAd("Ucuzluk (F/K · PD/DD)"), kisaAd("Dalio risk skoru"), kisaAd("a (b) c")]).toEqual(["Ucuzluk", "Dalio risk skoru", "a (b) c"]);
});

describe("imprint", () => {
  test("every part, capitals without the locale", () => {
    const y = { horizons: { ceyreklik: { gun: 63 } }, n_stocks: 1412, date_range: ["2019-01-02", "2026-11-30"] };
    expect(kunye(y, "BIST", "ceyreklik")).toBe("BIST · ÇEYREKLIK · 63 İŞLEM GÜNÜ · 1.412 HİSSE · 2019-01-02 – 2026-11-30");
  });

  test.each([
    [["2019-01-02"], null],
    [["", "2026-11-30"], null],
    [[{ a: 1 }, "2026"], null],
    [[2019, 2026, 2027], "2019 – 2026"],
    ["2019–2026", null],
    [["<b>x</b>", "y"], "<b>x</b> – y"],
  ])("date_range %j", (date_range, donem) => {
    expect(donemMetni({ date_range })).toBe(donem);
  });

  test("absent parts are skipped", () => {
    expect(kunye({ horizons: { x: {} } }, "LSE", "x")).toBe("LSE · X");
    expect(kunye(null, "LSE", null)).toBe("LSE");
  });

  test("service texts only as texts", () => {
    expect([servisMetni("yöntem"), servisMetni(" "), servisMetni({ __html: "x" }), servisMetni(5)]).toEqual(["yöntem", null, null, null]);
  });
});

test("cells", () => {
  expect([icMetni(0.05), icMetni(-0.0123), icMetni(0), icMetni(null)]).toEqual(["+0,0500", "-0,0123", "0,0000", "—"]);
  expect([tMetni(2.46), tMetni(-1)]).toEqual(["+2,5", "-1,0"]);
  expect(pozitifGunMetni(55.55)).toBe("%55,6");
  expect([agirlikMetni(1.25), agirlikMetni(0.083)]).toEqual(["%125,0", "%8,3"]);
  expect([agirlikDolu(1.25), agirlikDolu(-0.1), agirlikDolu(0.3), agirlikDolu(null)]).toEqual([1, 0, 0.3, 0]);
});
