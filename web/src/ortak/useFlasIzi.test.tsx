import { StrictMode, type ReactNode } from "react";
import { renderHook } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { flasIzle, useFlasIzi, type FlasBellegi } from "./useFlasIzi";

interface Satir { symbol: string; price: number }
const anahtar = (s: Satir) => s.symbol;
const deger = (s: Satir) => s.price;
const yonler = (r: { yon: number; flas: number }[]) => r.map((x) => [x.yon, x.flas]);

describe("flasIzle", () => {
  it("marks rises and falls against the remembered value and counts changes", () => {
    const b: FlasBellegi = new Map();
    expect(yonler(flasIzle(b, "bist", [{ symbol: "A", price: 10 }, { symbol: "B", price: 5 }], anahtar, deger))).toEqual([[0, 0], [0, 0]]);
    expect(yonler(flasIzle(b, "bist", [{ symbol: "A", price: 11 }, { symbol: "B", price: 4 }], anahtar, deger))).toEqual([[1, 1], [-1, 1]]);
    expect(yonler(flasIzle(b, "bist", [{ symbol: "A", price: 11 }, { symbol: "B", price: 6 }], anahtar, deger))).toEqual([[0, 1], [1, 2]]);
  });

  it("never flashes a value that is not a finite number", () => {
    const b: FlasBellegi = new Map();
    const seriler = [Number.NaN, Number.NaN, 12, Number.NaN, Number.NaN];
    const sonuc = seriler.map((p) => flasIzle(b, "x", [{ symbol: "A", price: p }], anahtar, deger)[0].yon);
    expect(sonuc).toEqual([0, 0, 0, 0, 0]);
    expect(flasIzle(b, "x", [{ symbol: "A", price: "12" as unknown as number }], anahtar, deger)[0].yon).toBe(0);
  });

  it("keeps one memory per prefix", () => {
    const b: FlasBellegi = new Map();
    flasIzle(b, "bist", [{ symbol: "A", price: 10 }], anahtar, deger);
    expect(flasIzle(b, "us", [{ symbol: "A", price: 99 }], anahtar, deger)[0].yon).toBe(0);
    expect(flasIzle(b, "bist", [{ symbol: "A", price: 9 }], anahtar, deger)[0].yon).toBe(-1);
  });
});

describe("useFlasIzi", () => {
  const kip = ({ children }: { children: ReactNode }) => <StrictMode>{children}</StrictMode>;

  it("gives the same rows when React runs it twice, and compares tab lists with their own last values", () => {
    const bist1 = [{ symbol: "A", price: 10 }];
    const bist2 = [{ symbol: "A", price: 12 }];
    const us = [{ symbol: "A", price: 50 }];
    const { result, rerender } = renderHook(
      ({ l, o }: { l: Satir[]; o: string }) => useFlasIzi(l, o, anahtar, deger),
      { wrapper: kip, initialProps: { l: bist1, o: "bist" } },
    );
    expect(yonler(result.current)).toEqual([[0, 0]]);
    rerender({ l: bist2, o: "bist" });
    expect(yonler(result.current)).toEqual([[1, 1]]);
    rerender({ l: bist2, o: "bist" });
    expect(yonler(result.current)).toEqual([[1, 1]]);
    rerender({ l: us, o: "us" });
    expect(yonler(result.current)).toEqual([[0, 0]]);
    // back to the same cached bist list: nothing changed since it was last shown
    rerender({ l: bist2, o: "bist" });
    expect(yonler(result.current)).toEqual([[0, 1]]);
    rerender({ l: bist1, o: "bist" });
    expect(yonler(result.current)).toEqual([[-1, 2]]);
  });
});
