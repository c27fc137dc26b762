import { describe, expect, test } from "vitest";
import { altMedyan, isaretliYuzde, oranNiteligi, paraKisa, paraTam, tutarOku, yuzdeMetni } from "./bicim";

test.each([
  ["25.000", 25000],
  ["1,5", 2],
  ["-3", 10000],
  ["", 10000],
  ["abc", 10000],
  ["0", 10000],
  ["5000000000", 1000000000],
  ["₺ 12.500,40", 12500],
  ["0,4", 1],
  ["1,2,3", 10000],
])("tutarOku(%j) = %d", (metin, tutar) => {
  expect(tutarOku(metin)).toBe(tutar);
});

describe("formatters", () => {
  test.each([
    [12_345_678, "₺12,35 mn"],
    [2_500_000_000, "₺2,50 mr"],
    [-250_000, "-₺250.000"],
    [15_000, "₺15.000"],
    [0, "₺0"],
    [999_999, "₺999.999"],
    [-0.2, "-₺0"],
    [null, "—"],
    [Number.NaN, "—"],
  ])("paraKisa(%s) = %s", (v, metin) => {
    expect(paraKisa(v)).toBe(metin);
  });

  test.each([
    [12_345_678.4, "₺12.345.678"],
    [-1500, "-₺1.500"],
    [-0.2, "-₺0"],
    [null, "—"],
  ])("paraTam(%s) = %s", (v, metin) => {
    expect(paraTam(v)).toBe(metin);
  });

  test.each([
    [0, 1, "+%0,0"],
    [12.345, 1, "+%12,3"],
    [-3.25, 1, "-%3,3"],
    [-0.04, 1, "-%0,0"],
    [0.04, 1, "+%0,0"],
    [50, 0, "+%50"],
    [1234.5, 2, "+%1.234,50"],
    [null, 1, "—"],
  ])("isaretliYuzde(%s, %d) = %s", (v, d, metin) => {
    expect(isaretliYuzde(v, d)).toBe(metin);
  });

  test("unsigned percent keeps its own minus; ratio quality bands", () => {
    expect([yuzdeMetni(54.21), yuzdeMetni(-5, 0), yuzdeMetni(120, 0), yuzdeMetni(null)]).toEqual(["%54,2", "%-5", "%120", "—"]);
    expect([2, 1.99, 1, 0.5, 0.49, -1, null].map(oranNiteligi)).toEqual([
      "çok yüksek", "yüksek", "yüksek", "orta", "düşük", "düşük", "—",
    ]);
  });
});

test("lower median: element ⌊(n−1)/2⌋ of the present values", () => {
  expect(altMedyan([40, 10, 30, 20])).toBe(20);
  expect(altMedyan([3, null, 1, 2])).toBe(2);
  expect(altMedyan([5])).toBe(5);
  expect(altMedyan([null])).toBeNull();
});
