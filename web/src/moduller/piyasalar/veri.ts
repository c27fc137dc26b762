// Number texts, movers and grid helpers of the market overview.
import { isaretliSayi, kompaktTutar, sonlu, trSayi, YOK, type KompaktTablo } from "../../ui/sayi";

export const piyasaSekmeleri = [
  { anahtar: "bist", etiket: "BIST" },
  { anahtar: "us", etiket: "ABD" },
  { anahtar: "global", etiket: "Global Endeks" },
  { anahtar: "altin", etiket: "Altın · Döviz" },
] as const;

export type PiyasaSekmesi = (typeof piyasaSekmeleri)[number]["anahtar"];

export const altinDovizKalemleri = [
  ["usd_try", "USD/TRY"],
  ["eur_try", "EUR/TRY"],
  ["gbp_try", "GBP/TRY"],
  ["gold_try_gram", "Gram Altın (₺)"],
  ["gold_usd", "Ons Altın ($)"],
  ["brent", "Brent"],
  ["btc_usd", "BTC ($)"],
] as const;

export interface AltinKalemi {
  kod: string;
  etiket: string;
  deger: number;
}

export function altinKalemleri(kayit: unknown): AltinKalemi[] {
  if (typeof kayit !== "object" || kayit === null) return [];
  const k = kayit as Record<string, unknown>;
  const sonuc: AltinKalemi[] = [];
  for (const [kod, etiket] of altinDovizKalemleri) {
    const deger = k[kod];
    if (sonlu(deger)) sonuc.push({ kod, etiket, deger });
  }
  return sonuc;
}

export interface EndeksKaydi {
  name: string;
  value: number;
  change: number;
}

/** World-index entries as the grid reads them; a non-list answer gives none. */
export function endeksler(yanit: unknown): EndeksKaydi[] {
  if (!Array.isArray(yanit)) return [];
  return yanit
    .filter((e): e is Record<string, unknown> => typeof e === "object" && e !== null)
    .map((e) => ({
      name: typeof e.name === "string" ? e.name : String(e.name ?? ""),
      value: e.value as number,
      change: e.change as number,
    }));
}

export function fiyatMetni(v: unknown): string {
  return sonlu(v) ? trSayi(v, 2) : YOK;
}

/** "+" above 0; a negative value keeps its minus even when it rounds to zero. */
export function degisimMetni(v: unknown): string {
  return sonlu(v) ? isaretliSayi(v, 2) : YOK;
}

export function degisimTonu(v: unknown): "pos" | "neg" | undefined {
  if (!sonlu(v)) return undefined;
  return v > 0 ? "pos" : v < 0 ? "neg" : undefined;
}

export function hacimMetni(v: unknown): string {
  return sonlu(v) && v > 0 ? trSayi(v, 0) : YOK;
}

const PIYASA_DEGERI: KompaktTablo = {
  basamaklar: [{ esik: 1e12, ek: " Tn" }, { esik: 1e9, ek: " Mr" }, { esik: 1e6, ek: " Mn" }],
  altOndalik: 0,
};

export function piyasaDegeriMetni(v: unknown): string {
  return sonlu(v) && v > 0 ? kompaktTutar(v, PIYASA_DEGERI) : YOK;
}

export function degerMetni(v: unknown): string {
  if (!sonlu(v)) return YOK;
  return Math.abs(v) >= 1000 ? trSayi(v, 0) : trSayi(v, 2);
}

export interface Hareketli {
  etiket: string;
  deg: number;
  ex?: string;
  sym?: string;
}

/** Risers and fallers: the four ends of one stable sort by change. */
export function hareketliler(girisler: readonly Hareketli[]): { yuk: Hareketli[]; dus: Hareketli[] } {
  const sirali = girisler
    .filter((g) => sonlu(g.deg) && g.deg !== 0)
    .map((g, i) => ({ g, i }))
    .sort((a, b) => a.g.deg - b.g.deg || a.i - b.i)
    .map((x) => x.g);
  return { dus: sirali.slice(0, 4), yuk: sirali.slice(-4).reverse() };
}

/** Column template of the stock grid: optional columns add a part each; every column keeps the room of its title. */
export function hisseIzgarasi(hacimVar: boolean, degerVar: boolean): string {
  return `minmax(64px, 1.2fr) minmax(56px, 1fr) minmax(80px, 1fr)${hacimVar ? " minmax(64px, 1.2fr)" : ""}${degerVar ? " minmax(92px, 1.2fr)" : ""}`;
}

export const pozitifVar = <T,>(satirlar: readonly T[], al: (s: T) => unknown) =>
  satirlar.some((s) => {
    const v = al(s);
    return sonlu(v) && v > 0;
  });

/** A row without an exchange of its own (the normaliser's stand-in "bist") belongs to the tab's exchange. */
export function satirBorsasi(satir: { exchange?: string }, sekmeBorsasi: string): string {
  const ex = satir.exchange;
  return ex && ex !== "bist" ? ex : sekmeBorsasi;
}
