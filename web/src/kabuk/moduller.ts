import type { ComponentType } from "react";

export type GrupKodu = "PIYASA" | "ANALIZ" | "KISISEL" | "ICERIK" | "SISTEM";

export const grupSirasi: readonly GrupKodu[] = ["PIYASA", "ANALIZ", "KISISEL", "ICERIK", "SISTEM"];

export const grupEtiketleri: Readonly<Record<GrupKodu, string>> = {
  PIYASA: "Piyasa",
  ANALIZ: "Analiz",
  KISISEL: "Kişisel",
  ICERIK: "İçerik",
  SISTEM: "Sistem",
};

export type ModulEkrani = ComponentType<Record<string, never>>;

export interface Modul {
  yol: string;
  ad: string;
  ikon: string;
  grup: GrupKodu;
  /** Loads the screen's script, its style sheet and shared pieces; resolves with the screen. */
  yukle: () => Promise<ModulEkrani>;
}

type EkranDosyasi = { default: ModulEkrani };
const ekran = (y: () => Promise<EkranDosyasi>) => () => y().then((m) => m.default);

// Every import below is its own chunk with its own style sheet, fetched on first use.
export const modulTablosu: readonly Modul[] = [
  { yol: "piyasalar", ad: "Piyasalar", ikon: "piyasalar", grup: "PIYASA", yukle: ekran(() => import("../moduller/piyasalar/index")) },
  { yol: "hisse", ad: "Hisse", ikon: "hisse", grup: "PIYASA", yukle: ekran(() => import("../moduller/hisse/index")) },
  { yol: "kripto", ad: "Kripto", ikon: "kripto", grup: "PIYASA", yukle: ekran(() => import("../moduller/kripto/index")) },
  { yol: "heatmap", ad: "Isı Haritası", ikon: "heatmap", grup: "PIYASA", yukle: ekran(() => import("../moduller/heatmap/index")) },
  { yol: "endeksler-emtia", ad: "Endeks & Emtia", ikon: "endeksler-emtia", grup: "PIYASA", yukle: ekran(() => import("../moduller/endeksler-emtia/index")) },
  { yol: "skorlar", ad: "Skorlar", ikon: "skorlar", grup: "ANALIZ", yukle: ekran(() => import("../moduller/skorlar/index")) },
  { yol: "karne", ad: "Skor Karnesi", ikon: "karne", grup: "ANALIZ", yukle: ekran(() => import("../moduller/karne/index")) },
  { yol: "risk", ad: "Portföy Riski", ikon: "risk", grup: "ANALIZ", yukle: ekran(() => import("../moduller/risk/index")) },
  { yol: "arastirma", ad: "Araştırma", ikon: "arastirma", grup: "ANALIZ", yukle: ekran(() => import("../moduller/arastirma/index")) },
  { yol: "radar", ad: "Radar", ikon: "radar", grup: "ANALIZ", yukle: ekran(() => import("../moduller/radar/index")) },
  { yol: "simulasyon", ad: "Simülasyon", ikon: "simulasyon", grup: "ANALIZ", yukle: ekran(() => import("../moduller/simulasyon/index")) },
  { yol: "makro", ad: "Makro", ikon: "makro", grup: "ANALIZ", yukle: ekran(() => import("../moduller/makro/index")) },
  { yol: "islami", ad: "İslami Tarama", ikon: "islami", grup: "ANALIZ", yukle: ekran(() => import("../moduller/islami/index")) },
  { yol: "watchlist", ad: "İzleme Listesi", ikon: "watchlist", grup: "KISISEL", yukle: ekran(() => import("../moduller/watchlist/index")) },
  { yol: "portfoy", ad: "Portföy", ikon: "portfoy", grup: "KISISEL", yukle: ekran(() => import("../moduller/portfoy/index")) },
  { yol: "alarmlar", ad: "Alarmlar", ikon: "alarmlar", grup: "KISISEL", yukle: ekran(() => import("../moduller/alarmlar/index")) },
  { yol: "ajanda", ad: "Ajanda", ikon: "ajanda", grup: "KISISEL", yukle: ekran(() => import("../moduller/ajanda/index")) },
  { yol: "haberler", ad: "Haberler", ikon: "haberler", grup: "ICERIK", yukle: ekran(() => import("../moduller/haberler/index")) },
  { yol: "bultenler", ad: "Bültenler", ikon: "bultenler", grup: "ICERIK", yukle: ekran(() => import("../moduller/bultenler/index")) },
  { yol: "fonlar", ad: "Fonlar", ikon: "fonlar", grup: "ICERIK", yukle: ekran(() => import("../moduller/fonlar/index")) },
  { yol: "halka-arzlar", ad: "Halka Arzlar", ikon: "halka-arzlar", grup: "ICERIK", yukle: ekran(() => import("../moduller/halka-arzlar/index")) },
  { yol: "egitim", ad: "Eğitim", ikon: "egitim", grup: "ICERIK", yukle: ekran(() => import("../moduller/egitim/index")) },
  { yol: "ayarlar", ad: "Ayarlar", ikon: "ayarlar", grup: "SISTEM", yukle: ekran(() => import("../moduller/ayarlar/index")) },
];

export const varsayilanModul = "piyasalar";

const yolaGore = new Map(modulTablosu.map((m) => [m.yol, m]));

/** The row whose `yol` equals the argument exactly, or undefined. */
export function modulBul(yol: string): Modul | undefined {
  return yolaGore.get(yol);
}

export interface ModulGrubu {
  grup: GrupKodu;
  ad: string;
  moduller: readonly Modul[];
}

export function gruplaModuller(tablo: readonly Modul[]): ModulGrubu[] {
  return grupSirasi
    .map((grup) => ({ grup, ad: grupEtiketleri[grup], moduller: tablo.filter((m) => m.grup === grup) }))
    .filter((g) => g.moduller.length > 0);
}

export const grupluModuller: readonly ModulGrubu[] = gruplaModuller(modulTablosu);
