// Scales and paths of the vector charts.

export type Aralik = readonly [number, number];

/** A linear map from a data range onto a drawing range; a zero-width data range maps to the middle. */
export function dogrusalOlcek(alan: Aralik, cizim: Aralik): (v: number) => number {
  const [a0, a1] = alan;
  const [c0, c1] = cizim;
  if (a1 === a0) return () => (c0 + c1) / 2;
  const k = (c1 - c0) / (a1 - a0);
  return (v) => c0 + (v - a0) * k;
}

/**
 * The range of the finite values of several series, widened by `pay` (a share of the span)
 * on both sides; with `sifir` it includes 0. No finite value gives [0, 1].
 */
export function degerAraligi(seriler: readonly (readonly (number | null | undefined)[])[], { sifir = false, pay = 0 } = {}): [number, number] {
  let min = Infinity;
  let max = -Infinity;
  for (const s of seriler) {
    for (const v of s) {
      if (typeof v !== "number" || !Number.isFinite(v)) continue;
      if (v < min) min = v;
      if (v > max) max = v;
    }
  }
  if (min === Infinity) return [0, 1];
  if (sifir) {
    min = Math.min(min, 0);
    max = Math.max(max, 0);
  }
  const ek = (max - min) * pay;
  return [min - ek, max + ek];
}

/** Round tick values (1, 2, 2.5 or 5 times a power of ten) covering [min, max], about `adet` of them. */
export function guzelAdimlar(min: number, max: number, adet = 5): number[] {
  if (!Number.isFinite(min) || !Number.isFinite(max) || adet < 1) return [];
  if (min === max) return [min];
  const ham = (max - min) / adet;
  const us = Math.pow(10, Math.floor(Math.log10(ham)));
  const adim = [1, 2, 2.5, 5, 10].map((c) => c * us).find((a) => a >= ham) ?? 10 * us;
  const sonuc: number[] = [];
  const basla = Math.ceil(min / adim - 1e-9);
  for (let i = basla; i * adim <= max + adim * 1e-9; i++) sonuc.push(Number((i * adim).toPrecision(12)));
  return sonuc;
}

/** An SVG path through the points; a missing value (null or not finite) breaks the line. */
export function yolMetni(noktalar: readonly (readonly [number, number | null | undefined])[]): string {
  let d = "";
  let kalem = false;
  for (const [x, y] of noktalar) {
    if (typeof y !== "number" || !Number.isFinite(y) || !Number.isFinite(x)) {
      kalem = false;
      continue;
    }
    d += `${kalem ? "L" : "M"}${yuvarla(x)} ${yuvarla(y)}`;
    kalem = true;
  }
  return d;
}

export const yuvarla = (v: number) => Math.round(v * 100) / 100;
