import { sonlu, trSayi } from "../../ui/sayi";
import { aramaBicimi, turkceKarsilastir } from "../../ui/siralama";

/** One fund of `/api/funds`, as this screen uses it. */
export interface Fund {
  code: string;
  title: string;
  kurum: string;
  kategori: string;
  kind: string;
  risk: number | null;
  nav: number | null;
  investors: number | null;
  perf_1w: number | null;
  perf_1m: number | null;
  perf_3m: number | null;
  perf_6m: number | null;
  perf_1y: number | null;
}

export type DonemAlani = "perf_1w" | "perf_1m" | "perf_3m" | "perf_6m" | "perf_1y";

export const donemler: readonly { alan: DonemAlani; kisa: string; uzun: string }[] = [
  { alan: "perf_1w", kisa: "1H", uzun: "1 HAFTA" },
  { alan: "perf_1m", kisa: "1A", uzun: "1 AY" },
  { alan: "perf_3m", kisa: "3A", uzun: "3 AY" },
  { alan: "perf_6m", kisa: "6A", uzun: "6 AY" },
  { alan: "perf_1y", kisa: "1Y", uzun: "1 YIL" },
];

const metin = (v: unknown): string => (typeof v === "string" ? v.trim() : "");
const sayi = (v: unknown): number | null => (sonlu(v) ? v : null);

/** The funds of an answer: records with a non-empty code; anything else gives none. */
export function fonlariOku(yanit: unknown): Fund[] {
  if (!Array.isArray(yanit)) return [];
  const fonlar: Fund[] = [];
  for (const g of yanit) {
    if (typeof g !== "object" || g === null || Array.isArray(g)) continue;
    const r = g as Record<string, unknown>;
    const code = metin(r.code);
    if (!code) continue;
    const kind = metin(r.kind);
    fonlar.push({
      code,
      title: metin(r.title),
      kurum: metin(r.kurum),
      kategori: metin(r.kategori) || kind,
      kind,
      risk: sayi(r.risk),
      nav: sayi(r.nav),
      investors: sayi(r.investors),
      perf_1w: sayi(r.perf_1w),
      perf_1m: sayi(r.perf_1m),
      perf_3m: sayi(r.perf_3m),
      perf_6m: sayi(r.perf_6m),
      perf_1y: sayi(r.perf_1y),
    });
  }
  return fonlar;
}

export interface FonSuzgeci {
  arama: string;
  kurum: string;
  kategori: string;
}

export function fonSuz(fonlar: readonly Fund[], s: FonSuzgeci): Fund[] {
  const aranan = aramaBicimi(s.arama.trim());
  return fonlar.filter(
    (f) =>
      (!s.kurum || f.kurum === s.kurum) &&
      (!s.kategori || f.kategori === s.kategori) &&
      (!aranan || aramaBicimi(`${f.code} ${f.title} ${f.kurum}`).includes(aranan)),
  );
}

/** Distinct non-empty values in Turkish collation. */
export function secenekler(fonlar: readonly Fund[], alan: "kurum" | "kategori"): string[] {
  const kume = new Set<string>();
  for (const f of fonlar) if (f[alan]) kume.add(f[alan]);
  return [...kume].sort(turkceKarsilastir);
}

/** The TEFAS risk class as a whole number within `enAz`..7 (the grid's gauge 0, the detail strip 1); none when missing. */
export function riskSinifi(risk: number | null, enAz = 0): number | null {
  if (risk === null) return null;
  return Math.min(7, Math.max(enAz, Math.round(risk)));
}

/** "+12,3%", "-0,4%", "0,0%"; "—" when missing. */
export function yuzdeMetni(v: number | null): string {
  if (v === null) return "—";
  return (v > 0 ? "+" : "") + trSayi(v, 1) + "%";
}

export function tutarMetni(v: number | null): string {
  if (v === null) return "—";
  const m = Math.abs(v);
  if (m >= 1e9) return trSayi(v / 1e9, 2) + " mlr";
  if (m >= 1e6) return trSayi(v / 1e6, 1) + " mn";
  if (m >= 1e3) return trSayi(v / 1e3, 1) + " bin";
  return trSayi(v, 2);
}

/** Bar fills of the detail strip, in percent of the track; 0 draws nothing. */
export function getiriCubuklari(f: Fund): { alan: DonemAlani; genislik: number; yon: 1 | -1 | 0 }[] {
  const enBuyuk = Math.max(0, ...donemler.map((d) => Math.abs(f[d.alan] ?? 0)));
  const M = enBuyuk > 0 ? enBuyuk : 1;
  return donemler.map(({ alan }) => {
    const v = f[alan];
    if (v === null || v === 0) return { alan, genislik: 0, yon: 0 };
    return { alan, genislik: (Math.abs(v) / M) * 50, yon: v > 0 ? 1 : -1 };
  });
}

/** Ranks in the current order: 1-based, three digits. */
export const sira = (i: number) => String(i + 1).padStart(3, "0");
