import { apiGet } from "../api/istemci";
import { yol, sorgu } from "./adres";

type Kayit = Record<string, unknown>;

export interface StockRow {
  symbol: string;
  name: string;
  price: number;
  change: number;
  volume: number;
  marketCap?: number;
  pe?: number;
  pb?: number;
  bookValue?: number;
  beta?: number;
  high52w?: number;
  low52w?: number;
  morvekScore?: number;
  piotroskiScore?: number;
  grahamNumber?: number;
  exchange: string;
  sector?: string;
}

export interface CryptoMover {
  ticker: string;
  price: number;
  change_pct: number;
  dir: "up" | "down" | "flat";
  tv?: string;
}

export interface CryptoMovers {
  all: CryptoMover[];
  gainers: CryptoMover[];
  losers: CryptoMover[];
}

export interface ScorePoint {
  date: unknown;
  kavro: unknown;
  damodaran: unknown;
  dalio: unknown;
  piotroski: unknown;
  upside_pct: unknown;
  fk: unknown;
  pd_dd: unknown;
  price: unknown;
}

export interface ScoreHistory {
  symbol: string;
  exchange: string;
  history: ScorePoint[];
  [alan: string]: unknown;
}

export type AgendaType = "earnings" | "ipo" | "dividend" | "split";

export interface AgendaEvent {
  date: string;
  type: AgendaType;
  ticker?: string;
  market?: string;
  upcoming: true;
  epsEst?: number | null;
  companyName?: string;
  ipoPrice?: number | null;
  currency?: string;
  dividendAmt?: number | null;
  splitNum?: number | null;
  splitDen?: number | null;
}

// Records below carry the server's field names as sent.

export interface UserProfile {
  username: string;
  email?: string | null;
  is_admin?: boolean;
  created_at?: string;
  preferred_market?: string;
  referral_code?: string | null;
  [alan: string]: unknown;
}

export interface WatchlistItem {
  symbol: string;
  exchange: string;
  notes?: string | null;
  alert_price?: number | null;
  added_at?: string | null;
  [alan: string]: unknown;
}

export interface PortfolioPosition {
  symbol: string;
  exchange: string;
  shares: number;
  avg_cost: number;
  current_price: number | null;
  gain_pct: number | null;
  [alan: string]: unknown;
}

export interface Portfolio {
  items?: PortfolioPosition[];
  total_value?: number;
  total_cost?: number;
  total_gain_pct?: number;
  [alan: string]: unknown;
}

export interface PriceAlert {
  id: number;
  ticker: string;
  market: string;
  target_price: number;
  condition: "above" | "below";
  note: string | null;
  is_active?: boolean;
  triggered_at?: string | null;
  [alan: string]: unknown;
}

export interface MarketSession {
  code: string;
  name?: string;
  status: string;
  local_time?: string;
  open?: string;
  close?: string;
  [alan: string]: unknown;
}

export interface DeviceSession {
  id: string | number;
  device_name?: string | null;
  created_at?: string;
  expires_at?: string;
  current?: boolean;
  [alan: string]: unknown;
}

export const BICIM_HATASI = "Sunucu yanıtı beklenen biçimde değil.";

function kayitMi(v: unknown): v is Kayit {
  return typeof v === "object" && v !== null && !Array.isArray(v);
}

/** A list, or a failure of the query. */
function liste(v: unknown): unknown[] {
  if (!Array.isArray(v)) throw new Error(BICIM_HATASI);
  return v;
}

function ilk(r: Kayit, adlar: string[]): unknown {
  for (const ad of adlar) {
    const v = r[ad];
    if (v !== undefined && v !== null) return v;
  }
  return undefined;
}

const sayi = (r: Kayit, adlar: string[]) => {
  const v = ilk(r, adlar);
  return v === undefined ? undefined : Number(v);
};

const metin = (r: Kayit, adlar: string[]) => {
  const v = ilk(r, adlar);
  return v === undefined ? undefined : String(v);
};

