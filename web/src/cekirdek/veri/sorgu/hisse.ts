// One stock: detail, fundamentals, analysts, insiders, short interest, dividends, score history, Islamic screening.
import { useQuery } from "@tanstack/react-query";
import { apiGet } from "../../api/istemci";
import { queryKeys } from "../anahtarlar";
import { yol, sorgu } from "../adres";
import {
  fetchScoreHistory,
  fetchStockDetail,
} from "../normalizasyon";
import { DK, useOturumVar } from "./temel";

export function useStockDetail(symbol: string, exchange: string) {
  return useQuery({
    queryKey: queryKeys.stockDetail(symbol, exchange),
    queryFn: () => fetchStockDetail(symbol, exchange),
    staleTime: DK,
    enabled: !!symbol,
  });
}

export function useEarnings<T = unknown>(symbol: string, enabled = true) {
  const oturumVar = useOturumVar();
  return useQuery({
    queryKey: queryKeys.earnings(symbol),
    queryFn: () => apiGet<T>(yol("/api/data/earnings", symbol)),
    staleTime: 30 * DK,
    enabled: enabled && !!symbol && oturumVar,
    retry: false,
  });
}

export function useInsider<T = unknown>(symbol: string, enabled = true) {
  const oturumVar = useOturumVar();
  return useQuery({
    queryKey: queryKeys.insider(symbol),
    queryFn: () => apiGet<T>(yol("/api/data/insider", symbol)),
    staleTime: 30 * DK,
    enabled: enabled && !!symbol && oturumVar,
    retry: false,
  });
}

export function useShortInterest<T = unknown>(exchange: string, symbol: string, enabled = true) {
  const oturumVar = useOturumVar();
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

export function useFundamentals<T = unknown>(exchange: string, symbol: string, enabled = true) {
  return useQuery({
    queryKey: queryKeys.fundamentals(exchange, symbol),
    queryFn: () => apiGet<T>(yol("/api/data/fundamentals", exchange, symbol)),
    staleTime: 5 * DK,
    enabled: enabled && !!symbol,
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

export function useDividends<T = unknown>(symbol: string, market: string) {
  return useQuery({
    queryKey: ["dividends", market, symbol],
    queryFn: () => apiGet<T>(yol("/api/dividends", symbol) + sorgu({ market })),
    staleTime: 10 * DK,
    enabled: !!symbol,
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
