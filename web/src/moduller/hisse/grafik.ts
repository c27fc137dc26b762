// Tables and texts of the stock chart's toolbar, notes and readout.
import { trSayi } from "../../ui/sayi";
import { gerekliBar, BB_PERIYOT, BB_SAPMA, RSI_PERIYOT, MACD_HIZLI, MACD_YAVAS, MACD_SINYAL } from "./gostergeler";

export const grafikPeriyotlari = [
  { kod: "1A", ipucu: "1 ay", period: "1mo" },
  { kod: "3A", ipucu: "3 ay", period: "3mo" },
  { kod: "6A", ipucu: "6 ay", period: "6mo" },
  { kod: "1Y", ipucu: "1 yıl", period: "1y" },
  { kod: "5Y", ipucu: "5 yıl", period: "5y" },
  { kod: "TM", ipucu: "Tümü", period: "max" },
] as const;

export type Periyot = (typeof grafikPeriyotlari)[number]["kod"];

export const mumGenislikleri = [
  { kod: "1d", etiket: "Gün", enKisa: "1A", ipucu: "Günlük mum — bir mum bir işlem günüdür" },
  { kod: "1wk", etiket: "Hafta", enKisa: "3A", ipucu: "Haftalık mum — bar, haftanın Pazartesi tarihiyle etiketlenir" },
  { kod: "1mo", etiket: "Ay", enKisa: "1Y", ipucu: "Aylık mum — bar, ayın 1’i ile etiketlenir" },
] as const;

export type Genislik = (typeof mumGenislikleri)[number]["kod"];

export const grafikTipleri = [
  { anahtar: "mum", etiket: "Mum", ipucu: "Mum grafiği (açılış/yüksek/düşük/kapanış)" },
  { anahtar: "cizgi", etiket: "Çizgi", ipucu: "Çizgi grafiği (kapanış)" },
  { anahtar: "heikin", etiket: "Heikin", ipucu: "Heikin Ashi (yumuşatılmış mum)" },
] as const;

export type GrafikModu = (typeof grafikTipleri)[number]["anahtar"];

const periyotSirasi = (p: string) => grafikPeriyotlari.findIndex((x) => x.kod === p);

export function periyotDegeri(p: string): string {
  return grafikPeriyotlari.find((x) => x.kod === p)?.period ?? "1mo";
}

export function genislikIzinli(genislik: string, periyot: string): boolean {
  const g = mumGenislikleri.find((x) => x.kod === genislik);
  return !!g && periyotSirasi(periyot) >= periyotSirasi(g.enKisa);
}

export function etkinGenislik(secilen: string, periyot: string): Genislik {
  return genislikIzinli(secilen, periyot) ? (secilen as Genislik) : "1d";
}

export function genislikEtiketi(kod: string): string {
  return mumGenislikleri.find((g) => g.kod === kod)?.etiket ?? kod;
}

export const SAHTE_ARALIK_IPUCU = "Bu kaynakta gerçek açılış/yüksek/düşük yok; mum çizmek sahte bir gün içi aralık gösterirdi.";

export type GostergeAdi = keyof typeof gerekliBar;

export const gostergeler: { ad: GostergeAdi; etiket: string; ipucu: string }[] = [
  { ad: "bollinger", etiket: "BB", ipucu: `Bollinger bantları (${BB_PERIYOT} bar, ±${BB_SAPMA} standart sapma)` },
  { ad: "rsi", etiket: "RSI", ipucu: `Göreli güç endeksi (${RSI_PERIYOT} bar) — alt panel` },
  { ad: "macd", etiket: "MACD", ipucu: `MACD (${MACD_HIZLI}/${MACD_YAVAS}/${MACD_SINYAL}) — alt panel; çubuklar MACD ile sinyal farkı` },
];

export function gostergeUygun(ad: GostergeAdi, barSayisi: number): boolean {
  return barSayisi >= gerekliBar[ad];
}

export function gostergeIpucu(ad: GostergeAdi, barSayisi: number): string {
  if (gostergeUygun(ad, barSayisi)) return gostergeler.find((g) => g.ad === ad)!.ipucu;
  return `Bu seçimde ${barSayisi} bar var; gösterge en az ${gerekliBar[ad]} bar ister. Daha uzun bir dönem ya da daha dar bir mum genişliği seçin.`;
}

/** "2024-03-05…" as 05.03.2024; another text unchanged; "—" when not a text. */
export function sonTarihMetni(v: unknown): string {
  if (typeof v !== "string") return "—";
  const p = v.slice(0, 10).split("-");
  return p.length === 3 ? `${p[2]}.${p[1]}.${p[0]}` : v;
}

export function grafikNotu(o: {
  stale: unknown;
  lastDate: unknown;
  interval: unknown;
  barSayisi: number;
  zorunluCizgi: boolean;
  etkinGenislik: string;
}): string {
  const cumleler: string[] = [];
  if (o.stale === true && o.barSayisi > 0) cumleler.push(`Kaynak güncel değil — son bar ${sonTarihMetni(o.lastDate)}.`);
  if (o.zorunluCizgi) cumleler.push("Bu kaynakta açılış/yüksek/düşük yok; kapanış çizgisi gösteriliyor.");
  if (o.barSayisi > 0 && typeof o.interval === "string" && o.interval !== o.etkinGenislik) {
    cumleler.push(`Sunucu ${genislikEtiketi(o.interval)} genişliğinde bar döndürdü.`);
  }
  return cumleler.join(" ");
}

/** Volume in the readout: one decimal after a point and a unit letter. */
export function okumaHacmi(v: unknown): string {
  if (typeof v !== "number" || !Number.isFinite(v) || v === 0) return "—";
  const a = Math.abs(v);
  if (a >= 1e12) return `${(v / 1e12).toFixed(1)}T`;
  if (a >= 1e9) return `${(v / 1e9).toFixed(1)}B`;
  if (a >= 1e6) return `${(v / 1e6).toFixed(1)}M`;
  if (a >= 1e3) return `${(v / 1e3).toFixed(1)}K`;
  return String(Math.round(v));
}

/** The bar's calendar day as the time axis shows it (UTC), dd.mm.yy. */
export function okumaTarihi(zaman: number): string {
  const t = new Date(zaman * 1000);
  const iki = (n: number) => String(n).padStart(2, "0");
  return `${iki(t.getUTCDate())}.${iki(t.getUTCMonth() + 1)}.${iki(t.getUTCFullYear() % 100)}`;
}

export const okumaSayisi = (v: number | undefined) =>
  typeof v === "number" && Number.isFinite(v) ? trSayi(v, 2) : "—";

/**
 * Price format of a chart series: its axis, last-value and crosshair labels in Turkish digits
 * ("." between thousands, "," before the decimals) with a fixed number of decimals.
 */
export function fiyatBicimi(ondalik: number) {
  return { type: "custom" as const, minMove: 10 ** -ondalik, formatter: (fiyat: number) => trSayi(fiyat, ondalik) };
}
