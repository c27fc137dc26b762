import { QueryClient } from "@tanstack/react-query";
import { createSyncStoragePersister } from "@tanstack/query-sync-storage-persister";

export const CACHE_KEY = "quorvin_rq_cache";
export const cacheBuster = "0.1.0";
export const CACHE_MAX_AGE = 86_400_000;

export function yeniQueryClient(): QueryClient {
  return new QueryClient({
    defaultOptions: {
      queries: {
        staleTime: 60_000,
        gcTime: CACHE_MAX_AGE,
        retry: 1,
        refetchOnWindowFocus: false,
      },
    },
  });
}

export const queryClient = yeniQueryClient();

function yerelDepo(): Storage | undefined {
  try {
    return typeof window !== "undefined" ? window.localStorage : undefined;
  } catch {
    return undefined;
  }
}

// A failed write (full storage) is dropped: no retry is given.
export const cachePersister = createSyncStoragePersister({
  storage: yerelDepo(),
  key: CACHE_KEY,
  throttleTime: 1000,
});

/** Options of the persisting provider at the render root. */
export const persistOptions = { persister: cachePersister, maxAge: CACHE_MAX_AGE, buster: cacheBuster };

/** Keys of the entries that belong to the signed-in account (the x-ray is drawn from its watch list). */
export const hesapAnahtarlari = [
  ["me"],
  ["watchlist"],
  ["portfolio"],
  ["portfolio-xray"],
  ["alerts"],
  ["ayarlar", "cihazlar"],
] as const;

/** Drops the previous account's entries so that a new sign-in never shows them. */
export function hesapVerisiniSil(client: QueryClient = queryClient): void {
  for (const queryKey of hesapAnahtarlari) client.removeQueries({ queryKey: [...queryKey] });
}

/**
 * Sign-out: empties the cache and removes the stored copy at once, so that a reload right
 * after cannot bring the previous session's answers back.
 */
export function cikistaTemizle(client: QueryClient = queryClient): void {
  client.clear();
  try {
    yerelDepo()?.removeItem(CACHE_KEY);
  } catch {
    // storage failures are silent
  }
}

const istanbulSaati = new Intl.DateTimeFormat("en-GB", {
  timeZone: "Europe/Istanbul",
  weekday: "short",
  hour: "2-digit",
  minute: "2-digit",
  hourCycle: "h23",
});

/** Whether Borsa Istanbul's regular session (weekdays 10:00 to 18:00) is open at that instant. */
export function isMarketOpen(an: Date | number = Date.now()): boolean {
  const parcalar = istanbulSaati.formatToParts(an);
  const parca = (tur: Intl.DateTimeFormatPartTypes) => parcalar.find((p) => p.type === tur)?.value;
  const gun = parca("weekday");
  if (gun === "Sat" || gun === "Sun") return false;
  const saat = Number(parca("hour") ?? 0) % 24;
  const dakika = saat * 60 + Number(parca("minute") ?? 0);
  return dakika >= 600 && dakika < 1080;
}

export interface YenilemePolitikasi {
  staleTime: number;
  refetchInterval: number;
}

export function marketHoursPolicy(acik: boolean = isMarketOpen()): YenilemePolitikasi {
  return acik ? { staleTime: 60_000, refetchInterval: 60_000 } : { staleTime: 300_000, refetchInterval: 300_000 };
}
