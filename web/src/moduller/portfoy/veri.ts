// Portfolio answer readers, row arithmetic, form reading and texts of the portfolio screen.
import { kayitListesi, kayitMi, listeOku, sayiOku, sonlu, tablodan } from "../../cekirdek/veri/okuyucu";
import { trSayi, YOK } from "../../ui/sayi";

export interface Pozisyon {
  symbol: string;
  exchange: string;
  shares: number;
  avg_cost: number;
  current_price: number | null;
  gain_pct: number | null;
}

export interface PortfoyVerisi {
  items: Pozisyon[];
  total_value: number | null;
  total_cost: number | null;
  total_gain_pct: number;
}


/** The portfolio of an answer; anything but an object is no data. */
export function portfoyOku(yanit: unknown): PortfoyVerisi | null {
  if (!kayitMi(yanit)) return null;
  const items: Pozisyon[] = [];
  for (const ham of kayitListesi(yanit.items)) {
    if (typeof ham.symbol !== "string" || ham.symbol === "") continue;
    items.push({
      symbol: ham.symbol,
      exchange: typeof ham.exchange === "string" ? ham.exchange : "",
      shares: sonlu(ham.shares) ? ham.shares : Number.NaN,
      avg_cost: sonlu(ham.avg_cost) ? ham.avg_cost : Number.NaN,
      current_price: sayiOku(ham.current_price),
      gain_pct: sayiOku(ham.gain_pct),
    });
  }
  return {
    items,
    total_value: sayiOku(yanit.total_value),
    total_cost: sayiOku(yanit.total_cost),
    total_gain_pct: sonlu(yanit.total_gain_pct) ? yanit.total_gain_pct : 0,
  };
}

// Arithmetic

/** The price, or the average cost without one, times the shares. */
export function satirDegeri(p: Pozisyon): number {
  return (p.current_price ?? p.avg_cost) * p.shares;
}

export function karZarar(v: PortfoyVerisi | null): number | null {
  if (!v || v.total_value === null || v.total_cost === null) return null;
  return v.total_value - v.total_cost;
}

export const karliSayisi = (items: readonly Pozisyon[]) => items.filter((p) => (p.gain_pct ?? 0) > 0).length;

export const satirAnahtari = (p: Pozisyon) => `${p.exchange}:${p.symbol}`;

// Texts

export function paraMetni(v: unknown): string {
  return sonlu(v) ? trSayi(v, 2) : YOK;
}

export function liraMetni(v: unknown): string {
  return sonlu(v) ? `${trSayi(v, 2)} ₺` : YOK;
}

export function adetMetni(v: unknown): string {
  return sonlu(v) ? trSayi(v, 0) : YOK;
}

/** +%12,5 above zero; a negative value keeps its minus after the "%". */
export function yuzdeMetni(v: unknown): string {
  return sonlu(v) ? `${v > 0 ? "+" : ""}%${trSayi(v, 1)}` : YOK;
}

export function ton(v: number | null | undefined): "pos" | "neg" | undefined {
  return sonlu(v) ? (v > 0 ? "pos" : v < 0 ? "neg" : undefined) : undefined;
}

const PARA: Readonly<Record<string, string>> = {
  bist: "₺", us: "$", kase: "₸", egx: "E£", dse: "৳", tadawul: "SAR", dfm: "AED",
  qse: "QAR", cse: "₨", ase: "JD", moex: "₽", lse: "£", xetra: "€", crypto: "$",
};

/** The code is looked up as it comes; any other code, an upper-case one too, gives ₺. */
export function paraIsareti(kod: unknown): string {
  return tablodan(PARA, kod) ?? "₺";
}

export function paraliMetin(v: unknown, borsa: string): string {
  return sonlu(v) ? `${trSayi(v, 2)} ${paraIsareti(borsa)}` : YOK;
}

// The add form

/**
 * A quantity or price typed with "," or "." as the decimal sign (only the first "," is
 * swapped): strictly digits with one decimal point, so "0x10", "1e3" and "" are not numbers
 * and "1.000" reads as 1.
 */
export function ondalikOku(metin: string): number {
  const t = metin.trim().replace(",", ".");
  if (!/^[+-]?(\d+\.?\d*|\.\d+)$/.test(t)) return Number.NaN;
  return Number(t);
}

export interface PozisyonFormu {
  sembol: string;
  borsa: string;
  adet: string;
  fiyat: string;
}

export interface PozisyonGovdesi {
  symbol: string;
  exchange: string;
  amount: number;
  buy_price: number;
}

/** The request body, or null while the form is invalid. */
export function pozisyonGovdesi(f: PozisyonFormu): PozisyonGovdesi | null {
  const symbol = f.sembol.trim().toUpperCase();
  const amount = ondalikOku(f.adet);
  const buy_price = ondalikOku(f.fiyat);
  if (!symbol || !(amount > 0) || !(buy_price > 0)) return null;
  return { symbol, exchange: f.borsa, amount, buy_price };
}

// The x-ray

export interface Agirlik {
  etiket: string;
  yuzde: number;
}

export interface Rontgen {
  n: number;
  weighted_score: number | null;
  weighted_risk: number | null;
  hhi: number | null;
  diversification_score: number | null;
  warnings: string[];
  sektorler: Agirlik[];
  borsalar: Agirlik[];
}

/** The x-ray to show, or null for no answer, a `message`, or no positions. */
export function rontgenOku(yanit: unknown): Rontgen | null {
  if (!kayitMi(yanit)) return null;
  const n = sonlu(yanit.n) ? yanit.n : 0;
  const mesaj = yanit.message;
  if (n === 0 || (mesaj !== undefined && mesaj !== null && mesaj !== "")) return null;
  return {
    n,
    weighted_score: sayiOku(yanit.weighted_score),
    weighted_risk: sayiOku(yanit.weighted_risk),
    hhi: sayiOku(yanit.hhi),
    diversification_score: sayiOku(yanit.diversification_score),
    warnings: listeOku(yanit.warnings).filter((w): w is string => typeof w === "string" && w !== ""),
    sektorler: kayitListesi(yanit.sector_weights).map((s) => ({
      etiket: typeof s.sektor === "string" && s.sektor !== "" ? s.sektor : YOK,
      yuzde: sonlu(s.weight_pct) ? s.weight_pct : 0,
    })),
    borsalar: borsaAgirliklari(kayitListesi(yanit.holdings)),
  };
}

/** Holdings grouped by market in capitals, summed, largest first (ties keep first appearance). */
export function borsaAgirliklari(holdings: readonly Record<string, unknown>[]): Agirlik[] {
  const toplam = new Map<string, number>();
  for (const h of holdings) {
    const etiket = typeof h.market === "string" && h.market.trim() !== "" ? h.market.toUpperCase() : YOK;
    toplam.set(etiket, (toplam.get(etiket) ?? 0) + (sonlu(h.weight_pct) ? h.weight_pct : 0));
  }
  return [...toplam].map(([etiket, yuzde]) => ({ etiket, yuzde })).sort((a, b) => b.yuzde - a.yuzde);
}

export function cesitlendirmeRengi(skor: number | null): string {
  if (skor === null || !sonlu(skor)) return "var(--text-2)";
  if (skor >= 60) return "var(--pos)";
  if (skor >= 40) return "var(--warn)";
  return "var(--neg)";
}

/** Fill width of a bar in percent: clamped to 2..100 so a tiny weight still shows. */
export function cubukGenisligi(yuzde: number): number {
  return sonlu(yuzde) ? Math.min(100, Math.max(2, yuzde)) : 2;
}

export const yuzdeEtiketi = (v: number) => `%${trSayi(v, 1)}`;
