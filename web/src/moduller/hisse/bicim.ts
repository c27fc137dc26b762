// Number texts, currency signs and tones of the stock screen and its tabs.
import { trSayi } from "../../ortak/trSayi";

export const YOK = "—";

const sonlu = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v);

export function sayi(v: unknown, ondalik = 2): string {
  return sonlu(v) ? trSayi(v, ondalik) : YOK;
}

export function kompaktTutar(v: unknown): string {
  if (!sonlu(v)) return YOK;
  if (v < 0) return `-${kompaktTutar(-v)}`;
  if (v >= 1e12) return `${trSayi(v / 1e12, 2)}T`;
  if (v >= 1e9) return `${trSayi(v / 1e9, 2)}B`;
  if (v >= 1e6) return `${trSayi(v / 1e6, 2)}M`;
  if (v >= 1e3) return `${trSayi(v / 1e3, 2)}K`;
  return trSayi(v, 2);
}

export function gunlukDegisim(v: unknown): string {
  if (!sonlu(v)) return YOK;
  return `${v > 0 ? "+" : ""}${trSayi(v, 2)}%`;
}

export function kesirYuzde(v: unknown, ondalik = 1): string {
  return sonlu(v) ? `%${trSayi(v * 100, ondalik)}` : YOK;
}

export function yuzdeDeger(v: unknown, ondalik = 1): string {
  return sonlu(v) ? `%${trSayi(v, ondalik)}` : YOK;
}

const ISARETLER: Record<string, string> = {
  bist: "₺", us: "$", kase: "₸", egx: "E£", dse: "৳", tadawul: "SAR", dfm: "AED",
  qse: "QAR", cse: "₨", ase: "JD", moex: "₽", lse: "£", xetra: "€", crypto: "$",
};

export function paraIsareti(kod: unknown): string {
  return typeof kod === "string" && Object.prototype.hasOwnProperty.call(ISARETLER, kod) ? ISARETLER[kod] : "₺";
}

export function para(v: unknown, borsa: string): string {
  return sonlu(v) ? `${kompaktTutar(v)} ${paraIsareti(borsa)}` : YOK;
}

export function fiyat(v: unknown, borsa: string): string {
  return sonlu(v) ? `${trSayi(v, 2)} ${paraIsareti(borsa)}` : YOK;
}

export function tazelikDakikasi(kod: string): number {
  return kod === "crypto" ? 0 : 15;
}

export type Ton = "pos" | "warn" | "neg";

export function skorTonu(v: number, enCok = 100): Ton {
  const oran = v / enCok;
  return oran >= 0.65 ? "pos" : oran >= 0.4 ? "warn" : "neg";
}
