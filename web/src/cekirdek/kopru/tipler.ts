/** What `updater.kontrol` reports about a newer version. */
export interface GuncellemeBilgisi {
  surum: string;
  notlar: string | null;
}

/** One progress report of `updater.uygula`. */
export interface IndirmeIlerlemesi {
  inenBayt: number;
  toplamBayt: number | null;
  yuzde: number | null;
}

export interface HttpIstegi {
  method?: string;
  headers?: Record<string, string>;
  body?: string;
  timeoutMs?: number;
}

export interface HttpYaniti {
  ok: boolean;
  status: number;
  headers: Record<string, string>;
  bodyText: string;
}

export interface DesktopBridge {
  httpFetch(url: string, secenekler?: HttpIstegi): Promise<HttpYaniti>;
  secureToken: {
    kaydet(token: string): Promise<void>;
    oku(): Promise<string | null>;
    sil(): Promise<void>;
  };
  notify(baslik: string, govde: string): Promise<void>;
  storeGet<T = unknown>(anahtar: string): Promise<T | null>;
  storeSet(anahtar: string, deger: unknown): Promise<void>;
  updater: {
    kontrol(): Promise<GuncellemeBilgisi | null>;
    uygula(ilerleme?: (i: IndirmeIlerlemesi) => void): Promise<void>;
  };
  openExternal(url: string): Promise<void>;
  appVersion(): Promise<string>;
}

export const VARSAYILAN_ZAMAN_ASIMI = 30_000;
export const OTURUM_KULLANICISI = "quorvin_session_token";

/** An error named `AbortError`, the shape both implementations use for a time-out. */
export function iptalHatasi(): Error {
  const e = new Error("İstek iptal edildi");
  e.name = "AbortError";
  return e;
}

/** Progress from the running byte count and the size (null or not above 0: unknown). */
export function ilerlemeHesapla(inenBayt: number, toplamBayt: number | null): IndirmeIlerlemesi {
  if (toplamBayt === null || !(toplamBayt > 0)) return { inenBayt, toplamBayt: null, yuzde: null };
  const yuzde = Math.min(100, Math.max(0, Math.round((inenBayt / toplamBayt) * 100)));
  return { inenBayt, toplamBayt, yuzde };
}
