// News, newsletters, agenda, public offerings and funds.
import { useQuery } from "@tanstack/react-query";
import { apiGet } from "../../api/istemci";
import { yol, sorgu } from "../adres";
import {
  fetchAgenda,
} from "../normalizasyon";
import { DK, alanListesi } from "./temel";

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

export function useFunds<T = unknown>() {
  return useQuery({ queryKey: ["funds"], queryFn: () => apiGet<T>("/api/funds"), staleTime: 5 * DK });
}
