import type { DesktopBridge } from "./tipler";
import { yerelBridge, yerelKanal } from "./yerel";
import { mockBridge } from "./mock";

export type { DesktopBridge, GuncellemeBilgisi, IndirmeIlerlemesi, HttpIstegi, HttpYaniti } from "./tipler";
export { yerelBridge, mockBridge };

let kurulu: DesktopBridge | null = null;

export function bridgeAyarla(bridge: DesktopBridge): void {
  if (kurulu) throw new Error("DesktopBridge zaten ayarlandi — bridgeAyarla tek kez cagrilmali.");
  kurulu = bridge;
}

export function bridgeAl(): DesktopBridge {
  if (!kurulu) {
    throw new Error("DesktopBridge ayarlanmadi — uygulama acilisinda bridgeAyarla cagrilmali.");
  }
  return kurulu;
}

/** True inside the native shell, where its script-to-native channel exists. */
export function masaustuMu(): boolean {
  return yerelKanal() !== undefined;
}

export const KOPRU_YOK_MESAJI =
  "Masaüstü köprüsü bulunamadı. Uygulama yerel kabuğun dışında açılmış olabilir; lütfen Quorvin'i yeniden başlatın.";

/**
 * Installs the bridge for this page: the native one inside the shell, the mock in a plain
 * browser. The desktop build never falls back to the mock (it would keep the token in the
 * web view's storage): without the native channel it throws `KOPRU_YOK_MESAJI`, which the
 * start-up shows instead of the interface.
 */
export function bridgeKur(masaustuDerlemesi: boolean = __MASAUSTU__): DesktopBridge {
  let bridge: DesktopBridge;
  if (masaustuMu()) bridge = yerelBridge();
  else if (masaustuDerlemesi) throw new Error(KOPRU_YOK_MESAJI);
  else bridge = mockBridge();
  bridgeAyarla(bridge);
  return bridge;
}
