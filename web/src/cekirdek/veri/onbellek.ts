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

/**
 * Calls `f` once after the next frame, in an idle callback or else a task queued from the frame
 * (so an answer that has just arrived is drawn before the cache is serialised), and by `sinir`
 * at the latest: a page that draws no frames (hidden) is not waited for past it.
 */
function bosAnda(f: () => void, sinir: number): void {
  if (Date.now() >= sinir) return f();
  let oldu = false;
  const bir = () => {
    if (oldu) return;
    oldu = true;
    clearTimeout(yedek);
    f();
  };
  const yedek = setTimeout(bir, sinir - Date.now());
  if (typeof requestIdleCallback === "function") requestIdleCallback(bir);
  else if (typeof requestAnimationFrame === "function") requestAnimationFrame(() => setTimeout(bir, 0));
}

/**
 * The stored copy of the cache: at most one write every `araMs`, each with the latest state and
 * made at most `araMs` after the change it carries. A page going away writes what is still
 * waiting inside its event, straight to storage: a task queued then would never run. A write
 * that fails (full storage) is dropped, with no retry and no message. Reads and removals are the
 * storage persister's, which keeps the record as the JSON of the persisted client, as here.
 */
function seyrekYazan(depo: Storage | undefined, anahtar: string, araMs: number): Persister {
  const ic = createSyncStoragePersister({ storage: depo, key: anahtar, throttleTime: 0 });
  let son: PersistedClient | undefined;
  let sonYazma = -Infinity;
  // Number of the write that waits, 0 when none; a write made early ends the wait of its number.
  let bekleyen = 0;
  let sayac = 0;
  const yaz = (n: number) => {
    if (n !== bekleyen) return;
    bekleyen = 0;
    sonYazma = Date.now();
    try {
      depo?.setItem(anahtar, JSON.stringify(son));
    } catch {
      // dropped
    }
  };
  if (typeof window !== "undefined") {
    window.addEventListener("pagehide", () => {
      if (bekleyen) yaz(bekleyen);
    });
  }
  return {
    persistClient(c) {
      son = c;
      if (bekleyen) return;
      const n = (bekleyen = ++sayac);
      const simdi = Date.now();
      // Bounded both ways, so a clock set back cannot hold the write for longer than the interval.
      const ara = Math.min(araMs, Math.max(0, sonYazma + araMs - simdi));
      setTimeout(() => bosAnda(() => yaz(n), simdi + araMs), ara);
    },
    restoreClient: () => ic.restoreClient(),
    removeClient: () => ic.removeClient(),
  };
}

export const cachePersister = seyrekYazan(yerelDepo(), CACHE_KEY, 1000);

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
