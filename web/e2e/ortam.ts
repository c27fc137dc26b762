import { mkdirSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { afterAll, afterEach, beforeAll, beforeEach } from "vitest";
import { chromium, type Browser, type Page } from "playwright-core";

export const ORNEK_PORT = Number(process.env.QUORVIN_ORNEK_PORT ?? 8787);
export const ARAYUZ_PORT = Number(process.env.QUORVIN_ARAYUZ_PORT ?? 4173);
export const ARAYUZ_URL = `http://127.0.0.1:${ARAYUZ_PORT}/`;
export const SERVIS_URL = `http://127.0.0.1:${ORNEK_PORT}`;
/** The service origin the browser build was made with: the address the page itself uses. */
export const API_URL = process.env.QUORVIN_API_BASE_URL ?? "http://localhost:8787";

/** Where screenshots for a person to look at go: outside the repository unless asked. */
export function goruntuYolu(ad: string): string {
  const dizin = process.env.QUORVIN_EKRAN_DIZINI ?? path.join(os.tmpdir(), "quorvin-ekran");
  mkdirSync(dizin, { recursive: true });
  return path.join(dizin, ad);
}

/** Starts Chromium; `ekArgumanlar` adds switches of one test file only. With `kaydirmaCubuklari`
 *  scrollbars take room beside what they scroll, as in the real window (headless hides them). */
export async function tarayiciAc(ekArgumanlar: string[] = [], kaydirmaCubuklari = false): Promise<Browser> {
  return chromium.launch({
    executablePath: process.env.CHROMIUM_YOLU ?? "/usr/bin/chromium",
    ignoreDefaultArgs: kaydirmaCubuklari ? ["--hide-scrollbars"] : undefined,
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--disable-dev-shm-usage",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      ...ekArgumanlar,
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

/** Sets switches of the sample service (`/__test/ayar`). */
export async function servisAyarla(ayar: Record<string, unknown>): Promise<void> {
  const yanit = await fetch(`${SERVIS_URL}/__test/ayar`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify(ayar),
  });
  if (!yanit.ok) throw new Error(`servis ayarı reddedildi: ${yanit.status}`);
}

/** Puts the sample service back to its start state. */
export async function servisSifirla(): Promise<void> {
  await fetch(`${SERVIS_URL}/__test/sifirla`, { method: "POST", headers: { "Content-Type": "application/json" }, body: "{}" });
}

/** Signs in through the form with the demo account and waits for the frame. */
export async function girisYap(sayfa: Page, kullanici = "demo", sifre = "demo123"): Promise<void> {
  await sayfa.locator("#giris-kullanici").waitFor();
  await sayfa.fill("#giris-kullanici", kullanici);
  await sayfa.fill("#giris-sifre", sifre);
  await sayfa.click(".giris-dugme");
  await sayfa.locator(".kabuk").waitFor();
}

/** Opens a fresh page and signs in with the demo account. */
export async function oturumluSayfaAc(tarayici: Browser, yol = ""): Promise<Page> {
  const sayfa = await sayfaAc(tarayici, yol);
  await girisYap(sayfa);
  return sayfa;
}

/**
 * One browser for a test file, handed to `ayarla` once it runs; every test starts and ends
 * with the sample service in its start state, and the pages a test opened are closed after it.
 */
export function tarayiciKur(ayarla: (t: Browser) => void, ekArgumanlar: string[] = []): void {
  let tarayici: Browser | undefined;
  beforeAll(async () => {
    tarayici = await tarayiciAc(ekArgumanlar);
    ayarla(tarayici);
  });
  afterAll(async () => { await tarayici?.close(); });
  beforeEach(async () => { await servisSifirla(); });
  afterEach(async () => {
    for (const baglam of tarayici?.contexts() ?? []) await baglam.close();
    await servisSifirla();
  });
}
