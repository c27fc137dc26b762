import { bridgeAl } from "../kopru";
import { ApiError, AuthRequiredError, NetworkError, ZAMAN_ASIMI_MESAJI } from "./hatalar";
import { clearToken, getToken, notifyUnauthorized, tokenOnbellekte } from "./jeton";
import { toleransliJson } from "./json";

export { ApiError, AuthRequiredError, NetworkError } from "./hatalar";
export { toleransliJson } from "./json";

/** Origin of the maker's web service; a build setting. */
export const apiBaseUrl: string = __API_BASE_URL__;

export interface IstekSecenekleri {
  method?: "GET" | "POST" | "DELETE";
  body?: unknown;
  timeout?: number;
  retries?: number;
}

const GIRIS_YOLU = "/api/login";
const HATA_METNI_SINIRI = 300;

const bekle = (ms: number) => new Promise<void>((r) => setTimeout(r, ms));

function kayitMi(v: unknown): v is Record<string, unknown> {
  return typeof v === "object" && v !== null && !Array.isArray(v);
}

function sunucuMesaji(status: number, govde: string): string {
  const varsayilan = `Sunucu hatası (${status})`;
  let veri: unknown;
  try {
    veri = toleransliJson(govde);
  } catch {
    return varsayilan;
  }
  if (!kayitMi(veri)) return varsayilan;
  const alinan = veri.error !== undefined && veri.error !== null ? veri.error : veri.message;
  return typeof alinan === "string" && alinan.length < HATA_METNI_SINIRI ? alinan : varsayilan;
}

export async function apiRequest<T = unknown>(path: string, secenekler: IstekSecenekleri = {}): Promise<T> {
  if (path[0] !== "/" || path[1] === "/" || path[1] === "\\") {
    throw new ApiError("Geçersiz istek yolu.", 0, "INVALID_PATH");
  }
  const method = secenekler.method ?? "GET";
  const timeout = secenekler.timeout ?? 30_000;
  const retries = secenekler.retries ?? (method === "GET" ? 2 : 0);
  const token = await getToken();

  const headers: Record<string, string> = { Accept: "application/json" };
  if (token) headers.Authorization = `Bearer ${token}`;
  let body: string | undefined;
  if (secenekler.body !== undefined && secenekler.body !== null) {
    headers["Content-Type"] = "application/json";
    body = JSON.stringify(secenekler.body);
  }

  let kayitli: Error = new NetworkError();
  for (let deneme = 0; deneme <= retries; deneme++) {
    if (deneme > 0) await bekle(800 * deneme);
    try {
      const yanit = await bridgeAl().httpFetch(apiBaseUrl + path, { method, headers, body, timeoutMs: timeout });
      if (yanit.status === 401 && path !== GIRIS_YOLU) {
        // A late 401 for a token that has since been replaced must not end the newer session.
        if (tokenOnbellekte() === token) {
          try {
            await clearToken();
          } catch (e) {
            console.error(e);
          }
          notifyUnauthorized();
        }
        throw new AuthRequiredError();
      }
      if (yanit.status < 200 || yanit.status > 299) {
        const hata = new ApiError(sunucuMesaji(yanit.status, yanit.bodyText), yanit.status);
        if (yanit.status >= 500 && deneme < retries) {
          kayitli = hata;
          continue;
        }
        throw hata;
      }
      // An empty success body (a 204, or a 200/201 without content) carries no value, whatever
      // its content type: the empty record, as for any answer without JSON.
      if (yanit.bodyText.trim() === "") return {} as T;
      if ((yanit.headers["content-type"] ?? "").includes("application/json")) {
        return toleransliJson(yanit.bodyText) as T;
      }
      return {} as T;
    } catch (e) {
      if (e instanceof ApiError) throw e;
      if (e instanceof Error) {
        kayitli = e.name === "AbortError" || e.name === "TimeoutError" ? new NetworkError(ZAMAN_ASIMI_MESAJI) : new NetworkError();
      }
    }
  }
  throw kayitli;
}

export const apiGet = <T = unknown>(path: string) => apiRequest<T>(path);
export const apiPost = <T = unknown>(path: string, body?: unknown) => apiRequest<T>(path, { method: "POST", body });
export const apiDelete = <T = unknown>(path: string) => apiRequest<T>(path, { method: "DELETE" });
