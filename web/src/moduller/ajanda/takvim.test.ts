import { describe, expect, test } from "vitest";
import { ayBasligi, ayKaydir, kazancSatirlari, surprizMetni, takvimAyi, temettuOzeti, yogunlukSinifi, yuzde } from "./takvim";

describe("month grid", () => {
  test.each([
    [2026, 2, 6, 31], // March 2026 starts on a Sunday
    [2025, 8, 0, 30], // September 2025 starts on a Monday
    [2024, 1, 3, 29], // leap February starts on a Thursday
    [2026, 1, 6, 28],
  ])("%i-%i: %i leading blanks, %i days", (yil, ay, bos, gun) => {
    const t = takvimAyi(yil, ay, new Map(), null, "2000-01-01");
    expect(t.bos).toBe(bos);
    expect(t.gunler).toHaveLength(gun);
    expect(t.gunler[0].anahtar).toBe(`${yil}-${String(ay + 1).padStart(2, "0")}-01`);
  });

  test("cells: intensity, selected, today, past, dot; totals and tooltips", () => {
    const sayim = new Map([["2026-03-04", 1], ["2026-03-05", 3], ["2026-03-10", 5], ["2026-04-01", 9]]);
    const t = takvimAyi(2026, 2, sayim, "2026-03-10", "2026-03-05");
    const gun = (g: number) => t.gunler[g - 1];
    expect(t.toplam).toBe(9);
    expect(gun(3).sinif).toBe("aj-hucre aj-hucre-gecmis aj-hucre-nokta");
    expect(gun(4).sinif).toBe("aj-hucre aj-yo1 aj-hucre-gecmis");
    expect(gun(5).sinif).toBe("aj-hucre aj-yo2 aj-hucre-bugun");
    expect(gun(10).sinif).toBe("aj-hucre aj-yo3 aj-hucre-sec");
    expect([gun(10).baslik, gun(11).baslik, gun(11).devreDisi, gun(10).devreDisi]).toEqual(["2026-03-10 · 5 olay", "2026-03-11", true, false]);
  });

  test.each([[0, ""], [1, "aj-yo1"], [2, "aj-yo2"], [3, "aj-yo2"], [4, "aj-yo3"], [40, "aj-yo3"]])("intensity of %i", (n, s) => {
    expect(yogunlukSinifi(n)).toBe(s);
  });

  test("paging across year ends and the title", () => {
    expect(ayKaydir(2026, 11, 1)).toEqual({ yil: 2027, ay: 0 });
    expect(ayKaydir(2026, 0, -1)).toEqual({ yil: 2025, ay: 11 });
    expect(ayKaydir(2026, 2, -27)).toEqual({ yil: 2023, ay: 11 });
    expect(ayBasligi(2026, 3)).toBe("NİSAN 2026");
  });
});

describe("detail numbers", () => {
  test("earnings: the first six periods; surprise with sign, one decimal and tone", () => {
    const satirlar = kazancSatirlari({ earnings: Array.from({ length: 8 }, (_, i) => ({ period: `Q${i}`, actual: i })) });
    expect(satirlar.map((s) => s.period)).toEqual(["Q0", "Q1", "Q2", "Q3", "Q4", "Q5"]);
    expect(kazancSatirlari({ earnings: "yok" })).toEqual([]);
    expect(surprizMetni(4.25)).toEqual({ metin: "+4,3%", ton: "pos" });
    expect(surprizMetni(-1)).toEqual({ metin: "-1,0%", ton: "neg" });
    expect(surprizMetni("4")).toEqual({ metin: "—", ton: "" });
  });

  test("dividends: yield, amount, payout and payments", () => {
    expect(temettuOzeti({ dividend_yield: 0.0412, dividend_rate: 2.5, payout_ratio: null, dividends: [] })).toEqual({
      verim: "4,12%", yillik: "2,50", dagitim: "—", odemeler: [],
    });
    expect(temettuOzeti({ dividend_yield: null, dividends: [{ date: "2025-05-02", amount: 1.23456 }, { date: 5, amount: "x" }] })?.odemeler).toEqual([
      { date: "2025-05-02", amount: "1,2346" },
      { date: "—", amount: "—" },
    ]);
    expect(temettuOzeti({ dividend_yield: null, dividends: [] })).toBeNull();
    expect(temettuOzeti(null)).toBeNull();
    expect(yuzde(0.456, 0)).toBe("46%");
  });
});
