import { describe, expect, test } from "vitest";
import { arsivOzeti, bultenArsivi, bultenIcerikMetni, bultenSuz, kisaTarih, normalizeBulten, oneCikanEtiketler, uzunTarih } from "./veri";

describe("archive records", () => {
  test("fields of another kind count as absent; tags are trimmed, empty and repeated ones dropped", () => {
    expect(normalizeBulten({ slug: 5, title: ["x"], summary: "", date: 20250305, views: "12", tags: "a,b" })).toEqual({ slug: "", tags: [] });
    expect(normalizeBulten({ slug: "s", title: "T", date: "2025-03-05", views: 0, tags: [" a ", "", 3, "a", "b"] })).toEqual({
      slug: "s", title: "T", date: "2025-03-05", tags: ["a", "b"],
    });
    expect(normalizeBulten({ slug: "s", views: Number.NaN })!.views).toBeUndefined();
    expect(normalizeBulten({ slug: "s", views: -4 })!.views).toBeUndefined();
  });

  test.each([[null], [{ bulletins: [] }], ["[]"], [42]])("answer %j is an empty archive", (yanit) => {
    expect(bultenArsivi(yanit)).toEqual([]);
  });

  test("an archive list drops entries that are not records", () => {
    expect(bultenArsivi([{ slug: "a" }, null, "b", [1]]).map((b) => b.slug)).toEqual(["a"]);
  });

  test("content is text or nothing", () => {
    expect(bultenIcerikMetni({ content: "x" })).toBe("x");
    expect(bultenIcerikMetni({ content: null })).toBeNull();
    expect(bultenIcerikMetni({ content: { html: "<p>" } })).toBeNull();
    expect(bultenIcerikMetni(["x"])).toBeNull();
  });
});

const arsiv = bultenArsivi([
  { slug: "a", title: "Faiz Görünümü", tags: ["quorvin", "strateji", "makro"], views: 1200, date: "2026-03-01T07:30:00Z" },
  { slug: "b", title: "Temettü", summary: "Dağıtım oranı", tags: ["quorvin", "temettü", "strateji"], views: 300.5, date: "2026-03-09" },
  { slug: "c", title: "Çip", tags: ["quorvin", "çip"], views: "9", date: "tarih yok" },
  { slug: "d", title: "Cari", tags: ["quorvin", "cari", "makro"] },
]);

test("top tags: never one that every issue carries; count, then Turkish order", () => {
  expect(oneCikanEtiketler(arsiv)).toEqual([
    { etiket: "makro", sayi: 2 },
    { etiket: "strateji", sayi: 2 },
    { etiket: "cari", sayi: 1 },
    { etiket: "çip", sayi: 1 },
    { etiket: "temettü", sayi: 1 },
  ]);
  const cok = bultenArsivi(Array.from({ length: 12 }, (_, i) => ({ slug: String(i), tags: [`e${String(i).padStart(2, "0")}`, "ortak"] })));
  expect(oneCikanEtiketler(cok)).toHaveLength(10);
  expect(oneCikanEtiketler([])).toEqual([]);
});

test.each([
  [null, "", ["a", "b", "c", "d"]],
  ["makro", "", ["a", "d"]],
  [null, "  TEMETTÜ ", ["b"]],
  [null, "dağıtım", ["b"]],
  [null, "QUORVIN", ["a", "b", "c", "d"]],
  ["strateji", "faiz", ["a"]],
  ["çip", "faiz", []],
])("filter by tag %j and search %j", (etiket, arama, beklenen) => {
  expect(bultenSuz(arsiv, etiket, arama).map((b) => b.slug)).toEqual(beklenen);
});

test("summary: latest readable date as text, views only when counted, distinct tags", () => {
  expect(arsivOzeti(arsiv)).toEqual({ sayi: 4, sonYayin: "09.03.2026", toplamOkunma: "1.501", etiketSayisi: 6 });
  expect(arsivOzeti(bultenArsivi([{ slug: "x", views: 0 }]))).toEqual({ sayi: 1, sonYayin: "—", toplamOkunma: "—", etiketSayisi: 0 });
});

describe("dates", () => {
  // The tests run in the machine's zone; a bare date must never move, an instant follows the zone.
  test.each([
    ["2026-03-09", "9 Mart 2026", "09.03.2026"],
    ["2026-12-31", "31 Aralık 2026", "31.12.2026"],
    ["2026-02-30", "", ""],
    ["09.03.2026", "", ""],
    [null, "", ""],
  ])("%j", (girdi, uzun, kisa) => {
    expect(uzunTarih(girdi)).toBe(uzun);
    expect(kisaTarih(girdi)).toBe(kisa);
  });

  test("a time of day without a zone is read as UTC", () => {
    const yerel = (ms: number) => new Date(ms).toLocaleDateString("tr-TR", { day: "2-digit", month: "2-digit", year: "numeric" });
    expect(kisaTarih("2026-03-09T23:30:00")).toBe(yerel(Date.UTC(2026, 2, 9, 23, 30)));
    expect(kisaTarih("2026-03-09T23:30:00+03:00")).toBe(yerel(Date.UTC(2026, 2, 9, 20, 30)));
  });
});
