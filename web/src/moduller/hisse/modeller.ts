// What the five model cards show: verdict sentences, the big figure and the section rows,
// read from the service's model answers. Nothing here computes a model.
import { kayitMi, sayiOku as sayiYa, sonlu, type Kayit } from "../../cekirdek/veri/okuyucu";
import { trSayi } from "../../ui/sayi";
import { paraIsareti, skorTonu, YOK, type Ton } from "./bicim";

/** A text with content, trimmed; blank or not a text is missing. */
export const doluMetin = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v.trim() : null);
const kayit = (v: unknown): Kayit => (kayitMi(v) ? v : {});

const BILESEN_ETIKETLERI: Record<string, string> = {
  dalio: "Dalio (Risk)",
  damodaran: "Damodaran (Değer)",
  kalite: "Kalite",
  roa_pozitif: "ROA Pozitif",
  roa_iyilesiyor: "ROA İyileşiyor",
  ncf_pozitif: "Pozitif Nakit Akışı",
  ncf_kalite: "Nakit Akış Kalitesi",
  borc_azaliyor: "Borç Azalıyor",
  cari_artiyor: "Cari Oran Artıyor",
  seyreltme_yok: "Hisse Seyreltmesi Yok",
  marj_artiyor: "Brüt Marj Artıyor",
  devir_artiyor: "Varlık Devri Artıyor",
};

export function bilesenEtiketi(anahtar: string): string {
  return Object.prototype.hasOwnProperty.call(BILESEN_ETIKETLERI, anahtar) ? BILESEN_ETIKETLERI[anahtar] : anahtar;
}

export interface Satir {
  etiket: string;
  deger: string | null;
  ton?: Ton;
}

export interface Cubuk {
  anahtar: string;
  etiket: string;
  deger: number;
  ton: Ton;
}

export interface Figur {
  deger: string;
  birim?: string;
  ton?: Ton;
  not?: string | null;
  /** A coloured part after the note (the DCF difference). */
  vurgu?: { metin: string; ton: Ton } | null;
}

/** One card: no output, or a verdict (when it has one), a figure (when it has one) and one section (when it has one). */
export interface Kart {
  bos: boolean;
  hukum: string | null;
  figur: Figur | null;
  /** The section's title; it stands even without rows. */
  bolum: string | null;
  satirlar: Satir[];
  cubuklar: Cubuk[];
}

const fiyatMetni = (v: number | null, borsa: string) => (v === null ? null : `${trSayi(v, 2)} ${paraIsareti(borsa)}`);
const yuzdeMetni = (v: number | null, ondalik = 1) => (v === null ? null : `%${trSayi(v, ondalik)}`);
const isaretli = (v: number, ondalik: number, sifirArti: boolean) =>
  `${v > 0 || (sifirArti && v === 0) ? "+" : ""}${trSayi(v, ondalik)}%`;

export function skorKarti(yanit: unknown): Kart {
  const y = kayit(yanit);
  const skor = sayiYa(y.score);
  const yorum = doluMetin(y.interpretation);
  const cubuklar: Cubuk[] = Object.entries(kayit(y.components))
    .filter((e): e is [string, number] => sonlu(e[1]))
    .map(([anahtar, deger]) => ({ anahtar, etiket: bilesenEtiketi(anahtar), deger, ton: skorTonu(deger) }));
  return {
    bos: skor === null && cubuklar.length === 0,
    hukum: skor === null ? null : `Quorvin skoru ${Math.round(skor)}/100${yorum ? ` — ${yorum}` : ""}`,
    figur: skor === null ? null : { deger: trSayi(skor, 0), birim: "/ 100", ton: skorTonu(skor), not: yorum },
    bolum: cubuklar.length > 0 ? "Bileşenler" : null,
    satirlar: [],
    cubuklar,
  };
}

