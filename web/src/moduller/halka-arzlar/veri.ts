import { tablodan } from "../../cekirdek/veri/okuyucu";
import { sonlu, trSayi } from "../../ui/sayi";

/** One offering as the screen reads it; every field may be missing. */
export interface IpoRecord {
  ticker?: unknown;
  company_name?: unknown;
  sector?: unknown;
  status?: unknown;
  ipo_date?: unknown;
  ipo_price?: unknown;
  total_value?: unknown;
  currency?: unknown;
  first_day_return?: unknown;
}

export type Ton = "accent" | "warn" | "pos" | "neg" | "notr";

export interface ArzDurumu {
  etiket: string | null;
  ton: Ton;
  /** Whether the stage is over; null when the table does not say. */
  gecmis: boolean | null;
}

const DURUMLAR: Record<string, ArzDurumu> = {
  upcoming: { etiket: "YAKLAŞAN", ton: "accent", gecmis: false },
  filed: { etiket: "BAŞVURDU", ton: "accent", gecmis: false },
  pending: { etiket: "BEKLİYOR", ton: "warn", gecmis: false },
  active: { etiket: "TALEP AÇIK", ton: "pos", gecmis: false },
  open: { etiket: "TALEP AÇIK", ton: "pos", gecmis: false },
  completed: { etiket: "TAMAMLANDI", ton: "notr", gecmis: true },
  listed: { etiket: "İŞLEM GÖRÜYOR", ton: "notr", gecmis: true },
  closed: { etiket: "KAPANDI", ton: "notr", gecmis: true },
  cancelled: { etiket: "İPTAL", ton: "neg", gecmis: true },
  canceled: { etiket: "İPTAL", ton: "neg", gecmis: true },
  withdrawn: { etiket: "GERİ ÇEKİLDİ", ton: "neg", gecmis: true },
};

export const metin = (v: unknown): string => (typeof v === "string" ? v.trim() : "");
export const sayi = (v: unknown): number | null => (sonlu(v) ? v : null);

export function arzDurumu(status: unknown): ArzDurumu {
  const kod = metin(status);
  if (!kod) return { etiket: null, ton: "notr", gecmis: null };
  return tablodan(DURUMLAR, kod.toLowerCase()) ?? { etiket: kod.toUpperCase(), ton: "notr", gecmis: null };
}

const GUN_MS = 86_400_000;

/**
 * The offering date: a text of at most ten characters is that day's local midnight, read by
 * hand (the built-in reader takes "2026-03-05" as UTC midnight, a day early west of UTC);
 * a longer text is the moment it names. Empty or unreadable: none.
 */
export function arzTarihi(v: unknown): Date | null {
  const t = metin(v);
  if (!t) return null;
  if (t.length <= 10) {
    const m = /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(t);
    if (!m) return null;
    const [y, a, g] = [Number(m[1]), Number(m[2]), Number(m[3])];
    const d = new Date(y, a - 1, g);
    return d.getFullYear() === y && d.getMonth() === a - 1 && d.getDate() === g ? d : null;
  }
  const ms = Date.parse(t);
  return Number.isNaN(ms) ? null : new Date(ms);
}

/** Calendar days from today to the date, counted on local dates: whole across clock changes. */
export function kalanGun(tarih: Date | null, simdi: Date): number | null {
  if (!tarih) return null;
  const gun = (d: Date) => Date.UTC(d.getFullYear(), d.getMonth(), d.getDate());
  return Math.round((gun(tarih) - gun(simdi)) / GUN_MS);
}

export function kalanMetni(d: number | null): { metin: string; vurgu: boolean; soluk: boolean } {
  if (d === null) return { metin: "—", vurgu: false, soluk: true };
  if (d === 0) return { metin: "bugün", vurgu: true, soluk: false };
  if (d === 1) return { metin: "yarın", vurgu: true, soluk: false };
  if (d > 1) return { metin: `${trSayi(d, 0)} gün`, vurgu: d <= 7, soluk: false };
  return { metin: `${trSayi(-d, 0)} gün önce`, vurgu: false, soluk: true };
}

function doluluk(r: IpoRecord): number {
  return (
    [r.company_name, r.sector, r.status].filter((v) => metin(v) !== "").length +
    [r.ipo_price, r.total_value, r.first_day_return].filter((v) => sayi(v) !== null).length
  );
}

/**
 * One record per offering: the key is the ticker in capitals and the date as sent; a later
 * record replaces an earlier one only when it is strictly more complete. A record with
 * neither ticker nor date names no offering and is never merged with another.
 */
export function arzlariBirlestir(yaklasan: readonly unknown[], yakin: readonly unknown[]): IpoRecord[] {
  const kayitlar = new Map<string, IpoRecord>();
  let adsiz = 0;
  for (const g of [...yaklasan, ...yakin]) {
    if (typeof g !== "object" || g === null || Array.isArray(g)) continue;
    const r = g as IpoRecord;
    const ticker = typeof r.ticker === "string" ? r.ticker.toUpperCase() : "";
    const tarih = typeof r.ipo_date === "string" ? r.ipo_date : "";
    const anahtar = ticker || tarih ? `${ticker}|${tarih}` : `\u0000${adsiz++}`;
    const onceki = kayitlar.get(anahtar);
    if (!onceki || doluluk(r) > doluluk(onceki)) kayitlar.set(anahtar, r);
  }
  return [...kayitlar.values()];
}