export function normalizeStockRow(kayit: unknown): StockRow {
  const r: Kayit = kayitMi(kayit) ? kayit : {};
  const symbol = metin(r, ["hisse", "kod", "symbol", "ticker"]) ?? "";
  const satir: StockRow = {
    symbol,
    name: metin(r, ["name"]) ?? symbol,
    price: sayi(r, ["fiyat", "son_fiyat", "price"]) ?? 0,
    change: sayi(r, ["degisim", "yuzde_degisim", "change"]) ?? 0,
    volume: sayi(r, ["hacim", "volume"]) ?? 0,
    exchange: (metin(r, ["borsasi", "exchange", "market"]) ?? "bist").toLowerCase(),
  };
  const secimli: [keyof StockRow, string[]][] = [
    ["marketCap", ["piyasa_degeri", "market_cap"]],
    ["pe", ["pe_orani", "pe"]],
    ["pb", ["pb_orani", "pb"]],
    ["bookValue", ["defter_degeri", "book_value"]],
    ["beta", ["beta"]],
    ["high52w", ["high_52w"]],
    ["low52w", ["low_52w"]],
    ["morvekScore", ["morvek_skor"]],
    ["piotroskiScore", ["piotroski_skoru"]],
    ["grahamNumber", ["graham_sayisi"]],
  ];
  for (const [alan, adlar] of secimli) {
    const v = sayi(r, adlar);
    if (v !== undefined) (satir as unknown as Kayit)[alan] = v;
  }
  const sector = metin(r, ["sektor", "sector"]);
  if (sector !== undefined) satir.sector = sector;
  return satir;
}

export async function fetchTicker(exchange: string): Promise<StockRow[]> {
  return liste(await apiGet(yol("/api/market", exchange))).map(normalizeStockRow);
}

export async function fetchStockDetail(symbol: string, exchange: string): Promise<Kayit & StockRow> {
  const yanit = await apiGet(yol("/api/stock", exchange, symbol));
  if (!kayitMi(yanit)) throw new Error(BICIM_HATASI);
  return { ...yanit, ...normalizeStockRow(yanit) };
}

export async function fetchScoreLeaderboard(exchange: string, limit: number): Promise<StockRow[]> {
  return liste(await apiGet(yol("/api/scores", exchange) + sorgu({ limit }))).map(normalizeStockRow);
}

export async function searchSymbols(text: string): Promise<StockRow[]> {
  const yanit = await apiGet(`/api/search?q=${encodeURIComponent(text)}`);
  const sonuclar = Array.isArray(yanit) ? yanit : kayitMi(yanit) ? yanit.results : undefined;
  return Array.isArray(sonuclar) ? sonuclar.map(normalizeStockRow) : [];
}

const PUAN_ALANLARI = ["kavro", "damodaran", "dalio", "piotroski", "upside_pct", "fk", "pd_dd", "price"] as const;

export async function fetchScoreHistory(symbol: string, exchange: string, days: number): Promise<ScoreHistory> {
  const yanit = await apiGet(yol("/api/score-history", exchange, symbol) + sorgu({ days }));
  const r: Kayit = kayitMi(yanit) ? yanit : {};
  if (Array.isArray(r.history)) return r as ScoreHistory;
  const dizi = (ad: string) => (Array.isArray(r[ad]) ? (r[ad] as unknown[]) : []);
  const history = dizi("dates").map((date, i) => {
    const nokta: Kayit = { date };
    for (const ad of PUAN_ALANLARI) nokta[ad] = dizi(ad)[i] ?? null;
    return nokta as unknown as ScorePoint;
  });
  return { symbol, exchange, history };
}

const sonluSayi = (v: unknown) => (typeof v === "number" && Number.isFinite(v) ? v : null);
const doluMetin = (v: unknown) => (typeof v === "string" && v !== "" ? v : undefined);

