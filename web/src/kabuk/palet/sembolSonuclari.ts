const EN_COK_SONUC = 8;

export interface SembolSonucu {
  symbol: string;
  name: string;
  exchange: string;
}

/** Search results with a symbol, at most eight, in the service's order; other shapes are dropped. */
export function sembolSonuclari(veri: unknown): SembolSonucu[] {
  if (!Array.isArray(veri)) return [];
  const sonuc: SembolSonucu[] = [];
  for (const r of veri) {
    if (sonuc.length === EN_COK_SONUC) break;
    if (typeof r !== "object" || r === null || typeof r.symbol !== "string" || r.symbol === "") continue;
    sonuc.push({
      symbol: r.symbol,
      name: typeof r.name === "string" ? r.name : "",
      exchange: typeof r.exchange === "string" && r.exchange !== "" ? r.exchange : "bist",
    });
  }
  return sonuc;
}
