// Sorting of the screens' tables: stable, missing values last in both directions,
// texts in Turkish alphabetical order, and the two header-click policies.

const harmanlayici = new Intl.Collator("tr");

/** Compares two texts in Turkish alphabetical order (C < Ç, I < İ). */
export function turkceKarsilastir(a: string, b: string): number {
  return harmanlayici.compare(a, b);
}

/**
 * Lower case for searching: Turkish rules, then the dotless ı folded to i, so that a search
 * typed without Turkish letters ("isctr") still finds "ISCTR" and "ış" finds "IŞ".
 */
export function aramaBicimi(s: string): string {
  return s.toLocaleLowerCase("tr").replace(/ı/g, "i");
}

/** 1 ascending, -1 descending. */
export type Yon = 1 | -1;

/** A sort key: a number, a text, or missing (null, undefined, a non-finite number, an empty text). */
export type SiralamaAnahtari = number | string | null | undefined;

export interface Siralama<K extends string = string> {
  /** The sorted column, or null for the service's order. */
  kolon: K | null;
  yon: Yon;
}

export const SIRASIZ: Siralama<never> = { kolon: null, yon: 1 };

export function eksikMi(v: SiralamaAnahtari): boolean {
  return v === null || v === undefined || v === "" || (typeof v === "number" && !Number.isFinite(v));
}

/** Ascending order of two present keys: numbers by value, texts (and mixed) in Turkish order. */
export function anahtarKarsilastir(a: number | string, b: number | string): number {
  if (typeof a === "number" && typeof b === "number") return a - b;
  return turkceKarsilastir(String(a), String(b));
}

export interface SiralamaSecenegi {
  /**
   * Missing keys last in both directions (default true). With false the direction
   * turns the whole order, so they come last ascending and first descending (the watch list).
   */
  eksikSonda?: boolean;
}

/**
 * A sorted copy: equal keys keep their order, missing keys go last in both
 * directions (in their original order).
 */
export function sirala<T>(satirlar: readonly T[], anahtar: (satir: T) => SiralamaAnahtari, yon: Yon, { eksikSonda = true }: SiralamaSecenegi = {}): T[] {
  const dolu: { s: T; k: number | string; i: number }[] = [];
  const eksik: T[] = [];
  satirlar.forEach((s, i) => {
    const k = anahtar(s);
    if (eksikMi(k)) eksik.push(s);
    else dolu.push({ s, k: k as number | string, i });
  });
  dolu.sort((x, y) => yon * anahtarKarsilastir(x.k, y.k) || x.i - y.i);
  const sirali = dolu.map((d) => d.s);
  return eksikSonda || yon === 1 ? [...sirali, ...eksik] : [...eksik, ...sirali];
}

/** The rows in a table's sort state; unsorted gives a copy in the given order. */
export function siraliSatirlar<T, K extends string>(
  satirlar: readonly T[],
  siralama: Siralama<K>,
  anahtar: (satir: T, kolon: K) => SiralamaAnahtari,
  secenek?: SiralamaSecenegi,
): T[] {
  const kolon = siralama.kolon;
  if (kolon === null) return satirlar.slice();
  return sirala(satirlar, (s) => anahtar(s, kolon), siralama.yon, secenek);
}

/**
 * Click policy of most tables: a click on the active header reverses the direction;
 * another header starts in its own first direction (`ilkYon` per column, default descending).
 */
export function tiklaTersCevir<K extends string>(d: Siralama<K>, kolon: K, ilkYon: Yon | ((kolon: K) => Yon) = -1): Siralama<K> {
  if (d.kolon === kolon) return { kolon, yon: d.yon === 1 ? -1 : 1 };
  return { kolon, yon: typeof ilkYon === "function" ? ilkYon(kolon) : ilkYon };
}

/** Click policy of the watch list: ascending, descending, then unsorted; another header starts ascending. */
export function tiklaDongu<K extends string>(d: Siralama<K>, kolon: K): Siralama<K> {
  if (d.kolon !== kolon) return { kolon, yon: 1 };
  return d.yon === 1 ? { kolon, yon: -1 } : SIRASIZ;
}

/** The header's state for assistive technology. */
export function ariaSiralama(d: Siralama, kolon: string): "ascending" | "descending" | "none" {
  return d.kolon === kolon ? (d.yon === 1 ? "ascending" : "descending") : "none";
}
