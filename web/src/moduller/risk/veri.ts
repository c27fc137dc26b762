// Basket editing, answer readers, number reading and the correlation helpers of the risk screen.
import { kayitListesi, kayitMi, listeOku } from "../../cekirdek/veri/okuyucu";
import { trSayi, YOK } from "../../ui/sayi";

export const SEPET_SINIRI = 12;
export const baslangicSepeti: readonly string[] = ["THYAO", "ASELS", "GARAN"];

export interface RiskPenceresi {
  gun: number;
  etiket: string;
}

export const riskPencereleri: readonly RiskPenceresi[] = [
  { gun: 60, etiket: "60 gün" },
  { gun: 120, etiket: "120 gün" },
  { gun: 252, etiket: "252 gün" },
];

const tekil = (liste: readonly string[]) => [...new Set(liste)];

// Checked on the piece as typed, so letters that upper-case into A-Z (ı, ſ) are dropped too.
const SEMBOL_DESENI = /^[A-Za-z0-9][A-Za-z0-9.-]{0,11}$/;

/** Symbols from the box: split at blanks, commas and semicolons, checked, upper-cased, unique, at most 12. */
export function sembolleriAyir(metin: string): string[] {
  const parcalar = metin.split(/[\s,;]+/).map((p) => p.trim()).filter((p) => SEMBOL_DESENI.test(p));
  return tekil(parcalar.map((p) => p.toUpperCase())).slice(0, SEPET_SINIRI);
}

/** The basket followed by the new symbols, unique, cut to 12. */
export function sepeteEkle(sepet: readonly string[], yeni: readonly string[]): string[] {
  return tekil([...sepet, ...yeni]).slice(0, SEPET_SINIRI);
}

/** The watch list's symbols in its order: empty ones skipped, unique, at most 12. */
export function izlemedenSepet(liste: unknown): string[] {
  const semboller = listeOku(liste)
    .map((k) => (kayitMi(k) && typeof k.symbol === "string" ? k.symbol : ""))
    .filter((s) => s !== "");
  return tekil(semboller).slice(0, SEPET_SINIRI);
}

/**
 * A number as the risk answers send it: a finite number, or a text that after trimming,
 * removing every blank and turning its first comma into a point is wholly a decimal number.
 */
export function olcuOku(v: unknown): number | null {
  if (typeof v === "number") return Number.isFinite(v) ? v : null;
  if (typeof v !== "string") return null;
  const t = v.replace(/\s+/g, "").replace(",", ".");
  if (!/^[+-]?(\d+\.?\d*|\.\d+)$/.test(t)) return null;
  const n = Number(t);
  return Number.isFinite(n) ? n : null;
}

/** A value the service sends to be shown as it is: a text, or a finite number; else null. */
export function gosterilir(v: unknown): string | null {
  if (typeof v === "string") return v;
  if (typeof v === "number" && Number.isFinite(v)) return String(v);
  return null;
}

/** "%" and the number with 1 or 2 decimals, or "—". */
export function yuzdeMetni(v: unknown, ondalik: 1 | 2): string {
  const n = olcuOku(v);
  return n === null ? YOK : `%${trSayi(n, ondalik)}`;
}

export interface SembolRiski {
  ticker: string;
  volatilite: unknown;
  var_95: unknown;
  var_99: unknown;
  cvar_95: unknown;
  max_drawdown: unknown;
  risk_level: string | null;
}

export interface RiskYaniti {
  portfoy_var_95: unknown;
  portfoy_var_99: unknown;
  portfoy_cvar_95: unknown;
  portfoy_yillik_vol: unknown;
  diversifikasyon: unknown;
  n_gun: string | null;
  hata: string | null;
  bireysel: SembolRiski[];
}

