import { vi } from "vitest";
import type { DesktopBridge, HttpIstegi, HttpYaniti } from "../kopru";

export interface Istek {
  url: string;
  method: string;
  headers: Record<string, string>;
  body?: string;
}

type Cevapci = (istek: Istek) => HttpYaniti | Promise<HttpYaniti>;

export function yanit(status: number, govde?: unknown, tur = "application/json"): HttpYaniti {
  return {
    ok: status >= 200 && status <= 299,
    status,
    headers: { "content-type": tur },
    bodyText: govde === undefined ? "" : typeof govde === "string" ? govde : JSON.stringify(govde),
  };
}

/** A bridge for tests: an in-memory token and an HTTP answerer that records every request. */
export function sahteKopru(cevapci: Cevapci = () => yanit(200, {})) {
  const istekler: Istek[] = [];
  const durum = { token: null as string | null, cevapci };
  const bridge: DesktopBridge = {
    httpFetch: vi.fn(async (url: string, o: HttpIstegi = {}) => {
      const istek = { url, method: o.method ?? "GET", headers: { ...o.headers }, body: o.body };
      istekler.push(istek);
      return durum.cevapci(istek);
    }),
    secureToken: {
      kaydet: vi.fn(async (t: string) => void (durum.token = t)),
      oku: vi.fn(async () => durum.token),
      sil: vi.fn(async () => void (durum.token = null)),
    },
    notify: vi.fn(async () => {}),
    storeGet: vi.fn(async () => null),
    storeSet: vi.fn(async () => {}),
    updater: { kontrol: vi.fn(async () => null), uygula: vi.fn(async () => {}) },
    openExternal: vi.fn(async () => {}),
    appVersion: vi.fn(async () => "test"),
  };
  return { bridge, istekler, durum };
}
