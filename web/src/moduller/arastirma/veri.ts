// Research bench: candidates, verdicts, sorting, number texts and the two line charts.
import { kayitListesi, kayitMi, metinOku as metinYaDaNull, sayiOku } from "../../cekirdek/veri/okuyucu";
import { isaretliSayi, trSayi } from "../../ui/sayi";
import { siraliSatirlar, tiklaTersCevir, type Siralama } from "../../ui/siralama";

export const YOK = "—";
export type Sayi = number | null;

const metinOku = (v: unknown): string => metinYaDaNull(v) ?? "";
const liste = (v: unknown, ad: string): unknown[] => (kayitMi(v) && Array.isArray(v[ad]) ? v[ad] : []);

export const pazarSekmeleri = [
  { anahtar: "bist", etiket: "BIST" },
  { anahtar: "us", etiket: "ABD" },
] as const;

export const pazarEtiketi = (kod: string) => pazarSekmeleri.find((s) => s.anahtar === kod)?.etiket ?? kod.toUpperCase();

export const kapiSuzgecleri = [
  { anahtar: "hepsi", etiket: "Hepsi" },
  { anahtar: "teknik", etiket: "Teknik" },
  { anahtar: "skor+teknik", etiket: "Skor + teknik" },
  { anahtar: "skor", etiket: "Yalnız skor" },
] as const;

export interface AdayStrateji {
  kimlik: string;
  ad: string;
  kod: string;
  kapi: string;
  tip: string;
  skorKapili: boolean;
  robustluk: Sayi;
  alfa_pct: Sayi;
  getiri_pct: Sayi;
  benchmark_pct: Sayi;
  sharpe: Sayi;
  max_drawdown_pct: Sayi;
  islem_sayisi: Sayi;
  kazanan_pct: Sayi;
  ort_tutma_gun: Sayi;
  karar: string;
  egri: unknown[];
}

export function adaylar(yanit: unknown): AdayStrateji[] {
  return kayitListesi(kayitMi(yanit) ? yanit.stratejiler : null).flatMap((s) => {
    const ad = metinOku(s.ad);
    if (ad.trim() === "") return [];
    const kod = metinOku(s.kod);
    const kapi = metinOku(s.kapi);
    return [{
      kimlik: `${kod}|${kapi}|${ad}`,
      ad, kod, kapi,
      tip: metinOku(s.tip),
      skorKapili: s.skor_kapili === true,
      robustluk: sayiOku(s.robustluk),
      alfa_pct: sayiOku(s.alfa_pct),
      getiri_pct: sayiOku(s.getiri_pct),
      benchmark_pct: sayiOku(s.benchmark_pct),
      sharpe: sayiOku(s.sharpe),
      max_drawdown_pct: sayiOku(s.max_drawdown_pct),
      islem_sayisi: sayiOku(s.islem_sayisi),
      kazanan_pct: sayiOku(s.kazanan_pct),
      ort_tutma_gun: sayiOku(s.ort_tutma_gun),
      karar: metinOku(s.karar),
      egri: Array.isArray(s.equity_curve) ? s.equity_curve : [],
    }];
  });
}

export const suz = (liste_: readonly AdayStrateji[], suzgec: string) =>
  suzgec === "hepsi" ? [...liste_] : liste_.filter((a) => a.kapi === suzgec);

export interface Pencere {
  baslangic: string;
  bitis: string;
  evren: Sayi;
  islemGunu: Sayi;
  denenen: Sayi;
  yeterli: Sayi;
  cokluTestUyarisi: string;
  uyari: string;
}

export function pencereOku(yanit: unknown): Pencere {
  const p = kayitMi(yanit) && kayitMi(yanit.pencere) ? yanit.pencere : {};
  const y = kayitMi(yanit) ? yanit : {};
  return {
    baslangic: metinOku(p.baslangic),
    bitis: metinOku(p.bitis),
    evren: sayiOku(p.evren_hisse),
    islemGunu: sayiOku(p.islem_gunu),
    denenen: sayiOku(y.denenen_konfig),
    yeterli: sayiOku(y.yeterli_sayisi),
    cokluTestUyarisi: metinOku(y.coklu_test_uyarisi),
    uyari: metinOku(y.uyari),
  };
}

// ---------------------------------------------------------------- verdicts

export type KararDurumu = "guclu" | "on-bulgu" | "elendi" | "yetersiz";

export interface Karar {
  durum: KararDurumu;
  etiket: string;
  ton: string;
}

