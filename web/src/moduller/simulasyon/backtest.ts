// Strategy back-tests and factor hit rates: rows, readable names, hit-rate match and summaries.
import { altMedyan, enBuyuk, kayitMi, metinOku, sayiOku, type Sayi } from "./bicim";

export interface BacktestStrateji {
  isim: string;
  filterLabel: string;
  skor: string;
  holding: string;
  cagr_pct: Sayi;
  toplam_getiri_pct: Sayi;
  max_dd_pct: Sayi;
  win_rate_pct: Sayi;
  alpha_pct: Sayi;
  ort_getiri_pct: Sayi;
  volatilite_pct: Sayi;
  sharpe: Sayi;
  sortino: Sayi;
  calmar: Sayi;
  robustluk: Sayi;
  avg_n_hisse: Sayi;
  n_donem: Sayi;
  start_year: Sayi;
}

export type BtSiralamaAnahtari =
  | "cagr_pct" | "toplam_getiri_pct" | "sharpe" | "sortino" | "max_dd_pct" | "robustluk" | "win_rate_pct" | "alpha_pct";

const SAYI_ALANLARI = [
  "cagr_pct", "toplam_getiri_pct", "max_dd_pct", "win_rate_pct", "alpha_pct", "ort_getiri_pct", "volatilite_pct",
  "sharpe", "sortino", "calmar", "robustluk", "avg_n_hisse", "n_donem", "start_year",
] as const;

/** Entries of a back-test list that are records; numbers only when finite. */
export function backtestSatirlari(liste: unknown): BacktestStrateji[] {
  if (!Array.isArray(liste)) return [];
  return liste.filter(kayitMi).map((k) => {
    const s = {
      isim: metinOku(k.isim),
      filterLabel: metinOku(k.filter_label),
      skor: metinOku(k.skor),
      holding: metinOku(k.holding),
    } as BacktestStrateji;
    for (const a of SAYI_ALANLARI) s[a] = sayiOku(k[a]);
    return s;
  });
}

export const btDeger = (s: BacktestStrateji, k: BtSiralamaAnahtari): Sayi => s[k];
export const btIlkYon = (k: BtSiralamaAnahtari): 1 | -1 => (k === "max_dd_pct" ? 1 : -1);

/** Money value of a strategy for the amount: amount × (1 + total / 100). */
export const stratejiSonucu = (s: BacktestStrateji, tutar: number): Sayi =>
  s.toplam_getiri_pct === null ? null : tutar * (1 + s.toplam_getiri_pct / 100);

export interface BtOzeti {
  adet: number;
  pozitif: number;
  enIyi: Sayi;
  ortanca: Sayi;
  enIyiSonuc: Sayi;
}

export function btOzeti(satirlar: readonly BacktestStrateji[], tutar: number): BtOzeti {
  const enIyiToplam = enBuyuk(satirlar.map((s) => s.toplam_getiri_pct));
  return {
    adet: satirlar.length,
    pozitif: satirlar.filter((s) => s.cagr_pct !== null && s.cagr_pct > 0).length,
    enIyi: enBuyuk(satirlar.map((s) => s.cagr_pct)),
    ortanca: altMedyan(satirlar.map((s) => s.cagr_pct)),
    enIyiSonuc: enIyiToplam === null ? null : tutar * (1 + enIyiToplam / 100),
  };
}

// ---------------------------------------------------------------- names

export const etiketSozlugu: Readonly<Record<string, string>> = {
  buyume: "Büyüme",
  dusuk: "Düşük",
  yuksek: "Yüksek",
  karlilik: "Kârlılık",
  deger: "Değer",
  kalite: "Kalite",
  momentum: "Momentum",
  pddd: "PD/DD",
  fk: "F/K",
};

/** Label of a word, looked up in lower case by the plain rules ("KALITE" is "kalite"). */
function etiket(kelime: string): string | undefined {
  const k = kelime.toLowerCase();
  return Object.hasOwn(etiketSozlugu, k) ? etiketSozlugu[k] : undefined;
}

