import { chromium, type Browser, type Page } from "playwright-core";

export const ORNEK_PORT = Number(process.env.QUORVIN_ORNEK_PORT ?? 8787);
export const ARAYUZ_PORT = Number(process.env.QUORVIN_ARAYUZ_PORT ?? 4173);
export const ARAYUZ_URL = `http://127.0.0.1:${ARAYUZ_PORT}/`;
export const SERVIS_URL = `http://127.0.0.1:${ORNEK_PORT}`;

export async function tarayiciAc(): Promise<Browser> {
  return chromium.launch({
    executablePath: process.env.CHROMIUM_YOLU ?? "/usr/bin/chromium",
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
}

/** Opens a fresh page at the interface's start with clean storage. */
export async function sayfaAc(tarayici: Browser, yol = ""): Promise<Page> {
  const baglam = await tarayici.newContext({ viewport: { width: 1440, height: 900 }, locale: "tr-TR", timezoneId: "Europe/Istanbul" });
  const sayfa = await baglam.newPage();
  await sayfa.goto(ARAYUZ_URL + yol);
  return sayfa;
}