export function dcfKarti(yanit: unknown, borsa: string): Kart {
  const y = kayit(yanit);
  const icsel = sayiYa(y.intrinsic_value);
  const fiyat = sayiYa(y.current_price);
  const upside = sonlu(y.upside_percent)
    ? y.upside_percent
    : icsel !== null && fiyat !== null && fiyat > 0
      ? ((icsel - fiyat) / fiyat) * 100
      : null;
  const wacc = sonlu(y.wacc_pct) ? y.wacc_pct : sonlu(y.wacc) ? y.wacc * 100 : null;
  const buyume = sonlu(y.growth_rate) ? y.growth_rate * 100 : null;
  const isaret = paraIsareti(borsa);
  let hukum: string | null = null;
  if (icsel !== null && upside !== null) {
    hukum = `İçsel değer ${trSayi(icsel, 2)} ${isaret} — fiyat içsel değerin %${trSayi(Math.abs(upside), 0)} ${upside >= 0 ? "altında." : "üzerinde."}`;
  }
  return {
    bos: icsel === null,
    hukum,
    figur: {
      deger: icsel === null ? YOK : trSayi(icsel, 2),
      birim: isaret,
      not: upside === null ? null : "Fiyata göre fark:",
      vurgu: upside === null ? null : { metin: isaretli(upside, 1, true), ton: upside >= 0 ? "pos" : "neg" },
    },
    bolum: "Girdiler",
    satirlar: [
      { etiket: "Mevcut Fiyat", deger: fiyatMetni(fiyat, borsa) },
      { etiket: "İçsel Değer", deger: fiyatMetni(icsel, borsa) },
      { etiket: "WACC", deger: yuzdeMetni(wacc) },
      { etiket: "Büyüme Oranı", deger: yuzdeMetni(buyume) },
    ],
    cubuklar: [],
  };
}

const DALIO_HUKUMLERI: Record<string, { metin: string; ton: Ton }> = {
  low: { metin: "Düşük risk", ton: "pos" },
  medium: { metin: "Orta risk", ton: "warn" },
  high: { metin: "Yüksek risk", ton: "neg" },
};

/** The verdict's text and tone; another verdict as sent (trimmed), without a tone. */
export function dalioHukmu(v: unknown): { metin: string; ton?: Ton } | null {
  if (typeof v === "string" && Object.prototype.hasOwnProperty.call(DALIO_HUKUMLERI, v)) return DALIO_HUKUMLERI[v];
  const metin = doluMetin(v);
  return metin === null ? null : { metin };
}

export function dalioKarti(yanit: unknown): Kart {
  const y = kayit(yanit);
  const skor = sayiYa(y.risk_score);
  const hukum = dalioHukmu(y.verdict);
  let cumle: string | null = null;
  if (skor !== null) {
    cumle = `Dalio risk skoru ${trSayi(skor, 1)}${hukum ? ` — ${hukum.metin.toLocaleLowerCase("tr")} profili.` : "."}`;
  }
  const korelasyon = sayiYa(y.correlation);
  const borc = sayiYa(y.debt_ebitda);
  return {
    // one of the two alone still makes a card
    bos: skor === null && hukum === null,
    hukum: cumle,
    figur: { deger: skor === null ? YOK : trSayi(skor, 1), ton: hukum?.ton, not: hukum?.metin ?? null },
    bolum: "Ölçütler",
    satirlar: [
      { etiket: "Volatilite", deger: yuzdeMetni(sayiYa(y.volatility)) },
      { etiket: "Korelasyon", deger: korelasyon === null ? null : trSayi(korelasyon, 3) },
      { etiket: "Borç / EBITDA", deger: borc === null ? null : trSayi(borc, 2) },
    ],
    cubuklar: [],
  };
}

