import type { ComponentType } from "react";
import { modulBilgileri, type ModulBilgisi } from "../ortak/modulBilgileri";

export type { GrupKodu, ModulGrubu } from "../ortak/modulBilgileri";
export { grupEtiketleri, gruplaModuller, grupluModuller, grupSirasi } from "../ortak/modulBilgileri";

export type ModulEkrani = ComponentType<Record<string, never>>;

export interface Modul extends ModulBilgisi {
  /** Loads the screen's script, its style sheet and shared pieces; resolves with the screen. */
  yukle: () => Promise<ModulEkrani>;
}

type EkranDosyasi = { default: ModulEkrani };
const ekran = (y: () => Promise<EkranDosyasi>) => () => y().then((m) => m.default);

// Every import below is its own chunk with its own style sheet, fetched on first use.
const yukleyiciler: Readonly<Record<string, () => Promise<ModulEkrani>>> = {
  piyasalar: ekran(() => import("../moduller/piyasalar/index")),
  hisse: ekran(() => import("../moduller/hisse/index")),
  kripto: ekran(() => import("../moduller/kripto/index")),
  heatmap: ekran(() => import("../moduller/heatmap/index")),
  "endeksler-emtia": ekran(() => import("../moduller/endeksler-emtia/index")),
  skorlar: ekran(() => import("../moduller/skorlar/index")),
  karne: ekran(() => import("../moduller/karne/index")),
  risk: ekran(() => import("../moduller/risk/index")),
  arastirma: ekran(() => import("../moduller/arastirma/index")),
  radar: ekran(() => import("../moduller/radar/index")),
  simulasyon: ekran(() => import("../moduller/simulasyon/index")),
  makro: ekran(() => import("../moduller/makro/index")),
  islami: ekran(() => import("../moduller/islami/index")),
  watchlist: ekran(() => import("../moduller/watchlist/index")),
  portfoy: ekran(() => import("../moduller/portfoy/index")),
  alarmlar: ekran(() => import("../moduller/alarmlar/index")),
  ajanda: ekran(() => import("../moduller/ajanda/index")),
  haberler: ekran(() => import("../moduller/haberler/index")),
  bultenler: ekran(() => import("../moduller/bultenler/index")),
  fonlar: ekran(() => import("../moduller/fonlar/index")),
  "halka-arzlar": ekran(() => import("../moduller/halka-arzlar/index")),
  egitim: ekran(() => import("../moduller/egitim/index")),
  ayarlar: ekran(() => import("../moduller/ayarlar/index")),
};

export const modulTablosu: readonly Modul[] = modulBilgileri.map((b) => ({ ...b, yukle: yukleyiciler[b.yol] }));

export const varsayilanModul = "piyasalar";

const yolaGore = new Map(modulTablosu.map((m) => [m.yol, m]));

/** The row whose `yol` equals the argument exactly, or undefined. */
export function modulBul(yol: string): Modul | undefined {
  return yolaGore.get(yol);
}
