// Texts of the kit itself; the dictionary holds the same texts for the frame.
export const kitMetinleri = {
  hata: "Bir sorun oluştu",
  tekrarDene: "Tekrar dene",
} as const;
