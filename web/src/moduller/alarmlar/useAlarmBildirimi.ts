import { useEffect, useRef, useState } from "react";
import { bridgeAl } from "../../cekirdek/kopru";
import { alarmlariIncele, bellekKur, bildirimKur, BELLEK_ANAHTARI, type BildirimBellegi } from "./bildirim";
import { saatMetni, type Alarm } from "./veri";

// Alerts open in both panels share one memory: read once while any alert screen is mounted,
// appended by whichever screen notifies and written whole, so neither panel's write drops the
// other's ids. The ids handled stay for the page's life, so a fire is notified once per page.
const sayfadaIslenen = new Set<number>();
let sayfaBellegi: Promise<BildirimBellegi> | null = null;
let acikEkran = 0;

function bellegiAc(): Promise<BildirimBellegi> {
  acikEkran++;
  if (!sayfaBellegi) {
    let okuma: Promise<unknown>;
    try {
      okuma = bridgeAl().storeGet(BELLEK_ANAHTARI);
    } catch {
      okuma = Promise.resolve(null);
    }
    sayfaBellegi = okuma.catch(() => null).then((ham) => bellekKur(ham, sayfadaIslenen));
  }
  return sayfaBellegi;
}

function bellegiKapat(): void {
  if (--acikEkran === 0) sayfaBellegi = null;
}

export type BildirimDurumu = "hazirlaniyor" | "hazir" | "gonderildi" | "kapali";

export interface AlarmBildirimi {
  durum: BildirimDurumu;
  sonSaat: string | null;
  sayi: number;
}

/**
 * Desktop notifications for newly fired alerts. Each list that arrives is examined once,
 * keyed on the time the query updated its data (an identical refetch is a new list, and a
 * second run of the effect for the same list does nothing). Lists that arrive before the
 * stored memory has been read are not examined.
 */
export function useAlarmBildirimi(alarmlar: readonly Alarm[], guncellendi: number): AlarmBildirimi {
  const [durum, setDurum] = useState<BildirimDurumu>("hazirlaniyor");
  const [sonSaat, setSonSaat] = useState<string | null>(null);
  const [sayi, setSayi] = useState(0);
  const bellek = useRef<BildirimBellegi | null>(null);
  const sonIncelenen = useRef(0);
  const liste = useRef(alarmlar);
  liste.current = alarmlar;

  useEffect(() => {
    let canli = true;
    void bellegiAc().then((b) => {
      if (!canli) return;
      bellek.current = b;
      setDurum((d) => (d === "hazirlaniyor" ? "hazir" : d));
    });
    return () => {
      canli = false;
      bellegiKapat();
    };
  }, []);

  useEffect(() => {
    if (!guncellendi || guncellendi === sonIncelenen.current) return;
    sonIncelenen.current = guncellendi;
    const b = bellek.current;
    if (!b) return;
    const { yaz, bildirilecek } = alarmlariIncele(b, liste.current);
    const bridge = bridgeAl();
    if (yaz) void bridge.storeSet(BELLEK_ANAHTARI, yaz).catch(() => {});
    if (bildirilecek.length === 0) return;
    const { baslik, govde } = bildirimKur(bildirilecek);
    let gonderim: Promise<void>;
    try {
      gonderim = bridge.notify(baslik, govde);
    } catch (e) {
      gonderim = Promise.reject(e);
    }
    gonderim.then(
      () => {
        setDurum("gonderildi");
        setSayi((n) => n + bildirilecek.length);
        setSonSaat(saatMetni(Date.now()));
      },
      () => setDurum("kapali"),
    );
  }, [guncellendi]);

  return { durum, sonSaat, sayi };
}

export function bildirimDurumMetni(b: AlarmBildirimi): string {
  switch (b.durum) {
    case "hazirlaniyor": return "Bildirim hazırlanıyor";
    case "hazir": return "Bildirim açık — tetiklenen alarm masaüstüne düşer";
    case "gonderildi": return `Bildirim gönderildi · ${b.sayi} alarm${b.sonSaat ? ` · ${b.sonSaat}` : ""}`;
    case "kapali": return "Bildirim kanalı kapalı — tetiklenen alarmlar yalnız bu listede işaretlenir";
  }
}
