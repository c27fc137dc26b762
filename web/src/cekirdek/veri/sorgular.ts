import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { apiDelete, apiGet, apiPost } from "../api/istemci";
import { logout, oturumAyarla, useOturumStore } from "../api/oturum";
import { queryKeys } from "./anahtarlar";
import { yol, sorgu } from "./adres";
import { cikistaTemizle, marketHoursPolicy } from "./onbellek";
import {
  fetchAgenda,
  fetchCryptoMovers,
  fetchMe,
  fetchScoreHistory,
  fetchScoreLeaderboard,
  fetchStockDetail,
  fetchTicker,
  searchSymbols,
  type MarketSession,
  type Portfolio,
  type PriceAlert,
  type WatchlistItem,
} from "./normalizasyon";

const DK = 60_000;

const oturumda = () => useOturumStore((s) => s.oturumVar);

/** Stale time of the render and an interval evaluated again before every refetch. */
function piyasaSaatleri() {
  return { staleTime: marketHoursPolicy().staleTime, refetchInterval: () => marketHoursPolicy().refetchInterval };
}

function kayitMi(v: unknown): v is Record<string, unknown> {
  return typeof v === "object" && v !== null && !Array.isArray(v);
}

const alanListesi = (v: unknown, ad: string): unknown[] => (kayitMi(v) && Array.isArray(v[ad]) ? v[ad] : []);
const alanKaydi = (v: unknown, ad: string): Record<string, unknown> => (kayitMi(v) && kayitMi(v[ad]) ? v[ad] : {});

// Queries

export function useTicker(exchange: string) {
  return useQuery({
    queryKey: queryKeys.ticker(exchange),
    queryFn: () => fetchTicker(exchange),
    ...piyasaSaatleri(),
    gcTime: 5 * DK,
  });
}

export function useStockDetail(symbol: string, exchange: string) {
  return useQuery({
    queryKey: queryKeys.stockDetail(symbol, exchange),
    queryFn: () => fetchStockDetail(symbol, exchange),
    staleTime: DK,
    enabled: !!symbol,
  });
}

export function useRadar<T = unknown>(enabled = true) {
  return useQuery({ queryKey: queryKeys.radar(), queryFn: () => apiGet<T>("/api/radar"), staleTime: 10 * DK, enabled, retry: false });
}

export function useRadarPaper<T = unknown>(enabled = true) {
  return useQuery({
    queryKey: queryKeys.radarPaper(),
    queryFn: () => apiGet<T>("/api/radar-paper"),
    staleTime: 10 * DK,
    enabled,
    retry: false,
  });
}

export function useCryptoMovers(enabled = true) {
  return useQuery({
    queryKey: queryKeys.cryptoMovers(),
    queryFn: fetchCryptoMovers,
    staleTime: DK,
    refetchInterval: DK,
    enabled,
  });
}

export function useEarnings<T = unknown>(symbol: string, enabled = true) {
  const oturumVar = oturumda();
  return useQuery({
    queryKey: queryKeys.earnings(symbol),
    queryFn: () => apiGet<T>(yol("/api/data/earnings", symbol)),
    staleTime: 30 * DK,
    enabled: enabled && !!symbol && oturumVar,
    retry: false,
  });
}

export function useInsider<T = unknown>(symbol: string, enabled = true) {
  const oturumVar = oturumda();
  return useQuery({
    queryKey: queryKeys.insider(symbol),
    queryFn: () => apiGet<T>(yol("/api/data/insider", symbol)),
    staleTime: 30 * DK,
    enabled: enabled && !!symbol && oturumVar,
    retry: false,
  });
}

export function useStrategyDiscovery<T = unknown>(market: string, enabled = true) {
  return useQuery({
    queryKey: queryKeys.strategyDiscovery(market),
    queryFn: () => apiGet<T>(yol("/api/strategy-discovery", market)),
    staleTime: 30 * DK,
    enabled: enabled && !!market,
    retry: false,
  });
}

export function useLiveSignals<T = unknown>(market: string, enabled = true) {
  return useQuery({
    queryKey: queryKeys.liveSignals(market),
    queryFn: () => apiGet<T>(yol("/api/live-strategy-signals", market)),
    staleTime: 10 * DK,
    enabled: enabled && !!market,
    retry: false,
  });
}

