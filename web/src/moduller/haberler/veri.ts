import { kayitMi, kayitListesi, listeOku, metinOku } from "../../cekirdek/veri/okuyucu";
import { sorgu } from "../../cekirdek/veri/adres";
import { referanslariCoz } from "../../ortak/karakterReferansi";
import { utcZamanOku } from "../../ortak/zamanOku";

export interface Pazar {
  anahtar: string;
  etiket: string;
}

export const PAZARLAR: readonly Pazar[] = [
  { anahtar: "all", etiket: "Tümü" },
  { anahtar: "bist", etiket: "BIST" },
  { anahtar: "us", etiket: "ABD" },
  { anahtar: "crypto", etiket: "Kripto" },
  { anahtar: "tadawul", etiket: "Tadawul" },
  { anahtar: "egx", etiket: "Mısır" },
];

export const HABER_DILI = "tr";
export const HABER_SINIRI = 60;

export function haberAnahtari(pazar: string) {
  return ["haberler", pazar || "all", HABER_DILI, HABER_SINIRI] as const;
}

export function haberYolu(pazar: string): string {
  return "/api/news" + sorgu({ market: pazar && pazar !== "all" ? pazar : undefined, lang: HABER_DILI, limit: HABER_SINIRI });
}

/** One story; fields the service sends in another kind count as absent. */
export interface Haber {
  id?: string | number;
  title?: string;
  summary?: string;
  url?: string;
  source?: string;
  published_at?: string;
  sentiment?: string;
  related_symbols: string[];
}

export function normalizeHaber(ham: unknown): Haber | null {
  if (!kayitMi(ham)) return null;
  const h: Haber = { related_symbols: [] };
  if ((typeof ham.id === "string" && ham.id !== "") || (typeof ham.id === "number" && Number.isFinite(ham.id))) h.id = ham.id;
  for (const alan of ["title", "summary", "url", "source", "published_at", "sentiment"] as const) {
    const v = metinOku(ham[alan]);
    if (v !== null) h[alan] = v;
  }
  for (const s of listeOku(ham.related_symbols)) if (typeof s === "string" && s !== "") h.related_symbols.push(s);
  return h;
}

/** The feed answer: a list, or a record whose `news` holds it; anything else has no stories. */
export function haberListesi(yanit: unknown): Haber[] {
  const liste = Array.isArray(yanit) ? yanit : kayitMi(yanit) ? listeOku(yanit.news) : [];
  return liste.map(normalizeHaber).filter((h): h is Haber => h !== null);
}

export const haberMetni = (v: unknown) => referanslariCoz(v);

/** "sabah_ekonomi" → "SABAH EKONOMI" (locale-free capitals). */
export function kaynakEtiketi(kaynak: string | undefined): string {
  return (kaynak ?? "").replace(/_/g, " ").toUpperCase();
}

export function duyguTonu(duygu: string | undefined): { etiket: string; ton: "pos" | "neg" | "notr" } {
  if (duygu === "positive") return { etiket: "Pozitif", ton: "pos" };
  if (duygu === "negative") return { etiket: "Negatif", ton: "neg" };
  return { etiket: "Nötr", ton: "notr" };
}

/** The publication instant; a text without a zone is UTC; null when it reads as no time. */
export const yayinAni = (metin: string | undefined) => utcZamanOku(metin);

export function goreliYas(an: number | null, simdi: number): string {
  if (an === null) return "";
  const dk = Math.floor(Math.max(0, simdi - an) / 60_000);
  if (dk < 1) return "az önce";
  if (dk < 60) return `${dk} dk`;
  const sa = Math.floor(dk / 60);
  if (sa < 24) return `${sa} sa`;
  return `${Math.floor(sa / 24)} gün`;
}

const MUTLAK: Intl.DateTimeFormatOptions = { day: "numeric", month: "long", year: "numeric", hour: "2-digit", minute: "2-digit" };

/** "5 Mart 2025 13:00" in the computer's zone, or "". */
export function mutlakZaman(an: number | null): string {
  return an === null ? "" : new Date(an).toLocaleString("tr-TR", MUTLAK);
}

export function haberSuz(liste: readonly Haber[], arama: string): Haber[] {
  const aranan = arama.trim().toLowerCase();
  if (!aranan) return [...liste];
  return liste.filter(
    (h) =>
      (h.title ?? "").toLowerCase().includes(aranan) ||
      (h.summary ?? "").toLowerCase().includes(aranan) ||
      h.related_symbols.some((s) => s.toLowerCase().includes(aranan)),
  );
}

export interface HaberOzeti {
  baslik: number;
  pozitif: number;
  negatif: number;
  kaynak: number;
}

export function haberOzeti(suzulen: readonly Haber[]): HaberOzeti {
  const kaynaklar = new Set<string>();
  let pozitif = 0;
  let negatif = 0;
  for (const h of suzulen) {
    if (h.sentiment === "positive") pozitif++;
    else if (h.sentiment === "negative") negatif++;
    if (h.source) kaynaklar.add(h.source);
  }
  return { baslik: suzulen.length, pozitif, negatif, kaynak: kaynaklar.size };
}

/**
 * Age of the latest `published_at` of all loaded stories, compared as text among the
 * ones that read as a time (a stray text cannot hide them), or "—".
 */
export function enTaze(liste: readonly Haber[], simdi: number): string {
  let son: string | undefined;
  for (const h of liste) {
    const p = h.published_at;
    if (p !== undefined && (son === undefined || p > son) && yayinAni(p) !== null) son = p;
  }
  return son === undefined ? "—" : goreliYas(yayinAni(son), simdi);
}

export interface Paragraf {
  baslik: boolean;
  metin: string;
}

/**
 * The full text when it is usable: paragraphs whose trimmed text is longer than one
 * character, at least one of them a p longer than 40 characters; else null.
 */
export function tamMetin(yanit: unknown): Paragraf[] | null {
  if (!kayitMi(yanit)) return null;
  const sayilan: { tag: string; metin: string }[] = [];
  for (const p of kayitListesi(yanit.paragraphs)) {
    const metin = metinOku(p.text);
    if (metin === null || metin.trim().length <= 1) continue;
    sayilan.push({ tag: (metinOku(p.tag) ?? "").toLowerCase(), metin });
  }
  if (!sayilan.some((p) => p.tag === "p" && p.metin.trim().length > 40)) return null;
  return sayilan.map((p) => ({ baslik: p.tag.startsWith("h"), metin: referanslariCoz(p.metin) }));
}