const KARAR_TONU: Record<KararDurumu, string> = { guclu: "accent", "on-bulgu": "notr", elendi: "neg", yetersiz: "warn" };

/**
 * Verdict of a `karar` text by its beginning. Turkish upper case, then İ read
 * as I, so "kısmen" and "kismen", "hayır" and "hayir" read alike.
 */
export function kararOku(karar: unknown): Karar {
  const m = (typeof karar === "string" ? karar : "").trim().toLocaleUpperCase("tr-TR").replace(/İ/g, "I");
  const k = (durum: KararDurumu, etiket: string): Karar => ({ durum, etiket, ton: KARAR_TONU[durum] });
  if (m.startsWith("YETERSIZ")) return k("yetersiz", "YETERSİZ VERİ");
  if (m.startsWith("EVET")) return k("guclu", "GÜÇLÜ ADAY");
  if (m.startsWith("KISMEN")) return k("on-bulgu", "ÖN BULGU");
  if (m.startsWith("HAYIR")) return k("elendi", "ELENDİ");
  return k("yetersiz", "BELİRSİZ");
}

export function canliRozet(durum: unknown): { etiket: string; ton: string } {
  if (durum === "guclu_aday") return { etiket: "GÜÇLÜ ADAY", ton: "accent" };
  if (durum === "aday") return { etiket: "ÖN BULGU", ton: "notr" };
  return { etiket: "OOS TEST EDİLMEDİ", ton: "warn" };
}

// ---------------------------------------------------------------- sorting

export type AdaySiralamaAnahtari =
  | "ad" | "robustluk" | "alfa_pct" | "getiri_pct" | "sharpe" | "max_drawdown_pct" | "islem_sayisi";

export const adayIlkYon = (k: AdaySiralamaAnahtari): 1 | -1 => (k === "ad" ? 1 : -1);

export type AdaySiralamasi = Siralama<AdaySiralamaAnahtari>;

/** Stable sort: names by Turkish collation; numbers with missing values last in both directions. */
export const adaySirala = (liste_: readonly AdayStrateji[], s: AdaySiralamasi) => siraliSatirlar(liste_, s, (a, k) => a[k]);

export const sonrakiSiralama = (s: AdaySiralamasi, k: AdaySiralamaAnahtari): AdaySiralamasi => tiklaTersCevir(s, k, adayIlkYon);

/** Index of the first row with this identity, or -1. */
export const seciliIndeks = (liste_: readonly AdayStrateji[], kimlik: string | null) =>
  kimlik === null ? -1 : liste_.findIndex((a) => a.kimlik === kimlik);

// ---------------------------------------------------------------- number texts

export interface Metin {
  metin: string;
  sinif?: string;
}

const bos: Metin = { metin: YOK, sinif: "ar-bos" };
// by the value itself, so a value rounding to zero keeps its sign and colour
const isaretSinifi = (v: number) => (v > 0 ? "ar-pos" : v < 0 ? "ar-neg" : undefined);

export const sayi = (v: Sayi, ondalik = 0): Metin => (v === null ? bos : { metin: trSayi(v, ondalik) });

/** +12,3% in green, -4,5% in red, plain at zero. */
export function isaretliYuzde(v: Sayi, ondalik = 1): Metin {
  if (v === null) return bos;
  return { metin: isaretliSayi(v, ondalik) + "%", sinif: isaretSinifi(v) };
}

export function puan(v: Sayi): Metin {
  if (v === null) return bos;
  return { metin: isaretliSayi(v, 1) + " pp", sinif: isaretSinifi(v) };
}

export const dusus = (v: Sayi): Metin => (v === null ? bos : { metin: trSayi(Math.abs(v), 1) + "%" });

/** Count of ready forward-tracked candidates; null until an answer exists. */
export function hazirSayisi(izleme: unknown): number | null {
  if (!kayitMi(izleme)) return null;
  return liste(izleme, "stratejiler").filter((s) => kayitMi(s) && s.hazir === true).length;
}

// ---------------------------------------------------------------- line charts

export interface CizgiGrafik {
  /** Height of the drawing in view-box units (and pixels); 100 units wide. */
  H: number;
  /** Value range widened so that the lower bound m and m + d sit 2 units inside the height. */
  yAlan: readonly [number, number];
  strateji: number[];
  endeks: number[] | null;
  taban: number;
}

