const HARF_KATLAMA: Record<string, string> = {
  ı: "i", İ: "i", ş: "s", Ş: "s", ğ: "g", Ğ: "g", ü: "u", Ü: "u", ö: "o", Ö: "o", ç: "c", Ç: "c",
};

/** Folds one character to a plain lower-case letter: Turkish letters to their ASCII base. */
export function harfKatla(karakter: string): string {
  return HARF_KATLAMA[karakter] ?? karakter.toLowerCase();
}

export interface KisayolHarfi {
  harf: string;
  yol: string;
  ad: string;
  ikon: string;
}

const ALFABE = "abcdefghijklmnopqrstuvwxyz";

/**
 * Hands out one chord letter per module in table order: the first free letter of its
 * folded `yol`, else the first free letter of the alphabet, else none. "g" is the chord's own key.
 */
export function kisayolHarfleriOlustur(moduller: readonly { yol: string; ad: string; ikon: string }[]): KisayolHarfi[] {
  const kullanilan = new Set(["g"]);
  const sonuc: KisayolHarfi[] = [];
  for (const m of moduller) {
    const adaylar = Array.from(m.yol, harfKatla).filter((h) => h.length === 1 && h >= "a" && h <= "z");
    const harf = adaylar.find((h) => !kullanilan.has(h)) ?? Array.from(ALFABE).find((h) => !kullanilan.has(h));
    if (!harf) continue;
    kullanilan.add(harf);
    sonuc.push({ harf, yol: m.yol, ad: m.ad, ikon: m.ikon });
  }
  return sonuc;
}
