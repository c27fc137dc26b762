// The analyst tab's sections (consensus, target band, recommendation stripes, insider
// trades, short interest) and the financials tab's rows, read from the service's answers.
import { kayitMi, sayiOku as sayiYa, sonlu, type Kayit } from "../../cekirdek/veri/okuyucu";
import { trSayi } from "../../ui/sayi";
import { borsaKoduBul } from "../../ortak/kodlar";
import { kompaktTutar, paraIsareti, type Ton } from "./bicim";
import { doluMetin, type Satir } from "./modeller";

const kayit = (v: unknown): Kayit => (kayitMi(v) ? v : {});

export const tavsiyeSiniflari = [
  { anahtar: "strong_buy", etiket: "Güçlü Al", renk: "var(--pos)" },
  { anahtar: "buy", etiket: "Al", renk: "var(--pos-line)" },
  { anahtar: "hold", etiket: "Tut", renk: "var(--text-3)" },
  { anahtar: "sell", etiket: "Sat", renk: "var(--neg-line)" },
  { anahtar: "strong_sell", etiket: "Güçlü Sat", renk: "var(--neg)" },
] as const;

/** The label of the class whose key is the recommendation key lower-cased; null for any other. */
export function konsensusKelimesi(v: unknown): string | null {
  if (typeof v !== "string") return null;
  const k = v.trim().toLowerCase();
  return tavsiyeSiniflari.find((s) => s.anahtar === k)?.etiket ?? null;
}

export interface Dagilim {
  donem: string;
  toplam: number;
  siniflar: { anahtar: string; etiket: string; renk: string; adet: number; pay: number }[];
}

/** One period's counts and shares; null when its total is 0. */
export function dagilim(ozet: unknown): Dagilim | null {
  const o = kayit(ozet);
  const adetler = tavsiyeSiniflari.map((s) => {
    const v = o[s.anahtar];
    return sonlu(v) && v > 0 ? v : 0;
  });
  const toplam = adetler.reduce((a, b) => a + b, 0);
  if (!(toplam > 0)) return null;
  return {
    donem: donemEtiketi(o.period),
    toplam,
    siniflar: tavsiyeSiniflari.map((s, i) => ({ ...s, adet: adetler[i], pay: adetler[i] / toplam })),
  };
}

/** The distributions shown: periods with a total above 0, at most the first four. */
export function gosterilenDagilimlar(summary: unknown): Dagilim[] {
  if (!Array.isArray(summary)) return [];
  const sonuc: Dagilim[] = [];
  for (const o of summary) {
    const d = dagilim(o);
    if (d) sonuc.push(d);
    if (sonuc.length === 4) break;
  }
  return sonuc;
}

export function dagilimEtiketi(d: Dagilim): string {
  return d.siniflar.map((s) => `${s.etiket} ${s.adet}`).join(", ");
}

const AYLAR = ["Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"];

/** A summary period as a reader says it: relative months, a year-month, or the text unchanged. */
export function donemEtiketi(period: unknown): string {
  const p = typeof period === "string" ? period.trim() : "";
  if (p === "") return "—";
  const goreli = /^(-?\d+)m$/i.exec(p);
  if (goreli) {
    const n = Number(goreli[1]);
    if (n === 0) return "Bu ay";
    return n < 0 ? `${-n} ay önce` : `${n} ay sonra`;
  }
  const yilAy = /^(\d{4})-(\d{2})(?:-\d{1,2})?$/.exec(p);
  if (yilAy) {
    const ay = Number(yilAy[2]);
    if (ay >= 1 && ay <= 12) return `${AYLAR[ay - 1]} ${yilAy[1]}`;
  }
  return p;
}

export interface Potansiyel {
  deger: number;
  /** Computed from the screen's price because the service left it out. */
  hesaplandi: boolean;
}

export function potansiyel(yanit: unknown, fiyat: number | null): Potansiyel | null {
  const y = kayit(yanit);
  if (sonlu(y.upside_pct)) return { deger: y.upside_pct, hesaplandi: false };
  if (sonlu(y.target_mean) && fiyat !== null && sonlu(fiyat) && fiyat > 0) {
    return { deger: (y.target_mean / fiyat - 1) * 100, hesaplandi: true };
  }
  return null;
}

export const KAYNAK_NOTU =
  "Konsensüs ucu sembol bazlıdır, borsa ayrımı yapmaz; aynı kodun birden çok borsada işlem gördüğü durumda kayıt başka bir kotasyona ait olabilir.";
const HESAP_NOTU = " Potansiyel, uç bu alanı boş bıraktığı için ekrandaki güncel fiyat ile hesaplandı.";

export interface Konsensus {
  bos: boolean;
  hukum: string | null;
  bayat: boolean;
  satirlar: Satir[];
  dagilimlar: Dagilim[];
  not: string;
}

