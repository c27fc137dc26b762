import { kayitMi } from "../../cekirdek/veri/okuyucu";
import { kompaktTutar, trSayi, type KompaktTablo } from "../../ui/sayi";

export interface KriptoParitesi {
  temel: string;
  /** Lower case, as the stream names it. */
  parite: string;
}

const TEMELLER = [
  "BTC", "ETH", "BNB", "SOL", "XRP", "ADA", "DOGE", "AVAX", "DOT", "TRX", "LINK", "MATIC", "LTC", "BCH", "ATOM", "UNI",
  "XLM", "NEAR", "ETC", "FIL", "APT", "ARB", "OP", "INJ", "SUI", "TIA", "AAVE", "SHIB", "PEPE", "IMX", "SEI",
] as const;

/** The 31 pairs in display order. */
export const kriptoPariteleri: readonly KriptoParitesi[] = TEMELLER.map((temel) => ({
  temel,
  parite: `${temel.toLowerCase()}usdt`,
}));

/** Upper-case pair as the stream sends it in `data.s` → its index in the display order. */
const SIRA = new Map(kriptoPariteleri.map((p, i) => [p.parite.toUpperCase(), i] as const));

export type AkisDurumu = "baglaniyor" | "canli" | "koptu";

export interface KriptoSatiri {
  parite: string;
  temel: string;
  fiyat: number;
  degisimYuzde: number;
  yuksek: number;
  dusuk: number;
  hacim: number;
  /** +1, -1 or 0: the direction of the last price change. */
  yon: number;
  /** How many times the price has changed. */
  tik: number;
}

export function bosSatir(p: KriptoParitesi): KriptoSatiri {
  return { parite: p.parite, temel: p.temel, fiyat: 0, degisimYuzde: 0, yuksek: 0, dusuk: 0, hacim: 0, yon: 0, tik: 0 };
}

/** The stream address: every pair's ticker stream, in display order. */
export function akisAdresi(koken: string): string {
  const streams = kriptoPariteleri.map((p) => `${p.parite}@ticker`).join("/");
  return `${koken.replace(/\/+$/, "")}/stream?streams=${streams}`;
}

/** A number or a numeric text; anything else, or a value that is not finite, reads 0. */
function sayi(v: unknown): number {
  const n = typeof v === "number" ? v : typeof v === "string" && v.trim() !== "" ? Number(v) : Number.NaN;
  return Number.isFinite(n) ? n : 0;
}

export interface AkisGuncellemesi {
  sira: number;
  fiyat: number;
  degisimYuzde: number;
  yuksek: number;
  dusuk: number;
  hacim: number;
}

/** Reads one stream message; null for text that does not parse, lacks the pair or names another pair. */
export function mesajOku(metin: unknown): AkisGuncellemesi | null {
  if (typeof metin !== "string") return null;
  let j: unknown;
  try {
    j = JSON.parse(metin);
  } catch {
    return null;
  }
  const d = kayitMi(j) ? j.data : undefined;
  if (!kayitMi(d) || typeof d.s !== "string") return null;
  const sira = SIRA.get(d.s);
  if (sira === undefined) return null;
  return { sira, fiyat: sayi(d.c), degisimYuzde: sayi(d.P), yuksek: sayi(d.h), dusuk: sayi(d.l), hacim: sayi(d.q) };
}

/** The pair's new row: direction and counter move only when the price differs from the row before. */
export function satirBirlestir(eski: KriptoSatiri | undefined, g: AkisGuncellemesi): KriptoSatiri {
  const p = kriptoPariteleri[g.sira]!;
  let yon = 0;
  let tik = eski?.tik ?? 0;
  if (eski && g.fiyat !== eski.fiyat) {
    yon = g.fiyat > eski.fiyat ? 1 : -1;
    tik += 1;
  }
  return {
    parite: p.parite, temel: p.temel, fiyat: g.fiyat, degisimYuzde: g.degisimYuzde,
    yuksek: g.yuksek, dusuk: g.dusuk, hacim: g.hacim, yon, tik,
  };
}

/** The fall-back turns on when the stream drops and off once it is live again. */
export function yedekSonraki(yedek: boolean, durum: AkisDurumu): boolean {
  if (durum === "koptu") return true;
  if (durum === "canli") return false;
  return yedek;
}

// Number texts

export function fiyatMetni(v: number): string {
  if (!Number.isFinite(v) || v === 0) return "—";
  const m = Math.abs(v);
  if (m >= 1) return trSayi(v, 2);
  if (m >= 0.01) return trSayi(v, 4);
  return trSayi(v, 6, 8);
}

export function degisimMetni(v: number): string {
  if (!Number.isFinite(v)) return "—";
  return `${v > 0 ? "+" : ""}${trSayi(v, 2)}%`;
}

export function degisimTonu(v: number): "pos" | "neg" | undefined {
  return v > 0 ? "pos" : v < 0 ? "neg" : undefined;
}

const HACIM: KompaktTablo = {
  basamaklar: [{ esik: 1e9, ek: " Mr" }, { esik: 1e6, ek: " Mn", ondalik: 1, ayrac: "." }, { esik: 1e3, ek: " B", ondalik: 0 }],
};

export function hacimMetni(v: number): string {
  if (v === 0) return "—";
  return kompaktTutar(v, HACIM);
}