export function grahamKarti(yanit: unknown, borsa: string): Kart {
  const y = kayit(yanit);
  const sayi = sayiYa(y.graham_number);
  const fiyat = sayiYa(y.current_price);
  const marj = sayiYa(y.margin_of_safety);
  const hukumKodu = doluMetin(y.verdict);
  const isaret = paraIsareti(borsa);
  let hukum: string | null = null;
  let not: string | null = null;
  let ton: Ton | undefined;
  if (hukumKodu !== null) {
    if (hukumKodu === "undervalued") {
      not = "Eşiğin altında";
      ton = "pos";
    } else if (hukumKodu === "overvalued") {
      not = "Eşiğin üzerinde";
      ton = "neg";
    } else {
      not = "Eşiğe yakın";
    }
    if (sayi !== null) {
      const bas = `Graham sayısı ${trSayi(sayi, 2)} ${isaret}`;
      hukum =
        hukumKodu === "undervalued"
          ? `${bas} — fiyat bu eşiğin altında (güvenlik marjı ${marj === null ? YOK : trSayi(marj, 1)}%).`
          : hukumKodu === "overvalued"
            ? `${bas} — fiyat bu eşiğin üzerinde.`
            : `${bas} — fiyat eşiğe yakın.`;
    }
  }
  return {
    bos: sayi === null,
    hukum,
    figur: { deger: sayi === null ? YOK : trSayi(sayi, 2), birim: isaret, ton, not },
    bolum: "Karşılaştırma",
    satirlar: [
      { etiket: "Mevcut Fiyat", deger: fiyatMetni(fiyat, borsa) },
      { etiket: "Graham Sayısı", deger: fiyatMetni(sayi, borsa) },
      { etiket: "Güvenlik Marjı", deger: marj === null ? null : isaretli(marj, 1, false), ton: marj === null ? undefined : marj > 0 ? "pos" : "neg" },
    ],
    cubuklar: [],
  };
}

/** The maximum of the F-score: `max_score` only when it is a finite number above 0. */
export function piotroskiEnCok(v: unknown): number {
  return sonlu(v) && v > 0 ? v : 9;
}

export function piotroskiKarti(yanit: unknown): Kart {
  const y = kayit(yanit);
  const f = sayiYa(y.f_score);
  const enCok = piotroskiEnCok(y.max_score);
  const kontroller = Object.entries(kayit(y.components)).map(([anahtar, v]) => ({ anahtar, gecti: v === true || v === 1 }));
  const gecen = kontroller.filter((k) => k.gecti).length;
  let hukum: string | null = null;
  if (f !== null) {
    const son = f >= 7 ? "bilanço kalitesi güçlü sinyal veriyor." : f >= 4 ? "bilanço kalitesi karışık." : "bilanço kalitesi zayıf sinyal veriyor.";
    hukum = `F-Skoru ${String(f)}/${String(enCok)} — ${son}`;
  }
  return {
    bos: f === null && kontroller.length === 0,
    hukum,
    figur: {
      deger: f === null ? YOK : trSayi(f, 0),
      birim: `/ ${String(enCok)}`,
      ton: f === null ? undefined : skorTonu(f, enCok),
      not: doluMetin(y.label),
    },
    bolum: `Kontroller (${gecen}/${kontroller.length > 0 ? kontroller.length : String(enCok)})`,
    satirlar: kontroller.map((k) => ({ etiket: bilesenEtiketi(k.anahtar), deger: k.gecti ? "Geçti" : "Kaldı", ton: k.gecti ? "pos" : "neg" })),
    cubuklar: [],
  };
}

export const modelKredileri: Record<string, string> = {
  quorvin: "QUORVIN MODELİ",
  dcf: "DAMODARAN DCF",
  dalio: "DALIO MODELİ",
  graham: "GRAHAM MODELİ",
  piotroski: "PIOTROSKI MODELİ",
};

/** The card of a tab key; any key outside the first four is the Piotroski card. */
export function modelKarti(model: string, yanit: unknown, borsa: string): Kart {
  switch (model) {
    case "quorvin": return skorKarti(yanit);
    case "dcf": return dcfKarti(yanit, borsa);
    case "dalio": return dalioKarti(yanit);
    case "graham": return grahamKarti(yanit, borsa);
    default: return piotroskiKarti(yanit);
  }
}
