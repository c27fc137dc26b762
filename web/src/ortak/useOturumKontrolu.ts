import { useEffect, useState } from "react";
import { oturumDenetle, useOturumStore } from "../cekirdek/api/oturum";

/**
 * Session check of an account-bound screen: without a session at mount it asks
 * once whether a stored token exists (a failure counts as none).
 */
export function useOturumKontrolu(): { oturumVar: boolean; kontrolBitti: boolean } {
  const oturumVar = useOturumStore((s) => s.oturumVar);
  const [kontrolBitti, setKontrolBitti] = useState(oturumVar);
  useEffect(() => {
    if (useOturumStore.getState().oturumVar) {
      setKontrolBitti(true);
      return;
    }
    let canli = true;
    oturumDenetle()
      .catch(() => false)
      .finally(() => {
        if (canli) setKontrolBitti(true);
      });
    return () => {
      canli = false;
    };
  }, []);
  return { oturumVar, kontrolBitti };
}
