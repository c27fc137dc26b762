import { useQuery } from "@tanstack/react-query";
import { apiGet } from "../../cekirdek/api/istemci";
import { yol } from "../../cekirdek/veri/adres";
import { DK } from "../../cekirdek/veri/sorgu/temel";

/** Forward tracking of a market's candidates since their recording began. */
export function useForwardTest(market: string) {
  return useQuery({
    queryKey: ["forward-test", market],
    queryFn: () => apiGet<unknown>(yol("/api/forward-test", market)),
    staleTime: 15 * DK,
    gcTime: 30 * DK,
    enabled: !!market,
    retry: false,
  });
}
