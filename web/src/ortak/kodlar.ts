// Exchange codes and symbols as they enter paths and routes. Case mapping uses
// the plain (locale-free) rules: "sise" becomes "SISE", never "SİSE".

export const borsaKodlari = [
  "bist", "us", "kase", "egx", "dse", "tadawul", "dfm",
  "qse", "cse", "ase", "moex", "lse", "xetra", "crypto",
] as const;

export type BorsaKodu = (typeof borsaKodlari)[number];

const kodKumesi: ReadonlySet<string> = new Set(borsaKodlari);

export function borsaKucuk(kod: unknown): string {
  return typeof kod === "string" ? kod.trim().toLowerCase() : "";
}

export function sembolBuyuk(sembol: unknown): string {
  return typeof sembol === "string" ? sembol.trim().toUpperCase() : "";
}

/** The known exchange code for `kod` (letter case ignored), else null. */
export function borsaKoduBul(kod: unknown): BorsaKodu | null {
  const k = borsaKucuk(kod);
  return kodKumesi.has(k) ? (k as BorsaKodu) : null;
}

/** Path of a stock screen: "/hisse/" + exchange + "/" + symbol, both encoded. */
export function hisseYolu(borsa: string, sembol: string): string {
  return `/hisse/${encodeURIComponent(borsaKucuk(borsa))}/${encodeURIComponent(sembol)}`;
}
