import { afterAll, beforeAll, describe, expect, test } from "vitest";
import {
  arzAra,
  arzDurumu,
  arzlariBirlestir,
  arzTarihi,
  gecmisMi,
  gecmisOzeti,
  kalanGun,
  kalanMetni,
  tutarMetni,
  yaklasanOzeti,
  yuzdeMetni,
} from "./veri";

// West of UTC, with a clock change in March: where a day off by one or a 23-hour day shows.
const onceki = process.env.TZ;
beforeAll(() => {
  process.env.TZ = "America/New_York";
});
afterAll(() => {
  process.env.TZ = onceki;
});

describe("merge", () => {
  test("one record per ticker and date, the more complete one wins, order of first sight", () => {
    const yaklasan = [
      { ticker: "abc", ipo_date: "2026-03-10", status: "upcoming" },
      { ticker: "XYZ", ipo_date: "2026-03-12", company_name: "Xyz", status: "filed" },
    ];
    const yakin = [
      { ticker: "ABC", ipo_date: "2026-03-10", status: "upcoming", sector: "Enerji", ipo_price: 12.5 },
      { ticker: "XYZ", ipo_date: "2026-03-12", company_name: "Başka", status: "filed" },
      { ticker: "ABC", ipo_date: "2026-04-01" },
    ];
    const b = arzlariBirlestir(yaklasan, yakin);
    expect(b.map((r) => [r.ticker, r.ipo_date])).toEqual([
      ["ABC", "2026-03-10"],
      ["XYZ", "2026-03-12"],
      ["ABC", "2026-04-01"],
    ]);
    expect(b[0]).toMatchObject({ sector: "Enerji", ipo_price: 12.5 });
    // Equal completeness keeps the coming view's record.
    expect(b[1]!.company_name).toBe("Xyz");
  });

  test("records with neither ticker nor date are never merged", () => {
    const b = arzlariBirlestir([{ company_name: "A" }, { company_name: "B" }], [{ status: "filed" }, null, "x"]);
    expect(b.map((r) => r.company_name ?? r.status)).toEqual(["A", "B", "filed"]);
  });
});

describe("dates and days left", () => {
  test("a ten-character date is that day's local midnight, read by hand", () => {
    const d = arzTarihi(" 2026-03-05 ")!;
    expect([d.getFullYear(), d.getMonth(), d.getDate(), d.getHours()]).toEqual([2026, 2, 5, 0]);
    expect(arzTarihi("2026-03-05T10:00:00Z")!.toISOString()).toBe("2026-03-05T10:00:00.000Z");
    for (const bozuk of ["", "2026-02-31", "05.03.2026", "dün", 20260305, null]) expect(arzTarihi(bozuk)).toBeNull();
  });

  test("whole days across the clock change", () => {
    const simdi = new Date(2026, 2, 7, 23, 30); // the evening before the change
    expect(new Date(2026, 2, 9).getTime() - new Date(2026, 2, 7).getTime()).toBe(47 * 3_600_000);
    expect(kalanGun(arzTarihi("2026-03-09"), simdi)).toBe(2);
    expect(kalanGun(arzTarihi("2026-03-08"), simdi)).toBe(1);
    expect(kalanGun(arzTarihi("2026-03-07"), simdi)).toBe(0);
    expect(kalanGun(arzTarihi("2026-11-02"), new Date(2026, 10, 1, 0, 10))).toBe(1);
    expect(kalanGun(arzTarihi("2026-03-01"), simdi)).toBe(-6);
    expect(kalanGun(null, simdi)).toBeNull();
  });

  test.each([
    [0, "bugün", true],
    [1, "yarın", true],
    [7, "7 gün", true],
    [8, "8 gün", false],
    [-3, "3 gün önce", false],
    [26317, "26.317 gün", false],
  ])("%j days read %s", (d, m, vurgu) => {
    expect(kalanMetni(d)).toMatchObject({ metin: m, vurgu });
  });
});

describe("split, search and summaries", () => {
  const simdi = new Date(2026, 2, 10, 9, 0);
  test.each([
    [{ status: "completed", ipo_date: "2026-03-17" }, true],
    [{ status: "Open ", ipo_date: "2026-01-01" }, false],
    [{ status: "postponed", ipo_date: "2026-03-09" }, true],
    [{ status: "postponed", ipo_date: "2026-03-10" }, false],
    [{}, false],
    [{ status: "constructor", ipo_date: "2020-01-01" }, true],
    [{ status: "__proto__", ipo_date: "2020-01-01" }, true],
  ])("%j is past: %j", (r, beklenen) => {
    expect(gecmisMi(r, simdi)).toBe(beklenen);
  });

  test("labels: table, unknown codes in capitals, none for empty", () => {
    expect(arzDurumu(" LISTED ")).toEqual({ etiket: "İŞLEM GÖRÜYOR", ton: "notr", gecmis: true });
    expect(arzDurumu("postponed")).toEqual({ etiket: "POSTPONED", ton: "notr", gecmis: null });
    expect(arzDurumu(undefined).etiket).toBeNull();
    for (const kod of ["constructor", "__proto__", "toString", "hasOwnProperty"])
      expect(arzDurumu(kod)).toEqual({ etiket: kod.toUpperCase(), ton: "notr", gecmis: null });
  });

  test("search looks at ticker, company and sector", () => {
    const k = [{ ticker: "ABC", sector: "Enerji" }, { ticker: "XYZ", company_name: "Delta Gıda" }];
    expect(arzAra(k, " gıda").map((r) => r.ticker)).toEqual(["XYZ"]);
    expect(arzAra(k, "abc").map((r) => r.ticker)).toEqual(["ABC"]);
    expect(arzAra(k, "")).toHaveLength(2);
  });

  test("coming summary: the nearest date from today and the total in one currency only", () => {
    const k = [
      { ipo_date: "2026-03-09", total_value: 1.5e9, currency: "try", ipo_price: 10 },
      { ipo_date: "2026-03-18", total_value: 2.5e8, currency: "TRY " },
      { ipo_date: "2026-03-12" },
    ];
    const o = yaklasanOzeti(k, simdi);
    expect(o).toMatchObject({ kayit: 3, enYakinGun: 2, fiyatli: 1, toplam: 1.75e9, toplamBirim: "TRY" });
    expect(tutarMetni(o.toplam)).toBe("1,75 Mr");
    const karma = yaklasanOzeti([{ total_value: 1.2e8, currency: "TRY" }, { total_value: 5e6, currency: "USD" }], simdi);
    expect([karma.toplam, karma.toplamBirim]).toEqual([null, null]);
    expect(yaklasanOzeti([{}], simdi).toplam).toBeNull();
  });

  test("past summary: median of first-day returns and the signs", () => {
    const o = gecmisOzeti([10, -5, 20, 0, "x"].map((v) => ({ first_day_return: v })));
    expect(o).toEqual({ kayit: 5, ilkGunlu: 4, medyan: 5, arti: 2, eksi: 1 });
    expect(yuzdeMetni(o.medyan)).toBe("+5,00%");
  });

  test.each([
    [12345, "12 B"],
    [999, "999"],
    [1.2e8, "120,0 Mn"],
  ])("size %j reads %s", (v, m) => {
    expect(tutarMetni(v)).toBe(m);
  });
});
