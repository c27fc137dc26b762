// Frame of the simulation screen: amount, formatters, market labels, sort and median.
import { kayitMi, metinOku as metinYaDaNull, sayiOku } from "../../cekirdek/veri/okuyucu";
import { trSayi } from "../../ui/sayi";

export { kayitMi, sayiOku };

export const YOK = "—";
export const VARSAYILAN_TUTAR = 10000;
export const hazirTutarlar = [1000, 10000, 100000] as const;

export type Sayi = number | null;

/** The text, else "". */
export const metinOku = (v: unknown): string => metinYaDaNull(v) ?? "";

/** The amount in use: digits with "." thousands and "," decimals; whole lira in 1..1e9, else 10000. */
export function tutarOku(metin: string): number {
  const temiz = String(metin ?? "").replace(/[^0-9.,-]/g, "").replace(/\./g, "").replace(",", ".");
  const n = temiz === "" ? Number.NaN : Number(temiz);
  if (!Number.isFinite(n) || n <= 0) return VARSAYILAN_TUTAR;
  return Math.min(1_000_000_000, Math.max(1, Math.round(n)));
}

/** "-" before every negative value, also one that rounds to zero. */
const eksi = (v: number) => (v < 0 ? "-" : "");

/** Compact lira: "mr" from a billion, "mn" from a million, whole lira below. */
export function paraKisa(v: Sayi): string {
  if (v === null || !Number.isFinite(v)) return YOK;
  const m = Math.abs(v);
  const [olcek, ek, ondalik] = m >= 1e9 ? [1e9, " mr", 2] : m >= 1e6 ? [1e6, " mn", 2] : [1, "", 0];
  return eksi(v) + "₺" + trSayi(m / olcek, ondalik) + ek;
}

/** Whole lira. */
export function paraTam(v: Sayi): string {
  if (v === null || !Number.isFinite(v)) return YOK;
  return eksi(v) + "₺" + trSayi(Math.abs(v), 0);
}

/** Signed percent, sign before the percent sign: +%12,5, -%3,0. */
export function isaretliYuzde(v: Sayi, ondalik = 1): string {
  if (v === null || !Number.isFinite(v)) return YOK;
  return (v < 0 ? "-" : "+") + "%" + trSayi(Math.abs(v), ondalik);
}

/** Unsigned percent, its own minus kept: %54,2. */
export function yuzdeMetni(v: Sayi, ondalik = 1): string {
  if (v === null || !Number.isFinite(v)) return YOK;
  return "%" + trSayi(v, ondalik);
}

/** Plain number with fixed decimals. */
export function sayiMetni(v: Sayi, ondalik = 0): string {
  if (v === null || !Number.isFinite(v)) return YOK;
  return trSayi(v, ondalik);
}

export function oranNiteligi(v: Sayi): string {
  if (v === null || !Number.isFinite(v)) return YOK;
  if (v >= 2) return "çok yüksek";
  if (v >= 1) return "yüksek";
  if (v >= 0.5) return "orta";
  return "düşük";
}

/** Colour class of a signed value: rise above 0, fall below, none at 0 or missing. */
export function isaretSinifi(v: Sayi): string | undefined {
  if (v === null || !Number.isFinite(v) || v === 0) return undefined;
  return v > 0 ? "pos" : "neg";
}

export function piyasaEtiketi(kod: string): string {
  if (kod === "bist") return "BIST";
  if (kod === "us") return "ABD";
  return kod.toUpperCase();
}

/** Element ⌊(n − 1) / 2⌋ of the ascending present values. */
export function altMedyan(degerler: readonly Sayi[]): Sayi {
  const var_ = degerler.filter((v): v is number => v !== null && Number.isFinite(v)).sort((a, b) => a - b);
  return var_.length ? var_[Math.floor((var_.length - 1) / 2)] : null;
}

export function enBuyuk(degerler: readonly Sayi[]): Sayi {
  let s: Sayi = null;
  for (const v of degerler) if (v !== null && Number.isFinite(v) && (s === null || v > s)) s = v;
  return s;
}

export function enKucuk(degerler: readonly Sayi[]): Sayi {
  let s: Sayi = null;
  for (const v of degerler) if (v !== null && Number.isFinite(v) && (s === null || v < s)) s = v;
  return s;
}

/** Position with two digits: 01, 02 … 99, 100. */
export const sira = (i: number) => String(i + 1).padStart(2, "0");
