import { type DesktopBridge, type HttpIstegi, type HttpYaniti, VARSAYILAN_ZAMAN_ASIMI } from "./tipler";

const ONEK = "quorvin_mock_";
const TOKEN_ANAHTARI = ONEK + "session_token";
const DEPO_ONEKI = ONEK + "store_";

interface Depolama {
  getItem(k: string): string | null;
  setItem(k: string, v: string): void;
  removeItem(k: string): void;
}

function depolama(): Depolama {
  try {
    if (typeof window !== "undefined" && window.localStorage) return window.localStorage;
  } catch {
    // storage may be refused; fall back to memory
  }
  const m = new Map<string, string>();
  return {
    getItem: (k) => m.get(k) ?? null,
    setItem: (k, v) => void m.set(k, v),
    removeItem: (k) => void m.delete(k),
  };
}

async function httpFetch(url: string, secenekler: HttpIstegi = {}): Promise<HttpYaniti> {
  const { method = "GET", headers = {}, body, timeoutMs = VARSAYILAN_ZAMAN_ASIMI } = secenekler;
  const denetim = new AbortController();
  const zamanlayici = setTimeout(() => denetim.abort(), timeoutMs);
  try {
    const yanit = await fetch(url, { method, headers, body, signal: denetim.signal });
    const basliklar: Record<string, string> = {};
    yanit.headers.forEach((deger, ad) => (basliklar[ad.toLowerCase()] = deger));
    const bodyText = await yanit.text();
    return { ok: yanit.ok, status: yanit.status, headers: basliklar, bodyText };
  } finally {
    clearTimeout(zamanlayici);
  }
}

/** The bridge for a plain browser: fetch, local storage and the notification object. */
export function mockBridge(): DesktopBridge {
  const depo = depolama();
  return {
    httpFetch,
    secureToken: {
      async kaydet(token) {
        depo.setItem(TOKEN_ANAHTARI, token);
      },
      async oku() {
        return depo.getItem(TOKEN_ANAHTARI);
      },
      async sil() {
        depo.removeItem(TOKEN_ANAHTARI);
      },
    },
    async notify(baslik, govde) {
      if (typeof Notification !== "undefined" && Notification.permission === "granted") {
        new Notification(baslik, { body: govde });
        return;
      }
      console.info("[mock notify] " + baslik + (govde ? " — " + govde : ""));
    },
    async storeGet<T>(anahtar: string) {
      const metin = depo.getItem(DEPO_ONEKI + anahtar);
      if (metin === null) return null;
      try {
        return JSON.parse(metin) as T;
      } catch {
        return null;
      }
    },
    async storeSet(anahtar, deger) {
      depo.setItem(DEPO_ONEKI + anahtar, JSON.stringify(deger));
    },
    updater: {
      async kontrol() {
        return null;
      },
      async uygula() {
        throw new Error("Mock bridge guncelleme uygulayamaz — once kontrol() null dondu.");
      },
    },
    async openExternal(url) {
      if (typeof window !== "undefined") window.open(url, "_blank", "noopener,noreferrer");
    },
    async appVersion() {
      return "0.0.0-mock";
    },
  };
}
