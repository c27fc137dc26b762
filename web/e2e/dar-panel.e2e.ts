import { afterAll, afterEach, beforeAll, describe, expect, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { ARAYUZ_URL, ORNEK_PORT, girisYap, tarayiciAc, goruntuYolu } from "./ortam";


let tarayici: Browser;
let sayfa: Page;
beforeAll(async () => { tarayici = await tarayiciAc(); });
afterAll(async () => { await tarayici?.close(); });
afterEach(async () => { await sayfa?.context().close(); });

const sure = <T,>(f: () => T | Promise<T>) => expect.poll(f, { timeout: 15_000 });
const SOL = '[aria-label^="Sol panel"]';
const SAG = '[aria-label^="Sağ panel"]';

/**
 * Opens the interface at `w` x `h` with `sol` in the left panel; with `sag` the workspace is split
 * and `sag` opened on the right, whose share is widened by `genislet` separator steps of 2 %.
 */
async function ac(w: number, h: number, sol: string, sag?: string, genislet = 0): Promise<Page> {
  const baglam = await tarayici.newContext({ viewport: { width: w, height: h }, locale: "tr-TR", timezoneId: "Europe/Istanbul" });
  // The build talks to the sample service on its default port; a run on another port is sent there.
  if (ORNEK_PORT !== 8787) {
    await baglam.route(/^http:\/\/(localhost|127\.0\.0\.1):8787\//, async (r) => {
      const yanit = await r.fetch({ url: r.request().url().replace(":8787/", `:${ORNEK_PORT}/`) });
      await r.fulfill({ response: yanit });
    });
  }
  const p = await baglam.newPage();
  await p.goto(`${ARAYUZ_URL}#${sol}`);
  await girisYap(p);
  if (sag) {
    await p.keyboard.press("Control+Backslash");
    await p.locator(".ca-bolunmus").waitFor();
    await p.evaluate((y) => { location.hash = `#${y}`; }, sag);
    await p.locator(`${SAG} .his-sembol`).waitFor();
    for (let i = 0; i < genislet; i++) await p.locator(".ca-ayrac").press("ArrowRight");
  }
  return p;
}

/** Waits until the stock header and the chart readout hold their data. */
async function hisseHazir(p: Page, panel: string) {
  await sure(() => p.locator(`${panel} .his-unvan`).textContent()).not.toMatch(/^(Yükleniyor…|—)$/);
  await sure(() => p.locator(`${panel} .his-fiyat-sayi`).textContent()).not.toBe("—");
  await sure(() => p.locator(`${panel} .his-okuma span`).count()).toBeGreaterThan(0);
}

interface Denetim {
  /** Boxes that must neither overlap one another nor stick out of the panel or a clipping ancestor. */
  ogeler: string[];
  /** Elements whose text must be shown whole, not ellipsized. */
  tam?: string[];
  /** Table header cells whose title must fit its cell. */
  basliklar?: string;
}

/** The layout faults in `panel`, as readable lines; empty when the layout is clean. */
function yerlesimHatalari(p: Page, panel: string, d: Denetim): Promise<string[]> {
  return p.evaluate(({ panel, d }) => {
    const hatalar: string[] = [];
    const kok = document.querySelector(panel);
    if (!kok) return [`${panel} yok`];
    const govde = kok.querySelector(".ca-govde");
    if (govde && govde.scrollWidth > govde.clientWidth + 1) {
      hatalar.push(`ekran yana kayıyor: ${govde.scrollWidth} > ${govde.clientWidth}`);
    }
    const kirpar = (el: Element) => getComputedStyle(el).overflowX !== "visible";
    const icerik = (el: Element) => {
      const a = document.createRange();
      a.selectNodeContents(el);
      return a.getBoundingClientRect();
    };
    // An element that clips its own content counts with its box; any other with its content too.
    const kutu = (el: Element) => {
      const r = el.getBoundingClientRect();
      const ic = icerik(el);
      if (kirpar(el) || ic.width === 0) return r;
      const sol = Math.min(r.left, ic.left);
      const ust = Math.min(r.top, ic.top);
      return new DOMRect(sol, ust, Math.max(r.right, ic.right) - sol, Math.max(r.bottom, ic.bottom) - ust);
    };
    const kutular: { ad: string; r: DOMRect }[] = [];
    for (const s of d.ogeler) {
      kok.querySelectorAll(s).forEach((el, i) => {
        const r = kutu(el);
        const ad = `${s}#${i} "${(el.textContent ?? "").trim().slice(0, 24)}"`;
        if (r.width === 0 || r.height === 0) return;
        kutular.push({ ad, r });
        for (let a = el.parentElement; a && a !== kok; a = a.parentElement) {
          if (!kirpar(a)) continue;
          const s2 = a.getBoundingClientRect();
          if (r.left < s2.left - 0.5 || r.right > s2.right + 0.5) {
            hatalar.push(`${ad} kırpılıyor (${Math.round(r.left)}..${Math.round(r.right)} / ${Math.round(s2.left)}..${Math.round(s2.right)})`);
            break;
          }
        }
      });
    }
    for (let i = 0; i < kutular.length; i++) {
      for (let j = i + 1; j < kutular.length; j++) {
        const a = kutular[i].r;
        const b = kutular[j].r;
        const x = Math.min(a.right, b.right) - Math.max(a.left, b.left);
        const y = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
        if (x > 0.5 && y > 0.5) hatalar.push(`${kutular[i].ad} ile ${kutular[j].ad} çakışıyor`);
      }
    }
    for (const s of d.tam ?? []) {
      kok.querySelectorAll(s).forEach((el) => {
        if (el.scrollWidth > el.clientWidth + 0.5) hatalar.push(`${s} kesilmiş: "${el.textContent}"`);
      });
    }
    if (d.basliklar) {
      kok.querySelectorAll(d.basliklar).forEach((el) => {
        const h = el.getBoundingClientRect();
        const ic = icerik(el);
        if (ic.width > 0 && (ic.left < h.left - 0.5 || ic.right > h.right + 0.5)) hatalar.push(`başlık sığmıyor: "${el.textContent}"`);
      });
    }
    return hatalar;
  }, { panel, d });
}

