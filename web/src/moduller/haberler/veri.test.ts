import { describe, expect, test } from "vitest";
import {
  enTaze, goreliYas, haberAnahtari, haberListesi, haberMetni, haberOzeti, haberSuz, haberYolu, kaynakEtiketi, mutlakZaman,
  normalizeHaber, tamMetin, yayinAni,
} from "./veri";

test("feed request: market only when set and not all, then language and limit", () => {
  expect(haberYolu("all")).toBe("/api/news?lang=tr&limit=60");
  expect(haberYolu("")).toBe("/api/news?lang=tr&limit=60");
  expect(haberYolu("bist")).toBe("/api/news?market=bist&lang=tr&limit=60");
  expect(haberYolu("a&b")).toBe("/api/news?market=a%26b&lang=tr&limit=60");
  expect(haberAnahtari("")).toEqual(["haberler", "all", "tr", 60]);
});

describe("stories", () => {
  test.each([
    [[{ id: 1 }], 1],
    [{ news: [{ id: 1 }, { id: 2 }] }, 2],
    [{ news: "yok" }, 0],
    [{ items: [{ id: 1 }] }, 0],
    [null, 0],
    [[null, 3, "x", { id: 1 }], 1],
  ])("answer %j has %i stories", (yanit, adet) => {
    expect(haberListesi(yanit)).toHaveLength(adet);
  });

  test("fields of another kind count as absent", () => {
    expect(
      normalizeHaber({ id: {}, title: 5, summary: ["s"], url: 1, source: null, published_at: 1741168800000, sentiment: true, related_symbols: "THYAO" }),
    ).toEqual({ related_symbols: [] });
    expect(normalizeHaber({ id: "x", title: "T", related_symbols: ["A", 2, "", "B"] })).toEqual({ id: "x", title: "T", related_symbols: ["A", "B"] });
  });

  test("titles decode references; absent text is empty", () => {
    expect(haberMetni("Koç &amp; Sabancı &AMP; &foo; TL&#8217;ye &#x2019;")).toBe("Koç & Sabancı & &foo; TL’ye ’");
    expect(haberMetni(undefined)).toBe("");
  });

  test("source label", () => {
    expect(kaynakEtiketi("sabah_ekonomi")).toBe("SABAH EKONOMI");
    expect(kaynakEtiketi(undefined)).toBe("");
  });
});

describe("times", () => {
  const simdi = Date.UTC(2025, 2, 5, 12, 0, 0);
  test("a time without a zone is UTC; an unreadable one gives no time", () => {
    expect(yayinAni("2025-03-05T10:00:00")).toBe(Date.UTC(2025, 2, 5, 10));
    expect(yayinAni("2025-03-05T13:00:00+03:00")).toBe(Date.UTC(2025, 2, 5, 10));
    expect(yayinAni("dün")).toBeNull();
    expect(goreliYas(yayinAni("dün"), simdi)).toBe("");
    expect(mutlakZaman(null)).toBe("");
  });
  test.each([
    [59 * 1000, "az önce"],
    [-3600 * 1000, "az önce"],
    [60 * 1000, "1 dk"],
    [59 * 60_000 + 59_000, "59 dk"],
    [61 * 60_000, "1 sa"],
    [23 * 3600_000 + 59 * 60_000, "23 sa"],
    [47 * 3600_000, "1 gün"],
    [49 * 3600_000, "2 gün"],
  ])("%i ms ago reads %j", (once, metin) => {
    expect(goreliYas(simdi - once, simdi)).toBe(metin);
  });
  test("absolute time in Turkish form", () => {
    const an = Date.UTC(2025, 2, 5, 10, 7);
    const d = new Date(an);
    const iki = (n: number) => String(n).padStart(2, "0");
    expect(mutlakZaman(an)).toBe(`${d.getDate()} Mart 2025 ${iki(d.getHours())}:${iki(d.getMinutes())}`);
  });
});

const akis = haberListesi([
  { id: 1, title: "Borsa yükseldi", summary: "Bankalar öncü", source: "aa", sentiment: "positive", related_symbols: ["THYAO"], published_at: "2025-03-05T09:00:00Z" },
  { id: 2, title: "Kur", source: "aa", sentiment: "negative", published_at: "2025-03-05T11:30:00" },
  { id: 3, title: "Altın", source: "", sentiment: "neutral", related_symbols: ["XAU"] },
  { id: 4, title: "ÇİP üretimi", source: "reuters", sentiment: "positive", published_at: "bozuk" },
]);

test.each([
  ["", [1, 2, 3, 4]],
  ["  thyao ", [1]],
  ["BANKALAR", [1]],
  ["xau", [3]],
  ["çip", []],
  ["zzz", []],
])("search %j", (arama, beklenen) => {
  expect(haberSuz(akis, arama).map((h) => h.id)).toEqual(beklenen);
});

test("tiles count the filtered stories; the freshest ignores the filter and compares text", () => {
  expect(haberOzeti(haberSuz(akis, "thyao"))).toEqual({ baslik: 1, pozitif: 1, negatif: 0, kaynak: 1 });
  expect(haberOzeti(akis)).toEqual({ baslik: 4, pozitif: 2, negatif: 1, kaynak: 2 });
  // "bozuk" sorts after the dates as text but reads as no time
  expect(enTaze(akis, Date.UTC(2025, 2, 5, 12))).toBe("30 dk");
  expect(enTaze([], 0)).toBe("—");
});

describe("full text", () => {
  const uzun = "Bu paragraf kırk karakterden daha uzun bir gövde metnidir.";
  test("usable with one long p; short lines do not count; headings by tag", () => {
    expect(tamMetin({ paragraphs: [{ tag: "h2", text: "Ara &amp; başlık" }, { tag: "P", text: uzun }, { text: "x" }, { text: "Etiketsiz" }] })).toEqual([
      { baslik: true, metin: "Ara & başlık" },
      { baslik: false, metin: uzun },
      { baslik: false, metin: "Etiketsiz" },
    ]);
  });
  test.each([
    [{ paragraphs: [{ tag: "h2", text: uzun }, { tag: "p", text: "Devamı kaynakta." }] }],
    [{ paragraphs: [{ tag: "div", text: uzun }] }],
    [{ paragraphs: "metin" }],
    [{ paragraphs: [{ tag: "p", text: 42 }] }],
    [{}],
    [null],
  ])("%j is not usable", (yanit) => {
    expect(tamMetin(yanit)).toBeNull();
  });
});