export function usePortfolioXray<T = unknown>(source = "watchlist", enabled = true) {
  return useQuery({
    queryKey: queryKeys.portfolioXray(source),
    queryFn: () => apiGet<T>("/api/strategy-lab/portfolio-xray" + sorgu({ source })),
    staleTime: DK,
    enabled,
    retry: false,
  });
}

export function useIslamicScreen<T = unknown>(exchange: string, symbol: string, enabled = true) {
  return useQuery({
    queryKey: queryKeys.islamicScreen(exchange, symbol),
    queryFn: () => apiGet<T>(yol("/api/islamic-screen", exchange, symbol)),
    staleTime: 60 * DK,
    enabled: enabled && !!symbol,
    retry: false,
  });
}

export function useShortInterest<T = unknown>(exchange: string, symbol: string, enabled = true) {
  const oturumVar = oturumda();
  return useQuery({
    queryKey: queryKeys.shortInterest(exchange, symbol),
    queryFn: () => apiGet<T>(yol("/api/data/short", exchange, symbol)),
    staleTime: 30 * DK,
    enabled: enabled && !!symbol && oturumVar,
    retry: false,
  });
}

export function useAnalyst<T = unknown>(symbol: string, enabled = true) {
  return useQuery({
    queryKey: queryKeys.analyst(symbol),
    queryFn: () => apiGet<T>(yol("/api/analyst", symbol)),
    staleTime: 10 * DK,
    enabled: enabled && !!symbol,
    retry: false,
  });
}

export function useMarketStatus() {
  return useQuery({
    queryKey: queryKeys.marketStatus(),
    queryFn: () => apiGet<{ exchanges?: MarketSession[] }>("/api/market-status"),
    staleTime: DK,
    refetchInterval: DK,
  });
}

export function useFundamentals<T = unknown>(exchange: string, symbol: string, enabled = true) {
  return useQuery({
    queryKey: queryKeys.fundamentals(exchange, symbol),
    queryFn: () => apiGet<T>(yol("/api/data/fundamentals", exchange, symbol)),
    staleTime: 5 * DK,
    enabled: enabled && !!symbol,
    retry: false,
  });
}

export function useRiskIndicators<T = unknown>() {
  return useQuery({ queryKey: queryKeys.riskIndicators(), queryFn: () => apiGet<T>("/api/risk-indicators"), ...piyasaSaatleri() });
}

export function useHeatmap<T = unknown>(exchange: string) {
  return useQuery({ queryKey: queryKeys.heatmap(exchange), queryFn: () => apiGet<T>(yol("/api/heatmap", exchange)), staleTime: DK });
}

export function useScoreLeaderboard(exchange: string, limit = 20) {
  return useQuery({
    queryKey: queryKeys.scoreLeaderboard(exchange, limit),
    queryFn: () => fetchScoreLeaderboard(exchange, limit),
    staleTime: 2 * DK,
  });
}

export function useGlobalIndices<T = unknown>() {
  return useQuery({ queryKey: queryKeys.globalIndices(), queryFn: () => apiGet<T>("/api/global-indices"), ...piyasaSaatleri() });
}

export function useGoldForex<T = unknown>() {
  return useQuery({ queryKey: queryKeys.goldForex(), queryFn: () => apiGet<T>("/api/gold-forex"), ...piyasaSaatleri() });
}

export function useNewsContent<T = unknown>(id: string | number | null | undefined) {
  return useQuery({
    queryKey: ["news-content", id],
    queryFn: () => apiGet<T>(yol("/api/news/content", id ?? "")),
    staleTime: 10 * DK,
    enabled: id !== undefined && id !== null && String(id) !== "",
    retry: false,
  });
}

export function useBulletin<T = unknown>(slug: string) {
  return useQuery({
    queryKey: ["bulletin", slug],
    queryFn: () => apiGet<T>(yol("/api/bulletins", slug)),
    staleTime: 10 * DK,
    enabled: !!slug,
  });
}