/** y = H − (v − m) / d × (H − 4) − 2: the range [m, m + d] drawn 2 units inside the height. */
function cizgiGrafik(H: number, m: number, d: number, strateji: number[], endeks: number[] | null, taban: number): CizgiGrafik {
  const pay = (d * 2) / (H - 4);
  return { H, yAlan: [m - pay, m + d + pay], strateji, endeks, taban };
}

/** Equity curve: finite `v` values; the base line at 1, which is always inside the range. */
export function ozkaynakGrafigi(egri: readonly unknown[]): CizgiGrafik | null {
  const v = egri.map((p) => (kayitMi(p) ? sayiOku(p.v) : null)).filter((x): x is number => x !== null);
  if (v.length < 2) return null;
  const m = Math.min(...v, 1);
  const d = Math.max(...v, 1) - m || 1;
  return cizgiGrafik(64, m, d, v, null, 1);
}

/** Forward series: points with a finite strategy value; the index only when every kept point has one. */
export function izlemeGrafigi(seri: unknown): CizgiGrafik | null {
  const noktalar = kayitListesi(seri).filter((p) => sayiOku(p.port_pct) !== null);
  if (noktalar.length < 2) return null;
  const port = noktalar.map((p) => p.port_pct as number);
  const benchHam = noktalar.map((p) => sayiOku(p.bench_pct));
  const bench = benchHam.every((b) => b !== null) ? (benchHam as number[]) : null;
  const hepsi = [...port, ...(bench ?? []), 0];
  const m = Math.min(...hepsi);
  const d = Math.max(...hepsi) - m || 1;
  return cizgiGrafik(52, m, d, port, bench, 0);
}

// ---------------------------------------------------------------- forward tracking and live signals

export interface IzlemeAdayi {
  ad: string;
  hazir: boolean;
  gunSayisi: Sayi;
  seri: unknown;
  port: Sayi;
  bench: Sayi;
  alfa: Sayi;
  inception: string;
  son: string;
}

export function izlemeAdaylari(yanit: unknown): IzlemeAdayi[] {
  return liste(yanit, "stratejiler").filter(kayitMi).map((s) => ({
    ad: metinOku(s.strateji_ad) || "Adsız aday",
    hazir: s.hazir === true,
    gunSayisi: sayiOku(s.gun_sayisi),
    seri: s.seri,
    port: sayiOku(s.forward_port_pct),
    bench: sayiOku(s.forward_benchmark_pct),
    alfa: sayiOku(s.forward_alfa_pct),
    inception: metinOku(s.inception) || YOK,
    son: metinOku(s.son) || YOK,
  }));
}

export interface AlimSinyali {
  ticker: string;
  haberRiski: boolean;
  skor: Sayi;
  fiyat: Sayi;
}

export interface AcikPozisyon {
  ticker: string;
  giris: string;
  fiyat: Sayi;
  getiri: Sayi;
}

export interface CanliSinyal {
  hazir: boolean;
  rozet: { etiket: string; ton: string };
  etiket: string;
  stratejiAd: string;
  sonVeriGunu: string;
  ayi: boolean;
  alimlar: AlimSinyali[];
  portfoy: AcikPozisyon[];
  beyan: string;
  uyari: string;
}

export function canliSinyalOku(yanit: unknown): CanliSinyal {
  const y = kayitMi(yanit) ? yanit : {};
  const strateji = kayitMi(y.strateji) ? y.strateji : {};
  const risk = kayitMi(y.risk_overlay) ? y.risk_overlay : {};
  return {
    hazir: y.hazir === true,
    rozet: canliRozet(y.durum),
    etiket: metinOku(y.etiket),
    stratejiAd: metinOku(strateji.ad) || "Seçili strateji",
    sonVeriGunu: metinOku(y.son_veri_gunu) || YOK,
    ayi: risk.piyasa_ayi === true,
    alimlar: liste(y, "bugun_al_sinyalleri").filter(kayitMi).filter((s) => metinOku(s.ticker) !== "").map((s) => ({
      ticker: metinOku(s.ticker), haberRiski: s.haber_riski === true, skor: sayiOku(s.skor), fiyat: sayiOku(s.guncel_fiyat),
    })),
    portfoy: liste(y, "guncel_portfoy").filter(kayitMi).filter((s) => metinOku(s.ticker) !== "").map((s) => ({
      ticker: metinOku(s.ticker), giris: metinOku(s.giris_tarihi) || YOK, fiyat: sayiOku(s.guncel_fiyat), getiri: sayiOku(s.acik_getiri_pct),
    })),
    beyan: metinOku(y.beyan),
    uyari: metinOku(y.uyari),
  };
}
