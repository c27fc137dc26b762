// Names, icons and groups of the 23 modules; the shell adds how each screen is loaded.

export type GrupKodu = "PIYASA" | "ANALIZ" | "KISISEL" | "ICERIK" | "SISTEM";

export interface ModulBilgisi {
  yol: string;
  ad: string;
  ikon: string;
  grup: GrupKodu;
}

export const modulBilgileri: readonly ModulBilgisi[] = [
  { yol: "piyasalar", ad: "Piyasalar", ikon: "piyasalar", grup: "PIYASA" },
  { yol: "hisse", ad: "Hisse", ikon: "hisse", grup: "PIYASA" },
  { yol: "kripto", ad: "Kripto", ikon: "kripto", grup: "PIYASA" },
  { yol: "heatmap", ad: "Isı Haritası", ikon: "heatmap", grup: "PIYASA" },
  { yol: "endeksler-emtia", ad: "Endeks & Emtia", ikon: "endeksler-emtia", grup: "PIYASA" },
  { yol: "skorlar", ad: "Skorlar", ikon: "skorlar", grup: "ANALIZ" },
  { yol: "karne", ad: "Skor Karnesi", ikon: "karne", grup: "ANALIZ" },
  { yol: "risk", ad: "Portföy Riski", ikon: "risk", grup: "ANALIZ" },
  { yol: "arastirma", ad: "Araştırma", ikon: "arastirma", grup: "ANALIZ" },
  { yol: "radar", ad: "Radar", ikon: "radar", grup: "ANALIZ" },
  { yol: "simulasyon", ad: "Simülasyon", ikon: "simulasyon", grup: "ANALIZ" },
  { yol: "makro", ad: "Makro", ikon: "makro", grup: "ANALIZ" },
  { yol: "islami", ad: "İslami Tarama", ikon: "islami", grup: "ANALIZ" },
  { yol: "watchlist", ad: "İzleme Listesi", ikon: "watchlist", grup: "KISISEL" },
  { yol: "portfoy", ad: "Portföy", ikon: "portfoy", grup: "KISISEL" },
  { yol: "alarmlar", ad: "Alarmlar", ikon: "alarmlar", grup: "KISISEL" },
  { yol: "ajanda", ad: "Ajanda", ikon: "ajanda", grup: "KISISEL" },
  { yol: "haberler", ad: "Haberler", ikon: "haberler", grup: "ICERIK" },
  { yol: "bultenler", ad: "Bültenler", ikon: "bultenler", grup: "ICERIK" },
  { yol: "fonlar", ad: "Fonlar", ikon: "fonlar", grup: "ICERIK" },
  { yol: "halka-arzlar", ad: "Halka Arzlar", ikon: "halka-arzlar", grup: "ICERIK" },
  { yol: "egitim", ad: "Eğitim", ikon: "egitim", grup: "ICERIK" },
  { yol: "ayarlar", ad: "Ayarlar", ikon: "ayarlar", grup: "SISTEM" },
];

const yolaGore = new Map(modulBilgileri.map((m) => [m.yol, m]));

/** The row whose `yol` equals the argument exactly, or undefined. */
export function modulBilgisi(yol: string): ModulBilgisi | undefined {
  return yolaGore.get(yol);
}

export const grupSirasi: readonly GrupKodu[] = ["PIYASA", "ANALIZ", "KISISEL", "ICERIK", "SISTEM"];

export const grupEtiketleri: Readonly<Record<GrupKodu, string>> = {
  PIYASA: "Piyasa",
  ANALIZ: "Analiz",
  KISISEL: "Kişisel",
  ICERIK: "İçerik",
  SISTEM: "Sistem",
};

export interface ModulGrubu<T extends ModulBilgisi = ModulBilgisi> {
  grup: GrupKodu;
  ad: string;
  moduller: readonly T[];
}

/** The groups in rail order with their labels and rows in table order; a group without rows is left out. */
export function gruplaModuller<T extends ModulBilgisi>(tablo: readonly T[]): ModulGrubu<T>[] {
  return grupSirasi
    .map((grup) => ({ grup, ad: grupEtiketleri[grup], moduller: tablo.filter((m) => m.grup === grup) }))
    .filter((g) => g.moduller.length > 0);
}

/** The module list as the rail, the palette and the education screen show it. */
export const grupluModuller: readonly ModulGrubu[] = gruplaModuller(modulBilgileri);