const HISSE: Denetim = {
  ogeler: [
    ".his-ust .his-sembol", ".his-ust .rozet", ".his-unvan", ".his-fiyat-sayi", ".his-para", ".his-degisim", ".his-fiyat-alt",
    ".his-ust .tazelik", ".his-ust .his-dugme", ".his-ust .his-ara-giris",
    ".his-alt > .sekmeler .sekme", ".his-grafik-ust .his-per", ".his-okuma > span",
  ],
  tam: [".his-ust .his-sembol", ".his-unvan"],
};
const PIYASA: Denetim = {
  ogeler: [".piy-ust .sekme", ".piy-sayi", ".piy-ust .tazelik", ".piy-ara-giris", ".piy-mv-grup .rozet", ".piy-mv"],
  basliklar: '[role="columnheader"]',
};
const IZLEME: Denetim = {
  ogeler: [".izl-ara-giris", ".izl-arac .izl-bilgi", ".izl-arac .tazelik", ".izl-ozet > span:not(.izl-ayrac)"],
  basliklar: '[role="columnheader"]:not(:last-child)',
};

const BOLUNMUS = [
  { ad: "1440 x 900", w: 1440, h: 900, genislet: 0 },
  { ad: "1440 x 900 with the right panel near 480 px", w: 1440, h: 900, genislet: 6 },
  { ad: "1024 x 640, the window's least size", w: 1024, h: 640, genislet: 0 },
];

describe("split workspace", () => {
  test.each(BOLUNMUS)("stock screen beside the market overview lays out cleanly at $ad", async ({ ad, w, h, genislet }) => {
    sayfa = await ac(w, h, "/piyasalar", "/hisse/bist/THYAO", genislet);
    await hisseHazir(sayfa, SAG);
    await sayfa.locator(`${SOL} .vt-satir`).first().waitFor();
    await sure(() => sayfa.locator(`${SOL} .piy-sayi`).textContent()).toMatch(/kayıt/);
    await sayfa.screenshot({ path: goruntuYolu(`dar-piyasalar-hisse-${w}x${h}-${genislet}.png`) });
    const genislik = await sayfa.locator(SAG).evaluate((el) => el.getBoundingClientRect().width);
    expect(genislik, ad).toBeLessThan(640);
    expect(await yerlesimHatalari(sayfa, SAG, HISSE)).toEqual([]);
    expect(await yerlesimHatalari(sayfa, SOL, PIYASA)).toEqual([]);
    expect(await sayfa.locator(`${SAG} .his-unvan`).textContent()).toBe("Türk Hava Yolları A.O.");
    expect(await sayfa.locator(`${SAG} .his-fiyat-alt`).textContent()).toMatch(/^Günlük değişim/);

    // the world-index tab has the widest freshness badge
    await sayfa.locator(SOL).getByRole("tab", { name: "Global Endeks" }).click();
    await sayfa.locator(SOL).getByRole("grid", { name: "Global endeksler" }).locator(".vt-satir").first().waitFor();
    expect(await yerlesimHatalari(sayfa, SOL, PIYASA)).toEqual([]);

    // a year of bars with both indicator panes: the readout grows and still fits
    await sayfa.locator(`${SAG} [data-periyot="1Y"]`).click();
    await sure(() => sayfa.locator(`${SAG} .his-grafik`).getAttribute("data-bar-sayisi").then(Number)).toBeGreaterThan(60);
    for (const g of ["rsi", "macd"]) await sayfa.locator(`${SAG} [data-gosterge="${g}"]`).click();
    await sure(() => sayfa.locator(`${SAG} .his-grafik`).getAttribute("class")).toMatch(/his-grafik-panel-2/);
    await sayfa.locator(`${SAG} .his-tuval`).hover();
    expect(await yerlesimHatalari(sayfa, SAG, HISSE)).toEqual([]);
  });

  test.each(BOLUNMUS)("watch list beside a stock lays out cleanly at $ad", async ({ w, h, genislet }) => {
    sayfa = await ac(w, h, "/watchlist", "/hisse/us/AAPL", genislet);
    await hisseHazir(sayfa, SAG);
    await sayfa.locator(`${SOL} .vt-satir`).first().waitFor();
    await sure(() => sayfa.locator(`${SOL} .izl-arac .izl-bilgi`).count()).toBe(2);
    await sayfa.screenshot({ path: goruntuYolu(`dar-izleme-hisse-${w}x${h}-${genislet}.png`) });
    expect(await yerlesimHatalari(sayfa, SAG, HISSE)).toEqual([]);
    expect(await yerlesimHatalari(sayfa, SOL, IZLEME)).toEqual([]);
  });
});

