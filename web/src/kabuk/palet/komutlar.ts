export type KomutKimligi = "bolme" | "yardim" | "guncelleme" | "cikis";

export interface PaletKomutu {
  kimlik: KomutKimligi;
  ad: string;
  ikon: string;
  kisayol?: string;
}

export const paletKomutlari: readonly PaletKomutu[] = [
  { kimlik: "bolme", ad: "Bölmeyi aç / kapat", ikon: "heatmap", kisayol: "Ctrl \\" },
  { kimlik: "yardim", ad: "Kısayol haritası", ikon: "egitim", kisayol: "Shift ?" },
  { kimlik: "guncelleme", ad: "Güncelleme kontrolü", ikon: "ayarlar" },
  { kimlik: "cikis", ad: "Çıkış", ikon: "cikis" },
];
