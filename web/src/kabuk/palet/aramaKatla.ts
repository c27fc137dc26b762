const ARAMA_KATLAMA: Record<string, string> = {
  İ: "I", ı: "i", Ş: "S", ş: "s", Ğ: "G", ğ: "g", Ü: "U", ü: "u", Ö: "O", ö: "o", Ç: "C", ç: "c",
};

/** Folds a text for matching: Turkish letters to their ASCII base, then lower case. */
export function aramaKatla(metin: string): string {
  return metin.replace(/[İıŞşĞğÜüÖöÇç]/g, (h) => ARAMA_KATLAMA[h]).toLowerCase();
}

/** Builds a matcher for the typed text: empty text matches everything, else folded containment. */
export function eslestirici(yazilan: string): (aday: string) => boolean {
  const aranan = aramaKatla(yazilan.trim());
  if (!aranan) return () => true;
  return (aday) => aramaKatla(aday).includes(aranan);
}