function olay(kalem: Kayit, date: string, type: AgendaType, ekler: Partial<AgendaEvent>): AgendaEvent {
  const e: AgendaEvent = { date, type, upcoming: true };
  const ticker = doluMetin(kalem.ticker);
  const market = doluMetin(kalem.market);
  if (ticker !== undefined) e.ticker = ticker;
  if (market !== undefined) e.market = market;
  for (const [ad, v] of Object.entries(ekler)) if (v !== undefined) (e as unknown as Kayit)[ad] = v;
  return e;
}

const AJANDA_LISTELERI: [string, string, AgendaType, (k: Kayit) => Partial<AgendaEvent>][] = [
  ["upcoming_earnings", "report_date", "earnings", (k) => ({ epsEst: sonluSayi(k.eps_estimate) })],
  [
    "upcoming_ipos",
    "ipo_date",
    "ipo",
    (k) => ({ companyName: doluMetin(k.company_name), ipoPrice: sonluSayi(k.ipo_price), currency: doluMetin(k.currency) }),
  ],
  ["upcoming_dividends", "ex_date", "dividend", (k) => ({ dividendAmt: sonluSayi(k.dividend), currency: doluMetin(k.currency) })],
  ["upcoming_splits", "split_date", "split", (k) => ({ splitNum: sonluSayi(k.numerator), splitDen: sonluSayi(k.denominator) })],
];

export async function fetchAgenda(market: string, daysAhead: number): Promise<AgendaEvent[]> {
  const yanit = await apiGet("/api/agenda" + sorgu({ market, days_ahead: daysAhead }));
  const r: Kayit = kayitMi(yanit) ? yanit : {};
  const olaylar: AgendaEvent[] = [];
  for (const [listeAdi, tarihAlani, tur, ekler] of AJANDA_LISTELERI) {
    const kalemler = Array.isArray(r[listeAdi]) ? (r[listeAdi] as unknown[]) : [];
    for (const kalem of kalemler) {
      if (!kayitMi(kalem)) continue;
      const tarih = kalem[tarihAlani];
      if (typeof tarih !== "string" || tarih === "") continue;
      olaylar.push(olay(kalem, tarih, tur, ekler(kalem)));
    }
  }
  return olaylar.sort((a, b) => a.date.localeCompare(b.date));
}

export function normalizeCryptoMover(kayit: unknown): CryptoMover | null {
  if (!kayitMi(kayit)) return null;
  const ticker = typeof kayit.ticker === "string" ? kayit.ticker.trim() : "";
  if (!ticker) return null;
  const price = kayit.price;
  if (typeof price !== "number" || !Number.isFinite(price)) return null;
  const change = typeof kayit.change_pct === "number" ? kayit.change_pct : kayit.change;
  if (typeof change !== "number" || !Number.isFinite(change)) return null;
  const m: CryptoMover = { ticker, price, change_pct: change, dir: change > 0 ? "up" : change < 0 ? "down" : "flat" };
  if (typeof kayit.tv === "string" && kayit.tv !== "") m.tv = kayit.tv;
  return m;
}

function moverListesi(v: unknown): CryptoMover[] {
  if (!Array.isArray(v)) return [];
  return v.map(normalizeCryptoMover).filter((m): m is CryptoMover => m !== null);
}

export async function fetchCryptoMovers(): Promise<CryptoMovers> {
  const yanit = await apiGet("/api/crypto-movers");
  const r: Kayit = kayitMi(yanit) ? yanit : {};
  const all = moverListesi(Array.isArray(yanit) ? yanit : r.all);
  const gainers = (Array.isArray(r.gainers) ? moverListesi(r.gainers) : all)
    .filter((m) => m.change_pct > 0)
    .sort((a, b) => b.change_pct - a.change_pct)
    .slice(0, 5);
  const losers = (Array.isArray(r.losers) ? moverListesi(r.losers) : all)
    .filter((m) => m.change_pct < 0)
    .sort((a, b) => a.change_pct - b.change_pct)
    .slice(0, 5);
  return { all, gainers, losers };
}

export function fetchMe(): Promise<UserProfile> {
  return apiGet<UserProfile>("/api/me");
}