export function useBulletins<T = unknown>() {
  return useQuery({ queryKey: ["bulletins"], queryFn: () => apiGet<T>("/api/bulletins"), staleTime: 5 * DK });
}

export function useSimulation<T = unknown>() {
  return useQuery({ queryKey: ["simulation"], queryFn: () => apiGet<T>("/api/simulation"), staleTime: 10 * DK });
}

export function useKarne<T = unknown>(exchange = "bist") {
  return useQuery({
    queryKey: ["karne", exchange],
    queryFn: () => apiGet<T>(yol("/api/skor-karnesi", exchange)),
    staleTime: 60 * DK,
    retry: false,
  });
}

export function useScoreHistory(symbol: string, exchange: string, days = 365) {
  return useQuery({
    queryKey: ["score-history", exchange, symbol, days],
    queryFn: () => fetchScoreHistory(symbol, exchange, days),
    staleTime: 60 * DK,
    enabled: !!symbol,
  });
}

export function usePortfolioRisk<T = unknown>(tickers: string[], lookback = 252) {
  return useQuery({
    queryKey: ["portfolio-risk", tickers.join(","), lookback],
    queryFn: () => apiPost<T>("/api/risk", { tickers, lookback }),
    staleTime: 10 * DK,
    enabled: tickers.length >= 1,
    retry: false,
  });
}

export function useCorrelation<T = unknown>(tickers: string[], lookback = 252) {
  return useQuery({
    queryKey: ["correlation", tickers.join(","), lookback],
    queryFn: () => apiPost<T>("/api/correlation", { tickers, lookback }),
    staleTime: 5 * DK,
    enabled: tickers.length >= 2,
    retry: false,
  });
}

export function useAlerts() {
  const oturumVar = oturumda();
  return useQuery({
    queryKey: ["alerts"],
    queryFn: () => apiGet<PriceAlert[]>("/api/alerts"),
    staleTime: 30_000,
    enabled: oturumVar,
  });
}

export function useBacktest<T = unknown>(market = "bist") {
  return useQuery({
    queryKey: ["backtest", market],
    queryFn: async () => alanListesi(await apiGet("/api/backtest/sim50" + sorgu({ market })), "sonuclar") as T[],
    staleTime: 10 * DK,
  });
}

export function useBacktestRecommended<T = unknown>(market = "bist") {
  return useQuery({
    queryKey: ["backtest-rec", market],
    queryFn: async () => alanListesi(await apiGet("/api/backtest/recommended" + sorgu({ market })), "top10") as T[],
    staleTime: 10 * DK,
  });
}

export function useBacktestOzet<T extends Record<string, unknown> = Record<string, unknown>>(market = "bist") {
  return useQuery({
    queryKey: ["backtest-ozet", market],
    queryFn: async () => alanKaydi(await apiGet("/api/backtest/ozet" + sorgu({ market })), "hit_rates") as T,
    staleTime: 10 * DK,
  });
}

export function useDividends<T = unknown>(symbol: string, market: string) {
  return useQuery({
    queryKey: ["dividends", market, symbol],
    queryFn: () => apiGet<T>(yol("/api/dividends", symbol) + sorgu({ market })),
    staleTime: 10 * DK,
    enabled: !!symbol,
  });
}

/** Days ahead for the agenda: rounded, 0 or not a number gives 30, then 1..180. */
export function ajandaGunu(gun: number): number {
  const g = Math.round(gun);
  if (!g) return 30;
  return Math.min(180, Math.max(1, g));
}

export function useAgenda(market = "", days = 30) {
  const gun = ajandaGunu(days);
  return useQuery({ queryKey: ["agenda", market, gun], queryFn: () => fetchAgenda(market, gun), staleTime: 5 * DK });
}

export function useIpos<T = unknown>(market = "", view = "all") {
  return useQuery({
    queryKey: ["ipos", market, view],
    queryFn: async () => alanListesi(await apiGet("/api/ipos" + sorgu({ market, view })), "ipos") as T[],
    staleTime: 5 * DK,
  });
}

export function useMacro<T extends Record<string, unknown> = Record<string, unknown>>(market: string) {
  return useQuery({
    queryKey: ["macro", market],
    queryFn: async () => alanKaydi(await apiGet(yol("/api/macro", market)), "macro") as T,
    staleTime: 10 * DK,
  });
}

