import type { KisayolHarfi } from "./harfler";

export interface KisayolSatiri {
  tuslar: string[];
  aciklama: string;
}

export interface KisayolBolumu {
  baslik: string;
  satirlar: KisayolSatiri[];
}

/** The shortcut map's sections; the last lists one "g" chord per module letter. */
export function kisayolBolumleri(harfler: readonly KisayolHarfi[]): KisayolBolumu[] {
  return [
    {
      baslik: "Genel",
      satirlar: [
        { tuslar: ["Ctrl", "K"], aciklama: "Komut paleti — modül, sembol, komut" },
        { tuslar: ["Shift", "?"], aciklama: "Bu kısayol haritası" },
        { tuslar: ["Esc"], aciklama: "Açık pencereyi kapat" },
      ],
    },
    {
      baslik: "Çalışma alanı",
      satirlar: [
        { tuslar: ["Ctrl", "\\"], aciklama: "Bölmeyi aç / kapat" },
        { tuslar: ["Ctrl", "1"], aciklama: "Sol panele odaklan" },
        { tuslar: ["Ctrl", "2"], aciklama: "Sağ panele odaklan (kapalıysa açar)" },
        { tuslar: ["Alt", "↵"], aciklama: "Palet seçimini sağ panelde aç" },
      ],
    },
    {
      baslik: "Gezinme — g ardından harf",
      satirlar: harfler.map((h) => ({ tuslar: ["g", h.harf], aciklama: h.ad })),
    },
  ];
}
