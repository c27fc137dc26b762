// Which fired alerts to notify: the memory of notified ids and one examination per arriving list.
import { trSayi } from "../../ui/sayi";
import { tetiklendiMi, type Alarm } from "./veri";

export const BELLEK_ANAHTARI = "alarmlar.bildirilen_idler";
export const BELLEK_SINIRI = 300;

export interface BildirimBellegi {
  /** Ids in the order they were recorded (not trimmed in memory). */
  kayitli: number[];
  kume: Set<number>;
  /** Ids handled since the page opened (shared by every alert screen of the page). */
  islenen: Set<number>;
  /** The stored value was not an array: the next examined list is recorded without a notification. */
  ilkCalisma: boolean;
}

/** The memory from the stored value; non-number elements are ignored. */
export function bellekKur(ham: unknown, islenen: Set<number> = new Set()): BildirimBellegi {
  const dizi = Array.isArray(ham);
  const kayitli = dizi ? ham.filter((x): x is number => typeof x === "number" && Number.isFinite(x)) : [];
  return { kayitli, kume: new Set(kayitli), islenen, ilkCalisma: !dizi };
}

export interface IncelemeSonucu {
  /** The array to store (the newest 300 ids), or null when nothing changed. */
  yaz: number[] | null;
  /** The newly fired alerts to notify, in list order. */
  bildirilecek: Alarm[];
}

/**
 * Examines one arriving alert list. The ids are recorded here, before any notification is
 * sent, so a later list cannot notify them again. The first examined list after a first run
 * is the baseline whatever it holds: its fired ids are recorded, nothing is notified, and the
 * mark is cleared (also when it holds no fired alert, so the first real fire is notified).
 */
export function alarmlariIncele(b: BildirimBellegi, alarmlar: readonly Alarm[]): IncelemeSonucu {
  const yeni: Alarm[] = [];
  const bu = new Set<number>();
  for (const a of alarmlar) {
    if (!tetiklendiMi(a) || b.kume.has(a.id) || b.islenen.has(a.id) || bu.has(a.id)) continue;
    bu.add(a.id);
    yeni.push(a);
  }
  const ilk = b.ilkCalisma;
  if (yeni.length === 0 && !ilk) return { yaz: null, bildirilecek: [] };
  for (const a of yeni) {
    b.kayitli.push(a.id);
    b.kume.add(a.id);
    b.islenen.add(a.id);
  }
  const yaz = b.kayitli.slice(-BELLEK_SINIRI);
  if (ilk) {
    b.ilkCalisma = false;
    return { yaz, bildirilecek: [] };
  }
  return { yaz, bildirilecek: yeni };
}

export interface Bildirim {
  baslik: string;
  govde: string;
}

export function tekAlarmBildirimi(a: Alarm): Bildirim {
  const yon = a.condition === "below" ? "hedefin altına indi" : "hedefin üstüne çıktı";
  const hedef = Number.isFinite(a.target_price) ? trSayi(a.target_price, 2) : "—";
  const borsa = a.market.trim().toUpperCase() || "—";
  return { baslik: `Alarm tetiklendi — ${a.ticker}`, govde: `${a.ticker} ${yon}. Hedef: ${hedef} (${borsa})` };
}

export function topluAlarmBildirimi(alarmlar: readonly Alarm[]): Bildirim {
  const ilk = alarmlar.slice(0, 4).map((a) => a.ticker).join(", ");
  const kalan = alarmlar.length - 4;
  return { baslik: `${alarmlar.length} alarm tetiklendi`, govde: kalan > 0 ? `${ilk} +${kalan} daha` : ilk };
}

export function bildirimKur(alarmlar: readonly Alarm[]): Bildirim {
  return alarmlar.length === 1 ? tekAlarmBildirimi(alarmlar[0]) : topluAlarmBildirimi(alarmlar);
}
