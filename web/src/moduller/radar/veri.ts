// Radar: signal ranking, kinds and sources, fund names, paper portfolio and its course chart.
import { kayitMi, metinOku as metinYaDaNull, sayiOku } from "../../cekirdek/veri/okuyucu";
import { isaretliSayi, trSayi } from "../../ui/sayi";

export const YOK = "—";
export type Sayi = number | null;

const metinOku = (v: unknown): string => metinYaDaNull(v) ?? "";
const liste = (v: unknown, ad: string): unknown[] => (kayitMi(v) && Array.isArray(v[ad]) ? v[ad] : []);

export interface RadarSinyali {
  ticker: string;
  skor: Sayi;
  toplama: boolean;
  fonSayisi: Sayi;
  iceridenAlim: Sayi;
  bilancoGun: Sayi;
  momentum: Sayi;
  gerekce: string;
  fonlar: string[];
  kaynaklar: string[];
  tur: SinyalTuru;
}

export interface SinyalTuru {
  etiket: string;
  ton: "pos" | "accent" | "notr";
}

const pozitif = (v: Sayi) => v !== null && v > 0;

export function sinyalTuru(s: { toplama: boolean; fonSayisi: Sayi; iceridenAlim: Sayi }): SinyalTuru {
  if (s.toplama) return { etiket: "TOPLAMA", ton: "pos" };
  if (pozitif(s.fonSayisi)) return { etiket: "POZİSYON", ton: "accent" };
  if (pozitif(s.iceridenAlim)) return { etiket: "İÇERİDEN", ton: "accent" };
  return { etiket: "İZLEMEDE", ton: "notr" };
}

export function kaynaklar(s: { fonSayisi: Sayi; iceridenAlim: Sayi; bilancoGun: Sayi; momentum: Sayi }): string[] {
  const k: string[] = [];
  if (pozitif(s.fonSayisi)) k.push("13F");
  if (pozitif(s.iceridenAlim)) k.push("İçeriden");
  if (s.bilancoGun !== null) k.push("Katalizör");
  if (s.momentum !== null) k.push("Momentum");
  return k;
}

/** Signals in the service's order, then stably by score descending (a missing score counts as 0). */
export function sinyaller(yanit: unknown): RadarSinyali[] {
  const satirlar = liste(yanit, "signals").filter(kayitMi).map((s) => {
    const temel = {
      ticker: metinOku(s.ticker),
      skor: sayiOku(s.radar_score),
      toplama: s.accumulating === true,
      fonSayisi: sayiOku(s.fund_count),
      iceridenAlim: sayiOku(s.insider_buys_90d),
      bilancoGun: sayiOku(s.days_to_earnings),
      momentum: sayiOku(s.momentum_pct),
      gerekce: metinOku(s.gerekce),
      fonlar: Array.isArray(s.funds) ? s.funds.filter((f): f is string => typeof f === "string" && f !== "") : [],
    };
    return { ...temel, kaynaklar: kaynaklar(temel), tur: sinyalTuru(temel) };
  });
  return satirlar.sort((a, b) => (b.skor ?? 0) - (a.skor ?? 0));
}

export const radarTarihi = (yanit: unknown): string => {
  if (!kayitMi(yanit)) return "";
  return metinOku(yanit.as_of) || metinOku(yanit.timestamp);
};

export interface IzlenenFon {
  ad: string;
  ipucu: string;
}

export function izlenenFonlar(yanit: unknown): IzlenenFon[] {
  return liste(yanit, "watched_funds").filter(kayitMi).flatMap((f) => {
    const ad = metinOku(f.fund);
    if (!ad) return [];
    const poz = sayiOku(f.positions);
    const ipucu = [ad, metinOku(f.period), poz === null ? "" : `${trSayi(poz, 0)} pozisyon`].filter(Boolean).join(" · ");
    return [{ ad, ipucu }];
  });
}

const KALDIRILAN =
  /\s+(?:CORP\b(?:\s*\/[A-Z]{2}\/)?|(?:LLC|L\.?P|INC|CO|ADVISORS?|TECHNOLOGIES|MANAGEMENT|FAMILY\s+OFFICE|ASSOCIATES|CAPITAL|GLOBAL|GROUP|LTD|FINANCE)\b)\.?/gi;
const SONDAKI = /[,\s.&/]+$/;

/** A fund name without its legal-form and generic words, cut to `sinir` characters with "…". */
export function fonAdiKisalt(ad: string, sinir: number): string {
  let k = ad.replace(KALDIRILAN, "").replace(SONDAKI, "").trim();
  if (!k) k = ad;
  k = k.replace(SONDAKI, "").trim();
  return k.length > sinir ? k.slice(0, sinir).trim() + "…" : k;
}

// ---------------------------------------------------------------- texts

export interface Metin {
  metin: string;
  sinif?: string;
}

const bos: Metin = { metin: YOK, sinif: "rd-bos" };

