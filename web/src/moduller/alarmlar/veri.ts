// Alert rows, order, counts, form reading and texts of the alert screen.
import { kayitListesi, metinOku, sonlu } from "../../cekirdek/veri/okuyucu";
import { trSayi, YOK } from "../../ui/sayi";
import { turkceKarsilastir } from "../../ui/siralama";
import { borsaKoduBul, type BorsaKodu } from "../../ortak/kodlar";

export type Kosul = "above" | "below";

/** One alert as the screen reads it; the answer is checked field by field. */
export interface Alarm {
  id: number;
  ticker: string;
  market: string;
  target_price: number;
  condition: string;
  note: string | null;
  is_active: boolean;
  triggered_at: string | null;
}

export interface AlarmSatiri extends Alarm {
  guncel: number | null;
  uzaklik: number | null;
  esikte: boolean;
}

export type Filtre = "tumu" | "izlemede" | "tetiklenen";

const metin = (v: unknown): string => metinOku(v) ?? "";

function kimlik(v: unknown): number | null {
  if (sonlu(v)) return v;
  if (typeof v === "string" && /^\d+$/.test(v.trim())) return Number(v.trim());
  return null;
}

/** The alert list of an answer; anything but a list reads as none, entries without an id are skipped. */
export function alarmlariOku(yanit: unknown): Alarm[] {
  const sonuc: Alarm[] = [];
  for (const a of kayitListesi(yanit)) {
    const id = kimlik(a.id);
    if (id === null) continue;
    const hedef = typeof a.target_price === "string" ? Number(a.target_price) : a.target_price;
    const tetik = a.triggered_at;
    sonuc.push({
      id,
      ticker: metin(a.ticker),
      market: metin(a.market),
      target_price: sonlu(hedef) ? hedef : Number.NaN,
      condition: metin(a.condition),
      note: typeof a.note === "string" && a.note !== "" ? a.note : null,
      is_active: a.is_active !== false,
      triggered_at: typeof tetik === "string" && tetik.trim() !== "" ? tetik : null,
    });
  }
  return sonuc;
}

export const tetiklendiMi = (a: Pick<Alarm, "triggered_at">) => a.triggered_at !== null;
/** Watching: not fired and not passive (alerts at threshold included). */
export const izlemedeMi = (a: Pick<Alarm, "triggered_at" | "is_active">) => !tetiklendiMi(a) && a.is_active;

/** The alert's exchange: the market trimmed and lower-cased when it is a known code, else null. */
export function alarmBorsasi(market: unknown): BorsaKodu | null {
  return borsaKoduBul(market);
}

/**
 * This screen's acceptance of a batch-price entry: the price must be a finite number above 0.
 * The entry may be in the watch list's form, which keeps prices of 0 or less.
 */
export function alarmFiyati(kayit: unknown): number | null {
  if (typeof kayit !== "object" || kayit === null) return null;
  const f = (kayit as { fiyat?: unknown }).fiyat;
  return sonlu(f) && f > 0 ? f : null;
}

export function uzaklikHesapla(hedef: number, guncel: number | null): number | null {
  if (guncel === null || !(guncel > 0) || !sonlu(hedef) || hedef <= 0) return null;
  return ((hedef - guncel) / guncel) * 100;
}

export function satirKur(a: Alarm, fiyatBul: (borsa: string, sembol: string) => unknown): AlarmSatiri {
  const borsa = alarmBorsasi(a.market);
  const guncel = borsa && a.ticker ? alarmFiyati(fiyatBul(borsa, a.ticker)) : null;
  const uzaklik = uzaklikHesapla(a.target_price, guncel);
  const kosulTutar = guncel !== null && sonlu(a.target_price)
    && ((a.condition === "above" && guncel >= a.target_price) || (a.condition === "below" && guncel <= a.target_price));
  return { ...a, guncel, uzaklik, esikte: izlemedeMi(a) && kosulTutar };
}

const mesafe = (s: AlarmSatiri) => (s.uzaklik === null ? Number.POSITIVE_INFINITY : Math.abs(s.uzaklik));

/** Fired first, then nearest to the target, then by symbol; a copy. */
export function siraliSatirlar(satirlar: readonly AlarmSatiri[]): AlarmSatiri[] {
  return satirlar.slice().sort((x, y) => {
    const t = Number(tetiklendiMi(y)) - Number(tetiklendiMi(x));
    if (t) return t;
    const mx = mesafe(x);
    const my = mesafe(y);
    if (mx !== my) return mx < my ? -1 : 1;
    return turkceKarsilastir(x.ticker, y.ticker);
  });
}

export function filtrele(satirlar: readonly AlarmSatiri[], filtre: Filtre): AlarmSatiri[] {
  if (filtre === "izlemede") return satirlar.filter(izlemedeMi);
  if (filtre === "tetiklenen") return satirlar.filter(tetiklendiMi);
  return satirlar.slice();
}