const TAM = [
  { ad: "1440 x 900", w: 1440, h: 900, okumaAltta: false },
  { ad: "1024 x 640", w: 1024, h: 640, okumaAltta: true },
];

describe("full width", () => {
  test.each(TAM)("at $ad the stock header keeps a single row and the readout its place", async ({ w, h, okumaAltta }) => {
    sayfa = await ac(w, h, "/hisse/bist/THYAO");
    await hisseHazir(sayfa, SOL);
    await sayfa.screenshot({ path: goruntuYolu(`dar-hisse-tam-${w}x${h}.png`) });
    expect(await yerlesimHatalari(sayfa, SOL, HISSE)).toEqual([]);
    const kutu = (s: string) => sayfa.locator(`${SOL} ${s}`).last().evaluate((el) => el.getBoundingClientRect().toJSON() as DOMRect);
    const [kimlik, fiyat, sag, dugme, okuma] = await Promise.all(
      [".his-kimlik", ".his-fiyat", ".his-ust-sag", ".his-grafik-ust .his-per", ".his-okuma"].map(kutu),
    );
    // one row: the three header blocks share a middle line
    const orta = (r: DOMRect) => r.top + r.height / 2;
    expect(Math.abs(orta(kimlik) - orta(fiyat))).toBeLessThan(4);
    expect(Math.abs(orta(kimlik) - orta(sag))).toBeLessThan(4);
    // the readout follows the buttons in their row, or has the line below them to itself
    if (okumaAltta) expect(okuma.top).toBeGreaterThanOrEqual(dugme.bottom);
    else expect(Math.abs(orta(okuma) - orta(dugme))).toBeLessThan(4);
  });

  test.each(TAM)("at $ad the market and watch-list toolbars keep a single row", async ({ w, h }) => {
    sayfa = await ac(w, h, "/piyasalar");
    await sayfa.locator(".vt-satir").first().waitFor();
    await sure(() => sayfa.locator(".piy-sayi").textContent()).toMatch(/kayıt/);
    expect(await yerlesimHatalari(sayfa, SOL, PIYASA)).toEqual([]);
    const orta = (s: string) => sayfa.locator(`${SOL} ${s}`).first().evaluate((el) => {
      const r = el.getBoundingClientRect();
      return r.top + r.height / 2;
    });
    expect(Math.abs((await orta(".piy-ara-giris")) - (await orta(".piy-ust .sekme")))).toBeLessThan(6);

    await sayfa.evaluate(() => { location.hash = "#/watchlist"; });
    await sayfa.locator(".izl .vt-satir").first().waitFor();
    await sure(() => sayfa.locator(".izl-arac .izl-bilgi").count()).toBe(2);
    await sayfa.screenshot({ path: goruntuYolu(`dar-izleme-tam-${w}x${h}.png`) });
    expect(await yerlesimHatalari(sayfa, SOL, IZLEME)).toEqual([]);
    expect(Math.abs((await orta(".izl-ara-giris")) - (await orta(".izl-arac .tazelik")))).toBeLessThan(4);
    expect(Math.abs((await orta(".izl-ara-giris")) - (await orta(".izl-arac .izl-bilgi")))).toBeLessThan(4);
  });
});
