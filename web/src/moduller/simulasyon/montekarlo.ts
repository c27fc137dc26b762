// Monte Carlo tab: scenario rows, percentile paths, descriptions, summary and the fan's geometry.
import { altMedyan, enBuyuk, enKucuk, kayitMi, metinOku, paraKisa, sayiOku, type Sayi } from "./bicim";

export type Baz = "try" | "gold";

export interface SenaryoSatiri {
  anahtar: string;
  ad: string;
  hisseSayisi: Sayi;
  dagilim: string;
  aciklama: string;
  toplam: Sayi;
  cagr: Sayi;
  maxDd: Sayi;
  sharpe: Sayi;
  isabet: Sayi;
  ceyrek: Sayi;
  islem: Sayi;
  bazDustu: boolean;
  sonuc: Sayi;
}

export type McSiralamaAnahtari = "cagr" | "toplam" | "maxDd" | "sharpe" | "isabet" | "sonuc";

const metinMi = (v: unknown): v is string => typeof v === "string" && v !== "";

/** Rows of the scenarios object, in the answer's order; non-objects and rows without a key are skipped. */
export function senaryoSatirlari(yanit: unknown, baz: Baz, tutar: number): SenaryoSatiri[] {
  const senaryolar = kayitMi(yanit) && kayitMi(yanit.scenarios) ? yanit.scenarios : {};
  const satirlar: SenaryoSatiri[] = [];
  for (const s of Object.values(senaryolar)) {
    if (!kayitMi(s)) continue;
    const anahtar = metinMi(s.short_name) ? s.short_name : metinMi(s.name) ? s.name : "";
    if (!anahtar) continue;
    const toplamTry = sayiOku(s.total_return_try);
    const toplam = baz === "try" ? (toplamTry ?? sayiOku(s.total_return)) : sayiOku(s.total_return);
    const cagr = baz === "try" ? (sayiOku(s.cagr_try) ?? sayiOku(s.cagr)) : sayiOku(s.cagr);
    satirlar.push({
      anahtar,
      ad: metinMi(s.name) ? s.name : anahtar,
      hisseSayisi: sayiOku(s.n_stocks),
      dagilim: metinOku(s.allocation),
      aciklama: metinOku(s.description),
      toplam,
      cagr,
      maxDd: sayiOku(s.max_drawdown),
      sharpe: sayiOku(s.sharpe_like),
      isabet: sayiOku(s.win_rate),
      ceyrek: sayiOku(s.n_quarters),
      islem: sayiOku(s.total_trades),
      bazDustu: baz === "try" && toplamTry === null,
      sonuc: toplam === null ? null : tutar * (1 + toplam / 100),
    });
  }
  return satirlar;
}

export const mcDeger = (s: SenaryoSatiri, k: McSiralamaAnahtari): Sayi => s[k];

/** First click direction: ascending for the drawdown, descending for the rest. */
export const mcIlkYon = (k: McSiralamaAnahtari): 1 | -1 => (k === "maxDd" ? 1 : -1);

export interface McOzeti {
  adet: number;
  pozitif: number;
  enIyi: Sayi;
  enZayif: Sayi;
  ortanca: Sayi;
}

export function mcOzeti(satirlar: readonly SenaryoSatiri[]): McOzeti {
  const cagrlar = satirlar.map((s) => s.cagr);
  return {
    adet: satirlar.length,
    pozitif: satirlar.filter((s) => s.cagr !== null && s.cagr > 0).length,
    enIyi: enBuyuk(cagrlar),
    enZayif: enKucuk(cagrlar),
    ortanca: altMedyan(satirlar.map((s) => s.sonuc)),
  };
}

/** Tone of a best or worst CAGR tile: rise at 0 or more, and when missing. */
export const cagrTonu = (v: Sayi) => (v === null || v >= 0 ? "pos" : "neg");

// ---------------------------------------------------------------- percentile paths

export interface YuzdelikYol {
  p: number;
  anahtar: string;
  yol: number[];
  son: number;
}

/** The percentile of a key: an optional p (either case) and a non-empty number. */
export function yuzdelikAnahtari(anahtar: string): number | null {
  const kalan = anahtar.replace(/^[pP]/, "").trim();
  if (kalan === "") return null;
  const n = Number(kalan);
  return Number.isFinite(n) ? n : null;
}

export function yuzdelikYollari(nesne: unknown): YuzdelikYol[] {
  if (!kayitMi(nesne)) return [];
  const yollar: YuzdelikYol[] = [];
  for (const [anahtar, deger] of Object.entries(nesne)) {
    const p = yuzdelikAnahtari(anahtar);
    if (p === null) continue;
    const yol = Array.isArray(deger)
      ? deger.filter((v): v is number => typeof v === "number" && Number.isFinite(v))
      : typeof deger === "number" && Number.isFinite(deger) ? [deger] : [];
    if (!yol.length) continue;
    yollar.push({ p, anahtar, yol, son: yol[yol.length - 1] });
  }
  return yollar.sort((a, b) => a.p - b.p);
}

/** The paths published for one scenario key. */
export function senaryoYollari(yanit: unknown, anahtar: string): YuzdelikYol[] {
  if (!kayitMi(yanit) || !kayitMi(yanit.percentiles) || !Object.hasOwn(yanit.percentiles, anahtar)) return [];
  return yuzdelikYollari(yanit.percentiles[anahtar]);
}