export interface AlarmSayilari {
  toplam: number;
  izlemede: number;
  tetiklenen: number;
  enYakin: number | null;
}

export function sayilar(satirlar: readonly AlarmSatiri[]): AlarmSayilari {
  let izlemede = 0;
  let tetiklenen = 0;
  let enYakin: number | null = null;
  for (const s of satirlar) {
    if (tetiklendiMi(s)) tetiklenen++;
    if (!izlemedeMi(s)) continue;
    izlemede++;
    if (s.uzaklik !== null && (enYakin === null || Math.abs(s.uzaklik) < enYakin)) enYakin = Math.abs(s.uzaklik);
  }
  return { toplam: satirlar.length, izlemede, tetiklenen, enYakin };
}

// Texts

export function fiyatMetni(v: unknown): string {
  return sonlu(v) ? trSayi(v, 2) : YOK;
}

/** +%3,4 above zero, %-1,2 below. */
export function uzaklikMetni(v: number | null): string {
  if (v === null || !sonlu(v)) return YOK;
  return `${v > 0 ? "+" : ""}%${trSayi(v, 1)}`;
}

export function enYakinMetni(v: number | null): string {
  return v === null || !sonlu(v) ? YOK : `%${trSayi(Math.abs(v), 1)}`;
}

/** Within 2 % of the target: shown in the warning colour. */
export const yakinMi = (v: number | null) => v !== null && Math.abs(v) <= 2;

/** Currency signs of the 14 exchange codes; the code is lower-cased first, an unknown one has none. */
const PARA: Readonly<Record<BorsaKodu, string>> = {
  bist: "₺", us: "$", kase: "₸", egx: "E£", dse: "৳", tadawul: "SAR", dfm: "AED",
  qse: "QAR", cse: "₨", ase: "JD", moex: "₽", lse: "£", xetra: "€", crypto: "$",
};

export function paraIsareti(kod: unknown): string {
  const k = borsaKoduBul(kod);
  return k ? PARA[k] : "";
}

/** A price with 2 decimals and the sign, without a trailing blank when there is no sign. */
export function paraliFiyat(v: unknown, market: unknown): string {
  if (!sonlu(v)) return YOK;
  const isaret = paraIsareti(market);
  return isaret ? `${trSayi(v, 2)} ${isaret}` : trSayi(v, 2);
}

export const saatMetni = (t: number | Date) =>
  new Date(t).toLocaleTimeString("tr-TR", { hour: "2-digit", minute: "2-digit" });

export interface DurumRozeti {
  metin: string;
  ton: "accent" | "notr" | "warn";
  ipucu: string;
}

export function durumRozeti(s: AlarmSatiri): DurumRozeti {
  if (s.triggered_at !== null) {
    const t = new Date(s.triggered_at);
    const ipucu = Number.isNaN(t.getTime())
      ? "Sunucu bu alarmı tetiklenmiş işaretledi"
      : `Tetiklenme: ${t.toLocaleDateString("tr-TR")} ${t.toLocaleTimeString("tr-TR", { hour: "2-digit", minute: "2-digit" })}`;
    return { metin: "TETİKLENDİ", ton: "accent", ipucu };
  }
  if (!s.is_active) return { metin: "PASİF", ton: "notr", ipucu: "Alarm pasif — sunucu tarafından izlenmiyor" };
  if (s.esikte) return { metin: "EŞİKTE", ton: "warn", ipucu: "Gecikmeli fiyat koşulu karşılıyor; sunucu onayı bekleniyor" };
  return { metin: "İZLENİYOR", ton: "notr", ipucu: "Alarm izleniyor" };
}

// Form

/** The target text with its first "," as the decimal point; NaN when it is not wholly a number. */
export function hedefOku(metin: string): number {
  const t = metin.trim().replace(",", ".");
  if (!/^[+-]?(\d+\.?\d*|\.\d+)$/.test(t)) return Number.NaN;
  return Number(t);
}

export interface AlarmFormu {
  sembol: string;
  borsa: string;
  kosul: Kosul;
  hedef: string;
  not: string;
}

export interface AlarmGovdesi {
  ticker: string;
  market: string;
  target_price: number;
  condition: Kosul;
  note?: string;
}

/** The creation body, or null while the form is invalid. */
export function formGovdesi(f: AlarmFormu): AlarmGovdesi | null {
  const ticker = f.sembol.trim().toUpperCase();
  const hedef = hedefOku(f.hedef);
  if (!ticker || !(hedef > 0)) return null;
  const govde: AlarmGovdesi = { ticker, market: f.borsa, target_price: hedef, condition: f.kosul };
  const not = f.not.trim();
  if (not) govde.note = not;
  return govde;
}
