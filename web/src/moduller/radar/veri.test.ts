import { describe, expect, test } from "vitest";
import { fonAdiKisalt, isaretliYuzde, izlenenFonlar, kagitTakipOku, kayitGenc, satisMi, seyirGrafigi, sinyaller } from "./veri";

describe("signals", () => {
  test("ranked stably by score, a missing score counting as 0", () => {
    const s = sinyaller({ signals: [
      { ticker: "A", radar_score: 80 }, { ticker: "B" }, { ticker: "C", radar_score: 80 }, { ticker: "D", radar_score: -5 }, "x",
    ] });
    expect(s.map((r) => [r.ticker, r.skor])).toEqual([["A", 80], ["C", 80], ["B", null], ["D", -5]]);
    expect(sinyaller(null)).toEqual([]);
  });

  test.each([
    [{ accumulating: true, fund_count: 5, days_to_earnings: 3 }, "TOPLAMA", "pos", ["13F", "Katalizör"]],
    [{ fund_count: 2, insider_buys_90d: 1, momentum_pct: 0 }, "POZİSYON", "accent", ["13F", "İçeriden", "Momentum"]],
    [{ fund_count: 0, insider_buys_90d: 3 }, "İÇERİDEN", "accent", ["İçeriden"]],
    [{ fund_count: 0, insider_buys_90d: 0, days_to_earnings: "12" }, "İZLEMEDE", "notr", []],
  ])("kind and sources of %j", (ham, etiket, ton, kaynak) => {
    const [s] = sinyaller({ signals: [{ ticker: "X", ...ham }] });
    expect([s.tur.etiket, s.tur.ton, s.kaynaklar]).toEqual([etiket, ton, kaynak]);
  });
});

test.each([
  ["Tiger Capital Management, LLC.", 24, "Tiger"],
  ["Pershing Square Capital Management, L.P.", 24, "Pershing Square"],
  ["Berkshire Hathaway Inc", 24, "Berkshire Hathaway"],
  ["Duquesne Family Office LLC", 24, "Duquesne"],
  ["Acme Corp /DE/", 24, "Acme"],
  ["Colonial Company", 24, "Colonial Company"],
  [" Capital", 24, "Capital"],
  ["Renaissance Technologies LLC", 24, "Renaissance"],
  ["Extraordinarily Long Fund Name Partners", 24, "Extraordinarily Long Fun…"],
  ["A Very Long Name For Testing Cuts", 10, "A Very Lon…"],
  ["Bridgewater Associates, LP", 30, "Bridgewater"],
])("fonAdiKisalt(%j, %d) = %j", (ad, sinir, sonuc) => {
  expect(fonAdiKisalt(ad, sinir)).toBe(sonuc);
});

test("watched funds: tooltip joins the non-empty parts", () => {
  expect(izlenenFonlar({ watched_funds: [{ fund: "Appaloosa LP", period: "2026-Q3", positions: 1234 }, { fund: "X" }, { period: "y" }] }))
    .toEqual([{ ad: "Appaloosa LP", ipucu: "Appaloosa LP · 2026-Q3 · 1.234 pozisyon" }, { ad: "X", ipucu: "X" }]);
});

test("signed percent: percent sign first, its own minus", () => {
  expect([isaretliYuzde(-3.25, 1), isaretliYuzde(0, 1), isaretliYuzde(-0.001), isaretliYuzde(0.001), isaretliYuzde(1.256), isaretliYuzde(-1.25), isaretliYuzde(null)]).toEqual([
    { metin: "%-3,3", sinif: "rd-neg" },
    { metin: "%0,0", sinif: undefined },
    // rounding to zero keeps the sign and the colour of the value
    { metin: "%-0,00", sinif: "rd-neg" },
    { metin: "+%0,00", sinif: "rd-pos" },
    { metin: "+%1,26", sinif: "rd-pos" },
    { metin: "%-1,25", sinif: "rd-neg" },
    { metin: "—", sinif: "rd-bos" },
  ]);
});

describe("paper portfolio", () => {
  test.each([
    [null, false],
    ["metin", false],
    [[1, 2], false],
    [{}, false],
    [{ note: "yalnız not", disclaimer: "x" }, false],
    [{ metrics: null, history: null }, false],
    [{ trades: [] }, true],
    [{ metrics: {} }, true],
  ])("%j is an answer: %s", (yanit, var_) => {
    expect(kagitTakipOku(yanit) !== null).toBe(var_);
  });

  test("young record under 20 days; sells read by their first letter", () => {
    expect([19, 20, null].map(kayitGenc)).toEqual([true, false, false]);
    expect(["SAT", "sell", "AL", "", "buy"].map(satisMi)).toEqual([true, true, false, false, false]);
  });

  test("course chart: both values finite, under two days none, zero line only inside the range", () => {
    const g = (d: [number | null, number | null][]) => d.map(([p, e], i) => ({ tarih: String(i), portfoy: p, endeks: e }));
    const y = (c: { yAlan: readonly [number, number] }, v: number) => Number((46 - ((v - c.yAlan[0]) / (c.yAlan[1] - c.yAlan[0])) * 46).toFixed(2));
    expect(seyirGrafigi(g([[1, 2], [null, 3]]))).toBeNull();
    expect(seyirGrafigi(g([[2, 3], [9, 5]]))!.sifir).toBe(false);
    const s = seyirGrafigi(g([[-1, 0], [null, 1], [3, 1]]))!;
    expect([s.portfoy, s.endeks, s.sifir]).toEqual([[-1, 3], [0, 1], true]);
    expect([y(s, -1), y(s, 3), y(s, 0)]).toEqual([44, 2, 33.5]);
  });
});
