// Market lists, quotes, search and exchange sessions.
import { useQuery } from "@tanstack/react-query";
import { apiGet } from "../../api/istemci";
import { queryKeys } from "../anahtarlar";
import { yol } from "../adres";
import {
  fetchCryptoMovers,
  fetchTicker,
  searchSymbols,
  type MarketSession,
} from "../normalizasyon";
import { DK, piyasaSaatleri } from "./temel";

export function useTicker(exchange: string) {
  return useQuery({
    queryKey: queryKeys.ticker(exchange),
    queryFn: () => fetchTicker(exchange),
    ...piyasaSaatleri(),
    gcTime: 5 * DK,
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

export function useMarketStatus() {
  return useQuery({
    queryKey: queryKeys.marketStatus(),
    queryFn: () => apiGet<{ exchanges?: MarketSession[] }>("/api/market-status"),
    staleTime: DK,
    refetchInterval: DK,
  });
}

export function useRiskIndicators<T = unknown>() {
  return useQuery({ queryKey: queryKeys.riskIndicators(), queryFn: () => apiGet<T>("/api/risk-indicators"), ...piyasaSaatleri() });
}

export function useHeatmap<T = unknown>(exchange: string) {
  return useQuery({ queryKey: queryKeys.heatmap(exchange), queryFn: () => apiGet<T>(yol("/api/heatmap", exchange)), staleTime: DK });
}

export function useGlobalIndices<T = unknown>() {
  return useQuery({ queryKey: queryKeys.globalIndices(), queryFn: () => apiGet<T>("/api/global-indices"), ...piyasaSaatleri() });
}

export function useGoldForex<T = unknown>() {
  return useQuery({ queryKey: queryKeys.goldForex(), queryFn: () => apiGet<T>("/api/gold-forex"), ...piyasaSaatleri() });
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