/** deger_kalite_H2Ç_T20_Y2015 → "Değer Kalite · 2Ç tut · ilk %20 · 2015+". */
export function stratejiAdi(isim: unknown): string {
  if (typeof isim !== "string" || isim === "") return "—";
  const kelimeler: string[] = [];
  const kodlar: string[] = [];
  for (const parca of isim.split("_")) {
    if (!parca) continue;
    let m: RegExpMatchArray | null;
    if ((m = parca.match(/^[Hh](\d+)[Çç]?$/))) kodlar.push(`${m[1]}Ç tut`);
    else if ((m = parca.match(/^T(\d+)$/))) kodlar.push(`ilk %${m[1]}`);
    else if ((m = parca.match(/^Y(\d{4})$/))) kodlar.push(`${m[1]}+`);
    else kelimeler.push(etiket(parca) ?? parca);
  }
  const parcalar = [kelimeler.join(" "), ...kodlar].filter((p) => p !== "");
  return parcalar.length ? parcalar.join(" · ") : isim;
}

const ilkHarfBuyuk = (k: string) => (k ? k[0].toLocaleUpperCase("tr-TR") + k.slice(1) : k);

/** dusuk_fk → "Düşük F/K"; pb → "PD/DD"; roe → "Roe". */
export function faktorAdi(anahtar: unknown): string {
  if (typeof anahtar !== "string") return "—";
  const a = anahtar.trim();
  if (!a) return "—";
  const kucuk = a.toLowerCase();
  if (kucuk === "pd_dd" || kucuk === "pddd" || kucuk === "pb") return "PD/DD";
  if (kucuk === "fk" || kucuk === "pe") return "F/K";
  return a.split(/[_\s-]+/).filter(Boolean).map((k) => etiket(k) ?? ilkHarfBuyuk(k)).join(" ");
}

// ---------------------------------------------------------------- hit rates

export interface FaktorSatiri {
  anahtar: string;
  isabet: Sayi;
  ortGetiri: Sayi;
  sinyalSayisi: Sayi;
}

export type FaktorSiralamaAnahtari = "sinyalSayisi" | "ortGetiri" | "isabet";

/** One row per factor whose value is a record, in the answer's order. */
export function faktorSatirlari(hitRates: unknown): FaktorSatiri[] {
  if (!kayitMi(hitRates)) return [];
  const satirlar: FaktorSatiri[] = [];
  for (const [anahtar, v] of Object.entries(hitRates)) {
    if (!kayitMi(v)) continue;
    satirlar.push({ anahtar, isabet: sayiOku(v.isabet), ortGetiri: sayiOku(v.ort_getiri), sinyalSayisi: sayiOku(v.sinyal_sayisi) });
  }
  return satirlar;
}

export const faktorDeger = (s: FaktorSatiri, k: FaktorSiralamaAnahtari): Sayi => s[k];

/**
 * Hit rate of a strategy: the first factor whose key equals, contains or is
 * contained in its score or filter text. Texts and keys under two characters
 * take part in no match (a one-letter key would sit inside every text).
 */
export function isabetBul(s: Pick<BacktestStrateji, "skor" | "filterLabel">, hitRates: unknown): Sayi {
  if (!kayitMi(hitRates)) return null;
  const arananlar = [s.skor, s.filterLabel].map((t) => t.trim().toLowerCase()).filter((t) => t.length > 1);
  if (!arananlar.length) return null;
  for (const [anahtar, v] of Object.entries(hitRates)) {
    if (!kayitMi(v)) continue;
    const k = anahtar.trim().toLowerCase();
    if (k.length < 2) continue;
    if (arananlar.some((t) => k === t || k.includes(t) || t.includes(k))) return sayiOku(v.isabet);
  }
  return null;
}

export interface FaktorOzeti {
  adet: number;
  elliUstu: number;
  enYuksek: Sayi;
  ortalama: Sayi;
  toplamSinyal: Sayi;
}

export function faktorOzeti(satirlar: readonly FaktorSatiri[]): FaktorOzeti {
  const isabetler = satirlar.map((s) => s.isabet).filter((v): v is number => v !== null);
  const sinyaller = satirlar.map((s) => s.sinyalSayisi).filter((v): v is number => v !== null);
  return {
    adet: satirlar.length,
    elliUstu: isabetler.filter((v) => v >= 50).length,
    enYuksek: enBuyuk(isabetler),
    ortalama: isabetler.length ? isabetler.reduce((a, b) => a + b, 0) / isabetler.length : null,
    toplamSinyal: sinyaller.length ? sinyaller.reduce((a, b) => a + b, 0) : null,
  };
}

/** Filled share of the hit-rate bar, held in 0..100, and whether it is green. */
export function isabetCubugu(v: Sayi): { dolu: number; yesil: boolean } | null {
  if (v === null) return null;
  const dolu = Math.min(100, Math.max(0, v));
  return { dolu, yesil: dolu >= 60 };
}