export function useFunds<T = unknown>() {
  return useQuery({ queryKey: ["funds"], queryFn: () => apiGet<T>("/api/funds"), staleTime: 5 * DK });
}

export function useSectors<T = unknown>(exchange: string) {
  return useQuery({ queryKey: ["sectors", exchange], queryFn: () => apiGet<T>(yol("/api/sectors", exchange)), staleTime: 5 * DK });
}

export function useSymbolSearch(text: string) {
  return useQuery({
    queryKey: ["search", text],
    queryFn: () => searchSymbols(text),
    staleTime: 30_000,
    enabled: text.trim().length >= 1,
  });
}

export function useWatchlist() {
  const oturumVar = oturumda();
  return useQuery({
    queryKey: queryKeys.watchlist(),
    queryFn: () => apiGet<WatchlistItem[]>("/api/watchlist"),
    staleTime: 30_000,
    enabled: oturumVar,
  });
}

export function usePortfolio() {
  const oturumVar = oturumda();
  return useQuery({
    queryKey: ["portfolio"],
    queryFn: () => apiGet<Portfolio>("/api/portfolio"),
    staleTime: 30_000,
    enabled: oturumVar,
  });
}

export function useMe() {
  const oturumVar = oturumda();
  return useQuery({ queryKey: queryKeys.me(), queryFn: fetchMe, staleTime: 5 * DK, enabled: oturumVar, retry: false });
}

// Mutations

export interface IzlemeEkle {
  symbol: string;
  exchange: string;
}

export interface PozisyonEkle extends IzlemeEkle {
  amount: number;
  buy_price: number;
}

export interface AlarmEkle {
  ticker: string;
  market: string;
  target_price: number;
  condition: "above" | "below";
  note?: string | null;
}

export function useAddToWatchlist() {
  const qc = useQueryClient();
  return useMutation({
    mutationFn: (govde: IzlemeEkle) => apiPost("/api/watchlist", govde),
    // Returning the refetch makes the mutation complete after it.
    onSuccess: () => qc.invalidateQueries({ queryKey: queryKeys.watchlist() }),
  });
}

export function useRemoveFromWatchlist() {
  const qc = useQueryClient();
  return useMutation({
    mutationFn: (symbol: string) => apiDelete(yol("/api/watchlist", symbol)),
    onSuccess: () => qc.invalidateQueries({ queryKey: queryKeys.watchlist() }),
  });
}

function pozisyonSonrasi(qc: ReturnType<typeof useQueryClient>) {
  void qc.invalidateQueries({ queryKey: ["portfolio"] });
  void qc.invalidateQueries({ queryKey: queryKeys.watchlist() });
}

export function useAddPosition() {
  const qc = useQueryClient();
  return useMutation({
    mutationFn: (govde: PozisyonEkle) => apiPost("/api/watchlist", govde),
    onSuccess: () => pozisyonSonrasi(qc),
  });
}

export function useRemovePosition() {
  const qc = useQueryClient();
  return useMutation({
    mutationFn: (symbol: string) => apiDelete(yol("/api/watchlist", symbol)),
    onSuccess: () => pozisyonSonrasi(qc),
  });
}

export function useCreateAlert() {
  const qc = useQueryClient();
  return useMutation({
    mutationFn: ({ note, ...govde }: AlarmEkle) =>
      apiPost("/api/alerts", note != null && note.trim() !== "" ? { ...govde, note } : govde),
    onSuccess: () => qc.invalidateQueries({ queryKey: ["alerts"] }),
  });
}

export function useDeleteAlert() {
  const qc = useQueryClient();
  return useMutation({
    mutationFn: (id: number | string) => apiDelete(yol("/api/alerts", id)),
    onSuccess: () => qc.invalidateQueries({ queryKey: ["alerts"] }),
  });
}

export function useLogout() {
  const qc = useQueryClient();
  return useMutation({
    mutationFn: logout,
    onSettled: () => {
      oturumAyarla(false);
      cikistaTemizle(qc);
    },
  });
}
