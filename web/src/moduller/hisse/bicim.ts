// Number texts, currency signs and tones of the stock screen and its tabs.
import { kompaktTutar as kompakt, sonlu, trSayi, YOK, type KompaktTablo } from "../../ui/sayi";

export { YOK };

export function sayi(v: unknown, ondalik = 2): string {
  return sonlu(v) ? trSayi(v, ondalik) : YOK;
}

const KOMPAKT: KompaktTablo = {
  basamaklar: [{ esik: 1e12, ek: "T" }, { esik: 1e9, ek: "B" }, { esik: 1e6, ek: "M" }, { esik: 1e3, ek: "K" }],
};

/** "-" before a negative value, then T, B, M or K with two decimals; "—" when not a finite number. */
export function kompaktTutar(v: unknown): string {
  return kompakt(v, KOMPAKT);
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
