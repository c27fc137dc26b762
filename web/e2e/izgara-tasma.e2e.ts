import { afterAll, beforeAll, describe, expect, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { ARAYUZ_URL, girisYap, goruntuYolu, tarayiciAc } from "./ortam";
import { modulBilgileri } from "../src/ortak/modulBilgileri";

// Every grid of every module, in the smallest window and in a half panel: a column that does not
// fit must be reachable by a scroller (header and body together), never simply clipped. A body
// cell shows its content whole, or ends it in an ellipsis with the whole text as its tooltip. The
// same holds for the stat cards: a figure is never cut, a label or sub-line only with a tooltip.


/** Tabs whose grids differ from the module's first view, opened one after another. */
const SEKMELER: Record<string, string[]> = {
  piyasalar: ["Global Endeks"],
  hisse: ["Finansallar"],
  simulasyon: ["Stratejiler", "Faktör İsabeti"],
  radar: ["Kağıt Takip"],
  "halka-arzlar": ["GEÇMİŞ"],
  portfoy: ["Dağılım"],
  ayarlar: ["Cihazlar"],
};

/** What shows once a screen has its data, where placeholders alone do not tell. */
const HAZIR: Record<string, string> = {
  kripto: ".kripto-tablo .vt-satir",
};

/** Besides the header cells and the panel head's badges and buttons: a screen's own bars and short cells. */
const EK_SECICILER: Record<string, string> = {
  egitim: ".egt-arac > *",
  simulasyon: ".vt-satir .sm-tut",
  ajanda: ".aj-liste-bas > span, .aj-arac > *",
};
const BAS_SECICI = '[role="columnheader"], [role="gridcell"], .panel-bas .rozet, .panel-bas .tazelik, .panel-bas button, .istatistik > *';

const YOLLAR = modulBilgileri.map((m) => ({ yol: m.yol, ad: m.ad, tam: m.yol === "hisse" ? "/hisse/bist/THYAO" : `/${m.yol}` }));

/** Elements (by default header cells) cut off with no way to reach them, and texts cut within their box;
 *  in a stat card an ellipsis excuses only a label or sub-line that carries a tooltip, in a body cell
 *  only one whose tooltip, once the pointer is over it, holds the whole text. */
function kesikler(p: Page, panel: string, secici = '[role="columnheader"]'): Promise<string[]> {
  return p.evaluate(({ panel, secici }) => {
    const hatalar: string[] = [];
    const kok = document.querySelector(panel);
    if (!kok) return [`${panel} yok`];
    kok.querySelectorAll(secici).forEach((el) => {
      const ad = `"${(el.textContent ?? "").trim()}"`;
      const h = el.getBoundingClientRect();
      if (h.width === 0 || h.height === 0) return;
      // The part that must be shown: first the cell, then each scroller that holds it.
      let hedef = h;
      for (let a = el.parentElement; a && a !== kok.parentElement; a = a.parentElement) {
        const tasma = getComputedStyle(a).overflowX;
        if (tasma === "visible") continue;
        const r = a.getBoundingClientRect();
        const sol = hedef.left - r.left - a.clientLeft + a.scrollLeft;
        // the panel's body scrolls the screen up and down; a screen that scrolls sideways as a whole counts as cut
        if ((tasma === "auto" || tasma === "scroll") && !a.classList.contains("ca-govde")) {
          if (sol < -0.5 || sol + hedef.width > a.scrollWidth + 0.5) {
            hatalar.push(`${ad} kaydırılarak da görülemiyor`);
            return;
          }
          hedef = r;
        } else if (hedef.left < r.left - 0.5 || hedef.right > r.right + 0.5) {
          hatalar.push(`${ad} kırpılıyor (${Math.round(hedef.left)}..${Math.round(hedef.right)} / ${Math.round(r.left)}..${Math.round(r.right)})`);
          return;
        }
      }
      // nor out of the panel, or of the window when the panel itself is pushed wider than its share
      const k = kok.getBoundingClientRect();
      if (hedef.left < Math.max(k.left, 0) - 0.5 || hedef.right > Math.min(k.right, innerWidth) + 0.5) {
        hatalar.push(`${ad} panelin dışına taşıyor`);
        return;
      }
      // the text within the box's padding, unless it ends in an ellipsis
      const aralik = document.createRange();
      aralik.selectNodeContents(el);
      // a grid cell's flash marker covers the whole cell and is not its content
      const flas = el.querySelector(":scope > .vt-flas");
      if (flas) aralik.setEndBefore(flas);
      const ic = aralik.getBoundingClientRect();
      const st = getComputedStyle(el);
      const sol = h.left + parseFloat(st.borderLeftWidth) + parseFloat(st.paddingLeft);
      const sag = h.right - parseFloat(st.borderRightWidth) - parseFloat(st.paddingRight);
      const kart = el.closest(".istatistik");
      const kesik = [el, ...el.querySelectorAll("*")].find((e) => getComputedStyle(e).textOverflow === "ellipsis" && e.scrollWidth > e.clientWidth);
      let uclu = !!kesik && (!kart || (!el.classList.contains("istatistik-deger") && el.closest("[title]") !== null));
      if (kesik && el.getAttribute("role") === "gridcell") {
        kesik.dispatchEvent(new MouseEvent("mouseover", { bubbles: true }));
        const tam = (kesik.textContent ?? "").replace(/\s+/g, " ").trim();
        uclu = false;
        for (let a: Element | null = kesik; a && el.contains(a); a = a.parentElement) uclu ||= (a.getAttribute("title") ?? "").includes(tam);
        if (!uclu) {
          hatalar.push(`${ad} "…" ile bitiyor, ipucunda tamamı yok`);
          return;
        }
      }
      if (ic.width > 0 && !uclu && (ic.left < sol - 0.5 || ic.right > sag + 0.5)) hatalar.push(`${ad} kutusuna sığmıyor`);
    });
    return hatalar;
  }, { panel, secici });
}

/** Waits until the panel's placeholders are gone (or a while has passed) and the layout settles. */
async function yerlesti(p: Page, panel: string) {
  const son = Date.now() + 8_000;
  while (Date.now() < son && (await p.locator(`${panel} .iskelet`).count()) > 0) await p.waitForTimeout(100);
  await p.waitForTimeout(250);
}

const DUZENLER = [
  { ad: "1024 x 640", w: 1024, h: 640, bol: false },
  { ad: "half of 1440 x 900", w: 1440, h: 900, bol: true },
  { ad: "half of 1024 x 640", w: 1024, h: 640, bol: true },
];

let tarayici: Browser;
// scrollbars take their room, as in the real window; the crypto board's live grid reads the
// stream stand-in, whose certificate is made for the run
beforeAll(async () => { tarayici = await tarayiciAc(["--ignore-certificate-errors"], true); });
afterAll(async () => { await tarayici?.close(); });

/** A signed-in page at `w` x `h`; with `bol` the workspace is split and modules open on the right. */
async function ac(w: number, h: number, bol: boolean): Promise<Page> {
  const baglam = await tarayici.newContext({ viewport: { width: w, height: h }, locale: "tr-TR", timezoneId: "Europe/Istanbul" });
  const sayfa = await baglam.newPage();
  await sayfa.goto(`${ARAYUZ_URL}#/piyasalar`);
  await girisYap(sayfa);
  if (bol) {
    await sayfa.keyboard.press("Control+Backslash");
    await sayfa.locator(".ca-bolunmus").waitFor();
    // the address follows the focused right panel before the first module is opened there
    await sayfa.waitForFunction(() => location.hash !== "#/piyasalar");
  }
  return sayfa;
}

const git = (sayfa: Page, yol: string) => sayfa.evaluate((y) => { location.hash = `#${y}`; }, yol);
const panelSecici = (bol: boolean, ad: string) => `[aria-label="${bol ? "Sağ" : "Sol"} panel — ${ad}"]`;

describe.each(DUZENLER)("grids at $ad", ({ w, h, bol }) => {
  let sayfa: Page;
  beforeAll(async () => { sayfa = await ac(w, h, bol); });
  afterAll(async () => { await sayfa?.context().close(); });

  test.each(YOLLAR)("$yol: every column, head item and stat card is shown or reachable by scrolling", async ({ yol, ad, tam }) => {
    const panel = panelSecici(bol, ad);
    await git(sayfa, tam);
    await sayfa.locator(panel).waitFor();
    if (HAZIR[yol]) await sayfa.locator(`${panel} ${HAZIR[yol]}`).first().waitFor();
    const hatalar: string[] = [];
    const bak = async (adim: string) => {
      await yerlesti(sayfa, panel);
      await sayfa.screenshot({ path: goruntuYolu(`izgara-${yol}${adim ? `-${adim}` : ""}-${w}x${h}${bol ? "-yarim" : ""}.png`) });
      const secici = EK_SECICILER[yol] ? `${BAS_SECICI}, ${EK_SECICILER[yol]}` : BAS_SECICI;
      for (const s of await kesikler(sayfa, panel, secici)) hatalar.push(adim ? `${adim}: ${s}` : s);
    };
    await bak("");
    for (const sekme of SEKMELER[yol] ?? []) {
      await sayfa.locator(panel).getByRole("tab", { name: sekme }).first().click();
      await bak(sekme);
    }
    expect(hatalar).toEqual([]);
  });
});

describe("agenda list", () => {
  test.each([...DUZENLER, { ad: "1440 x 900", w: 1440, h: 900, bol: false }])(
    "at $ad the event names show, the tabs clear the search box and several rows fit",
    async ({ w, h, bol }) => {
      const sayfa = await ac(w, h, bol);
      await git(sayfa, "/ajanda");
      const panel = panelSecici(bol, "Ajanda");
      await sayfa.locator(`${panel} .aj-satir`).first().waitFor();
      await yerlesti(sayfa, panel);
      await sayfa.screenshot({ path: goruntuYolu(`ajanda-${w}x${h}${bol ? "-yarim" : ""}.png`) });
      const olcu = await sayfa.locator(panel).evaluate((kok) => {
        // the part of the list in view: below its column and bucket headers, inside every box that clips it
        const liste = kok.querySelector(".aj-liste")!;
        const l = liste.getBoundingClientRect();
        let ust = l.top + liste.clientTop + 48;
        let alt = l.top + liste.clientTop + liste.clientHeight;
        for (let a = liste.parentElement; a && a !== kok.parentElement; a = a.parentElement) {
          if (getComputedStyle(a).overflowY === "visible") continue;
          const r = a.getBoundingClientRect();
          ust = Math.max(ust, r.top + a.clientTop);
          alt = Math.min(alt, r.top + a.clientTop + a.clientHeight);
        }
        const satirlar = [...kok.querySelectorAll(".aj-satir")];
        const adlar = satirlar.filter((r) => {
          const b = r.getBoundingClientRect();
          return b.top >= ust - 0.5 && b.bottom <= alt + 0.5;
        }).map((r) => {
          const ad = r.querySelector(".aj-olay-adi")!;
          return { metin: (ad.textContent ?? "").trim(), en: Math.round(ad.getBoundingClientRect().width) };
        });
        const ara = kok.querySelector(".aj-ara")!.getBoundingClientRect();
        const ortusen = [...kok.querySelectorAll('.aj-sekmeler [role="tab"]')].filter((el) => {
          const t = el.getBoundingClientRect();
          return t.right > ara.left + 0.5 && t.left < ara.right - 0.5 && t.bottom > ara.top + 0.5 && t.top < ara.bottom - 0.5;
        }).map((el) => el.textContent);
        return { oda: (alt - ust) / satirlar[0].getBoundingClientRect().height, adlar, ortusen };
      });
      // room for several rows, each with its event name
      const sorunlar: string[] = [];
      if (olcu.oda < 6) sorunlar.push(`listede ${olcu.oda.toFixed(1)} satırlık yer var`);
      if (olcu.adlar.length < 3) sorunlar.push(`yalnız ${olcu.adlar.length} satır görünüyor`);
      for (const a of olcu.adlar) if (a.metin === "" || a.en < 120) sorunlar.push(`"${a.metin}" ${a.en} px`);
      for (const t of olcu.ortusen) sorunlar.push(`"${t}" sekmesi arama kutusunun altında`);
      expect(sorunlar).toEqual([]);
      await sayfa.context().close();
    },
  );
});

describe("heat map", () => {
  test.each([
    { ad: "half of 1440 x 900", w: 1440, h: 900, bol: true, yan: 220 },
    { ad: "half of 1024 x 640", w: 1024, h: 640, bol: true, yan: 220 },
    { ad: "1024 x 640", w: 1024, h: 640, bol: false, yan: 288 },
  ])("at $ad the refresh button and the sector averages stay in view", async ({ w, h, bol, yan }) => {
    const sayfa = await ac(w, h, bol);
    await git(sayfa, "/heatmap");
    const panel = panelSecici(bol, "Isı Haritası");
    await sayfa.locator(`${panel} .hm-sektor-ort`).first().waitFor();
    await sayfa.locator(`${panel} .hm-alim`).waitFor();
    await sayfa.screenshot({ path: goruntuYolu(`heatmap-${w}x${h}${bol ? "-yarim" : ""}.png`) });
    expect(await kesikler(sayfa, panel, ".hm-yenile, .hm-alim, .panel-bas .rozet, .panel-bas .tazelik, .hm-sektor-ort, .hm-yan-degisim")).toEqual([]);
    expect(await sayfa.locator(`${panel} .hm-yan`).evaluate((el) => el.getBoundingClientRect().width)).toBe(yan);
    await sayfa.context().close();
  });
});

describe("navigation rail", () => {
  test("a mouse click leaves no focus ring on the rail, the keyboard still shows one", async () => {
    const sayfa = await ac(1024, 640, false);
    const halkali = () => sayfa.evaluate(() => [...document.querySelectorAll(".k-nav:focus-visible")].map((e) => e.textContent));
    await sayfa.locator(".k-nav", { hasText: "Ajanda" }).click();
    await sayfa.locator('[aria-label="Sol panel — Ajanda"] .aj-liste').waitFor();
    // keys pressed after the click (the agenda's list keys, a shortcut) do not light the clicked item up
    for (const tus of ["ArrowDown", "Shift"]) await sayfa.keyboard.press(tus);
    await sayfa.screenshot({ path: goruntuYolu("ray-tiklama-1024x640.png") });
    expect(await halkali()).toEqual([]);
    await sayfa.locator(".k-nav", { hasText: "Alarmlar" }).focus();
    await sayfa.keyboard.press("Shift+Tab");
    expect(await halkali()).toEqual(["Portföy"]);
    await sayfa.context().close();
  });
});

describe("research bench", () => {
  test.each([
    { ad: "1440 x 900", w: 1440, h: 900, bol: false },
    { ad: "1024 x 640", w: 1024, h: 640, bol: false },
    { ad: "half of 1024 x 640", w: 1024, h: 640, bol: true },
  ])("at $ad the side tabs scroll their own list, the window dates and the signal symbols stay whole", async ({ w, h, bol }) => {
    const sayfa = await ac(w, h, bol);
    await git(sayfa, "/arastirma");
    const ar = sayfa.locator(`${panelSecici(bol, "Araştırma")} .ar`);
    await ar.locator(".vt-satir").first().waitFor();
    const ekran = () => ar.locator(".panel-govde").evaluate((el) => el.scrollHeight);
    const once = await ekran();
    for (const [sekme, icerik] of [["İzleme", ".ar-kart"], ["Sinyal", ".ar-sinyal"]]) {
      await ar.locator(".ar-ray").getByRole("tab", { name: sekme }).click();
      await ar.locator(`.ar-ray ${icerik}`).first().waitFor();
      await sayfa.screenshot({ path: goruntuYolu(`arastirma-${sekme}-${w}x${h}${bol ? "-yarim" : ""}.png`) });
      // the screen keeps its height; a longer tab scrolls inside the rail
      expect(await ekran(), sekme).toBe(once);
    }
    // a symbol of up to six characters is whole; what gives way beside it keeps its whole text in a tooltip
    const kesik = await ar.locator(".ar-sinyal .ar-satir > *").evaluateAll((l) => l.filter((e) => e.scrollWidth > e.clientWidth + 0.5).filter((e) => {
      const metin = (e.textContent ?? "").trim();
      return e.classList.contains("ar-sembol") && metin.length <= 6 ? true : e.getAttribute("title") !== metin;
    }).map((e) => (e.textContent ?? "").trim()));
    expect(kesik).toEqual([]);
    // each date of the window keeps to one line
    const kirik = await ar.locator(".ar-serit .istatistik-deger").first().evaluate((el) => {
      const metin = el.firstChild as Text;
      return [...(metin.data.matchAll(/\d{4}-\d{2}-\d{2}/g))].filter((m) => {
        const a = document.createRange();
        a.setStart(metin, m.index);
        a.setEnd(metin, m.index + m[0].length);
        return new Set([...a.getClientRects()].map((r) => Math.round(r.top))).size > 1;
      }).map((m) => m[0]);
    });
    expect(kirik).toEqual([]);
    await sayfa.context().close();
  });
});
