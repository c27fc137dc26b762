// Islamic screening: verdict and criterion codes, counts, number texts and the screen's state.
import { kayitMi, metinOku as metinYaDaNull, sayiOku } from "../../cekirdek/veri/okuyucu";
import { trSayi } from "../../ui/sayi";
import { sembolBuyuk } from "../../ortak/kodlar";

export const YOK = "—";
export type Ton = "pos" | "neg" | "warn" | "yok";
export type Sayi = number | null;

const metinOku = (v: unknown): string => metinYaDaNull(v) ?? "";

export const borsaSekmeleri = [
  { anahtar: "bist", etiket: "BIST" },
  { anahtar: "us", etiket: "ABD" },
  { anahtar: "kase", etiket: "KASE" },
  { anahtar: "egx", etiket: "EGX" },
  { anahtar: "dse", etiket: "DSE" },
  { anahtar: "tadawul", etiket: "TADAWUL" },
  { anahtar: "dfm", etiket: "DFM" },
] as const;

export const borsaEtiketi = (kod: string) => borsaSekmeleri.find((s) => s.anahtar === kod)?.etiket ?? kod.toUpperCase();
const sekmeKodu = (kod: unknown): string | null => {
  const k = typeof kod === "string" ? kod.trim().toLowerCase() : "";
  return borsaSekmeleri.some((s) => s.anahtar === k) ? k : null;
};

/** Lower case by the plain rules, with the dot that "İ" leaves behind dropped ("GEÇTİ" is "geçti"). */
const kucuk = (v: string) => v.trim().toLowerCase().replace(/\u0307/g, "");
/** Upper case by the plain rules: "beklemede" is "BEKLEMEDE", never with a dotted İ. */
const buyuk = (v: string) => v.toUpperCase();

export interface Gorunum {
  etiket: string;
  ton: Ton;
}

const HUKUMLER: Record<string, Gorunum> = {
  uygun: { etiket: "UYUMLU", ton: "pos" },
  uygun_degil: { etiket: "UYUMSUZ", ton: "neg" },
  sinirda: { etiket: "SINIRDA", ton: "warn" },
  veri_yetersiz: { etiket: "VERİ EKSİK", ton: "yok" },
  olculebilenler_uygun: { etiket: "KISMİ UYUMLU", ton: "pos" },
  olculebilenler_uygun_degil: { etiket: "KISMİ UYUMSUZ", ton: "neg" },
};

export function hukumGorunumu(kod: unknown): Gorunum {
  const ham = metinOku(kod);
  const k = kucuk(ham);
  if (!k) return { etiket: "HÜKÜM YOK", ton: "yok" };
  if (Object.hasOwn(HUKUMLER, k)) return HUKUMLER[k];
  return { etiket: buyuk(ham.trim()).replace(/_/g, " "), ton: "yok" };
}

const GECTI = new Set(["gecti", "geçti", "uygun"]);
const KALDI = new Set(["kaldi", "kaldı", "uygun_degil"]);
const SINIRDA = new Set(["sinirda", "sınırda"]);

export const gectiMi = (sonuc: unknown) => GECTI.has(kucuk(metinOku(sonuc)));

export function sonucGorunumu(sonuc: unknown): Gorunum {
  const ham = metinOku(sonuc);
  const k = kucuk(ham);
  if (GECTI.has(k)) return { etiket: "GEÇTİ", ton: "pos" };
  if (KALDI.has(k)) return { etiket: "KALDI", ton: "neg" };
  if (SINIRDA.has(k)) return { etiket: "SINIRDA", ton: "warn" };
  if (k === "" || k === "veri_yetersiz") return { etiket: "VERİ YOK", ton: "yok" };
  return { etiket: buyuk(ham.trim()), ton: "yok" };
}

export interface Kriter {
  ad: string;
  deger: Sayi;
  sinir: Sayi;
  sonuc: Gorunum;
  gecti: boolean;
  bilgi: boolean;
}

export interface Standart {
  ad: string;
  tamAd: string;
  surum: string;
  hukum: Gorunum;
  kismiHukum: boolean;
  kismi: boolean;
  kriterler: Kriter[] | null;
  olculemeyen: string[];
  faaliyet: { not: string; savunmaHaric: boolean } | null;
  arindirma: string;
  not: string;
  resmi: boolean | null;
}

