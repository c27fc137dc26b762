import { describe, expect, test } from "vitest";
import { SIRASIZ, sirala, siraliSatirlar, tiklaDongu, tiklaTersCevir, turkceKarsilastir, type Siralama } from "./siralama";

interface S { ad: string; v: number | null | string }
const satir = (ad: string, v: S["v"]): S => ({ ad, v });
const adlar = (l: S[]) => l.map((s) => s.ad).join(" ");

describe("sirala", () => {
  const liste = [
    satir("a", 3), satir("b", null), satir("c", 1), satir("d", 3), satir("e", Number.NaN), satir("f", 2),
    satir("g", Infinity), satir("h", 1),
  ];
  test.each([
    [1, "c h f a d b e g"],
    [-1, "a d f c h b e g"],
  ] as const)("direction %d: stable, missing values last in original order", (yon, beklenen) => {
    expect(adlar(sirala(liste, (s) => s.v as number | null, yon))).toBe(beklenen);
  });

  test("the watch list's option: missing values first when descending, still in their order", () => {
    expect(adlar(sirala(liste, (s) => s.v as number | null, -1, { eksikSonda: false }))).toBe("b e g a d f c h");
    expect(adlar(sirala(liste, (s) => s.v as number | null, 1, { eksikSonda: false }))).toBe("c h f a d b e g");
  });

  test("Turkish letters: C < Ç < D, I < İ, O < Ö, S < Ş, U < Ü", () => {
    const t = ["Ü", "Ş", "D", "Ç", "İ", "I", "C", "Ö", "O", "U", "S"].map((x) => satir(x, x));
    expect(adlar(sirala(t, (s) => s.v as string, 1))).toBe("C Ç D I İ O Ö S Ş U Ü");
    expect(turkceKarsilastir("ılık", "ilik")).toBeLessThan(0);
  });

  test("an empty text is missing; the input is not changed", () => {
    const l = [satir("x", ""), satir("y", "b"), satir("z", "a")];
    expect(adlar(sirala(l, (s) => s.v as string, -1))).toBe("y z x");
    expect(adlar(l)).toBe("x y z");
  });

  test("unsorted gives a copy in the given order", () => {
    const l = [satir("b", 2), satir("a", 1)];
    const s = siraliSatirlar(l, SIRASIZ, (r) => r.v as number);
    expect(s).not.toBe(l);
    expect(adlar(s)).toBe("b a");
    expect(adlar(siraliSatirlar(l, { kolon: "v", yon: 1 }, (r) => r.v as number))).toBe("a b");
  });
});

describe("click policies", () => {
  type K = "skor" | "ad";
  test.each<[string, Siralama<K>, K, Siralama<K>]>([
    ["active header reverses (desc → asc)", { kolon: "skor", yon: -1 }, "skor", { kolon: "skor", yon: 1 }],
    ["active header reverses (asc → desc)", { kolon: "skor", yon: 1 }, "skor", { kolon: "skor", yon: -1 }],
    ["another header starts at its first direction", { kolon: "skor", yon: 1 }, "ad", { kolon: "ad", yon: 1 }],
    ["from unsorted", SIRASIZ, "skor", { kolon: "skor", yon: -1 }],
  ])("reversing: %s", (_, d, kolon, beklenen) => {
    expect(tiklaTersCevir(d, kolon, (k) => (k === "ad" ? 1 : -1))).toEqual(beklenen);
  });

  test("the default first direction is descending", () => {
    expect(tiklaTersCevir<K>(SIRASIZ, "ad")).toEqual({ kolon: "ad", yon: -1 });
  });

  test("the watch list's cycle: ascending, descending, unsorted; another column starts ascending", () => {
    let d: Siralama<K> = SIRASIZ;
    const adimlar = [];
    for (let i = 0; i < 4; i++) adimlar.push((d = tiklaDongu(d, "ad")));
    expect(adimlar).toEqual([{ kolon: "ad", yon: 1 }, { kolon: "ad", yon: -1 }, SIRASIZ, { kolon: "ad", yon: 1 }]);
    expect(tiklaDongu<K>({ kolon: "ad", yon: -1 }, "skor")).toEqual({ kolon: "skor", yon: 1 });
  });
});
