import { useCallback, useMemo, useRef } from "react";
import { useQueries } from "@tanstack/react-query";
import { apiGet } from "../cekirdek/api/istemci";
import { marketHoursPolicy } from "../cekirdek/veri/onbellek";
import { sembolBuyuk } from "./kodlar";

/**
 * One batch-price entry, watch-list form. Kept JSON-safe because the query
 * cache is persisted as JSON: missing numbers are null (never NaN) and the
 * price table is a plain object (never a Map). Readers check Number.isFinite.
 */
export interface FiyatKaydi {
  ticker: string;
  fiyat: number;
  degisim: number | null;
  oncekiKapanis: number | null;
  birim: string;
}

export type FiyatTablosu = Record<string, FiyatKaydi | null>;

export interface FiyatParcasi {
  exchange: string;
  symbols: string[];
}

export const PARCA_BOYU = 100;

/** A number, or a text that reads wholly as one (decimal point); else NaN. */
export function sayiYaDaNaN(deger: unknown): number {
  if (deger === null || deger === undefined || deger === "" || typeof deger === "boolean") return Number.NaN;
  if (typeof deger !== "number" && typeof deger !== "string") return Number.NaN;
  const n = Number(deger);
  return Number.isFinite(n) ? n : Number.NaN;
}

const sonluYaDaNull = (deger: unknown): number | null => {
  const n = sayiYaDaNaN(deger);
  return Number.isFinite(n) ? n : null;
};

export function normalizeFiyatKaydi(ham: unknown): FiyatKaydi | null {
  if (typeof ham !== "object" || ham === null || Array.isArray(ham)) return null;
  const k = ham as Record<string, unknown>;
  const fiyat = sayiYaDaNaN(k.fiyat);
  if (!Number.isFinite(fiyat)) return null;
  return {
    ticker: typeof k.ticker === "string" ? k.ticker : "",
    fiyat,
    degisim: sonluYaDaNull(k.degisim),
    oncekiKapanis: sonluYaDaNull(k.onceki_kapanis),
    birim: typeof k.birim === "string" ? k.birim : "",
  };
}

/** Groups symbols per exchange, de-duplicated and sorted, in chunks of 100. */
export function fiyatGruplari(kalemler: readonly { symbol?: unknown; exchange?: unknown }[]): FiyatParcasi[] {
  const borsalar = new Map<string, Set<string>>();
  for (const k of kalemler) {
    const sembol = sembolBuyuk(k.symbol);
    const borsa = typeof k.exchange === "string" ? k.exchange : "";
    if (!sembol || !borsa) continue;
    let kume = borsalar.get(borsa);
    if (!kume) borsalar.set(borsa, (kume = new Set()));
    kume.add(sembol);
  }
  const kucuk = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);
  const parcalar: FiyatParcasi[] = [];
  for (const borsa of [...borsalar.keys()].sort(kucuk)) {
    const semboller = [...borsalar.get(borsa)!].sort(kucuk);
    for (let i = 0; i < semboller.length; i += PARCA_BOYU) {
      parcalar.push({ exchange: borsa, symbols: semboller.slice(i, i + PARCA_BOYU) });
    }
  }
  return parcalar;
}

export function topluFiyatAnahtari(p: FiyatParcasi) {
  return ["toplu-fiyat", p.exchange, p.symbols.join(",")] as const;
}

/** The request path of one chunk. */
export function topluFiyatYolu(exchange: string, symbols: readonly string[]): string {
  return `/api/prices?symbols=${symbols.map(encodeURIComponent).join(",")}&exchange=${encodeURIComponent(exchange)}`;
}

/** Turns an answer of /api/prices into the price table, keys upper-cased. */
export function fiyatYanitiniCoz(yanit: unknown): FiyatTablosu {
  const tablo: FiyatTablosu = {};
  const prices = typeof yanit === "object" && yanit !== null ? (yanit as { prices?: unknown }).prices : undefined;
  if (typeof prices !== "object" || prices === null || Array.isArray(prices)) return tablo;
  for (const [sembol, giris] of Object.entries(prices as Record<string, unknown>)) {
    tablo[sembol.toUpperCase()] = normalizeFiyatKaydi(giris);
  }
  return tablo;
}

export interface ParcaDurumu {
  data?: FiyatTablosu;
  isPending: boolean;
  isError: boolean;
  dataUpdatedAt: number;
}

export interface TopluFiyatOzeti {
  harita: Map<string, FiyatKaydi>;
  yukleniyor: boolean;
  hataliBorsalar: string[];
  guncellendi: number | null;
}

/** Merges chunk results in chunk order. */
export function topluBirlestir(parcalar: readonly FiyatParcasi[], sonuclar: readonly ParcaDurumu[]): TopluFiyatOzeti {
  const harita = new Map<string, FiyatKaydi>();
  const hatali: string[] = [];
  let yukleniyor = false;
  let guncellendi: number | null = null;
  parcalar.forEach((p, i) => {
    const s = sonuclar[i];
    if (!s) return;
    if (s.isPending) yukleniyor = true;
    if (s.isError && !hatali.includes(p.exchange)) hatali.push(p.exchange);
    if (!s.isError && s.data && s.dataUpdatedAt > 0 && (guncellendi === null || s.dataUpdatedAt > guncellendi)) {
      guncellendi = s.dataUpdatedAt;
    }
    if (s.data && typeof s.data === "object") {
      for (const [sembol, kayit] of Object.entries(s.data)) {
        if (kayit && typeof kayit === "object" && Number.isFinite(kayit.fiyat)) harita.set(`${p.exchange}:${sembol.toUpperCase()}`, kayit);
      }
    }
  });
  return { harita, yukleniyor, hataliBorsalar: hatali, guncellendi };
}

/** One request of a chunk; an empty chunk sends nothing. */
export async function fetchTopluFiyat(exchange: string, symbols: readonly string[]): Promise<FiyatTablosu> {
  if (symbols.length === 0) return {};
  return fiyatYanitiniCoz(await apiGet(topluFiyatYolu(exchange, symbols)));
}

export interface TopluFiyat {
  fiyatBul: (exchange: string, symbol: string) => FiyatKaydi | undefined;
  yukleniyor: boolean;
  hataliBorsalar: string[];
  guncellendi: number | null;
  yenile: () => void;
}

/** Batch prices for {symbol, exchange} records: one query per chunk, all in parallel. */
export function useTopluFiyat(kalemler: readonly { symbol?: unknown; exchange?: unknown }[]): TopluFiyat {
  const parcalar = useMemo(() => fiyatGruplari(kalemler), [kalemler]);
  const politika = marketHoursPolicy();
  const sorgular = useQueries({
    queries: parcalar.map((p) => ({
      queryKey: topluFiyatAnahtari(p),
      queryFn: () => fetchTopluFiyat(p.exchange, p.symbols),
      staleTime: politika.staleTime,
      refetchInterval: () => marketHoursPolicy().refetchInterval,
      retry: false,
    })),
  });
  const ozet = topluBirlestir(parcalar, sorgular);
  const sorgularRef = useRef(sorgular);
  sorgularRef.current = sorgular;
  const { harita } = ozet;
  const fiyatBul = useCallback(
    (exchange: string, symbol: string) => harita.get(`${exchange}:${sembolBuyuk(symbol)}`),
    [harita],
  );
  const yenile = useCallback(() => {
    for (const s of sorgularRef.current) void s.refetch();
  }, []);
  return { fiyatBul, yukleniyor: ozet.yukleniyor, hataliBorsalar: ozet.hataliBorsalar, guncellendi: ozet.guncellendi, yenile };
}
