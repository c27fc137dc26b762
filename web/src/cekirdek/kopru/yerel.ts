import {
  type DesktopBridge,
  type HttpIstegi,
  type HttpYaniti,
  type GuncellemeBilgisi,
  type IndirmeIlerlemesi,
  VARSAYILAN_ZAMAN_ASIMI,
  OTURUM_KULLANICISI,
  iptalHatasi,
  ilerlemeHesapla,
} from "./tipler";

/** The channel the native shell injects as `window.__QUORVIN__`. */
export interface YerelKanal {
  invoke(komut: string, argumanlar?: object): Promise<unknown>;
  geriCagirim(fn: (veri: unknown) => void, kalici?: boolean): number;
  geriCagirimSil(id: number): void;
}

export function yerelKanal(): YerelKanal | undefined {
  if (typeof window === "undefined") return undefined;
  const k = (window as unknown as { __QUORVIN__?: YerelKanal }).__QUORVIN__;
  return k && typeof k.invoke === "function" ? k : undefined;
}

function kanal(): YerelKanal {
  const k = yerelKanal();
  if (!k) throw new Error("Yerel kabuk köprüsü bulunamadı.");
  return k;
}

function invoke<T = unknown>(komut: string, argumanlar?: object): Promise<T> {
  return kanal().invoke(komut, argumanlar) as Promise<T>;
}

interface BekleyenGuncelleme {
  rid: number;
  version: unknown;
  body?: unknown;
}

// One page, one copy each.
let tercihDeposu: Promise<number> | null = null;
let bekleyenGuncelleme: BekleyenGuncelleme | null = null;

function depo(): Promise<number> {
  tercihDeposu ??= invoke<number>("store.load", { path: "tercihler.json", options: { autoSave: true } });
  return tercihDeposu;
}

function base64Yaz(metin: string): string {
  const bayt = new TextEncoder().encode(metin);
  let ikili = "";
  for (let i = 0; i < bayt.length; i += 0x8000) ikili += String.fromCharCode(...bayt.subarray(i, i + 0x8000));
  return btoa(ikili);
}

function kopruHatasi(e: unknown): Error {
  const mesaj = e instanceof Error ? e.message : e == null ? "" : String(e);
  return new Error(mesaj || "HTTP köprüsü yanıt vermedi");
}

// The shell's one-call answer: small UTF-8 text comes inline, anything else is read as bytes
// from a one-time path of the own scheme (no base64, no chunked channel calls).
interface TamYanit {
  status: number;
  headers?: [string, string][];
  text?: string;
  bodyUrl?: string;
}

async function govdeOku(adres: string): Promise<string> {
  const y = await fetch(adres);
  if (!y.ok) throw new Error("HTTP köprüsü yanıt gövdesini veremedi");
  return y.text();
}

async function httpFetch(url: string, secenekler: HttpIstegi = {}): Promise<HttpYaniti> {
  const { method = "GET", headers = {}, body, timeoutMs = VARSAYILAN_ZAMAN_ASIMI } = secenekler;
  let iptalEt!: (e: Error) => void;
  const iptal = new Promise<never>((_, red) => (iptalEt = red));
  iptal.catch(() => {});
  // The shell ends the transfer at the same time-out; its late answer is dropped.
  let doldu = false;
  const zamanlayici = setTimeout(() => {
    doldu = true;
    iptalEt(iptalHatasi());
  }, timeoutMs);
  const yarisla = <T>(p: Promise<T>) => Promise.race([p, iptal]);
  try {
    let cevap: TamYanit;
    try {
      const yanit = invoke<TamYanit>("http.fetch", {
        method,
        url,
        headers: Object.entries(headers),
        body: body ? base64Yaz(body) : null,
        timeout: timeoutMs,
        whole: true,
      });
      // Acknowledged when it comes, a late one too: the shell drops a held body for room only a
      // few seconds after that.
      yanit
        .then((c) => (typeof c?.bodyUrl === "string" ? invoke("http.body_ack", { bodyUrl: c.bodyUrl }) : null))
        .catch(() => {});
      cevap = await yarisla(yanit);
    } catch (e) {
      if (doldu) throw iptalHatasi();
      throw kopruHatasi(e);
    }
    const basliklar: Record<string, string> = {};
    for (const [ad, deger] of cevap.headers ?? []) basliklar[ad.toLowerCase()] = deger;
    const bodyText =
      typeof cevap.text === "string" ? cevap.text : typeof cevap.bodyUrl === "string" ? await yarisla(govdeOku(cevap.bodyUrl)) : "";
    const status = cevap.status;
    return { ok: status >= 200 && status <= 299, status, headers: basliklar, bodyText };
  } finally {
    clearTimeout(zamanlayici);
  }
}

