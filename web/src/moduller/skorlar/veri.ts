// Reading, sorting and drawing the score leaderboard.
import { alanOku, kayitMi } from "../../cekirdek/veri/okuyucu";
import { trSayi } from "../../ui/sayi";
import { siraliSatirlar, tiklaTersCevir, type Siralama } from "../../ui/siralama";


export const SATIR_SINIRI = 200;

export interface SkorSatiri {
  sembol: string;
  quorvin: number | null;
  quorvinEtiket?: string;
  dalio: number | null;
  piotroski: number | null;
  damodaran: number | null;
  fk: number | null;
  upside: number | null;
  fiyat: number | null;
  degisim: number | null;
}

export type SayiAlani = Exclude<keyof SkorSatiri, "sembol" | "quorvinEtiket">;
export type SiraAnahtari = SayiAlani | "sembol";

const doluMetin = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v : null);

/** A finite number, or a text that is non-blank after trimming and reads as one. */
export function skorSayisi(v: unknown): number | null {
  if (typeof v === "number") return Number.isFinite(v) ? v : null;
  if (typeof v === "string" && v.trim() !== "") {
    const n = Number(v.trim());
    return Number.isFinite(n) ? n : null;
  }
  return null;
}

const metinAlani = (k: unknown, adlar: readonly string[]) => alanOku(k, adlar, doluMetin);
const sayiAlani = (k: unknown, adlar: readonly string[]) => alanOku(k, adlar, skorSayisi);

export function skorSatiriOku(k: unknown): SkorSatiri {
  const satir: SkorSatiri = {
    // plain (locale-free) upper case: "sise" is SISE, never SİSE
    sembol: (metinAlani(k, ["hisse", "kod", "symbol", "ticker"]) ?? "").trim().toUpperCase(),
    quorvin: sayiAlani(k, ["morvek_skor"]),
    dalio: sayiAlani(k, ["dalio_risk_skor", "dalio_skor"]),
    piotroski: sayiAlani(k, ["piotroski_skoru", "piotroski_skor"]),
    damodaran: sayiAlani(k, ["damodaran_skor"]),
    fk: sayiAlani(k, ["pe_orani", "fk", "pe"]),
    upside: sayiAlani(k, ["upside_pct"]),
    fiyat: sayiAlani(k, ["fiyat", "son_fiyat", "price"]),
    degisim: sayiAlani(k, ["degisim", "yuzde_degisim", "change"]),
  };
  const etiket = metinAlani(k, ["morvek_etiket"]);
  if (etiket !== null) satir.quorvinEtiket = etiket;
  return satir;
}

/** Rows of the answer: a non-array gives none, rows without a symbol are dropped, at most 200. */
export function skorSatirlari(yanit: unknown): SkorSatiri[] {
  if (!Array.isArray(yanit)) return [];
  const satirlar: SkorSatiri[] = [];
  for (const ham of yanit) {
    const s = skorSatiriOku(ham);
    if (s.sembol === "") continue;
    satirlar.push(s);
    if (satirlar.length === SATIR_SINIRI) break;
  }
  return satirlar;
}

export type SkorSiralamasi = Siralama<SiraAnahtari>;

/** A sorted copy: stable, symbols in Turkish order, missing numbers last in both directions. */
export function skorSirala(satirlar: readonly SkorSatiri[], siralama: SkorSiralamasi): SkorSatiri[] {
  return siraliSatirlar(satirlar, siralama, (s, k) => s[k]);
}

/** A header click: the active column flips; another starts ascending for the symbol, descending otherwise. */
export function siraTikla(onceki: SkorSiralamasi, kolon: SiraAnahtari): SkorSiralamasi {
  return tiklaTersCevir(onceki, kolon, (k) => (k === "sembol" ? 1 : -1));
}

export const rutbe = (i: number) => String(i + 1).padStart(2, "0");

export function sayiMetni(v: number | null, ondalik: number): string {
  return v === null || !Number.isFinite(v) ? "—" : trSayi(v, ondalik);
}

/** "+" above 0, the formatter's "-" below, then "%" right after the number. */
export function isaretliYuzde(v: number | null, ondalik: number): string {
  if (v === null || !Number.isFinite(v)) return "—";
  return `${v > 0 ? "+" : ""}${trSayi(v, ondalik)}%`;
}

export const yonSinifi = (v: number | null) => (v === null ? undefined : v > 0 ? "sk-pos" : v < 0 ? "sk-neg" : undefined);

// Score history

type Gecmis = readonly unknown[];

/** The last finite value of a field, scanning from the newest entry. */
export function sonDeger(gecmis: Gecmis, alan: string): number | null {
  for (let i = gecmis.length - 1; i >= 0; i--) {
    const e = gecmis[i];
    if (!kayitMi(e)) continue;
    const v = e[alan];
    if (typeof v === "number" && Number.isFinite(v)) return v;
  }
  return null;
}

const tarihMetni = (v: unknown) => (typeof v === "string" ? v.trim() : typeof v === "number" && Number.isFinite(v) ? String(v) : "");

/** "first – last" of the entries' dates as sent; a missing end is left out, never "undefined". */
export function tarihAraligi(gecmis: Gecmis): string {
  if (gecmis.length === 0) return "";
  const tarih = (e: unknown) => (kayitMi(e) ? tarihMetni(e.date) : "");
  const ilk = tarih(gecmis[0]);
  const son = tarih(gecmis[gecmis.length - 1]);
  return [ilk, son].filter((x) => x !== "").join(" – ");
}

/** The finite composite scores of the history in order; entries without one close up. */
export function kavroSerisi(gecmis: Gecmis): number[] {
  const seri: number[] = [];
  for (const e of gecmis) {
    if (!kayitMi(e)) continue;
    const v = e.kavro;
    if (typeof v === "number" && Number.isFinite(v)) seri.push(v);
  }
  return seri;
}
