// Number helpers of the screens: the missing-value dash, Turkish digits and a
// table-driven compact amount. Screens build their own formatters from these.
import { sonlu } from "../cekirdek/veri/okuyucu";

export { sonlu };

/** Shown for a missing value, never 0. */
export const YOK = "—";

const bicimler = new Map<string, Intl.NumberFormat>();

function bicim(enAz: number, enCok: number, isaret: "negative" | "never"): Intl.NumberFormat {
  const anahtar = `${enAz}:${enCok}:${isaret}`;
  let b = bicimler.get(anahtar);
  if (!b) {
    b = new Intl.NumberFormat("tr-TR", { minimumFractionDigits: enAz, maximumFractionDigits: enCok, signDisplay: isaret });
    bicimler.set(anahtar, b);
  }
  return b;
}

/**
 * Turkish digits: "." between thousands, "," before decimals. A value that rounds
 * to zero carries no minus sign (-0,001 with two decimals is "0,00").
 */
export function trSayi(deger: number, enAz: number, enCok: number = enAz): string {
  return bicim(enAz, enCok, "negative").format(deger);
}

export interface IsaretSecenegi {
  /** "+" before a value above zero (default true). */
  arti?: boolean;
}

/**
 * Turkish digits with the sign of the value itself: a negative value keeps its minus
 * even when it rounds to zero (-0,001 with two decimals is "-0,00"); with `arti`
 * a positive value gets "+"; zero gets no sign.
 */
export function isaretliSayi(deger: number, enAz: number, enCok: number = enAz, { arti = true }: IsaretSecenegi = {}): string {
  const govde = bicim(enAz, enCok, "never").format(Math.abs(deger));
  if (deger < 0) return `-${govde}`;
  if (deger > 0 && arti) return `+${govde}`;
  return govde;
}

/** The number with its decimals, or "—" when it is not a finite number. */
export function sayiMetni(v: unknown, ondalik = 2): string {
  return sonlu(v) ? trSayi(v, ondalik) : YOK;
}

/** One step of a compact amount: from `esik` on, the value divided by `bolen` (default `esik`). */
export interface KompaktBasamak {
  esik: number;
  ek: string;
  bolen?: number;
  /** Decimals of this step (default the table's `ondalik`). */
  ondalik?: number;
  /** Decimal sign of this step (default the table's `ayrac`). */
  ayrac?: "," | ".";
}

export interface KompaktTablo {
  /** Steps from the largest threshold down; the first one the absolute value reaches is used. */
  basamaklar: readonly KompaktBasamak[];
  /** Decimals of the steps (default 2). */
  ondalik?: number;
  /** Decimals below the smallest step (default `ondalik`). */
  altOndalik?: number;
  /** Decimal sign: "," Turkish with "." between thousands (default), "." a point without grouping. */
  ayrac?: "," | ".";
  /** Text between the minus and the number, such as a currency sign ("-₺250.000"). */
  onEk?: string;
}

function rakamlar(v: number, ondalik: number, ayrac: "," | "."): string {
  return ayrac === "." ? v.toFixed(ondalik) : bicim(ondalik, ondalik, "never").format(v);
}

/**
 * Compact amount from a screen's table: a negative value gets "-" in front of the text
 * of its absolute value; "—" when the value is not a finite number.
 */
export function kompaktTutar(v: unknown, tablo: KompaktTablo): string {
  if (!sonlu(v)) return YOK;
  const mutlak = Math.abs(v);
  const ondalik = tablo.ondalik ?? 2;
  const ayrac = tablo.ayrac ?? ",";
  const b = tablo.basamaklar.find((s) => mutlak >= s.esik);
  const govde = b
    ? rakamlar(mutlak / (b.bolen ?? b.esik), b.ondalik ?? ondalik, b.ayrac ?? ayrac) + b.ek
    : rakamlar(mutlak, tablo.altOndalik ?? ondalik, ayrac);
  return `${v < 0 ? "-" : ""}${tablo.onEk ?? ""}${govde}`;
}