/** Past when its stage is over; otherwise by its date (unreadable: coming). */
export function gecmisMi(r: IpoRecord, simdi: Date): boolean {
  const g = arzDurumu(r.status).gecmis;
  if (g !== null) return g;
  const d = kalanGun(arzTarihi(r.ipo_date), simdi);
  return d !== null && d < 0;
}

export function arzAra(kayitlar: readonly IpoRecord[], arama: string): IpoRecord[] {
  const a = arama.trim().toLowerCase();
  if (!a) return [...kayitlar];
  return kayitlar.filter((r) => [r.ticker, r.company_name, r.sector].some((v) => metin(v).toLowerCase().includes(a)));
}

export function medyan(degerler: readonly number[]): number | null {
  if (degerler.length === 0) return null;
  const s = [...degerler].sort((a, b) => a - b);
  const o = Math.floor(s.length / 2);
  return s.length % 2 ? s[o]! : (s[o - 1]! + s[o]!) / 2;
}

export function tutarMetni(v: number | null): string {
  if (v === null) return "—";
  const m = Math.abs(v);
  if (m >= 1e9) return trSayi(v / 1e9, 2) + " Mr";
  if (m >= 1e6) return trSayi(v / 1e6, 1) + " Mn";
  if (m >= 1e3) return trSayi(v / 1e3, 0) + " B";
  return trSayi(v, 0);
}

export function yuzdeMetni(v: number | null): string {
  if (v === null) return "—";
  return (v > 0 ? "+" : "") + trSayi(v, 2) + "%";
}

export const fiyatMetni = (v: number | null) => (v === null ? "—" : trSayi(v, 2));

const kisaTarihBicimi = new Intl.DateTimeFormat("tr-TR", { day: "2-digit", month: "short", year: "2-digit" });
export const kisaTarih = (d: Date | null) => (d ? kisaTarihBicimi.format(d) : "—");

export const paraBirimi = (r: IpoRecord) => metin(r.currency).toUpperCase();

export interface YaklasanOzeti {
  kayit: number;
  enYakin: Date | null;
  enYakinGun: number | null;
  fiyatli: number;
  toplam: number | null;
  toplamBirim: string | null;
}

export function yaklasanOzeti(kayitlar: readonly IpoRecord[], simdi: Date): YaklasanOzeti {
  let enYakin: Date | null = null;
  let enYakinGun: number | null = null;
  let fiyatli = 0;
  let toplam = 0;
  let boyutlu = 0;
  const birimler = new Set<string>();
  for (const r of kayitlar) {
    const t = arzTarihi(r.ipo_date);
    const d = kalanGun(t, simdi);
    if (t && d !== null && d >= 0 && (!enYakin || t < enYakin)) [enYakin, enYakinGun] = [t, d];
    if (sayi(r.ipo_price) !== null) fiyatli++;
    const b = sayi(r.total_value);
    if (b !== null) {
      boyutlu++;
      toplam += b;
      birimler.add(paraBirimi(r));
    }
  }
  const tek = boyutlu > 0 && birimler.size === 1;
  return { kayit: kayitlar.length, enYakin, enYakinGun, fiyatli, toplam: tek ? toplam : null, toplamBirim: tek ? [...birimler][0]! : null };
}

export interface GecmisOzeti {
  kayit: number;
  ilkGunlu: number;
  medyan: number | null;
  arti: number;
  eksi: number;
}

export function gecmisOzeti(kayitlar: readonly IpoRecord[]): GecmisOzeti {
  const getiriler = kayitlar.map((r) => sayi(r.first_day_return)).filter((v): v is number => v !== null);
  return {
    kayit: kayitlar.length,
    ilkGunlu: getiriler.length,
    medyan: medyan(getiriler),
    arti: getiriler.filter((v) => v > 0).length,
    eksi: getiriler.filter((v) => v < 0).length,
  };
}

export type ArzSiraAnahtari = "tarih" | "sembol" | "sirket" | "sektor" | "fiyat" | "buyukluk" | "ilkgun" | "durum";

/** The sort value of a column; null when missing. */
export function siraDegeri(r: IpoRecord, k: ArzSiraAnahtari): string | number | null {
  const m = (v: string) => v || null;
  switch (k) {
    case "tarih":
      return arzTarihi(r.ipo_date)?.getTime() ?? null;
    case "sembol":
      return m(metin(r.ticker));
    case "sirket":
      return m(metin(r.company_name) || metin(r.ticker));
    case "sektor":
      return m(metin(r.sector));
    case "fiyat":
      return sayi(r.ipo_price);
    case "buyukluk":
      return sayi(r.total_value);
    case "ilkgun":
      return sayi(r.first_day_return);
    case "durum":
      return arzDurumu(r.status).etiket;
  }
}

/** First direction of a column: texts ascending, dates and numbers descending. */
export const ilkYon = (k: ArzSiraAnahtari): 1 | -1 => (["sembol", "sirket", "sektor", "durum"].includes(k) ? 1 : -1);
