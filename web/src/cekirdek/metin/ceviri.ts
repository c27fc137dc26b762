import { sozluk } from "./sozluk";

const YER_TUTUCU = /\{([A-Za-z0-9_]+)\}/g;

/**
 * The dictionary text for `anahtar` (the key itself when unknown). With parameters, each
 * `{ad}` is replaced by its parameter; a placeholder without a defined parameter stays.
 */
export function ceviri(anahtar: string, parametreler?: Record<string, unknown>): string {
  const metin: string = Object.prototype.hasOwnProperty.call(sozluk, anahtar)
    ? sozluk[anahtar as keyof typeof sozluk]
    : anahtar;
  if (!parametreler) return metin;
  return metin.replace(YER_TUTUCU, (butun, ad: string) => {
    const deger = Object.prototype.hasOwnProperty.call(parametreler, ad) ? parametreler[ad] : undefined;
    return deger === undefined ? butun : String(deger);
  });
}
