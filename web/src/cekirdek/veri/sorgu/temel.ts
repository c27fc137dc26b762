// Building blocks of every query hook, shared ones and screen-local ones alike.
import { useOturumStore } from "../../api/oturum";
import { kayitMi, type Kayit } from "../okuyucu";
import { marketHoursPolicy } from "../onbellek";

/** One minute in milliseconds, the unit of stale times. */
export const DK = 60_000;

/** Whether a session is open; account-bound queries run only while it is. */
export const useOturumVar = () => useOturumStore((s) => s.oturumVar);

/** Stale time of the render and an interval evaluated again before every refetch. */
export function piyasaSaatleri() {
  return { staleTime: marketHoursPolicy().staleTime, refetchInterval: () => marketHoursPolicy().refetchInterval };
}

/** The list under `ad` in an answer, else an empty list. */
export const alanListesi = (v: unknown, ad: string): unknown[] => (kayitMi(v) && Array.isArray(v[ad]) ? v[ad] : []);

/** The record under `ad` in an answer, else an empty record. */
export const alanKaydi = (v: unknown, ad: string): Kayit => (kayitMi(v) && kayitMi(v[ad]) ? v[ad] : {});
