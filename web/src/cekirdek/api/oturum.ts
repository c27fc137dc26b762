import { bridgeAl } from "../kopru";
import { hesapVerisiniSil } from "../veri/onbellek";
import { ApiError } from "./hatalar";
import { apiPost } from "./istemci";
import { clearToken, loadToken, setToken, useOturumStore } from "./jeton";

export {
  getToken,
  loadToken,
  setToken,
  clearToken,
  onUnauthorized,
  notifyUnauthorized,
  useOturumStore,
} from "./jeton";

export interface LoginResponse {
  token: string;
  [alan: string]: unknown;
}

export const CIHAZ_ADI = "desktop_win";

export async function login(kullaniciAdi: string, sifre: string): Promise<LoginResponse> {
  const yanit = await apiPost<unknown>("/api/login", {
    username: kullaniciAdi,
    password: sifre,
    device_name: CIHAZ_ADI,
  });
  const token = typeof yanit === "object" && yanit !== null ? (yanit as { token?: unknown }).token : undefined;
  if (typeof token !== "string" || token === "") {
    throw new ApiError("Sunucu geçerli bir oturum anahtarı göndermedi.", 200);
  }
  await bridgeAl().secureToken.kaydet(token);
  setToken(token);
  hesapVerisiniSil();
  return yanit as LoginResponse;
}

/** The local sign-out: forgets the token, nothing else. */
export function logout(): Promise<void> {
  return clearToken();
}

export async function oturumDenetle(): Promise<boolean> {
  const token = await loadToken();
  const var_ = token !== null;
  useOturumStore.getState().ayarla(var_);
  return var_;
}

export function oturumAyarla(v: boolean): void {
  useOturumStore.getState().ayarla(v);
}
