import { describe, expect, it } from "vitest";
import {
  alarmlariOku, durumRozeti, enYakinMetni, filtrele, formGovdesi, hedefOku, paraliFiyat, satirKur, sayilar,
  siraliSatirlar, uzaklikMetni, yakinMi, type Alarm,
} from "./veri";

const alarm = (ek: Partial<Alarm>): Alarm => ({
  id: 1, ticker: "THYAO", market: "bist", target_price: 110, condition: "above", note: null, is_active: true,
  triggered_at: null, ...ek,
});

describe("reading the alert answer", () => {
  it.each([null, {}, "x", { alerts: [] }])("a top-level %j reads as no alerts", (yanit) => {
    expect(alarmlariOku(yanit)).toEqual([]);
  });

  it("skips entries that are not objects or have no id and checks each field", () => {
    const liste = alarmlariOku([
      null, 5, { ticker: "X" },
      { id: 9, ticker: 3, market: null, target_price: "abc", condition: "below", is_active: false, triggered_at: "" },
    ]);
    expect(liste).toEqual([
      { id: 9, ticker: "", market: "", target_price: Number.NaN, condition: "below", note: null, is_active: false, triggered_at: null },
    ]);
  });
});

describe("rows from batch prices", () => {
  const fiyatlar: Record<string, unknown> = {
    "bist:THYAO": { fiyat: 100 },
    "bist:SIFIR": { fiyat: 0 },
    "bist:EKSI": { fiyat: -3 },
    "bist:METIN": { fiyat: "12" },
  };
  const bul = (b: string, s: string) => fiyatlar[`${b}:${s}`];

  it("lower-cases the market with plain rules and drops unknown codes", () => {
    expect(satirKur(alarm({ market: "BIST " }), bul).guncel).toBe(100);
    expect(satirKur(alarm({ market: "nyse" }), bul).guncel).toBeNull();
    expect(satirKur(alarm({ market: "" }), bul).guncel).toBeNull();
  });

  it.each(["SIFIR", "EKSI", "METIN"])("a price entry %s that is not a number above 0 is no price", (ticker) => {
    const s = satirKur(alarm({ ticker }), bul);
    expect(s).toMatchObject({ guncel: null, uzaklik: null, esikte: false });
  });

  it("measures the distance to the target and marks a met condition until the service fires", () => {
    expect(satirKur(alarm({ target_price: 110 }), bul).uzaklik).toBeCloseTo(10);
    expect(satirKur(alarm({ target_price: 0 }), bul).uzaklik).toBeNull();
    expect(satirKur(alarm({ condition: "below", target_price: 100 }), bul).esikte).toBe(true);
    expect(satirKur(alarm({ condition: "below", target_price: 99 }), bul).esikte).toBe(false);
    expect(satirKur(alarm({ condition: "above", target_price: 100 }), bul).esikte).toBe(true);
    const atesli = satirKur(alarm({ condition: "above", target_price: 100, triggered_at: "2026-12-17T09:00:00Z" }), bul);
    expect(atesli.esikte).toBe(false);
    expect(durumRozeti(atesli).metin).toBe("TETİKLENDİ");
    expect(durumRozeti(satirKur(alarm({ condition: "below", target_price: 100 }), bul)).metin).toBe("EŞİKTE");
    expect(durumRozeti(satirKur(alarm({ is_active: false, target_price: 100 }), bul)).metin).toBe("PASİF");
    expect(durumRozeti(satirKur(alarm({ triggered_at: "dün" }), bul)).ipucu).toBe("Sunucu bu alarmı tetiklenmiş işaretledi");
  });
});

describe("order, filter and counts", () => {
  const bul = (_: string, s: string) => ({ A: { fiyat: 100 }, B: { fiyat: 100 }, C: { fiyat: 100 } } as Record<string, unknown>)[s];
  const satirlar = [
    alarm({ id: 1, ticker: "Z", market: "xx" }),
    alarm({ id: 2, ticker: "B", target_price: 105 }),
    alarm({ id: 3, ticker: "A", target_price: 95 }),
    alarm({ id: 4, ticker: "C", target_price: 101, triggered_at: "2026-12-17T09:00:00Z" }),
    alarm({ id: 5, ticker: "Ç", market: "yy", is_active: false }),
  ].map((a) => satirKur(a, bul));

  it("puts fired alerts first, then the nearest, then symbols in Turkish order, and leaves the input alone", () => {
    expect(siraliSatirlar(satirlar).map((s) => s.id)).toEqual([4, 3, 2, 5, 1]);
    expect(satirlar.map((s) => s.id)).toEqual([1, 2, 3, 4, 5]);
  });

  it("counts over all alerts and finds the nearest watching target", () => {
    expect(sayilar(satirlar)).toEqual({ toplam: 5, izlemede: 3, tetiklenen: 1, enYakin: 5 });
    expect(sayilar([]).enYakin).toBeNull();
    expect(filtrele(satirlar, "izlemede").map((s) => s.id)).toEqual([1, 2, 3]);
    expect(filtrele(satirlar, "tetiklenen").map((s) => s.id)).toEqual([4]);
  });
});

describe("texts", () => {
  it.each([
    [10, "+%10,0"],
    [3.44, "+%3,4"],
    [-1.2, "%-1,2"],
    [0, "%0,0"],
    [null, "—"],
  ])("distance %s reads %s", (v, metin) => {
    expect(uzaklikMetni(v)).toBe(metin);
  });

  it("shows the nearest target without sign, flags distances within 2 %", () => {
    expect(enYakinMetni(-1.25)).toBe("%1,3");
    expect([yakinMi(2), yakinMi(-2), yakinMi(2.01), yakinMi(null)]).toEqual([true, true, false, false]);
  });

  it("adds the currency sign of a known code only", () => {
    expect(paraliFiyat(1234.5, "BIST ")).toBe("1.234,50 ₺");
    expect(paraliFiyat(12, "nyse")).toBe("12,00");
    expect(paraliFiyat(Number.NaN, "us")).toBe("—");
  });
});

describe("the form", () => {
  const form = { sembol: " thyao ", borsa: "bist", kosul: "above" as const, hedef: "312,5", not: "  " };

  it.each([
    ["312,5", 312.5],
    ["1.5", 1.5],
    ["0x10", Number.NaN],
    ["1e3", Number.NaN],
    ["", Number.NaN],
    ["12,5,1", Number.NaN],
  ])("reads the target %j as %s", (metin, sayi) => {
    expect(hedefOku(metin)).toBe(sayi);
  });

  it("builds the body with a trimmed upper-case symbol and no blank note", () => {
    expect(formGovdesi(form)).toEqual({ ticker: "THYAO", market: "bist", target_price: 312.5, condition: "above" });
    expect(formGovdesi({ ...form, not: " yakın " })?.note).toBe("yakın");
  });

  it.each([{ hedef: "0" }, { hedef: "abc" }, { hedef: "-5" }, { sembol: "  " }])("is invalid with %j", (ek) => {
    expect(formGovdesi({ ...form, ...ek })).toBeNull();
  });
});
