// Reading the score report card: horizons, metric rows, their order, the verdict and the imprint.
import { kayitMi, sayiOku as sayiYa, tablodan, type Kayit } from "../../cekirdek/veri/okuyucu";
import { trSayi } from "../../ui/sayi";
import { turkceKarsilastir } from "../../ui/siralama";
const sahip = (k: Kayit, ad: string) => Object.prototype.hasOwnProperty.call(k, ad);

export const karneBorsalari = [
  { anahtar: "bist", etiket: "BIST" },
  { anahtar: "us", etiket: "ABD" },
  { anahtar: "lse", etiket: "LSE" },
  { anahtar: "egx", etiket: "EGX" },
  { anahtar: "tadawul", etiket: "TADAWUL" },
  { anahtar: "dfm", etiket: "DFM" },
] as const;

const METRIK_ETIKETLERI: Record<string, string> = {
  ucuzluk: "Ucuzluk (F/K · PD/DD)",
  piotroski: "Piotroski F-Skoru",
  damodaran: "Damodaran (içsel değer)",
  dalio_risk: "Dalio risk skoru",
  upside: "Hedef potansiyeli",
};

const UFUK_ETIKETLERI: Record<string, string> = { haftalik: "Haftalık", aylik: "Aylık", ceyreklik: "Çeyreklik" };
const BILINEN_UFUKLAR = ["haftalik", "aylik", "ceyreklik"];

export const metrikEtiketi = (k: string) => tablodan(METRIK_ETIKETLERI, k) ?? k;
export const ufukEtiketi = (k: string) => tablodan(UFUK_ETIKETLERI, k) ?? k;

/** The horizons of the answer; anything but a plain object means none. */
export function ufuklar(yanit: unknown): Kayit {
  const h = kayitMi(yanit) ? yanit.horizons : undefined;
  return kayitMi(h) ? h : {};
}

/** Known horizons in their order, then the others by code point. */
export function ufukSirasi(yanit: unknown): string[] {
  const anahtarlar = Object.keys(ufuklar(yanit));
  const bilinen = BILINEN_UFUKLAR.filter((k) => anahtarlar.includes(k));
  const diger = anahtarlar.filter((k) => !BILINEN_UFUKLAR.includes(k)).sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
  return [...bilinen, ...diger];
}

/** The chosen horizon when the answer has it, else the first; null with no horizons. */
export function etkinUfuk(yanit: unknown, secilen: string): string | null {
  const sira = ufukSirasi(yanit);
  return sira.includes(secilen) ? secilen : (sira[0] ?? null);
}

export interface KarneMetrigi {
  anahtar: string;
  ad: string;
  ic: number | null;
  tStat: number | null;
  pozitifGunPct: number | null;
  gozlemGun: number | null;
  agirlik: number | null;
  anlamli: boolean;
}

const ESIK = 1e-9;

function karsilastir(a: KarneMetrigi, b: KarneMetrigi): number {
  const wa = a.agirlik ?? -1;
  const wb = b.agirlik ?? -1;
  if (Math.abs(wa - wb) > ESIK) return wb - wa;
  const ia = Math.abs(a.ic ?? 0);
  const ib = Math.abs(b.ic ?? 0);
  if (Math.abs(ia - ib) > ESIK) return ib - ia;
  return turkceKarsilastir(a.ad, b.ad);
}

/** The rows of one horizon, in row order. */
export function karneMetrikleri(ufuk: unknown): KarneMetrigi[] {
  const u = kayitMi(ufuk) ? ufuk : {};
  const tablo = kayitMi(u.ic_tablosu) ? u.ic_tablosu : {};
  const agirliklar = kayitMi(u.agirliklar) ? u.agirliklar : {};
  const anlamli = new Set(Array.isArray(u.anlamli_metrik) ? u.anlamli_metrik.filter((x): x is string => typeof x === "string") : []);
  const anahtarlar = [...Object.keys(tablo), ...Object.keys(agirliklar).filter((k) => !sahip(tablo, k))];
  return anahtarlar
    .map((anahtar) => {
      const olcu = kayitMi(tablo[anahtar]) ? (tablo[anahtar] as Kayit) : {};
      return {
        anahtar,
        ad: metrikEtiketi(anahtar),
        ic: sayiYa(olcu.ic),
        tStat: sayiYa(olcu.t_stat),
        pozitifGunPct: sayiYa(olcu.ic_pozitif_gun_pct),
        gozlemGun: sayiYa(olcu.n_gun),
        agirlik: sayiYa(agirliklar[anahtar]),
        anlamli: anlamli.has(anahtar),
      };
    })
    .sort(karsilastir);
}

