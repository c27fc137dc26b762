import { bridgeAl } from "../cekirdek/kopru";

/**
 * The address to hand to the system browser: only text that parses on its own
 * (no base) as an http: or https: URL, returned in its parsed form, so what is
 * opened is exactly what was checked. Anything else gives null.
 */
export function disAdres(adres: unknown): string | null {
  if (typeof adres !== "string" || adres.trim() === "") return null;
  let url: URL;
  try {
    url = new URL(adres);
  } catch {
    return null;
  }
  if (url.protocol !== "http:" && url.protocol !== "https:") return null;
  if (!url.hostname) return null;
  return url.href;
}

/** Opens a checked address through the bridge; false (and nothing opened) when it fails the check. */
export function disAdresAc(adres: unknown): boolean {
  const denetli = disAdres(adres);
  if (denetli === null) return false;
  bridgeAl().openExternal(denetli).catch((e: unknown) => console.error(e));
  return true;
}
