// Account-bound lists and their mutations: watch list, portfolio, alerts, profile, sign-out.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { apiDelete, apiGet, apiPost } from "../../api/istemci";
import { logout, oturumAyarla } from "../../api/oturum";
import { queryKeys } from "../anahtarlar";
import { yol } from "../adres";
import { cikistaTemizle } from "../onbellek";
import {
  fetchMe,
  type Portfolio,
  type PriceAlert,
  type WatchlistItem,
} from "../normalizasyon";
import { DK, useOturumVar } from "./temel";

export function useWatchlist() {
  const oturumVar = useOturumVar();
  return useQuery({
    queryKey: queryKeys.watchlist(),
    queryFn: () => apiGet<WatchlistItem[]>("/api/watchlist"),
    staleTime: 30_000,
    enabled: oturumVar,
  });
}

export function usePortfolio() {
  const oturumVar = useOturumVar();
  return useQuery({
    queryKey: ["portfolio"],
    queryFn: () => apiGet<Portfolio>("/api/portfolio"),
    staleTime: 30_000,
    enabled: oturumVar,
  });
}

export function useAlerts() {
  const oturumVar = useOturumVar();
  return useQuery({
    queryKey: ["alerts"],
    queryFn: () => apiGet<PriceAlert[]>("/api/alerts"),
    staleTime: 30_000,
    enabled: oturumVar,
  });
}

export function useMe() {
  const oturumVar = useOturumVar();
  return useQuery({ queryKey: queryKeys.me(), queryFn: fetchMe, staleTime: 5 * DK, enabled: oturumVar, retry: false });
}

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