async function notify(baslik: string, govde: string): Promise<void> {
  const N = typeof Notification === "undefined" ? undefined : Notification;
  let izinli: boolean;
  if (N && N.permission !== "default") izinli = N.permission === "granted";
  else izinli = Boolean(await invoke<boolean>("notification.is_permission_granted"));
  if (!izinli && N) izinli = (await N.requestPermission()) === "granted";
  if (!izinli) return;
  if (N) new N(baslik, { body: govde });
  else await invoke("notification.notify", { title: baslik, body: govde });
}

async function uygula(ilerleme?: (i: IndirmeIlerlemesi) => void): Promise<void> {
  const guncelleme = bekleyenGuncelleme;
  if (!guncelleme) throw new Error("Once updater.kontrol() cagrilmali — bekleyen guncelleme yok.");
  let inen = 0;
  let boyut: number | null = null;
  const olay = (veri: unknown) => {
    if (!ilerleme) return;
    const o = (veri ?? {}) as { event?: string; data?: { contentLength?: unknown; chunkLength?: unknown } };
    if (o.event === "Started") {
      const uzunluk = o.data?.contentLength;
      boyut = typeof uzunluk === "number" && uzunluk > 0 ? uzunluk : null;
      inen = 0;
      ilerleme(ilerlemeHesapla(inen, boyut));
    } else if (o.event === "Progress") {
      const parca = o.data?.chunkLength;
      inen += typeof parca === "number" ? parca : 0;
      ilerleme(ilerlemeHesapla(inen, boyut));
    } else if (o.event === "Finished") {
      ilerleme(ilerlemeHesapla(boyut ?? inen, boyut));
    }
  };
  const k = kanal();
  const id = k.geriCagirim(olay, true);
  try {
    await k.invoke("updater.download_and_install", { rid: guncelleme.rid, onEvent: id });
  } finally {
    k.geriCagirimSil(id);
  }
  await k.invoke("process.restart");
}

/** The bridge over the native shell's commands and plug-in operations. */
export function yerelBridge(): DesktopBridge {
  return {
    httpFetch,
    secureToken: {
      async kaydet(token) {
        await invoke("token_kaydet", { token, kullanici: OTURUM_KULLANICISI });
      },
      async oku() {
        const c = await invoke<{ token?: unknown } | null>("token_oku");
        return c && typeof c.token === "string" ? c.token : null;
      },
      async sil() {
        await invoke("token_sil");
      },
    },
    notify,
    async storeGet<T>(anahtar: string) {
      const rid = await depo();
      const sonuc = await invoke<[unknown, boolean] | null>("store.get", { rid, key: anahtar });
      const [deger, var_] = Array.isArray(sonuc) ? sonuc : [null, false];
      return var_ && deger != null ? (deger as T) : null;
    },
    async storeSet(anahtar, deger) {
      const rid = await depo();
      await invoke("store.set", { rid, key: anahtar, value: deger });
    },
    updater: {
      async kontrol(): Promise<GuncellemeBilgisi | null> {
        const g = await invoke<BekleyenGuncelleme | null>("updater.check");
        if (!g) {
          bekleyenGuncelleme = null;
          return null;
        }
        bekleyenGuncelleme = g;
        const notlar = g.body == null || g.body === "" ? null : String(g.body);
        return { surum: String(g.version), notlar };
      },
      uygula,
    },
    async openExternal(url) {
      await invoke("opener.open_url", { url });
    },
    async appVersion() {
      return String(await invoke("app.version"));
    },
  };
}