export function konsensus(yanit: unknown, borsa: string, fiyat: number | null): Konsensus {
  const y = kayit(yanit);
  const kelime = konsensusKelimesi(y.recommendation_key);
  const ortalama = sayiYa(y.target_mean);
  const dagilimlar = gosterilenDagilimlar(y.summary);
  const pot = potansiyel(y, fiyat);
  const analist = sayiYa(y.num_analysts);
  let hukum: string | null = null;
  if (kelime !== null) {
    hukum = `Konsensüs: ${kelime}`;
    if (analist !== null) hukum += ` · ${String(analist)} analist`;
    if (pot) hukum += ` · ortalama hedefe %${trSayi(Math.abs(pot.deger), 1)} ${pot.deger >= 0 ? "yukarı" : "aşağı"}`;
  }
  const isaret = paraIsareti(borsa);
  const fiyatMetni = (v: unknown) => (sonlu(v) ? `${trSayi(v, 2)} ${isaret}` : null);
  const ortalamaTavsiye = sayiYa(y.recommendation_mean);
  return {
    bos: !kayitMi(yanit) || (kelime === null && ortalama === null && dagilimlar.length === 0),
    hukum,
    bayat: y._stale === true,
    satirlar: [
      { etiket: "Ortalama hedef", deger: fiyatMetni(y.target_mean) },
      { etiket: "Medyan hedef", deger: fiyatMetni(y.target_median) },
      { etiket: "En düşük hedef", deger: fiyatMetni(y.target_low) },
      { etiket: "En yüksek hedef", deger: fiyatMetni(y.target_high) },
      {
        etiket: pot?.hesaplandi ? "Hedefe potansiyel (ekran fiyatıyla)" : "Hedefe potansiyel",
        deger: pot ? `%${trSayi(pot.deger, 1)}` : null,
        ton: pot ? (pot.deger > 0 ? "pos" : pot.deger < 0 ? "neg" : undefined) : undefined,
      },
      { etiket: "Tavsiye ortalaması (1 = güçlü al)", deger: ortalamaTavsiye === null ? null : trSayi(ortalamaTavsiye, 2) },
      { etiket: "Analist sayısı", deger: analist === null ? null : String(analist) },
    ],
    dagilimlar,
    not: pot?.hesaplandi ? KAYNAK_NOTU + HESAP_NOTU : KAYNAK_NOTU,
  };
}

/** Where a value sits between low and high, 0..1; null without low, high or value, or with high not above low. */
export function bantKonumu(deger: number | null, dusuk: number | null, yuksek: number | null): number | null {
  if (deger === null || dusuk === null || yuksek === null || !(yuksek > dusuk)) return null;
  return Math.min(1, Math.max(0, (deger - dusuk) / (yuksek - dusuk)));
}

export interface HedefBandiVerisi {
  ortalama: number | null;
  medyan: number | null;
  fiyat: number | null;
  solMetin: string;
  sagMetin: string;
  ortaMetin: string;
}

/** The target band, or null when neither the mean, the median nor the price has a position. */
export function hedefBandi(yanit: unknown, ekranFiyati: number | null, borsa: string): HedefBandiVerisi | null {
  const y = kayit(yanit);
  const dusuk = sayiYa(y.target_low);
  const yuksek = sayiYa(y.target_high);
  const fiyat = sonlu(y.current_price) ? y.current_price : ekranFiyati !== null && sonlu(ekranFiyati) ? ekranFiyati : null;
  const ortalama = bantKonumu(sayiYa(y.target_mean), dusuk, yuksek);
  const medyan = bantKonumu(sayiYa(y.target_median), dusuk, yuksek);
  const fiyatKonum = bantKonumu(fiyat, dusuk, yuksek);
  if (ortalama === null && medyan === null && fiyatKonum === null) return null;
  const isaret = paraIsareti(borsa);
  // positions exist, so low and high are numbers here
  const metin = (v: number) => `${trSayi(v, 2)} ${isaret}`;
  let ortaMetin = "güncel fiyat yok";
  if (fiyatKonum !== null && fiyat !== null) {
    ortaMetin = `güncel ${metin(fiyat)}`;
    if (fiyat < (dusuk as number)) ortaMetin += " · bandın altında";
    else if (fiyat > (yuksek as number)) ortaMetin += " · bandın üstünde";
  }
  return { ortalama, medyan, fiyat: fiyatKonum, solMetin: metin(dusuk as number), sagMetin: metin(yuksek as number), ortaMetin };
}

export interface IceridenSatir {
  kisi: string;
  ad: string | null;
  tarih: string | null;
  degisim: string;
  ton?: Ton;
}

/** Up to eight trades; entries that are not records are skipped, blank texts count as missing. */
export function iceridenIslemler(yanit: unknown): IceridenSatir[] {
  const liste = kayit(yanit).trades;
  if (!Array.isArray(liste)) return [];
  return liste
    .filter(kayitMi)
    .slice(0, 8)
    .map((t) => {
      const ad = doluMetin(t.name);
      const tur = doluMetin(t.transaction_type);
      const c = t.change;
      return {
        kisi: [ad, tur].filter((x): x is string => x !== null).join(" · ") || "—",
        ad,
        tarih: doluMetin(t.transaction_date) ?? doluMetin(t.filing_date),
        degisim: sonlu(c) ? `${c > 0 ? "+" : ""}${kompaktTutar(c)}` : "—",
        ton: sonlu(c) ? (c > 0 ? "pos" : c < 0 ? "neg" : undefined) : undefined,
      };
    });
}

