import { describe, expect, test } from "vitest";
import { aramaBicimi } from "../../ui/siralama";
import { fonlariOku, fonSuz, getiriCubuklari, riskSinifi, secenekler, tutarMetni, yuzdeMetni } from "./veri";

const ham = [
  { code: " IPB ", title: "İstanbul Portföy Birinci", kurum: "İŞ PORTFÖY", kategori: "", kind: "Hisse Senedi", risk: 7.6, perf_1y: 41.2 },
  { code: "AAK", title: "Ata Altın", kurum: "ATA", kategori: " Altın ", risk: "5", nav: 1234567890, perf_1w: Number.NaN },
  { code: "", title: "kodsuz" },
  { title: "kodu yok" },
  null,
  ["dizi"],
  { code: 12 },
];

describe("fund reader", () => {
  test("keeps records with a code, trims texts, takes the kind as category and drops unusable numbers", () => {
    const f = fonlariOku(ham);
    expect(f.map((x) => x.code)).toEqual(["IPB", "AAK"]);
    expect(f[0]).toMatchObject({ kategori: "Hisse Senedi", kind: "Hisse Senedi", risk: 7.6, nav: null, perf_1y: 41.2 });
    expect(f[1]).toMatchObject({ kategori: "Altın", risk: null, nav: 1234567890, perf_1w: null });
  });

  test.each([null, {}, "x", { funds: [] }])("an answer that is not an array gives no funds: %j", (y) => {
    expect(fonlariOku(y)).toEqual([]);
  });
});

describe("search and filters", () => {
  const fonlar = fonlariOku([
    ...ham,
    { code: "TTE", title: "Teb Dengeli", kurum: "TEB PORTFÖY", kategori: "Değişken" },
    { code: "ZBJ", title: "Ziraat Borçlanma", kurum: "ZİRAAT", kategori: "Borçlanma" },
  ]);
  const kodlar = (arama: string, kurum = "", kategori = "") => fonSuz(fonlar, { arama, kurum, kategori }).map((f) => f.code);

  test.each([
    ["ipb", ["IPB"]],
    ["IPB", ["IPB"]],
    ["ış", ["IPB"]],
    ["iş portföy", ["IPB"]],
    ["istanbul", ["IPB"]],
    ["ziraat", ["ZBJ"]],
    ["  ", ["IPB", "AAK", "TTE", "ZBJ"]],
    ["portföy", ["IPB", "TTE"]],
    ["yok", []],
  ])("%j finds %j", (arama, beklenen) => {
    expect(kodlar(arama)).toEqual(beklenen);
  });

  test("company, category and search combine", () => {
    expect(kodlar("", "", "Altın")).toEqual(["AAK"]);
    expect(kodlar("portföy", "TEB PORTFÖY")).toEqual(["TTE"]);
    expect(kodlar("", "ATA", "Borçlanma")).toEqual([]);
  });

  test("search folding is the same on both sides", () => {
    expect(aramaBicimi("IŞIK")).toBe("işik");
    expect(aramaBicimi("ışık")).toBe("işik");
    expect(aramaBicimi("İZMİR")).toBe("izmir");
  });

  test("lists distinct companies in Turkish order", () => {
    expect(secenekler(fonlar, "kurum")).toEqual(["ATA", "İŞ PORTFÖY", "TEB PORTFÖY", "ZİRAAT"]);
  });
});

describe("risk class and formats", () => {
  test.each([
    [7.6, 7, 7],
    [8, 7, 7],
    [6.4, 6, 6],
    [0, 0, 1],
    [-3, 0, 1],
    [null, null, null],
  ])("risk %j is %j in the grid and %j in the detail strip", (r, izgara, serit) => {
    expect([riskSinifi(r), riskSinifi(r, 1)]).toEqual([izgara, serit]);
  });

  test.each([
    [1234567890, "1,23 mlr"],
    [999999, "1.000,0 bin"],
    [950, "950,00"],
    [-2500000, "-2,5 mn"],
    [null, "—"],
  ])("amount %j reads %s", (v, m) => {
    expect(tutarMetni(v)).toBe(m);
  });

  test.each([
    [12.34, "+12,3%"],
    [-0.44, "-0,4%"],
    [0, "0,0%"],
    [null, "—"],
  ])("return %j reads %s", (v, m) => {
    expect(yuzdeMetni(v)).toBe(m);
  });

  test("the largest absolute return fills half the track; missing and zero draw nothing", () => {
    const [f] = fonlariOku([{ code: "X", perf_1w: -20, perf_1m: 10, perf_3m: 0, perf_1y: 5 }]);
    expect(getiriCubuklari(f!)).toEqual([
      { alan: "perf_1w", genislik: 50, yon: -1 },
      { alan: "perf_1m", genislik: 25, yon: 1 },
      { alan: "perf_3m", genislik: 0, yon: 0 },
      { alan: "perf_6m", genislik: 0, yon: 0 },
      { alan: "perf_1y", genislik: 12.5, yon: 1 },
    ]);
  });
});
