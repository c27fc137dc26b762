import { describe, expect, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { ARAYUZ_URL, ORNEK_PORT, girisYap, goruntuYolu, tarayiciKur } from "./ortam";

let tarayici: Browser;
let sayfa: Page;
tarayiciKur((t) => (tarayici = t));

const sure = <T,>(f: () => T | Promise<T>) => expect.poll(f, { timeout: 15_000 });
const SAG = '[aria-label^="Sağ panel"]';
const GRAFIK = `${SAG} .his-grafik`;

/** The stock chart of THYAO over a year in the right half of a split workspace at `w` x `h`. */
async function ac(w: number, h: number): Promise<Page> {
  const baglam = await tarayici.newContext({ viewport: { width: w, height: h }, locale: "tr-TR", timezoneId: "Europe/Istanbul" });
  if (ORNEK_PORT !== 8787) {
    await baglam.route(/^http:\/\/(localhost|127\.0\.0\.1):8787\//, async (r) => {
      await r.fulfill({ response: await r.fetch({ url: r.request().url().replace(":8787/", `:${ORNEK_PORT}/`) }) });
    });
  }
  const p = await baglam.newPage();
  await p.goto(`${ARAYUZ_URL}#/piyasalar`);
  await girisYap(p);
  await p.keyboard.press("Control+Backslash");
  await p.locator(".ca-bolunmus").waitFor();
  await p.evaluate(() => { location.hash = "#/hisse/bist/THYAO"; });
  await p.locator(`${SAG} [data-periyot="1Y"]`).click();
  await sure(() => p.locator(GRAFIK).getAttribute("data-bar-sayisi").then(Number)).toBeGreaterThan(200);
  return p;
}

/** Whether the time axis under the plot is shown whole: inside the block and not cut by a clipping ancestor. */
function eksenTam(p: Page): Promise<string> {
  return p.evaluate((secici) => {
    const kok = document.querySelector(secici)!;
    const tablo = kok.querySelector(".his-tuval table")!;
    const satirlar = tablo.querySelectorAll(":scope > tr, :scope > tbody > tr");
    const eksen = satirlar[satirlar.length - 1].getBoundingClientRect();
    if (eksen.height < 10) return `eksen ${eksen.height} px`;
    if (eksen.bottom > kok.getBoundingClientRect().bottom + 0.5) return "eksen bloğun dışında";
    for (let a = tablo.parentElement; a; a = a.parentElement) {
      const r = a.getBoundingClientRect();
      if (getComputedStyle(a).overflowY !== "visible" && eksen.bottom > r.bottom + 0.5) {
        return `eksen ${Math.round(eksen.bottom)} > ${a.className} ${Math.round(r.bottom)}`;
      }
    }
    return "tam";
  }, GRAFIK);
}

/**
 * Days between the bar under the crosshair at the plot's left edge and the last bar: a year's
 * worth when the first bars are shown there, 0 when the edge is blank (the readout falls back to
 * the last bar).
 */
async function soldakiBarGunu(p: Page): Promise<number> {
  const tuval = (await p.locator(`${GRAFIK} .his-tuval td`).first().boundingBox())!;
  await p.mouse.move(tuval.x + 3, tuval.y + tuval.height / 2);
  const gun = (m: string) => {
    const [g, a, y] = m.split(".").map(Number);
    return Date.UTC(2000 + y, a - 1, g) / 86_400_000;
  };
  const okunan = (await p.locator(`${SAG} .his-okuma b`).first().textContent())!;
  const son = (await p.locator(GRAFIK).getAttribute("data-son-tarih"))!;
  await p.mouse.move(0, 0);
  return Date.UTC(+son.slice(0, 4), +son.slice(5, 7) - 1, +son.slice(8, 10)) / 86_400_000 - gun(okunan);
}

describe("stock chart in a narrow panel", () => {
  test("shows its date axis whole and fits the bars again when the panel is resized", async () => {
    sayfa = await ac(1024, 640);
    await sayfa.screenshot({ path: goruntuYolu("hisse-grafik-dar.png") });
    expect(await eksenTam(sayfa)).toBe("tam");
    await sure(() => soldakiBarGunu(sayfa)).toBeGreaterThan(330);

    // wider: the bars spread over the whole width instead of leaving the left blank
    await sayfa.setViewportSize({ width: 1600, height: 900 });
    await sure(() => soldakiBarGunu(sayfa)).toBeGreaterThan(330);
    await sayfa.screenshot({ path: goruntuYolu("hisse-grafik-genis.png") });

    // narrower: the first bars are still there, not pushed out on the left
    await sayfa.setViewportSize({ width: 1024, height: 640 });
    await sure(() => soldakiBarGunu(sayfa)).toBeGreaterThan(330);
    expect(await eksenTam(sayfa)).toBe("tam");
    await sayfa.screenshot({ path: goruntuYolu("hisse-grafik-dar-yine.png") });

    // a narrower panel, where the header and the buttons wrap: the plot gives up height, not its axis
    for (let i = 0; i < 12; i++) await sayfa.locator(".ca-ayrac").press("ArrowRight");
    await sure(() => sayfa.locator(SAG).evaluate((el) => el.getBoundingClientRect().width)).toBeLessThan(300);
    // a little shorter than the window's least height, as the real window's taller header makes it
    await sayfa.setViewportSize({ width: 1024, height: 620 });
    await sure(() => eksenTam(sayfa)).toBe("tam");
    await sure(() => soldakiBarGunu(sayfa)).toBeGreaterThan(330);
    await sayfa.screenshot({ path: goruntuYolu("hisse-grafik-en-dar.png") });
  });
});
