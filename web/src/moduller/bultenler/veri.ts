import { apiBaseUrl } from "../../cekirdek/api/istemci";
import { kayitMi, listeOku, metinOku, sonlu } from "../../cekirdek/veri/okuyucu";
import { turkceKarsilastir } from "../../ui/siralama";
import { trSayi } from "../../ui/sayi";
import { anSuresi, zamanAyristir } from "../../ortak/zamanOku";

export { apiBaseUrl };

/** One archive entry; fields the service sends in another kind count as absent. */
export interface Bulten {
  slug: string;
  title?: string;
  summary?: string;
  date?: string;
  /** Only a number above 0. */
  views?: number;
  /** Trimmed, empty ones dropped. */
  tags: string[];
}

const metin = (v: unknown) => metinOku(v) ?? undefined;

export function normalizeBulten(ham: unknown): Bulten | null {
  if (!kayitMi(ham)) return null;
  const b: Bulten = { slug: metin(ham.slug) ?? "", tags: [] };
  const title = metin(ham.title);
  const summary = metin(ham.summary);
  const date = metin(ham.date);
  if (title !== undefined) b.title = title;
  if (summary !== undefined && summary !== "") b.summary = summary;
  if (date !== undefined) b.date = date;
  if (sonlu(ham.views) && ham.views > 0) b.views = ham.views;
  for (const t of listeOku(ham.tags)) {
    const k = metinOku(t)?.trim();
    if (k && !b.tags.includes(k)) b.tags.push(k);
  }
  return b;
}

/** The archive answer: a list of issues; anything else is an empty archive. */
export function bultenArsivi(yanit: unknown): Bulten[] {
  return listeOku(yanit).map(normalizeBulten).filter((b): b is Bulten => b !== null);
}

/** The content text of an issue answer, or null. */
export function bultenIcerikMetni(yanit: unknown): string | null {
  return kayitMi(yanit) && typeof yanit.content === "string" ? yanit.content : null;
}

export interface EtiketSayimi {
  etiket: string;
  sayi: number;
}

/** Top tags: carried by some but not every issue, most carried first, then Turkish order; ten at most. */
export function oneCikanEtiketler(arsiv: readonly Bulten[]): EtiketSayimi[] {
  const sayim = new Map<string, number>();
  for (const b of arsiv) for (const t of b.tags) sayim.set(t, (sayim.get(t) ?? 0) + 1);
  return [...sayim]
    .filter(([, n]) => n < arsiv.length)
    .map(([etiket, sayi]) => ({ etiket, sayi }))
    .sort((a, b) => b.sayi - a.sayi || turkceKarsilastir(a.etiket, b.etiket))
    .slice(0, 10);
}

export function bultenSuz(arsiv: readonly Bulten[], etiket: string | null, arama: string): Bulten[] {
  const aranan = arama.trim().toLowerCase();
  return arsiv.filter((b) => {
    if (etiket !== null && !b.tags.includes(etiket)) return false;
    if (!aranan) return true;
    return (
      (b.title ?? "").toLowerCase().includes(aranan) ||
      (b.summary ?? "").toLowerCase().includes(aranan) ||
      b.tags.some((t) => t.toLowerCase().includes(aranan))
    );
  });
}

// ------------------------------------------------------------------ dates

/** A moment (named zone, or a time of day read as UTC) or a bare calendar date. */
export type BultenTarihi = { tur: "an"; ms: number } | { tur: "gun"; yil: number; ay: number; gun: number };

export function bultenTarihi(metin: unknown): BultenTarihi | null {
  const z = zamanAyristir(metin);
  if (!z) return null;
  if (z.saat === undefined && z.dilim === undefined) return { tur: "gun", yil: z.yil, ay: z.ay, gun: z.gun };
  return { tur: "an", ms: anSuresi(z) };
}

const UZUN: Intl.DateTimeFormatOptions = { day: "numeric", month: "long", year: "numeric" };
const KISA: Intl.DateTimeFormatOptions = { day: "2-digit", month: "2-digit", year: "numeric" };

function bicimle(t: BultenTarihi, secenek: Intl.DateTimeFormatOptions): string {
  // A bare date is drawn at noon UTC in UTC, so no zone can move its day.
  if (t.tur === "gun") return new Date(Date.UTC(t.yil, t.ay - 1, t.gun, 12)).toLocaleDateString("tr-TR", { ...secenek, timeZone: "UTC" });
  return new Date(t.ms).toLocaleDateString("tr-TR", secenek);
}

/** "5 Mart 2025", or "" when the text reads as no date. */
export function uzunTarih(metin: unknown): string {
  const t = bultenTarihi(metin);
  return t ? bicimle(t, UZUN) : "";
}

/** "05.03.2025", or "" when the text reads as no date. */
export function kisaTarih(metin: unknown): string {
  const t = bultenTarihi(metin);
  return t ? bicimle(t, KISA) : "";
}

export const sayiMetni = (n: number) => trSayi(n, 0);

export interface ArsivOzeti {
  sayi: number;
  sonYayin: string;
  toplamOkunma: string;
  etiketSayisi: number;
}

export function arsivOzeti(arsiv: readonly Bulten[]): ArsivOzeti {
  let son: string | undefined;
  let okunma = 0;
  const etiketler = new Set<string>();
  for (const b of arsiv) {
    // compared as text among the dates that read as one, so a stray text cannot hide them
    if (b.date !== undefined && (son === undefined || b.date > son) && kisaTarih(b.date)) son = b.date;
    if (b.views !== undefined) okunma += b.views;
    for (const t of b.tags) etiketler.add(t);
  }
  return {
    sayi: arsiv.length,
    sonYayin: (son !== undefined && kisaTarih(son)) || "—",
    toplamOkunma: okunma > 0 ? sayiMetni(okunma) : "—",
    etiketSayisi: etiketler.size,
  };
}
