import { describe, expect, test } from "vitest";
import {
  altBaslik, durumAzalt, enterSecimi, hukumGorunumu, hukumSayimi, ilkDurum, kriterOrani, sayiMetni, sektorSatiri,
  sonucGorunumu, standartlar, yanitBilgisi,
} from "./veri";

test.each([
  ["uygun", "UYUMLU", "pos"],
  ["UYGUN_DEGIL", "UYUMSUZ", "neg"],
  ["Sinirda", "SINIRDA", "warn"],
  ["veri_yetersiz", "VERİ EKSİK", "yok"],
  ["OLCULEBILENLER_UYGUN", "KISMİ UYUMLU", "pos"],
  ["olculebilenler_uygun_degil", "KISMİ UYUMSUZ", "neg"],
  ["", "HÜKÜM YOK", "yok"],
  [undefined, "HÜKÜM YOK", "yok"],
  [3, "HÜKÜM YOK", "yok"],
  ["beklemede", "BEKLEMEDE", "yok"],
  ["inceleme_suruyor", "INCELEME SURUYOR", "yok"],
])("verdict %j", (kod, etiket, ton) => {
  expect(hukumGorunumu(kod)).toEqual({ etiket, ton });
});

test.each([
  ["gecti", "GEÇTİ", "pos"],
  ["GEÇTİ", "GEÇTİ", "pos"],
  ["uygun", "GEÇTİ", "pos"],
  ["KALDI", "KALDI", "neg"],
  ["kaldı", "KALDI", "neg"],
  ["uygun_degil", "KALDI", "neg"],
  ["sınırda", "SINIRDA", "warn"],
  ["SINIRDA", "SINIRDA", "warn"],
  ["", "VERİ YOK", "yok"],
  ["veri_yetersiz", "VERİ YOK", "yok"],
  ["istisna", "ISTISNA", "yok"],
])("criterion result %j", (kod, etiket, ton) => {
  expect(sonucGorunumu(kod)).toEqual({ etiket, ton });
});

describe("standards", () => {
  const yanit = {
    standards: [
      { ad: "A", hukum: "uygun", kriterler: [{ sonuc: "geçti" }, { sonuc: "gecti" }, { sonuc: "KALDI" }] },
      { ad: "B", hukum: "olculebilenler_uygun", kismi: true, kriterler: [] },
      { ad: "C", hukum: "uygun", kismi: true },
      { ad: "D", hukum: "olculebilenler_uygun_degil", kismi: true },
      { ad: "E", hukum: "beklemede" },
      { ad: "F", hukum: "sinirda" },
      "bozuk",
    ],
  };
  const s = standartlar(yanit);

  test("criteria passed over total; none reads —", () => {
    expect(s.map(kriterOrani)).toEqual(["2/3", "—", "—", "—", "—", "—"]);
  });

  test("counts by tone; the partial count takes only the partial standards counted as compatible", () => {
    expect(hukumSayimi(s)).toEqual({ pos: 3, neg: 1, warn: 1, yok: 1, kismi: 2 });
    expect(hukumSayimi([])).toEqual({ pos: 0, neg: 0, warn: 0, yok: 0, kismi: 0 });
  });

  test("a criterion value keeps up to two decimals", () => {
    expect([sayiMetni(0.3312), sayiMetni(0.33), sayiMetni(1234.5), sayiMetni(2), sayiMetni(null)]).toEqual([
      "0,33", "0,33", "1.234,5", "2", "—",
    ]);
  });
});

test("subtitle, sector line", () => {
  expect(altBaslik("", "bist", 0)).toBe("8 katılım standardı");
  expect(altBaslik("THYAO", "bist", 0)).toBe("THYAO · BIST · 8 standart");
  expect(altBaslik("AAPL", "us", 7)).toBe("AAPL · ABD · 7 standart");
  expect(sektorSatiri(yanitBilgisi({ sektor: "Ulaştırma", market: "bist" }), "us")).toBe("Ulaştırma · BIST");
  expect(sektorSatiri(yanitBilgisi({ sektor: "Ulaştırma" }), "us")).toBe("Ulaştırma · US");
  expect(sektorSatiri(yanitBilgisi({}), "us")).toBeNull();
});

describe("screen state", () => {
  test("taking a symbol: plain upper case, a tab exchange becomes active, another keeps the tab", () => {
    const d = durumAzalt({ ...ilkDurum, secili: 2 }, { tur: "al", symbol: " sise ", exchange: "BIST", name: "Şişecam" });
    expect(d).toEqual({ borsa: "bist", sembol: "SISE", ad: "Şişecam", secili: null });
    expect(durumAzalt({ ...d, borsa: "us" }, { tur: "al", symbol: "bp", exchange: "lse" })).toEqual({ borsa: "us", sembol: "BP", ad: "", secili: null });
    expect(durumAzalt(d, { tur: "al", symbol: "  " })).toBe(d);
  });

  test("another tab clears the symbol, name and selection; the active one changes nothing", () => {
    const d = { borsa: "bist", sembol: "X", ad: "Y", secili: 1 };
    expect(durumAzalt(d, { tur: "sekme", borsa: "dfm" })).toEqual({ borsa: "dfm", sembol: "", ad: "", secili: null });
    expect(durumAzalt(d, { tur: "sekme", borsa: "bist" })).toBe(d);
  });

  test.each([
    ["thyao", "", [], { symbol: "THYAO" }],
    ["sise", "sise", [{ symbol: "SISE", exchange: "bist" }], { symbol: "SISE", exchange: "bist" }],
    ["thyao", "thy", [{ symbol: "THY", exchange: "us" }], { symbol: "THYAO" }],
    [" sise ", "sise", [], { symbol: "SISE" }],
    ["   ", "", [], null],
    ["", "", [{ symbol: "A" }], null],
  ])("Enter with %j (results for %j)", (metin, sonucMetni, sonuclar, secim) => {
    expect(enterSecimi(metin, sonucMetni, sonuclar)).toEqual(secim);
  });
});
