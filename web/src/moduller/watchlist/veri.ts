// Rows, sorting and texts of the watch list.
import { sonlu, trSayi, YOK } from "../../ui/sayi";
import {
  SIRASIZ, siraliSatirlar as siraliGenel, tiklaDongu, type Siralama as SiralamaGenel, type SiralamaAnahtari,
} from "../../ui/siralama";
import type { FiyatKaydi } from "../../ortak/topluFiyat";
import { sembolBuyuk } from "../../ortak/kodlar";
import type { WatchlistItem } from "../../cekirdek/veri/normalizasyon";

export type { WatchlistItem };

export interface IzlemeSatiri {
  kalem: WatchlistItem;
  fiyat: FiyatKaydi | null;
  yon: number;
  flas: number;
}

const sayiYaDaNaN = (v: unknown) => (sonlu(v) ? v : Number.NaN);

export const satirAnahtari = (k: WatchlistItem) => `${k.exchange}:${k.symbol}`;

/** The watch list as a list of entries; anything else reads as empty. */
export function kalemler(yanit: unknown): WatchlistItem[] {
  if (!Array.isArray(yanit)) return [];
  return yanit.filter((k): k is WatchlistItem => typeof k === "object" && k !== null && typeof (k as WatchlistItem).symbol === "string")
    .map((k) => ({ ...k, exchange: typeof k.exchange === "string" ? k.exchange : "" }));
}

type Iz = { fiyat: number; sayac: number };

/** Rows with tick direction against the price remembered per row. */
export function satirlariKur(
  bellek: Map<string, Iz>,
  liste: readonly WatchlistItem[],
  fiyatBul: (borsa: string, sembol: string) => FiyatKaydi | undefined,
): IzlemeSatiri[] {
  return liste.map((kalem) => {
    const k = satirAnahtari(kalem);
    const f = fiyatBul(kalem.exchange, kalem.symbol);
    const fiyat = f && sonlu(f.fiyat) ? f : null;
    const eski = bellek.get(k);
    if (!fiyat) return { kalem, fiyat: null, yon: 0, flas: eski?.sayac ?? 0 };
    let yon = 0;
    let sayac = eski?.sayac ?? 0;
    if (eski && eski.fiyat !== fiyat.fiyat) {
      yon = fiyat.fiyat > eski.fiyat ? 1 : -1;
      sayac += 1;
    }
    bellek.set(k, { fiyat: fiyat.fiyat, sayac });
    return { kalem, fiyat, yon, flas: sayac };
  });
}

export type Kolon = "sembol" | "son" | "degisim" | "fark" | "onceki" | "alarm" | "eklendi";

export function gunFarki(f: FiyatKaydi | null): number {
  if (!f || !sonlu(f.fiyat) || !sonlu(f.oncekiKapanis)) return Number.NaN;
  return f.fiyat - f.oncekiKapanis;
}

export function siralamaAnahtari(s: IzlemeSatiri, kolon: Kolon): SiralamaAnahtari {
  switch (kolon) {
    case "sembol": return s.kalem.symbol;
    case "son": return sayiYaDaNaN(s.fiyat?.fiyat);
    case "degisim": return sayiYaDaNaN(s.fiyat?.degisim);
    case "fark": return gunFarki(s.fiyat);
    case "onceki": return sayiYaDaNaN(s.fiyat?.oncekiKapanis);
    case "alarm": return sayiYaDaNaN(s.kalem.alert_price);
    case "eklendi": return typeof s.kalem.added_at === "string" && s.kalem.added_at !== "" ? s.kalem.added_at : null;
  }
}

export type Siralama = SiralamaGenel<Kolon>;

export { SIRASIZ };

/** Ascending, descending, then the service's order again; another column starts ascending. */
export const sonrakiSiralama = (d: Siralama, kolon: Kolon): Siralama => tiklaDongu(d, kolon);

/** A sorted copy; the direction turns the whole order, so missing keys come last ascending and first descending. */
export function siraliSatirlar(satirlar: readonly IzlemeSatiri[], d: Siralama): IzlemeSatiri[] {
  return siraliGenel(satirlar, d, siralamaAnahtari, { eksikSonda: false });
}

export function izlemeOzeti(satirlar: readonly IzlemeSatiri[]) {
  let yukselen = 0;
  let dusen = 0;
  let fiyatsiz = 0;
  const borsalar = new Set<string>();
  for (const s of satirlar) {
    borsalar.add(s.kalem.exchange);
    if (!s.fiyat) {
      fiyatsiz++;
      continue;
    }
    const d = s.fiyat.degisim;
    if (sonlu(d) && d > 0) yukselen++;
    else if (sonlu(d) && d < 0) dusen++;
  }
  return { yukselen, dusen, fiyatsiz, borsaSayisi: borsalar.size };
}

export function fiyatMetni(v: unknown): string {
  if (!sonlu(v)) return YOK;
  return Math.abs(v) < 1 ? trSayi(v, 2, 4) : trSayi(v, 2);
}

export function degisimMetni(v: unknown): string {
  if (!sonlu(v)) return YOK;
  return `${v > 0 ? "+" : ""}${trSayi(v, 2)}%`;
}

export function farkMetni(v: number): string {
  if (!sonlu(v)) return YOK;
  return `${v > 0 ? "+" : ""}${fiyatMetni(v)}`;
}

export function tarihMetni(v: unknown): string {
  if (typeof v !== "string" || v === "") return YOK;
  const t = new Date(v);
  if (Number.isNaN(t.getTime())) return YOK;
  const iki = (n: number) => String(n).padStart(2, "0");
  return `${iki(t.getDate())}.${iki(t.getMonth() + 1)}.${iki(t.getFullYear() % 100)}`;
}

export function ton(v: unknown): "pos" | "neg" | undefined {
  return sonlu(v) ? (v > 0 ? "pos" : v < 0 ? "neg" : undefined) : undefined;
}

export function birimIsareti(birim: string): string {
  switch (birim) {
    case "TRY": return "₺";
    case "USD": return "$";
    case "EUR": return "€";
    case "GBP": return "£";
    default: return birim;
  }
}

/** Whether a search result is already on the list (exchange and upper-cased symbol). */
export function listedeMi(liste: readonly WatchlistItem[], borsa: string, sembol: string): boolean {
  const s = sembolBuyuk(sembol);
  return liste.some((k) => k.exchange === borsa && sembolBuyuk(k.symbol) === s);
}
