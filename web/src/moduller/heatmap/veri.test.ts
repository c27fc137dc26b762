import { describe, expect, test } from "vitest";
import {
  agirlikYuzdesi, hucreBoyutu, isiSinifi, kayitlariAyikla, listeAdimi, ozetSay, secimiUyarla, sektorleriKur, skorHaritasi,
} from "./veri";

const k = (symbol: string, change: unknown, weight: unknown, sector?: unknown) => ({ symbol, name: `${symbol} A.Ş.`, change, weight, sector });

describe("kept entries", () => {
  test.each([
    ["an object", { symbol: "A" }],
    ["null", null],
    ["a text", "[]"],
  ])("an answer that is %s gives no entries", (_ad, yanit) => {
    expect(kayitlariAyikla(yanit)).toEqual({ kayitlar: [], referans: 0 });
  });

  test("drops entries without a numeric change; heaviest first, equal weights in server order", () => {
    const { kayitlar, referans } = kayitlariAyikla([
      k("A", 1, 10), k("B", "2,5", 50), k("C", null, 50), k("D", -1, 30), k("E", 2, 30), k("F", Number.NaN, 90), 7, null,
    ]);
    expect(kayitlar.map((x) => x.symbol)).toEqual(["D", "E", "A"]);
    expect(referans).toBe(30);
  });

  test("a weight counts only when finite and at least 0", () => {
    const { kayitlar, referans } = kayitlariAyikla([k("A", 1, -5), k("B", 1, "40"), k("C", 1, Number.POSITIVE_INFINITY), k("D", 1, undefined)]);
    expect(kayitlar.map((x) => x.weight)).toEqual([0, 0, 0, 0]);
    expect(referans).toBe(0);
  });

  test("keeps the 500 heaviest", () => {
    const l = Array.from({ length: 501 }, (_, i) => k(`S${i}`, 1, i === 500 ? 0 : 1000 - i));
    l.unshift(l.pop()!);
    const { kayitlar } = kayitlariAyikla(l);
    expect(kayitlar).toHaveLength(500);
    expect(kayitlar.some((x) => x.symbol === "S500")).toBe(false);
  });

  test("repeated symbols get distinct keys", () => {
    const { kayitlar } = kayitlariAyikla([k("A", 1, 3), k("A", 2, 2), k("A", 3, 1)]);
    expect(kayitlar.map((x) => x.anahtar)).toEqual(["A", "A#2", "A#3"]);
  });
});

describe("sectors", () => {
  const kur = (l: unknown[], skor: unknown = []) => sektorleriKur(kayitlariAyikla(l).kayitlar, skorHaritasi(skor));

  test("groups by trimmed sector; missing, blank or non-text sectors form Diğer", () => {
    const s = kur([k("A", 1, 5, " Banka "), k("B", 1, 4, "Banka"), k("C", 1, 3, "   "), k("D", 1, 2), k("E", 1, 1, 42)]);
    expect(s.map((x) => [x.ad, x.hucreler.map((h) => h.symbol)])).toEqual([
      ["Banka", ["A", "B"]],
      ["Diğer", ["C", "D", "E"]],
    ]);
  });

  test("weighted mean change; the plain mean when all weights are 0", () => {
    const [a, b] = kur([k("A", 2, 3, "X"), k("B", -1, 1, "X"), k("C", 1, 0, "Y"), k("D", 4, 0, "Y")]);
    expect(a!.ortDegisim).toBeCloseTo((2 * 3 - 1) / 4);
    expect(b!.ortDegisim).toBeCloseTo(2.5);
  });

  test("equal total weight: the larger count first", () => {
    const s = kur([k("A", 1, 10, "Tek"), k("B", 1, 5, "Cift"), k("C", 1, 5, "Cift")]);
    expect(s.map((x) => x.ad)).toEqual(["Cift", "Tek"]);
  });

  test("scores match the name under Turkish lower-casing; a score that is not finite is none", () => {
    const s = kur(
      [k("A", 1, 3, "İNŞAAT"), k("B", 1, 2, "Işık"), k("C", 1, 1, "Gıda")],
      [{ name: "inşaat", avgScore: 62.6 }, { name: "IŞIK", avgScore: 40 }, { name: "Gıda", avgScore: Number.NaN }, { name: 5, avgScore: 1 }],
    );
    expect(s.map((x) => x.ortSkor)).toEqual([62.6, 40, null]);
    expect(kur([k("A", 1, 1, "X")], { X: 5 })[0]!.ortSkor).toBeNull();
  });
});

describe("tiles", () => {
  test.each([
    [55, "2x2"],
    [26, "2x1"],
    [25.9, "1x1"],
  ])("with reference 100, weight %s is %s", (w, b) => {
    expect(hucreBoyutu(w, 100)).toBe(b);
  });

  test("with no positive weight every tile is 1×1 and every bar 2 %", () => {
    expect(hucreBoyutu(0, 0)).toBe("1x1");
    expect(agirlikYuzdesi(0, 0)).toBe(2);
    expect(agirlikYuzdesi(50, 100)).toBe(50);
    expect(agirlikYuzdesi(1, 100)).toBe(2);
  });

  test.each([
    [0.89, "hm-pos1"],
    [0.9, "hm-pos2"],
    [2.1, "hm-pos3"],
    [3.6, "hm-pos4"],
    [7, "hm-pos4"],
    [-1, "hm-neg2"],
    [0, "hm-notr"],
    [Number.NaN, "hm-notr"],
  ])("change %s is %s", (c, s) => {
    expect(isiSinifi(c)).toBe(s);
  });

  test("summary counts", () => {
    const { kayitlar } = kayitlariAyikla([k("A", 1, 1), k("B", -1, 1), k("C", 0, 1), k("D", "x", 1)]);
    expect(ozetSay(kayitlar)).toEqual({ toplam: 3, yukselen: 1, dusen: 1 });
  });
});

describe("selection", () => {
  const s = sektorleriKur(kayitlariAyikla([k("A", 1, 9, "Banka"), k("B", 1, 3, "Banka"), k("C", 1, 2, "Enerji")]).kayitlar, new Map());

  test("keeps a sector still present, else the heaviest and its heaviest stock; none without sectors", () => {
    expect(secimiUyarla({ sektor: null, anahtar: null }, s)).toEqual({ sektor: "Banka", anahtar: "A" });
    expect(secimiUyarla({ sektor: "Enerji", anahtar: "C" }, s)).toEqual({ sektor: "Enerji", anahtar: "C" });
    expect(secimiUyarla({ sektor: "Yok", anahtar: "Z" }, s)).toEqual({ sektor: "Banka", anahtar: "A" });
    expect(secimiUyarla({ sektor: "Banka", anahtar: "A" }, [])).toEqual({ sektor: null, anahtar: null });
  });

  test("arrow keys step within the sector, clamped, from the first when the selection is elsewhere", () => {
    const banka = s[0]!;
    expect(listeAdimi(banka, "A", 1)).toBe("B");
    expect(listeAdimi(banka, "B", 1)).toBe("B");
    expect(listeAdimi(banka, "A", -1)).toBe("A");
    expect(listeAdimi(banka, "C", 1)).toBe("B");
  });
});
