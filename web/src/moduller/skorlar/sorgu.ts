import { useQuery } from "@tanstack/react-query";
import { apiGet } from "../../cekirdek/api/istemci";
import { sorgu, yol } from "../../cekirdek/veri/adres";
import { skorSatirlari } from "./veri";

/** The leaderboard of one exchange, read into rows; fresh two minutes, dropped five minutes after last use. */
export function useSkorlarSatir(borsa: string, limit = 200) {
  return useQuery({
    queryKey: ["skorlar-satir", borsa, limit],
    queryFn: async () => skorSatirlari(await apiGet<unknown>(yol("/api/scores", borsa) + sorgu({ limit }))),
    staleTime: 120_000,
    gcTime: 300_000,
  });
}
