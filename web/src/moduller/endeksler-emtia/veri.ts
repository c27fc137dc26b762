import { kayitMi, sonlu } from "../../cekirdek/veri/okuyucu";
import { trSayi } from "../../ui/sayi";
import { turkceKarsilastir, type Yon } from "../../ui/siralama";

/** A finite number, else NaN (shown as "—", sorted as minus infinity). */
const sayi = (v: unknown): number => (sonlu(v) ? v : Number.NaN);

// Texts

export function seviyeMetni(v: number): string {
  if (!Number.isFinite(v)) return "—";
  const m = Math.abs(v);
  if (m >= 1000) return trSayi(v, 0);
  if (m >= 1) return trSayi(v, 2);
  return trSayi(v, 4);
}

export function degisimMetni(v: number): string {
  if (!Number.isFinite(v)) return "—";
  return `${v > 0 ? "+" : ""}${trSayi(v, 2)}%`;
}

export function degisimTonu(v: number): "pos" | "neg" | undefined {
  return v > 0 ? "pos" : v < 0 ? "neg" : undefined;
}

// World indices

export const BOLGELER = ["ABD", "Avrupa", "Asya", "Türkiye", "Diğer"] as const;
export type Bolge = (typeof BOLGELER)[number];

const BOLGE_ANAHTARLARI: readonly [Bolge, readonly string[]][] = [
  ["Türkiye", ["BIST", "XU100", "XU030", "BORSA IST"]],
  ["ABD", ["S&P", "SP 500", "SPX", "DOW", "NASDAQ", "RUSSELL", "NYSE", "VIX"]],
  ["Avrupa", ["DAX", "FTSE", "CAC", "STOXX", "IBEX", "MIB", "AEX", "SMI", "OMX", "BEL 20"]],
  ["Asya", ["NIKKEI", "HANG", "SHANGHAI", "SHENZHEN", "SENSEX", "NIFTY", "KOSPI", "TAIEX", "ASX", "STI"]],
];

/**
 * The region of an index name. Names are upper-cased without locale rules and a dotted
 * capital İ is folded to I, so "Nikkei 225" and "Borsa İstanbul" both meet their keywords.
 */
export function bolgeBul(ad: string): Bolge {
  const buyuk = ad.toUpperCase().replace(/İ/g, "I");
  for (const [bolge, anahtarlar] of BOLGE_ANAHTARLARI) {
    if (anahtarlar.some((a) => buyuk.includes(a))) return bolge;
  }
  return "Diğer";
}

export interface Endeks {
  /** Unique row key, even when the service repeats a name. */
  anahtar: string;
  ad: string;
  deger: number;
  degisim: number;
  bolge: Bolge;
}

/** Reads the index list; anything but a list gives none, a record that is not an object is skipped. */
export function endeksleriOku(yanit: unknown): Endeks[] {
  if (!Array.isArray(yanit)) return [];
  const gorulen = new Map<string, number>();
  const l: Endeks[] = [];
  for (const k of yanit) {
    if (!kayitMi(k)) continue;
    const ad = typeof k.name === "string" ? k.name.trim() : "";
    const n = gorulen.get(ad) ?? 0;
    gorulen.set(ad, n + 1);
    l.push({ anahtar: n === 0 ? ad : `${ad}#${n + 1}`, ad, deger: sayi(k.value), degisim: sayi(k.change), bolge: bolgeBul(ad) });
  }
  return l;
}

export type EndeksAlani = "ad" | "deger" | "degisim";

const eksiSonsuz = (v: number) => (Number.isFinite(v) ? v : Number.NEGATIVE_INFINITY);

function sayiKarsilastir(a: number, b: number): number {
  const x = eksiSonsuz(a);
  const y = eksiSonsuz(b);
  return x === y ? 0 : x < y ? -1 : 1;
}

/** By name in Turkish collation, or numerically with a missing value as minus infinity; stable. */
export function endeksleriSirala(l: readonly Endeks[], alan: EndeksAlani, yon: Yon): Endeks[] {
  const kars = (a: Endeks, b: Endeks) =>
    alan === "ad" ? turkceKarsilastir(a.ad, b.ad) : sayiKarsilastir(a[alan], b[alan]);
  return l.map((e, i) => ({ e, i })).sort((a, b) => yon * kars(a.e, b.e) || a.i - b.i).map((x) => x.e);
}

export function bolgeSayilari(l: readonly Endeks[]): { bolge: Bolge; adet: number }[] {
  return BOLGELER.map((bolge) => ({ bolge, adet: l.filter((e) => e.bolge === bolge).length })).filter((x) => x.adet > 0);
}

export interface EndeksOzeti {
  yukselen: number;
  dusen: number;
  enGuclu: Endeks | null;
  enZayif: Endeks | null;
}

/** Over the indices as shown; the first strictly highest and lowest change win ties. */
export function endeksOzeti(l: readonly Endeks[]): EndeksOzeti {
  let yukselen = 0;
  let dusen = 0;
  let enGuclu: Endeks | null = null;
  let enZayif: Endeks | null = null;
  for (const e of l) {
    if (!Number.isFinite(e.degisim)) continue;
    if (e.degisim > 0) yukselen++;
    else if (e.degisim < 0) dusen++;
    if (!enGuclu || e.degisim > enGuclu.degisim) enGuclu = e;
    if (!enZayif || e.degisim < enZayif.degisim) enZayif = e;
  }
  return { yukselen, dusen, enGuclu, enZayif };
}

// Gold, currencies and commodities

