// Guarded readers for service answers: each gives a value only when it has the
// expected shape, so a screen never renders a field of the wrong kind.

export type Kayit = Record<string, unknown>;

/** A finite number (not NaN, not ±Infinity). */
export function sonlu(v: unknown): v is number {
  return typeof v === "number" && Number.isFinite(v);
}

/** A plain object: not null, not a list, not a class instance such as a Date. */
export function kayitMi(v: unknown): v is Kayit {
  if (typeof v !== "object" || v === null || Array.isArray(v)) return false;
  const ata = Object.getPrototypeOf(v);
  return ata === Object.prototype || ata === null;
}

/**
 * A table's entry for a key that came from outside (a code the service sent), or undefined:
 * only the table's own keys answer, never inherited members such as "constructor".
 */
export function tablodan<T>(tablo: Readonly<Record<string, T>>, anahtar: unknown): T | undefined {
  return typeof anahtar === "string" && Object.hasOwn(tablo, anahtar) ? tablo[anahtar] : undefined;
}

/** The text, or null when it is not a string. */
export function metinOku(v: unknown): string | null {
  return typeof v === "string" ? v : null;
}

/** The number, or null when it is not a finite number. Texts are not read as numbers. */
export function sayiOku(v: unknown): number | null {
  return sonlu(v) ? v : null;
}

/** The list, or an empty list when it is not an array. */
export function listeOku(v: unknown): unknown[] {
  return Array.isArray(v) ? v : [];
}

/** The record, or null when it is not a plain object. */
export function kayitOku(v: unknown): Kayit | null {
  return kayitMi(v) ? v : null;
}

/** Only the entries of a list that are plain objects. */
export function kayitListesi(v: unknown): Kayit[] {
  return listeOku(v).filter(kayitMi);
}

/**
 * The first of the named fields that the reader accepts (server aliases: "price", "last"),
 * or null when none does.
 */
export function alanOku<T>(kayit: unknown, alanlar: readonly string[], okuyucu: (v: unknown) => T | null): T | null {
  if (!kayitMi(kayit)) return null;
  for (const a of alanlar) {
    const d = okuyucu(kayit[a]);
    if (d !== null) return d;
  }
  return null;
}

/**
 * True when the answer carries none of the fields a screen reads (null and undefined
 * count as absent); anything but a plain object counts as carrying none.
 */
export function hicAlanYok(kayit: unknown, alanlar: readonly string[]): boolean {
  if (!kayitMi(kayit)) return true;
  return !alanlar.some((a) => kayit[a] !== null && kayit[a] !== undefined);
}