/** "+" before positive values, then "%", then the number with its own minus: +%1,25, %-1,25. */
export function isaretliYuzde(v: Sayi, ondalik = 2): Metin {
  if (v === null) return bos;
  // by the value itself, so a value rounding to zero keeps its sign and colour
  return { metin: (v > 0 ? "+" : "") + "%" + isaretliSayi(v, ondalik, ondalik, { arti: false }), sinif: v > 0 ? "rd-pos" : v < 0 ? "rd-neg" : undefined };
}

export const sayi = (v: Sayi, ondalik = 0): Metin => (v === null ? bos : { metin: trSayi(v, ondalik) });

/** Rank with two digits: 01 … 99, 100. */
export const rutbe = (i: number) => String(i + 1).padStart(2, "0");

// ---------------------------------------------------------------- paper portfolio

export interface KagitTakip {
  metrikler: {
    kumulatif: Sayi;
    endeks: Sayi;
    alfa: Sayi;
    dusus: Sayi;
    sharpe: Sayi;
    gun: Sayi;
    pozisyon: Sayi;
    islem: Sayi;
  };
  baslangic: string;
  gecmis: { tarih: string; portfoy: Sayi; endeks: Sayi }[];
  pozisyonlar: { ticker: string; agirlik: Sayi; giris: Sayi; son: Sayi; stop: Sayi; kz: Sayi }[];
  islemler: { tarih: string; eylem: string; ticker: string; adet: Sayi; fiyat: Sayi; neden: string }[];
  not: string;
  beyan: string;
}

const KAGIT_ALANLARI = ["metrics", "history", "positions", "trades"] as const;

/** The paper answer, or null when it is not a record or carries none of its four parts. */
export function kagitTakipOku(yanit: unknown): KagitTakip | null {
  if (!kayitMi(yanit) || !KAGIT_ALANLARI.some((a) => yanit[a] !== undefined && yanit[a] !== null)) return null;
  const m = kayitMi(yanit.metrics) ? yanit.metrics : {};
  return {
    metrikler: {
      kumulatif: sayiOku(m.cumulative_return_pct),
      endeks: sayiOku(m.benchmark_return_pct),
      alfa: sayiOku(m.alpha_pct),
      dusus: sayiOku(m.max_drawdown_pct),
      sharpe: sayiOku(m.sharpe),
      gun: sayiOku(m.inception_days),
      pozisyon: sayiOku(m.n_positions),
      islem: sayiOku(m.n_trades),
    },
    baslangic: metinOku(yanit.inception_date),
    gecmis: liste(yanit, "history").filter(kayitMi).map((h) => ({
      tarih: metinOku(h.date), portfoy: sayiOku(h.portfolio_cum_return_pct), endeks: sayiOku(h.benchmark_cum_return_pct),
    })),
    pozisyonlar: liste(yanit, "positions").filter(kayitMi).map((p) => ({
      ticker: metinOku(p.ticker), agirlik: sayiOku(p.weight_pct), giris: sayiOku(p.entry_price), son: sayiOku(p.last_price),
      stop: sayiOku(p.stop_price), kz: sayiOku(p.pnl_pct),
    })),
    islemler: liste(yanit, "trades").filter(kayitMi).map((t) => ({
      tarih: metinOku(t.trade_date), eylem: metinOku(t.action), ticker: metinOku(t.ticker), adet: sayiOku(t.shares),
      fiyat: sayiOku(t.price), neden: metinOku(t.reason),
    })),
    not: metinOku(yanit.note),
    beyan: metinOku(yanit.disclaimer),
  };
}

/** A sell reads red: an action beginning with S or s. */
export const satisMi = (eylem: string) => /^[Ss]/.test(eylem);

/** The young-record note shows while the recorded days are known and under 20. */
export const kayitGenc = (gun: Sayi) => gun !== null && gun < 20;

export interface SeyirGrafigi {
  portfoy: number[];
  endeks: number[];
  /** The range of both series widened so that it sits 2 units inside the 46-unit height. */
  yAlan: readonly [number, number];
  /** The zero line is drawn only when the range holds 0. */
  sifir: boolean;
}

/** The course chart: days with both values finite; none under two. */
export function seyirGrafigi(gecmis: KagitTakip["gecmis"]): SeyirGrafigi | null {
  const g = gecmis.filter((h): h is { tarih: string; portfoy: number; endeks: number } => h.portfoy !== null && h.endeks !== null);
  if (g.length < 2) return null;
  const hepsi = g.flatMap((h) => [h.portfoy, h.endeks]);
  const alt = Math.min(...hepsi);
  const ust = Math.max(...hepsi);
  const genislik = ust - alt || 1;
  const pay = (genislik * 2) / 42;
  return {
    portfoy: g.map((h) => h.portfoy),
    endeks: g.map((h) => h.endeks),
    yAlan: [alt - pay, alt + genislik + pay],
    sifir: alt <= 0 && ust >= 0,
  };
}