export interface StratejiAciklamasi {
  aciklama: string;
  strateji: string;
  filtreler: string[];
}

const doluMetin = (v: unknown) => (typeof v === "string" && v.trim() !== "" ? v : "");

/** A description record (not a list); none when all three parts are empty. */
export function aciklamaOku(v: unknown): StratejiAciklamasi | null {
  if (!kayitMi(v)) return null;
  const a: StratejiAciklamasi = {
    aciklama: doluMetin(v.aciklama),
    strateji: doluMetin(v.strateji),
    filtreler: Array.isArray(v.filtreler) ? v.filtreler.filter((f): f is string => doluMetin(f) !== "") : [],
  };
  return a.aciklama || a.strateji || a.filtreler.length ? a : null;
}

export function senaryoAciklamasi(yanit: unknown, anahtar: string): StratejiAciklamasi | null {
  if (!kayitMi(yanit) || !kayitMi(yanit.descriptions) || !Object.hasOwn(yanit.descriptions, anahtar)) return null;
  return aciklamaOku(yanit.descriptions[anahtar]);
}

/** "28 çeyrek (7,0 yıl) · 283 işlem · portföyde 10 hisse", only the parts that are present. */
export function metaSatiri(s: Pick<SenaryoSatiri, "ceyrek" | "islem" | "hisseSayisi">, sayi: (v: number, d: number) => string): string | null {
  if (s.ceyrek === null && s.islem === null) return null;
  const parcalar: string[] = [];
  if (s.ceyrek !== null) parcalar.push(`${sayi(s.ceyrek, 0)} çeyrek (${sayi(s.ceyrek / 4, 1)} yıl)`);
  if (s.islem !== null) parcalar.push(`${sayi(s.islem, 0)} işlem`);
  if (s.hisseSayisi !== null) parcalar.push(`portföyde ${sayi(s.hisseSayisi, 0)} hisse`);
  return parcalar.join(" · ");
}

// ---------------------------------------------------------------- the fan

/** A path stretched or squeezed to m points by linear interpolation. */
export function yenidenOrnekle(yol: readonly number[], m: number): number[] {
  const n = yol.length;
  if (n === 0 || !(m > 0)) return [];
  if (n === 1 || m === 1) return Array.from({ length: m }, () => yol[0]);
  const sonuc: number[] = [];
  for (let r = 0; r < m; r++) {
    const c = (r / (m - 1)) * (n - 1);
    const i = Math.floor(c);
    const sonraki = yol[Math.min(i + 1, n - 1)];
    sonuc.push(yol[i] + (sonraki - yol[i]) * (c - i));
  }
  return sonuc;
}

const BANT_NOKTASI = 96;

/** A point in data units: x over 0..1 (the period), y a multiplier. */
export type YelpazeNoktasi = readonly [number, number];

export interface Yelpaze {
  cizgiler: { p: number; anahtar: string; noktalar: YelpazeNoktasi[]; orta: boolean }[];
  dis: { alt: YelpazeNoktasi[]; ust: YelpazeNoktasi[] } | null;
  ic: { alt: YelpazeNoktasi[]; ust: YelpazeNoktasi[] } | null;
  lo: number;
  hi: number;
  /** The value range widened so that lo and hi sit 6 units inside a 200-unit drawing. */
  yAlan: readonly [number, number];
  ustEtiket: string;
  altEtiket: string;
  efsane: { altP: number; ustP: number; ortaP: number };
}

/** Each path spans the whole period whatever its length; one point sits at the start. */
const yayil = (yol: readonly number[]): YelpazeNoktasi[] =>
  yol.map((v, i) => [yol.length === 1 ? 0 : i / (yol.length - 1), v]);

/** Geometry and labels of the percentile fan for paths sorted by percentile; null without paths. */
export function yelpazeCiz(yollar: readonly YuzdelikYol[], tutar: number): Yelpaze | null {
  if (!yollar.length) return null;
  let lo = 1;
  let hi = 1;
  for (const y of yollar) for (const v of y.yol) {
    if (v < lo) lo = v;
    if (v > hi) hi = v;
  }
  const genislik = hi - lo || 1;
  const pay = (genislik * 6) / 188;
  const ellili = yollar.findIndex((y) => y.p === 50);
  const orta = ellili >= 0 ? ellili : Math.floor((yollar.length - 1) / 2);
  const bant = (alt: YuzdelikYol, ust: YuzdelikYol) => ({
    alt: yayil(yenidenOrnekle(alt.yol, BANT_NOKTASI)),
    ust: yayil(yenidenOrnekle(ust.yol, BANT_NOKTASI)),
  });
  const n = yollar.length;
  return {
    cizgiler: yollar.map((y, i) => ({ p: y.p, anahtar: y.anahtar, noktalar: yayil(y.yol), orta: i === orta })),
    dis: n >= 2 ? bant(yollar[0], yollar[n - 1]) : null,
    ic: n >= 4 ? bant(yollar[1], yollar[n - 2]) : null,
    lo,
    hi,
    yAlan: [lo - pay, lo + genislik + pay],
    ustEtiket: paraKisa(tutar * hi),
    altEtiket: paraKisa(tutar * lo),
    efsane: { altP: yollar[0].p, ustP: yollar[n - 1].p, ortaP: yollar[orta].p },
  };
}
