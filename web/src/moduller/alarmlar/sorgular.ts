import { useEffect, useMemo } from "react";
import { useAlerts } from "../../cekirdek/veri/sorgular";
import { useOturumStore } from "../../cekirdek/api/oturum";
import { useTopluFiyat } from "../../ortak/topluFiyat";
import { alarmBorsasi, alarmlariOku, type Alarm } from "./veri";

export const YOKLAMA_SN = 60;

/**
 * The alert list, refetched every 60 seconds by a timer of its own while the screen is
 * mounted and a session exists (besides the hook's staleness), also while the page is hidden.
 */
export function useAlarmListesi() {
  const oturumVar = useOturumStore((s) => s.oturumVar);
  const sorgu = useAlerts();
  const { refetch } = sorgu;
  useEffect(() => {
    if (!oturumVar) return;
    const zamanlayici = setInterval(() => void refetch(), YOKLAMA_SN * 1000);
    return () => clearInterval(zamanlayici);
  }, [oturumVar, refetch]);
  const alarmlar = useMemo(() => alarmlariOku(sorgu.data), [sorgu.data]);
  return { sorgu, alarmlar };
}

/**
 * Batch prices of the alerts whose market is a known exchange. The cache entry is the one the
 * watch list uses (same key and request); this screen applies its own acceptance when reading
 * a price (`alarmFiyati`: a finite number above 0).
 */
export function useAlarmFiyatlari(alarmlar: readonly Alarm[]) {
  const kalemler = useMemo(
    () => alarmlar.flatMap((a) => {
      const exchange = alarmBorsasi(a.market);
      return exchange ? [{ symbol: a.ticker, exchange }] : [];
    }),
    [alarmlar],
  );
  const { fiyatBul, yukleniyor, hataliBorsalar, guncellendi } = useTopluFiyat(kalemler);
  return { fiyatBul, yukleniyor, hataliBorsalar, guncellendi };
}
