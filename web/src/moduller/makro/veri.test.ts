import { describe, expect, test } from "vitest";
import {
  borcDongusu, degerMetni, doluSayisi, hukumMetni, isaretTonu, korkuBandi, kunyeBul, makroSatirlari, ortamSatirlari,
  degerOku, skorTonu, varsayilanSecim, vixBandi,
} from "./veri";

describe("number reader", () => {
  test.each([
    [45.2, 45.2],
    ["50,0", 50],
    ["1.234,5", 1.234],
    [" 12,5 %", 12.5],
    ["-3.14abc", -3.14],
    ["abc", null],
    ["", null],
    ["Infinity", null],
    [Number.NaN, null],
    [Number.POSITIVE_INFINITY, null],
    [null, null],
    [true, null],
    [{ value: 1 }, null],
  ])("%o → %o", (v, n) => {
    expect(degerOku(v)).toBe(n);
  });
});

describe("macro rows", () => {
  test("values with their decimals, units and signs", () => {
    const l = makroSatirlari({ inflation_pct: 45.2, real_rate_pct: -3.14, gdp_growth_pct: 0, m2_growth_pct: 2.5, bond_10y_pct: "27,125" });
    const metin = (a: string) => {
      const s = l.find((x) => x.anahtar === a)!;
      return [degerMetni(s.deger, s.ondalik, s.birim, s.isaretli), s.isaretli ? isaretTonu(s.deger) : undefined];
    };
    expect(metin("inflation_pct")).toEqual(["45,2%", undefined]);
    expect(metin("real_rate_pct")).toEqual(["-3,1%", "neg"]);
    expect(metin("gdp_growth_pct")).toEqual(["0,0%", undefined]);
    expect(metin("m2_growth_pct")).toEqual(["+2,5%", "pos"]);
    expect(metin("bond_10y_pct")).toEqual(["27,13%", undefined]);
    expect(metin("policy_rate_pct")).toEqual(["—", undefined]);
    expect(l).toHaveLength(9);
  });

  test.each([
    ["a list", [1, 2]],
    ["a text", "macro"],
    ["null", null],
  ])("a macro record that is %s counts as empty", (_ad, v) => {
    const l = makroSatirlari(v);
    expect(l).toHaveLength(9);
    expect(doluSayisi(l)).toBe(0);
    expect(borcDongusu(v)).toBeNull();
  });

  test("metadata: own keys first, the key without _pct next, record-wide keys last; dates as day.month.year", () => {
    const k = { inflation_pct_period: "2024-09", inflation_date: "2024-10-03T08:00", gdp_growth_year: 2025, as_of: "2024-11-01", source: "  " };
    expect(kunyeBul(k, "inflation_pct")).toEqual({ donem: "2024-09", kaynak: "", guncelleme: "03.10.2024" });
    expect(kunyeBul(k, "gdp_growth_pct")).toEqual({ donem: "2025", kaynak: "", guncelleme: "01.11.2024" });
    expect(kunyeBul({ bond_10y_asof: "dün", kaynak: "TCMB" }, "bond_10y_pct")).toEqual({ donem: "", kaynak: "TCMB", guncelleme: "dün" });
  });
});

describe("environment rows", () => {
  const satir = (r: unknown, a: string) => ortamSatirlari(r).find((x) => x.anahtar === a)!;

  test("values, changes and bands; a record that is not an object is missing", () => {
    const r = { vix: { value: 20, change_pct: -1.5 }, fear_greed: { value: 0, change_pct: 2 }, dxy: "106", btc_dominance: { btc_dominance: 57.1 } };
    expect(satir(r, "vix")).toMatchObject({ deger: 20, degisim: -1.5, bant: "Tedirgin" });
    expect(satir(r, "fear_greed")).toMatchObject({ deger: null, bant: "—" });
    expect(satir(r, "dxy")).toMatchObject({ deger: null, degisim: null });
    expect(satir(r, "btc_dominance")).toMatchObject({ deger: 57.1, degisim: null });
    expect(satir({ btc_dominance: { btc_dominance: -1 } }, "btc_dominance").deger).toBeNull();
    expect(doluSayisi(ortamSatirlari([]))).toBe(0);
  });

  test("bands", () => {
    expect([25, 26, 55, 56, 76].map(korkuBandi)).toEqual(["Aşırı korku", "Korku", "Nötr", "Açgözlülük", "Aşırı açgözlülük"]);
    expect([19.99, 20, 30].map(vixBandi)).toEqual(["Sakin", "Tedirgin", "Yüksek oynaklık"]);
  });
});

describe("verdict and debt cycle", () => {
  test("the count and, with score and phase, the cycle sentence", () => {
    const d = borcDongusu({ debt_cycle_phase: "Genişleme", debt_cycle_score: 32.6 });
    expect(hukumMetni("BIST", 1, d)).toBe("BIST için 9 göstergeden 1 tanesi dolu. Borç döngüsü 33/100 — Genişleme.");
    expect(skorTonu(32.6)).toBe("neg");
    expect(skorTonu(120)).toBe("pos");
    const yalnizFaz = borcDongusu({ debt_cycle_phase: "Daralma" });
    expect(yalnizFaz).toEqual({ faz: "Daralma", skor: null, detay: "" });
    expect(hukumMetni("ABD", 3, yalnizFaz)).toBe("ABD için 9 göstergeden 3 tanesi dolu.");
  });
});

describe("selection", () => {
  test("defaults to the first macro row with a value, else the first", () => {
    expect(varsayilanSecim(makroSatirlari({ bond_10y_pct: 3 }))).toEqual({ tablo: "makro", anahtar: "bond_10y_pct" });
    expect(varsayilanSecim(makroSatirlari({}))).toEqual({ tablo: "makro", anahtar: "inflation_pct" });
  });
});
