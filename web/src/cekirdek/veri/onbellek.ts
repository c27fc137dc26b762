import { QueryClient } from "@tanstack/react-query";
import { createSyncStoragePersister } from "@tanstack/query-sync-storage-persister";
import type { PersistedClient, Persister } from "@tanstack/react-query-persist-client";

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

/** Time without a query change a write waits for, and the most it waits in all. */
const SAKIN_MS = 300;
const EN_COK_MS = 5000;

/**
 * Calls `f` in a frame that came promptly, so the page is not busy drawing: a late frame is
 * waited out again until `sinir`. A page that draws no frames (hidden) is not waited for.
 */
function bostaKare(f: () => void, sinir: number): void {
  if (typeof requestAnimationFrame !== "function" || document.visibilityState === "hidden") {
    setTimeout(f, 0);
    return;
  }
  const istendi = performance.now();
  let oldu = false;
  const bir = (gec: boolean) => {
    if (oldu) return;
    oldu = true;
    clearTimeout(yedek);
    if (gec && Date.now() < sinir) bostaKare(f, sinir);
    else f();
  };
  const yedek = setTimeout(() => bir(false), 2000);
  requestAnimationFrame(() => bir(performance.now() - istendi > 50));
}

/**
 * At most one write a second, with the latest state, made once no query has changed for a
 * while and in a frame that came on time: an answer that has just arrived is drawn before the
 * whole cache is serialised. The write itself is a task after that frame.
 */
export function kareSonraYazan(
  ic: Persister, araMs = 1000, kare: (f: () => void, sinir: number) => void = bostaKare,
): Persister {
  let son: PersistedClient | undefined;
  let sonDegisim = 0;
  let bekliyor = false;
  const yaz = () => {
    bekliyor = false;
    if (son) void ic.persistClient(son);
  };
  const bekle = (sinir: number) => {
    const kalan = sonDegisim + SAKIN_MS - Date.now();
    if (kalan > 0 && Date.now() < sinir) setTimeout(() => bekle(sinir), kalan);
    else kare(yaz, sinir);
  };
  // A page going away writes what is still waiting, so a quit inside the wait loses nothing.
  if (typeof window !== "undefined") {
    window.addEventListener("pagehide", () => {
      if (bekliyor) yaz();
    });
  }
  return {
    persistClient(c) {
      son = c;
      sonDegisim = Date.now();
      if (bekliyor) return;
      bekliyor = true;
      setTimeout(() => bekle(Date.now() + EN_COK_MS), araMs);
    },
    restoreClient: () => ic.restoreClient(),
    removeClient: () => ic.removeClient(),
  };
}

// A failed write (full storage) is dropped: no retry is given.
export const cachePersister = kareSonraYazan(createSyncStoragePersister({
  storage: yerelDepo(),
  key: CACHE_KEY,
  throttleTime: 0,
}));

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
