import { expect, test } from "vitest";
import { kisayolHarfleri } from "./kisayolHarfleri";
import { kisayolBolumleri } from "./kisayolBolumleri";

test("every module of the table gets its chord letter", () => {
  expect(Object.fromEntries(kisayolHarfleri.map((h) => [h.yol, h.harf]))).toEqual({
    piyasalar: "p", hisse: "h", kripto: "k", heatmap: "e", "endeksler-emtia": "n",
    skorlar: "s", karne: "a", risk: "r", arastirma: "t", radar: "d", simulasyon: "i",
    makro: "m", islami: "l", watchlist: "w", portfoy: "o", alarmlar: "b", ajanda: "j",
    haberler: "c", bultenler: "u", fonlar: "f", "halka-arzlar": "z", egitim: "q", ayarlar: "y",
  });
  expect(kisayolHarfleri.map((h) => h.yol).slice(0, 3)).toEqual(["piyasalar", "hisse", "kripto"]);
});

test("the shortcut map lists one chord row per module, in table order", () => {
  const gezinme = kisayolBolumleri(kisayolHarfleri)[2];
  expect(gezinme.baslik).toBe("Gezinme — g ardından harf");
  expect(gezinme.satirlar).toHaveLength(23);
  expect(gezinme.satirlar[21]).toEqual({ tuslar: ["g", "q"], aciklama: "Eğitim" });
});