/** The risk answer; a malformed one reads as an answer with no measures. */
export function riskYanitiOku(yanit: unknown): RiskYaniti {
  const y = kayitMi(yanit) ? yanit : {};
  const bireysel: SembolRiski[] = [];
  for (const b of kayitListesi(y.bireysel)) {
    bireysel.push({
      ticker: gosterilir(b.ticker) ?? "",
      volatilite: b.volatilite,
      var_95: b.var_95,
      var_99: b.var_99,
      cvar_95: b.cvar_95,
      max_drawdown: b.max_drawdown,
      risk_level: gosterilir(b.risk_level),
    });
  }
  const hata = gosterilir(y.hata);
  return {
    portfoy_var_95: y.portfoy_var_95,
    portfoy_var_99: y.portfoy_var_99,
    portfoy_cvar_95: y.portfoy_cvar_95,
    portfoy_yillik_vol: y.portfoy_yillik_vol,
    diversifikasyon: y.diversifikasyon,
    n_gun: gosterilir(y.n_gun),
    hata: hata && hata.trim() !== "" ? hata : null,
    bireysel,
  };
}

/** Basket symbols the service did not measure, in basket order (upper-case comparison). */
export function eksikSemboller(sepet: readonly string[], bireysel: readonly SembolRiski[]): string[] {
  const olculen = new Set(bireysel.map((b) => b.ticker.toUpperCase()));
  return sepet.filter((s) => !olculen.has(s.toUpperCase()));
}

export type SeviyeTonu = "pos" | "warn" | "neg" | null;

export function seviyeTonu(seviye: string | null): SeviyeTonu {
  const s = (seviye ?? "").trim().toLocaleLowerCase("tr");
  if (s === "düşük" || s === "dusuk") return "pos";
  if (s === "orta") return "warn";
  if (s === "yüksek" || s === "yuksek") return "neg";
  return null;
}

// Correlation

export interface Korelasyon {
  tickers: string[];
  /** Rows as sent; cells are read through `hucreDegeri`. */
  matrix: unknown[] | null;
  avg_corr: number | null;
  n_gun: string | null;
}

export function korelasyonOku(yanit: unknown): Korelasyon {
  const y = kayitMi(yanit) ? yanit : {};
  return {
    tickers: Array.isArray(y.tickers) ? y.tickers.map((t) => gosterilir(t) ?? YOK) : [],
    matrix: Array.isArray(y.matrix) ? y.matrix : null,
    avg_corr: olcuOku(y.avg_corr),
    n_gun: gosterilir(y.n_gun),
  };
}

/** Row i, column j as a finite number, or null for a missing row, a row that is not a list, or any other value. */
export function hucreDegeri(matrix: readonly unknown[], i: number, j: number): number | null {
  const satir = matrix[i];
  if (!Array.isArray(satir)) return null;
  const v = satir[j];
  return typeof v === "number" && Number.isFinite(v) ? v : null;
}

export type KorelasyonSinifi = "yok" | "guclu-poz" | "orta-poz" | "zayif" | "orta-neg" | "guclu-neg";

export function korelasyonSinifi(r: number | null): KorelasyonSinifi {
  if (r === null || !Number.isFinite(r)) return "yok";
  if (r >= 0.7) return "guclu-poz";
  if (r >= 0.4) return "orta-poz";
  if (r <= -0.7) return "guclu-neg";
  if (r <= -0.4) return "orta-neg";
  return "zayif";
}

export interface Cift {
  a: string;
  b: string;
  r: number;
}

/** Highest and lowest pair of the upper triangle; on ties the first met row by row wins. */
export function enUcCiftler(tickers: readonly string[], matrix: readonly unknown[]): { enYuksek: Cift; enDusuk: Cift } | null {
  if (tickers.length < 2 || matrix.length < tickers.length) return null;
  let enYuksek: Cift | null = null;
  let enDusuk: Cift | null = null;
  for (let i = 0; i < tickers.length; i++) {
    for (let j = i + 1; j < tickers.length; j++) {
      const r = hucreDegeri(matrix, i, j);
      if (r === null) continue;
      const cift = { a: tickers[i], b: tickers[j], r };
      if (!enYuksek || r > enYuksek.r) enYuksek = cift;
      if (!enDusuk || r < enDusuk.r) enDusuk = cift;
    }
  }
  return enYuksek && enDusuk ? { enYuksek, enDusuk } : null;
}

export const korelasyonMetni = (r: number | null) => (r === null ? YOK : trSayi(r, 2));
