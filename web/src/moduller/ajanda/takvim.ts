// The month calendar and the numbers of the event detail.
import { kayitListesi, kayitMi, metinOku, sonlu } from "../../cekirdek/veri/okuyucu";
import { trSayi, YOK } from "../../ui/sayi";
import { gunAnahtari } from "./veri";

export function yogunlukSinifi(n: number): string {
  if (n >= 4) return "aj-yo3";
  if (n >= 2) return "aj-yo2";
  if (n === 1) return "aj-yo1";
  return "";
}

export interface TakvimGunu {
  anahtar: string;
  gun: number;
  sayi: number;
  sinif: string;
  devreDisi: boolean;
  baslik: string;
}

export interface TakvimAyi {
  /** Leading blank cells: the weekday of the first day, Monday 0. */
  bos: number;
  gunler: TakvimGunu[];
  toplam: number;
}

export function takvimAyi(yil: number, ay: number, sayimlar: ReadonlyMap<string, number>, seciliGun: string | null, bugun: string): TakvimAyi {
  const ilk = new Date(0);
  ilk.setUTCFullYear(yil, ay, 1);
  ilk.setUTCHours(12);
  const bos = (ilk.getUTCDay() + 6) % 7;
  const son = new Date(ilk.getTime());
  son.setUTCMonth(son.getUTCMonth() + 1, 0);
  const gunSayisi = son.getUTCDate();
  const gunler: TakvimGunu[] = [];
  let toplam = 0;
  for (let g = 1; g <= gunSayisi; g++) {
    const anahtar = gunAnahtari(yil, ay, g);
    const sayi = sayimlar.get(anahtar) ?? 0;
    toplam += sayi;
    const siniflar = ["aj-hucre"];
    const yo = yogunlukSinifi(sayi);
    if (yo) siniflar.push(yo);
    if (anahtar === seciliGun) siniflar.push("aj-hucre-sec");
    if (anahtar === bugun) siniflar.push("aj-hucre-bugun");
    if (anahtar < bugun) siniflar.push("aj-hucre-gecmis");
    if (sayi === 0) siniflar.push("aj-hucre-nokta");
    gunler.push({ anahtar, gun: g, sayi, sinif: siniflar.join(" "), devreDisi: sayi === 0, baslik: sayi > 0 ? `${anahtar} · ${sayi} olay` : anahtar });
  }
  return { bos, gunler, toplam };
}

/** The month `n` steps away, across year ends. */
export function ayKaydir(yil: number, ay: number, n: number): { yil: number; ay: number } {
  const toplam = yil * 12 + ay + n;
  return { yil: Math.floor(toplam / 12), ay: ((toplam % 12) + 12) % 12 };
}

/** "MART 2026" */
export function ayBasligi(yil: number, ay: number): string {
  const d = new Date(0);
  d.setUTCFullYear(yil, ay, 15);
  d.setUTCHours(12);
  return d.toLocaleDateString("tr-TR", { month: "long", year: "numeric", timeZone: "UTC" }).toLocaleUpperCase("tr-TR");
}

export const HAFTA_GUNLERI = ["Pt", "Sa", "Ça", "Pe", "Cu", "Ct", "Pz"] as const;

// ------------------------------------------------------------------ detail numbers

const sayi = (v: unknown, ondalik: number) => (sonlu(v) ? trSayi(v, ondalik) : YOK);

export const iki = (v: unknown) => sayi(v, 2);
export const dort = (v: unknown) => sayi(v, 4);

/** "+4,3%", "-1,0%", "0,0%"; tone pos above 0, neg below. */
export function surprizMetni(v: unknown): { metin: string; ton: "pos" | "neg" | "" } {
  if (!sonlu(v)) return { metin: YOK, ton: "" };
  return { metin: `${v > 0 ? "+" : ""}${trSayi(v, 1)}%`, ton: v > 0 ? "pos" : v < 0 ? "neg" : "" };
}

/** A fraction as a percent: 0.0412 → "4,12%". */
export function yuzde(v: unknown, ondalik: number): string {
  return sonlu(v) ? `${trSayi(v * 100, ondalik)}%` : YOK;
}

export interface KazancSatiri {
  period: string;
  actual: unknown;
  estimate: unknown;
  surprise_pct: unknown;
}

/** The first six reporting periods of an earnings answer, in the service's order. */
export function kazancSatirlari(yanit: unknown): KazancSatiri[] {
  if (!kayitMi(yanit)) return [];
  return kayitListesi(yanit.earnings)
    .slice(0, 6)
    .map((k) => ({ period: metinOku(k.period) ?? YOK, actual: k.actual, estimate: k.estimate, surprise_pct: k.surprise_pct }));
}

export interface TemettuOzeti {
  verim: string;
  yillik: string;
  dagitim: string;
  odemeler: { date: string; amount: string }[];
}

/** Dividend history, or null when the answer holds neither a yield nor any payment. */
export function temettuOzeti(yanit: unknown): TemettuOzeti | null {
  if (!kayitMi(yanit)) return null;
  const odemeler = kayitListesi(yanit.dividends);
  if (!sonlu(yanit.dividend_yield) && odemeler.length === 0) return null;
  return {
    verim: yuzde(yanit.dividend_yield, 2),
    yillik: iki(yanit.dividend_rate),
    dagitim: yuzde(yanit.payout_ratio, 0),
    odemeler: odemeler.slice(0, 6).map((o) => ({ date: metinOku(o.date) ?? YOK, amount: dort(o.amount) })),
  };
}