export function hukumCumlesi(satirlar: readonly KarneMetrigi[]): string {
  const n = satirlar.length;
  const anlamli = satirlar.filter((s) => s.anlamli);
  if (anlamli.length === 0) return `${n} metriğin hiçbiri anlamlılık eşiğini geçmedi; ağırlıklar tabanda kaldı.`;
  const toplam = satirlar.reduce((a, s) => a + (s.agirlik ?? 0), 0);
  const anlamliToplam = anlamli.reduce((a, s) => a + (s.agirlik ?? 0), 0);
  const pay = toplam > 0 ? Math.round((anlamliToplam / toplam) * 100) : 0;
  return `${n} metrikten ${anlamli.length} tanesi anlamlı (${anlamli.map((s) => s.ad).join(", ")}); skor ağırlığının %${pay}'i bu metriklerde.`;
}

/** The row with the greatest signed IC (missing counts as -1), the first on a tie; null when none has one. */
export function enYuksekIc(satirlar: readonly KarneMetrigi[]): KarneMetrigi | null {
  if (!satirlar.some((s) => s.ic !== null)) return null;
  let en = satirlar[0];
  for (const s of satirlar) if ((s.ic ?? -1) > (en.ic ?? -1)) en = s;
  return en;
}

/** A label without its trailing parenthesised part. */
export const kisaAd = (ad: string) => ad.replace(/\s*\([^()]*\)\s*$/, "");

const aralikOgesi = (v: unknown): string | null =>
  typeof v === "string" ? (v.trim() === "" ? null : v) : typeof v === "number" && Number.isFinite(v) ? String(v) : null;

/** "start – end" of `date_range` when its first two elements are non-empty texts or numbers. */
export function donemMetni(yanit: unknown): string | null {
  const r = kayitMi(yanit) ? yanit.date_range : undefined;
  if (!Array.isArray(r) || r.length < 2) return null;
  const a = aralikOgesi(r[0]);
  const b = aralikOgesi(r[1]);
  return a !== null && b !== null ? `${a} – ${b}` : null;
}

export function kunye(yanit: unknown, borsaEtiketi: string, ufuk: string | null): string {
  const y = kayitMi(yanit) ? yanit : {};
  const parcalar: string[] = [borsaEtiketi];
  if (ufuk !== null) {
    const gun = ufukGunu(y, ufuk);
    // locale-free capitals: Çeyreklik becomes ÇEYREKLIK
    parcalar.push(ufukEtiketi(ufuk).toUpperCase() + (gun === null ? "" : ` · ${trSayi(gun, 0)} İŞLEM GÜNÜ`));
  }
  const hisse = sayiYa(y.n_stocks);
  if (hisse !== null) parcalar.push(`${trSayi(hisse, 0)} HİSSE`);
  const donem = donemMetni(y);
  if (donem !== null) parcalar.push(donem);
  return parcalar.join(" · ");
}

export function ufukGunu(yanit: unknown, ufuk: string | null): number | null {
  if (ufuk === null) return null;
  const u = ufuklar(yanit)[ufuk];
  return kayitMi(u) ? sayiYa(u.gun) : null;
}

/** A service text only when it is a text with content. */
export const servisMetni = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v : null);

// Cells

const eksik = (v: number | null): v is null => v === null;
export const icMetni = (v: number | null) => (eksik(v) ? "—" : `${v > 0 ? "+" : ""}${trSayi(v, 4)}`);
export const tMetni = (v: number | null) => (eksik(v) ? "—" : `${v > 0 ? "+" : ""}${trSayi(v, 1)}`);
export const pozitifGunMetni = (v: number | null) => (eksik(v) ? "—" : `%${trSayi(v, 1)}`);
export const gozlemMetni = (v: number | null) => (eksik(v) ? "—" : trSayi(v, 0));
export const agirlikMetni = (v: number | null) => (eksik(v) ? "—" : `%${trSayi(v * 100, 1)}`);
/** How far the weight bar fills, 0..1. */
export const agirlikDolu = (v: number | null) => (eksik(v) ? 0 : Math.min(1, Math.max(0, v)));