export function standartlar(yanit: unknown): Standart[] {
  const liste = kayitMi(yanit) && Array.isArray(yanit.standards) ? yanit.standards : [];
  return liste.filter(kayitMi).map((s) => {
    const faaliyet = kayitMi(s.faaliyet) ? s.faaliyet : null;
    return {
      ad: metinOku(s.ad),
      tamAd: metinOku(s.tam_ad),
      surum: metinOku(s.surum),
      hukum: hukumGorunumu(s.hukum),
      kismiHukum: kucuk(metinOku(s.hukum)).startsWith("olculebilenler_"),
      kismi: s.kismi === true,
      kriterler: Array.isArray(s.kriterler)
        ? s.kriterler.filter(kayitMi).map((c) => ({
          ad: metinOku(c.ad),
          deger: sayiOku(c.deger),
          sinir: sayiOku(c.sinir),
          sonuc: sonucGorunumu(c.sonuc),
          gecti: gectiMi(c.sonuc),
          bilgi: c.zorunlu === false,
        }))
        : null,
      olculemeyen: Array.isArray(s.olculemeyen) ? s.olculemeyen.filter((o): o is string => typeof o === "string" && o !== "") : [],
      faaliyet: faaliyet ? { not: metinOku(faaliyet.not), savunmaHaric: faaliyet.savunma_haric === true } : null,
      arindirma: metinOku(s.arindirma),
      not: metinOku(s.not),
      resmi: typeof s.resmi_endeks_uyesi === "boolean" ? s.resmi_endeks_uyesi : null,
    };
  });
}

/** "passed/total", or "—" without criteria. */
export function kriterOrani(s: Standart): string {
  if (!s.kriterler || s.kriterler.length === 0) return YOK;
  return `${s.kriterler.filter((k) => k.gecti).length}/${s.kriterler.length}`;
}

export interface Sayim {
  pos: number;
  neg: number;
  warn: number;
  yok: number;
  /** Partial standards counted under "Uyumlu". */
  kismi: number;
}

/**
 * Each standard adds one to its verdict's tone. The partial count covers the
 * standards counted as compatible that rest on part of their criteria: a
 * partial verdict or the `kismi` flag, with a positive tone.
 */
export function hukumSayimi(liste: readonly Standart[]): Sayim {
  const s: Sayim = { pos: 0, neg: 0, warn: 0, yok: 0, kismi: 0 };
  for (const st of liste) {
    s[st.hukum.ton] += 1;
    if (st.hukum.ton === "pos" && (st.kismi || st.kismiHukum)) s.kismi += 1;
  }
  return s;
}

/** Turkish number with at most two decimals; "—" when not a finite number. */
export const sayiMetni = (v: Sayi) => (v === null ? YOK : trSayi(v, 0, 2));

export function altBaslik(sembol: string, borsa: string, standartSayisi: number): string {
  if (!sembol) return "8 katılım standardı";
  return `${sembol} · ${borsaEtiketi(borsa)} · ${standartSayisi || 8} standart`;
}

export interface YanitBilgisi {
  ozet: string;
  sektor: string;
  market: string;
  yaklasiklik: string;
  sorumluluk: string;
}

export function yanitBilgisi(yanit: unknown): YanitBilgisi {
  const y = kayitMi(yanit) ? yanit : {};
  return {
    ozet: metinOku(y.ozet),
    sektor: metinOku(y.sektor),
    market: metinOku(y.market),
    yaklasiklik: metinOku(y.yaklasiklik_notu),
    sorumluluk: metinOku(y.sorumluluk),
  };
}

/** The sector and market line, or null when neither was sent. */
export function sektorSatiri(b: YanitBilgisi, borsa: string): string | null {
  if (!b.sektor && !b.market) return null;
  return [b.sektor, buyuk(b.market || borsa)].filter(Boolean).join(" · ");
}

// ---------------------------------------------------------------- screen state

export interface Durum {
  borsa: string;
  sembol: string;
  ad: string;
  secili: number | null;
}

export const ilkDurum: Durum = { borsa: "bist", sembol: "", ad: "", secili: null };

export type Eylem =
  | { tur: "sekme"; borsa: string }
  | { tur: "al"; symbol: unknown; exchange?: unknown; name?: unknown }
  | { tur: "sec"; indeks: number | null };

export function durumAzalt(d: Durum, e: Eylem): Durum {
  switch (e.tur) {
    case "sekme":
      // a click on the tab already active keeps the screened symbol
      return e.borsa === d.borsa ? d : { borsa: e.borsa, sembol: "", ad: "", secili: null };
    case "al": {
      const sembol = sembolBuyuk(e.symbol);
      if (!sembol) return d;
      const ad = typeof e.name === "string" ? e.name : "";
      return { borsa: sekmeKodu(e.exchange) ?? d.borsa, sembol, ad, secili: null };
    }
    case "sec":
      return { ...d, secili: e.indeks };
  }
}

export interface AramaSonucu {
  symbol: string;
  name?: string;
  exchange?: string;
}

/**
 * What Enter takes: the first result when the results belong to the text now
 * in the box; otherwise the typed text itself; nothing for a blank text.
 */
export function enterSecimi(metin: string, sonucMetni: string, sonuclar: readonly AramaSonucu[]): AramaSonucu | null {
  const t = metin.trim();
  if (t && sonucMetni === t && sonuclar.length > 0) return sonuclar[0];
  return t ? { symbol: sembolBuyuk(t) } : null;
}

/** The selected position while it is inside the list, else none. */
export const gecerliSecim = (secili: number | null, n: number) => (secili !== null && secili >= 0 && secili < n ? secili : null);
