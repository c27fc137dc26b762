import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { apiDelete, apiGet, apiPost } from "../../cekirdek/api/istemci";
import { useOturumVar } from "../../cekirdek/veri/sorgu/temel";
import { cihazlariOku, cihazYolu } from "./veri";

export const CIHAZ_ANAHTARI = ["ayarlar", "cihazlar"] as const;

export function useCihazlar() {
  const oturumVar = useOturumVar();
  return useQuery({
    queryKey: CIHAZ_ANAHTARI,
    queryFn: async () => cihazlariOku(await apiGet("/api/tokens")),
    staleTime: 60_000,
    retry: false,
    enabled: oturumVar,
  });
}

export function useCihazIptal() {
  const qc = useQueryClient();
  return useMutation({
    mutationFn: (id: string | number) => apiDelete(cihazYolu(id)),
    // Done only once the refetched list has arrived.
    onSuccess: () => qc.invalidateQueries({ queryKey: CIHAZ_ANAHTARI }),
  });
}

/** Asks the service to revoke this device's token; false on any failure. */
export async function sunucudaCikis(): Promise<boolean> {
  try {
    await apiPost("/api/logout");
    return true;
  } catch {
    return false;
  }
}
