// Scores, radar, strategies, simulations, back-tests, risk and macro.
import { useQuery } from "@tanstack/react-query";
import { apiGet, apiPost } from "../../api/istemci";
import { queryKeys } from "../anahtarlar";
import { yol, sorgu } from "../adres";
import {
  fetchScoreLeaderboard,
} from "../normalizasyon";
import { DK, alanListesi, alanKaydi } from "./temel";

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

export function useScoreLeaderboard(exchange: string, limit = 20) {
  return useQuery({
    queryKey: queryKeys.scoreLeaderboard(exchange, limit),
    queryFn: () => fetchScoreLeaderboard(exchange, limit),
    staleTime: 2 * DK,
  });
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

export function useMacro<T extends Record<string, unknown> = Record<string, unknown>>(market: string) {
  return useQuery({
    queryKey: ["macro", market],
    queryFn: async () => alanKaydi(await apiGet(yol("/api/macro", market)), "macro") as T,
    staleTime: 10 * DK,
  });
}