export interface AcigaSatis {
  satirlar: Satir[];
  kaynak: string | null;
}

/** The short-interest rows; null when none of them has a value. */
export function acigaSatis(yanit: unknown): AcigaSatis | null {
  const y = kayit(yanit);
  const yuzde = (v: unknown, d: number) => (sonlu(v) ? `%${trSayi(v, d)}` : null);
  const degisim = sayiYa(y.short_change_pct);
  const gun = sayiYa(y.days_to_cover);
  const satirlar: Satir[] = [
    { etiket: "Halka açıklığa oran", deger: yuzde(y.short_pct_float, 2) },
    { etiket: "Toplam paya oran", deger: yuzde(y.short_pct_outstanding, 2) },
    { etiket: "Kapatma günü", deger: gun === null ? null : trSayi(gun, 1) },
    { etiket: "Açık pozisyon (adet)", deger: sonlu(y.short_volume) ? kompaktTutar(y.short_volume) : null },
    { etiket: "Önceki döneme göre", deger: yuzde(degisim, 1), ton: degisim === null ? undefined : degisim > 0 ? "neg" : "pos" },
    { etiket: "Ödünç maliyeti", deger: yuzde(y.borrow_fee, 2) },
    { etiket: "Ölçüm tarihi", deger: doluMetin(y.date) },
  ];
  if (satirlar.every((s) => s.deger === null)) return null;
  return { satirlar, kaynak: doluMetin(y.source) };
}

// Financials

const PARA_BIRIMLERI: Record<string, string> = { TRY: "₺", USD: "$", EUR: "€", GBP: "£", RUB: "₽" };

/** The answer's currency, else the sign of its market when that is an exchange code, else the screen's exchange. */
export function finansalIsaret(yanit: unknown, borsa: string): string {
  const y = kayit(yanit);
  const birim = typeof y.currency === "string" ? y.currency.trim().toUpperCase() : "";
  if (Object.prototype.hasOwnProperty.call(PARA_BIRIMLERI, birim)) return PARA_BIRIMLERI[birim];
  const pazar = borsaKoduBul(y.market);
  return paraIsareti(pazar ?? borsa);
}

export interface FinansalSatir {
  bolum: string;
  bolumYaz: boolean;
  kalem: string;
  deger: string;
}

type Bicim = "para" | "oran" | "duz" | "hisse";

const FINANSAL_KALEMLER: [string, string, [string, string, Bicim][]][] = [
  ["Değerleme", "valuation", [
    ["Piyasa Değeri", "market_cap", "para"], ["F/K", "pe_ratio", "duz"], ["PD/DD", "pb_ratio", "duz"],
    ["PD/Satış", "ps_ratio", "duz"], ["FD/FAVÖK", "ev_ebitda", "duz"], ["Temettü Verimi", "dividend_yield", "oran"],
    ["ROA", "roa", "oran"], ["ROE", "roe", "oran"],
  ]],
  ["Gelir Tablosu", "income_statement", [
    ["Hasılat", "revenue", "para"], ["Brüt Kâr", "gross_profit", "para"], ["Faaliyet Kârı", "operating_income", "para"],
    ["Net Kâr", "net_income", "para"], ["FAVÖK", "ebitda", "para"], ["Hisse Başı Kâr", "eps", "hisse"],
  ]],
  ["Bilanço", "balance_sheet", [
    ["Nakit", "cash", "para"], ["Toplam Varlık", "total_assets", "para"], ["Toplam Özkaynak", "total_equity", "para"],
    ["Toplam Yükümlülük", "total_liabilities", "para"], ["Toplam Borç", "total_debt", "para"],
  ]],
  ["Nakit Akışı", "cash_flow", [["Serbest Nakit Akışı", "free_cash_flow", "para"]]],
];

function finansalMetin(v: number, bicim: Bicim, isaret: string): string {
  switch (bicim) {
    case "para": return `${kompaktTutar(v)} ${isaret}`;
    case "oran": return `%${trSayi(v * 100, 2)}`;
    case "hisse": return `${trSayi(v, 2)} ${isaret}`;
    default: return trSayi(v, 2);
  }
}

/** Section, item and value rows of the fundamentals; only finite numbers become rows. */
export function finansalSatirlar(yanit: unknown, isaret: string): FinansalSatir[] {
  const y = kayit(yanit);
  const satirlar: FinansalSatir[] = [];
  for (const [bolum, grup, kalemler] of FINANSAL_KALEMLER) {
    const g = kayit(y[grup]);
    let ilk = true;
    for (const [kalem, alan, bicim] of kalemler) {
      const v = g[alan];
      if (!sonlu(v)) continue;
      satirlar.push({ bolum, bolumYaz: ilk, kalem, deger: finansalMetin(v, bicim, isaret) });
      ilk = false;
    }
  }
  return satirlar;
}
