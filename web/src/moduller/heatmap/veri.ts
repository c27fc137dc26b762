import { kayitMi, sonlu } from "../../cekirdek/veri/okuyucu";
import { trSayi } from "../../ui/sayi";

export const isiHaritasiBorsalari = [
  { anahtar: "bist", etiket: "BIST" },
  { anahtar: "us", etiket: "US" },
  { anahtar: "tadawul", etiket: "TADAWUL" },
  { anahtar: "dfm", etiket: "DFM" },
  { anahtar: "egx", etiket: "EGX" },
  { anahtar: "lse", etiket: "LSE" },
  { anahtar: "xetra", etiket: "XETRA" },
] as const;

export const EN_COK_HUCRE = 500;
export const DIGER = "Diğer";

/** A kept heat-map entry; `anahtar` is unique even when the service repeats a symbol. */
export interface IsiKaydi {
  anahtar: string;
  symbol: string;
  name: string;
  change: number;
  weight: number;
  sector: string;
}

export interface Sektor {
  ad: string;
  hucreler: IsiKaydi[];
  toplamAgirlik: number;
  ortDegisim: number;
  adet: number;
  ortSkor: number | null;
}

const metin = (v: unknown): string => (typeof v === "string" ? v : sonlu(v) ? String(v) : "");

/** A weight counts only when it is a finite number of at least 0. */
const agirlik = (v: unknown): number => (sonlu(v) && v >= 0 ? v : 0);

export interface Ayiklanmis {
  kayitlar: IsiKaydi[];
  /** The largest weight among the kept entries; 0 when none is positive. */
  referans: number;
}

/**
 * Keeps the entries whose change is a finite number, heaviest first (stable), at most 500.
 * Anything but a list gives no entries.
 */
export function kayitlariAyikla(yanit: unknown): Ayiklanmis {
  if (!Array.isArray(yanit)) return { kayitlar: [], referans: 0 };
  const adaylar: Omit<IsiKaydi, "anahtar">[] = [];
  for (const k of yanit) {
    if (!kayitMi(k)) continue;
    const change = k.change;
    if (!sonlu(change)) continue;
    const sektor = typeof k.sector === "string" ? k.sector.trim() : "";
    adaylar.push({
      symbol: metin(k.symbol).trim(),
      name: metin(k.name).trim(),
      change,
      weight: agirlik(k.weight),
      sector: sektor || DIGER,
    });
  }
  const sirali = adaylar
    .map((k, i) => ({ k, i }))
    .sort((a, b) => b.k.weight - a.k.weight || a.i - b.i)
    .slice(0, EN_COK_HUCRE)
    .map((x) => x.k);
  const gorulen = new Map<string, number>();
  const kayitlar = sirali.map((k) => {
    const n = gorulen.get(k.symbol) ?? 0;
    gorulen.set(k.symbol, n + 1);
    return { ...k, anahtar: n === 0 ? k.symbol : `${k.symbol}#${n + 1}` };
  });
  const referans = kayitlar.reduce((m, k) => Math.max(m, k.weight), 0);
  return { kayitlar, referans };
}

const kucukHarf = (s: string) => s.toLocaleLowerCase("tr");

/** Sector scores by the name lower-cased under Turkish rules; anything but a list gives none. */
export function skorHaritasi(yanit: unknown): Map<string, number> {
  const m = new Map<string, number>();
  if (!Array.isArray(yanit)) return m;
  for (const s of yanit) {
    if (!kayitMi(s) || typeof s.name !== "string") continue;
    const skor = s.avgScore;
    if (!sonlu(skor)) continue;
    const ad = kucukHarf(s.name.trim());
    if (!m.has(ad)) m.set(ad, skor);
  }
  return m;
}

