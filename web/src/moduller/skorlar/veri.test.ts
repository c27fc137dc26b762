import { describe, expect, test } from "vitest";
import {
  isaretliYuzde, kavroSerisi, rutbe, skorSayisi, siraTikla, skorSatiriOku, skorSatirlari, skorSirala,
  sonDeger, tarihAraligi, type SkorSatiri,
} from "./veri";

describe("reading rows", () => {
  test("aliases in order, numbers from texts, plain upper case", () => {
    expect(skorSatiriOku({
      kod: " sise ", hisse: "  ", symbol: "X", morvek_skor: "72.5", morvek_etiket: "İyi",
      dalio_risk_skor: null, dalio_skor: 40, piotroski_skoru: "", piotroski_skor: 6,
      fk: "abc", pe: 8, son_fiyat: 12.3, yuzde_degisim: -0.84, upside_pct: Number.NaN,
    })).toEqual({
      sembol: "SISE", quorvin: 72.5, quorvinEtiket: "İyi", dalio: 40, piotroski: 6, damodaran: null,
      fk: 8, upside: null, fiyat: 12.3, degisim: -0.84,
    });
  });

  test.each([
    ["72.5", 72.5], [" 7 ", 7], ["", null], ["  ", null], ["1,5", null], ["NaN", null], [Infinity, null], [true, null], [0, 0],
  ])("number %j reads %j", (v, n) => {
    expect(skorSayisi(v)).toBe(n);
  });

  test("no label: the field is absent", () => {
    expect("quorvinEtiket" in skorSatiriOku({ hisse: "A", morvek_etiket: " " })).toBe(false);
  });

  test.each([[null], [{ rows: [] }], ["metin"]])("a non-array answer has no rows: %j", (y) => {
    expect(skorSatirlari(y)).toEqual([]);
  });

  test("rows without a symbol dropped, then at most 200", () => {
    const ham = [{ hisse: "" }, null, { morvek_skor: 9 }, ...Array.from({ length: 250 }, (_, i) => ({ hisse: `s${i}` }))];
    const s = skorSatirlari(ham);
    expect(s).toHaveLength(200);
    expect(s[0].sembol).toBe("S0");
    expect(s[199].sembol).toBe("S199");
  });
});

describe("sorting", () => {
  const satir = (sembol: string, quorvin: number | null, fk: number | null = null): SkorSatiri => ({
    sembol, quorvin, dalio: null, piotroski: null, damodaran: null, fk, upside: null, fiyat: null, degisim: null,
  });
  const liste = [satir("B", 50), satir("A", null), satir("Ç", 70), satir("C", 50), satir("İ", 10), satir("I", null)];
  const semboller = (l: SkorSatiri[]) => l.map((s) => s.sembol).join("");

  test.each([
    ["quorvin", -1, "ÇBCİAI"],
    ["quorvin", 1, "İBCÇAI"],
    ["sembol", 1, "ABCÇIİ"],
    ["sembol", -1, "İIÇCBA"],
    ["fk", -1, "BAÇCİI"],
  ] as const)("%s %s", (kolon, yon, beklenen) => {
    expect(semboller(skorSirala(liste, { kolon, yon }))).toBe(beklenen);
  });

  test("a copy; the input keeps its order", () => {
    skorSirala(liste, { kolon: "quorvin", yon: -1 });
    expect(semboller(liste)).toBe("BAÇCİI");
  });

  test.each([
    [{ kolon: "quorvin", yon: -1 }, "quorvin", { kolon: "quorvin", yon: 1 }],
    [{ kolon: "quorvin", yon: 1 }, "quorvin", { kolon: "quorvin", yon: -1 }],
    [{ kolon: "quorvin", yon: -1 }, "sembol", { kolon: "sembol", yon: 1 }],
    [{ kolon: "sembol", yon: 1 }, "fk", { kolon: "fk", yon: -1 }],
  ] as const)("click from %j on %s", (onceki, anahtar, sonra) => {
    expect(siraTikla(onceki, anahtar)).toEqual(sonra);
  });
});

test("rank and signed percent texts", () => {
  expect([rutbe(0), rutbe(9), rutbe(199)]).toEqual(["01", "10", "200"]);
  expect([isaretliYuzde(12.5, 1), isaretliYuzde(-0.84, 2), isaretliYuzde(0, 1), isaretliYuzde(null, 1), isaretliYuzde(1234.5, 1)])
    .toEqual(["+12,5%", "-0,84%", "0,0%", "—", "+1.234,5%"]);
});

describe("history", () => {
  const gecmis = [
    { date: "2026-06-01", kavro: 60, dalio: 40, fk: "8" },
    { date: "2026-06-02", kavro: null, dalio: 41 },
    null,
    { date: "2026-06-04", kavro: 70, fk: Number.NaN },
  ];

  test("latest values scan back per field", () => {
    expect([sonDeger(gecmis, "kavro"), sonDeger(gecmis, "dalio"), sonDeger(gecmis, "fk"), sonDeger([], "kavro")]).toEqual([70, 41, null, null]);
  });

  test("caption never shows undefined", () => {
    expect(tarihAraligi(gecmis)).toBe("2026-06-01 – 2026-06-04");
    expect(tarihAraligi([{ date: "2026-06-01" }, {}])).toBe("2026-06-01");
    expect(tarihAraligi([{}, null])).toBe("");
    expect(tarihAraligi([])).toBe("");
  });

  test("sparkline series: entries without a score close up", () => {
    expect(kavroSerisi(gecmis)).toEqual([60, 70]);
    expect(kavroSerisi([{ kavro: 5 }, { kavro: "6" }, 7])).toEqual([5]);
  });
});
