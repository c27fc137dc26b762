import { useQuery } from "@tanstack/react-query";
import { apiGet } from "../../cekirdek/api/istemci";
import { DK } from "../../cekirdek/veri/sorgu/temel";
import { haberAnahtari, haberYolu } from "./veri";

/** The feed of one market: fresh for five minutes, fetched again every five while the page is visible. */
export function useHaberler(pazar: string) {
  return useQuery({
    queryKey: haberAnahtari(pazar),
    queryFn: () => apiGet<unknown>(haberYolu(pazar)),
    staleTime: 5 * DK,
    refetchInterval: 5 * DK,
    refetchIntervalInBackground: false,
  });
}