/** Groups the kept entries by sector, weighted means, heaviest sector first (then the larger count). */
export function sektorleriKur(kayitlar: readonly IsiKaydi[], skorlar: Map<string, number>): Sektor[] {
  const gruplar = new Map<string, IsiKaydi[]>();
  for (const k of kayitlar) {
    const g = gruplar.get(k.sector);
    if (g) g.push(k);
    else gruplar.set(k.sector, [k]);
  }
  const sektorler: Sektor[] = [];
  for (const [ad, hucreler] of gruplar) {
    const toplamAgirlik = hucreler.reduce((t, k) => t + k.weight, 0);
    const ortDegisim =
      toplamAgirlik > 0
        ? hucreler.reduce((t, k) => t + k.change * k.weight, 0) / toplamAgirlik
        : hucreler.length > 0
          ? hucreler.reduce((t, k) => t + k.change, 0) / hucreler.length
          : 0;
    sektorler.push({ ad, hucreler, toplamAgirlik, ortDegisim, adet: hucreler.length, ortSkor: skorlar.get(kucukHarf(ad)) ?? null });
  }
  return sektorler
    .map((s, i) => ({ s, i }))
    .sort((a, b) => b.s.toplamAgirlik - a.s.toplamAgirlik || b.s.adet - a.s.adet || a.i - b.i)
    .map((x) => x.s);
}

export type HucreBoyutu = "2x2" | "2x1" | "1x1";

export function hucreBoyutu(weight: number, referans: number): HucreBoyutu {
  const oran = referans > 0 ? weight / referans : 0;
  if (oran >= 0.55) return "2x2";
  if (oran >= 0.26) return "2x1";
  return "1x1";
}

/** The weight bar's fill in per cent of the reference weight, rounded, at least 2. */
export function agirlikYuzdesi(weight: number, referans: number): number {
  const oran = referans > 0 ? weight / referans : 0;
  return Math.max(2, Math.round(oran * 100));
}

export function isiSinifi(change: number): string {
  if (!Number.isFinite(change) || change === 0) return "hm-notr";
  const yogunluk = Math.min(1, Math.abs(change) / 6);
  const seviye = yogunluk < 0.15 ? 1 : yogunluk < 0.35 ? 2 : yogunluk < 0.6 ? 3 : 4;
  return `${change > 0 ? "hm-pos" : "hm-neg"}${seviye}`;
}

export function degisimMetni(v: number): string {
  return `${v > 0 ? "+" : ""}${trSayi(v, 2)}%`;
}

export function degisimTonu(v: number): "pos" | "neg" | undefined {
  return v > 0 ? "pos" : v < 0 ? "neg" : undefined;
}

export interface Ozet {
  toplam: number;
  yukselen: number;
  dusen: number;
}

export function ozetSay(kayitlar: readonly IsiKaydi[]): Ozet {
  let yukselen = 0;
  let dusen = 0;
  for (const k of kayitlar) {
    if (k.change > 0) yukselen++;
    else if (k.change < 0) dusen++;
  }
  return { toplam: kayitlar.length, yukselen, dusen };
}

export interface Secim {
  sektor: string | null;
  anahtar: string | null;
}

/** After the sectors change: keep a sector that is still there, else the heaviest one and its heaviest stock. */
export function secimiUyarla(secim: Secim, sektorler: readonly Sektor[]): Secim {
  if (sektorler.length === 0) return { sektor: null, anahtar: null };
  if (secim.sektor !== null && sektorler.some((s) => s.ad === secim.sektor)) return secim;
  const ilk = sektorler[0]!;
  return { sektor: ilk.ad, anahtar: ilk.hucreler[0]?.anahtar ?? null };
}

/** ArrowDown / ArrowUp in the side list: the next or previous stock, from the first when none of the sector is selected. */
export function listeAdimi(sektor: Sektor, anahtar: string | null, adim: 1 | -1): string | null {
  const l = sektor.hucreler;
  if (l.length === 0) return anahtar;
  const i = Math.max(0, l.findIndex((k) => k.anahtar === anahtar));
  return l[Math.max(0, Math.min(l.length - 1, i + adim))]!.anahtar;
}