export const GRUPLAR = ["Döviz", "Değerli Maden", "Emtia", "Kripto", "Diğer"] as const;
export type Grup = (typeof GRUPLAR)[number];

export const kalemTanimlari: readonly { kod: string; etiket: string; grup: Grup; birim: string }[] = [
  { kod: "usd_try", etiket: "Dolar / TL", grup: "Döviz", birim: "₺" },
  { kod: "eur_try", etiket: "Euro / TL", grup: "Döviz", birim: "₺" },
  { kod: "gbp_try", etiket: "Sterlin / TL", grup: "Döviz", birim: "₺" },
  { kod: "gold_try_gram", etiket: "Gram Altın", grup: "Değerli Maden", birim: "₺" },
  { kod: "gold_usd", etiket: "Ons Altın", grup: "Değerli Maden", birim: "$" },
  { kod: "silver_usd", etiket: "Ons Gümüş", grup: "Değerli Maden", birim: "$" },
  { kod: "brent", etiket: "Brent Petrol", grup: "Emtia", birim: "$" },
  { kod: "wti", etiket: "WTI Ham Petrol", grup: "Emtia", birim: "$" },
  { kod: "btc_usd", etiket: "Bitcoin", grup: "Kripto", birim: "$" },
  { kod: "eth_usd", etiket: "Ethereum", grup: "Kripto", birim: "$" },
];

export interface Kalem {
  kod: string;
  deger: number;
  etiket: string;
  grup: Grup;
  birim: string;
}

/** Every key with a finite number, known keys in table order, unknown ones after in the record's order. */
export function kalemleriOku(yanit: unknown): Kalem[] {
  if (!kayitMi(yanit)) return [];
  const l: Kalem[] = [];
  const bilinen = new Set<string>();
  for (const t of kalemTanimlari) {
    bilinen.add(t.kod);
    const v = yanit[t.kod];
    if (sonlu(v)) l.push({ ...t, deger: v });
  }
  for (const [kod, v] of Object.entries(yanit)) {
    if (bilinen.has(kod) || !sonlu(v)) continue;
    l.push({ kod, deger: v, etiket: kod.replace(/_/g, " ").toLocaleUpperCase("tr"), grup: "Diğer", birim: "" });
  }
  return l;
}

export type KalemAlani = "etiket" | "deger";

/** By level numerically; by label the display order itself (ascending) or its reverse. */
export function kalemleriSirala(l: readonly Kalem[], alan: KalemAlani, yon: Yon): Kalem[] {
  if (alan === "etiket") return yon === 1 ? [...l] : [...l].reverse();
  return l.map((k, i) => ({ k, i })).sort((a, b) => yon * sayiKarsilastir(a.k.deger, b.k.deger) || a.i - b.i).map((x) => x.k);
}

export function grupSayilari(l: readonly Kalem[]): { grup: Grup; adet: number }[] {
  return GRUPLAR.map((grup) => ({ grup, adet: l.filter((k) => k.grup === grup).length })).filter((x) => x.adet > 0);
}

export interface Capraz {
  anahtar: string;
  etiket: string;
  deger: string;
  ton?: "pos" | "neg";
  aciklama: string;
}

const ONS_GRAM = 31.1035;

/** Crosses derived from the record; each input counts only when a finite number other than 0. */
export function turetilmisCaprazlar(yanit: unknown): Capraz[] {
  if (!kayitMi(yanit)) return [];
  const al = (kod: string) => {
    const v = yanit[kod];
    return sonlu(v) && v !== 0 ? v : null;
  };
  const usd = al("usd_try");
  if (usd === null) return [];
  const l: Capraz[] = [];
  const eur = al("eur_try");
  if (eur !== null) l.push({ anahtar: "eurusd", etiket: "EUR / USD", deger: seviyeMetni(eur / usd), aciklama: "EUR/TRY ÷ USD/TRY" });
  const gbp = al("gbp_try");
  if (gbp !== null) l.push({ anahtar: "gbpusd", etiket: "GBP / USD", deger: seviyeMetni(gbp / usd), aciklama: "GBP/TRY ÷ USD/TRY" });
  const ons = al("gold_usd");
  if (ons !== null) {
    l.push({ anahtar: "onstry", etiket: "Ons Altın ₺", deger: seviyeMetni(ons * usd), aciklama: "Ons altın ($) × USD/TRY" });
    const parite = (ons * usd) / ONS_GRAM;
    l.push({
      anahtar: "gramparite", etiket: "Gram Altın Paritesi ₺", deger: seviyeMetni(parite),
      aciklama: `Ons altın ($) × USD/TRY ÷ ${trSayi(ONS_GRAM, 4)} — teorik gram karşılığı`,
    });
    const gram = al("gold_try_gram");
    if (gram !== null) {
      const prim = (gram / parite - 1) * 100;
      const ton = degisimTonu(prim);
      l.push({
        anahtar: "gramprim", etiket: "Gram Altın Primi", deger: degisimMetni(prim), ...(ton ? { ton } : {}),
        aciklama: "Piyasa gram altın fiyatının teorik pariteye göre farkı (makas)",
      });
    }
  }
  const brent = al("brent");
  if (brent !== null) l.push({ anahtar: "brenttry", etiket: "Brent ₺ / varil", deger: seviyeMetni(brent * usd), aciklama: "Brent ($) × USD/TRY" });
  const btc = al("btc_usd");
  if (btc !== null) l.push({ anahtar: "btctry", etiket: "Bitcoin ₺", deger: seviyeMetni(btc * usd), aciklama: "BTC ($) × USD/TRY" });
  return l;
}
