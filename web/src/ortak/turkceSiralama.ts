const harmanlayici = new Intl.Collator("tr");

/** Compares two texts in Turkish alphabetical order (C < Ç, I < İ). */
export function turkceKarsilastir(a: string, b: string): number {
  return harmanlayici.compare(a, b);
}
