import { afterAll, afterEach, beforeAll, describe, expect, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { girisYap, oturumluSayfaAc, tarayiciAc } from "./ortam";

let tarayici: Browser;
let sayfa: Page;
beforeAll(async () => { tarayici = await tarayiciAc(); });
afterAll(async () => { await tarayici?.close(); });
afterEach(async () => { await sayfa?.context().close(); });

const konum = () => sayfa.evaluate(() => location.hash);
const bekleKonum = (hash: string) => sayfa.waitForFunction((h) => location.hash === h, hash);
const girdi = () => sayfa.getByPlaceholder("Modül, sembol veya komut…");

async function paletiAc() {
  await sayfa.keyboard.press("Control+k");
  await expect.poll(() => girdi().evaluate((e) => e === document.activeElement)).toBe(true);
}

describe("command palette", () => {
  test("opens from the keyboard, finds a stock at the sample service and opens it with Enter", async () => {
    sayfa = await oturumluSayfaAc(tarayici);
    await paletiAc();
    await sayfa.keyboard.type("THYAO");
    const secenek = sayfa.getByRole("option", { name: /THYAO/ });
    await secenek.waitFor();
    await expect.poll(() => sayfa.locator(".kp-bos").count()).toBe(0);
    await secenek.hover();
    await sayfa.keyboard.press("Enter");
    await bekleKonum("#/hisse/bist/THYAO");
    expect(await girdi().count()).toBe(0);

    // Ctrl+K toggles: open, then close again; a press on the backdrop closes it too.
    await paletiAc();
    await sayfa.keyboard.press("Control+k");
    await girdi().waitFor({ state: "detached" });
    await paletiAc();
    await sayfa.locator(".kp-ort").click({ position: { x: 10, y: 10 } });
    await girdi().waitFor({ state: "detached" });
  });

  test("Enter before the answer for a replaced text chooses nothing; the late answer is then highlighted and Enter opens it", async () => {
    sayfa = await oturumluSayfaAc(tarayici);
    // The first search finds symbols at once; the second is held until the test lets it go,
    // so it answers when the module and the earlier symbols have left the list.
    let birak!: () => void;
    const gec = new Promise<void>((son) => (birak = son));
    await sayfa.route("**/api/search?**", async (r) => {
      const q = new URL(r.request().url()).searchParams.get("q") ?? "";
      const thy = /thy/i.test(q);
      if (thy) await gec;
      const sonuc = thy
        ? [{ symbol: "THYAO", name: "Türk Hava Yolları A.O.", exchange: "bist" }]
        : [{ symbol: "KOZAL", name: "Koza Altın", exchange: "bist" }, { symbol: "KONTR", name: "Kontrolmatik", exchange: "bist" }];
      return r.fulfill({ contentType: "application/json", body: JSON.stringify(sonuc) });
    });
    const onceki = await konum();
    await paletiAc();
    await sayfa.keyboard.type("isl");
    await sayfa.getByRole("option", { name: /KOZAL/ }).waitFor();
    await sayfa.keyboard.press("Control+a");
    await sayfa.keyboard.type("thyao");
    await sayfa.keyboard.press("Enter");
    await sayfa.keyboard.press("Alt+Enter");
    await expect
      .poll(async () => [await konum(), await sayfa.locator(".kp-not").allTextContents(), await sayfa.getByRole("option").count()])
      .toEqual([onceki, ["Aranıyor…"], 0]);

    birak();
    const secenek = sayfa.getByRole("option", { name: /THYAO/ });
    await secenek.waitFor();
    await expect.poll(() => secenek.getAttribute("aria-selected")).toBe("true");
    await sayfa.keyboard.press("Enter");
    await bekleKonum("#/hisse/bist/THYAO");
  });

  test("Alt+Enter opens a module, and a symbol with a slash kept whole, in the right panel", async () => {
    sayfa = await oturumluSayfaAc(tarayici);
    await sayfa.route("**/api/search?**", (r) => {
      const q = new URL(r.request().url()).searchParams.get("q") ?? "";
      const sonuc = /brk/i.test(q) ? [{ symbol: "BRK/B", name: "Berkshire Hathaway", exchange: "us" }] : [];
      return r.fulfill({ contentType: "application/json", body: JSON.stringify(sonuc) });
    });
    await paletiAc();
    await sayfa.keyboard.type("radar");
    await sayfa.getByRole("option", { name: /Radar/ }).hover();
    await sayfa.keyboard.press("Alt+Enter");
    await bekleKonum("#/radar");
    await sayfa.locator(".ca-bolunmus").waitFor();

    await paletiAc();
    await sayfa.keyboard.type("brk");
    const secenek = sayfa.getByRole("option", { name: /Berkshire/ });
    await secenek.hover();
    await sayfa.keyboard.press("Alt+Enter");
    await bekleKonum("#/hisse/us/BRK%2FB");
    expect(await sayfa.getByRole("region", { name: /^Sağ panel/ }).count()).toBe(1);

    // A command under Alt+Enter does nothing and leaves the palette open.
    await paletiAc();
    await sayfa.keyboard.type("güncelleme");
    await sayfa.getByRole("option", { name: /Güncelleme kontrolü/ }).hover();
    await sayfa.keyboard.press("Alt+Enter");
    await sayfa.waitForTimeout(150);
    expect(await girdi().isVisible()).toBe(true);
    expect(await konum()).toBe("#/hisse/us/BRK%2FB");
  });
});

describe("keyboard", () => {
  test("g chords open modules, fold Turkish letters and time out after 1600 ms", async () => {
    sayfa = await oturumluSayfaAc(tarayici);
    const serit = sayfa.locator(".k-chord");
    await sayfa.keyboard.press("g");
    await serit.waitFor();
    expect(await serit.textContent()).toContain("qEğitim");
    await sayfa.keyboard.press("q");
    await bekleKonum("#/egitim");
    await serit.waitFor({ state: "detached" });

    // The US layout has no Ç key: the event is sent as a Turkish keyboard would send it.
    await sayfa.keyboard.press("Shift+G");
    await sayfa.evaluate(() => document.body.dispatchEvent(new KeyboardEvent("keydown", { key: "Ç", shiftKey: true, bubbles: true, cancelable: true })));
    await bekleKonum("#/haberler");

    await sayfa.keyboard.press("g");
    await sayfa.keyboard.press("Escape");
    await sayfa.keyboard.press("p");
    await sayfa.waitForTimeout(100);
    expect(await konum()).toBe("#/haberler");

    await sayfa.keyboard.press("g");
    await serit.waitFor({ state: "detached", timeout: 2500 });
    await sayfa.keyboard.press("p");
    await sayfa.waitForTimeout(100);
    expect(await konum()).toBe("#/haberler");
  });

  test("the shortcut map lists every chord and closes with Escape; g does nothing while it is open", async () => {
    sayfa = await oturumluSayfaAc(tarayici);
    await sayfa.keyboard.press("Shift+?");
    const harita = sayfa.getByRole("dialog", { name: "Kısayol haritası" });
    await harita.waitFor();
    expect(await harita.locator(".ky-satir").filter({ hasText: /^g/ }).count()).toBe(23);
    expect(await harita.textContent()).toContain("Palet seçimini sağ panelde aç");
    await sayfa.keyboard.press("g");
    await sayfa.waitForTimeout(100);
    expect(await sayfa.locator(".k-chord").count()).toBe(0);
    await sayfa.keyboard.press("Escape");
    await harita.waitFor({ state: "detached" });
  });
});

describe("top strip and status bar", () => {
  test("going offline and online switches the connection word", async () => {
    sayfa = await oturumluSayfaAc(tarayici);
    // The browser's connection state is set here, not taken from the machine: on a machine with
    // only a loopback interface Chromium starts offline. Chromium holds an emulated "online" only
    // while some condition is set, hence the 1 ms latency.
    const cdp = await sayfa.context().newCDPSession(sayfa);
    const ag = (cevrimici: boolean) => cdp.send("Network.emulateNetworkConditions", {
      offline: !cevrimici, latency: 1, downloadThroughput: -1, uploadThroughput: -1,
    });
    await ag(true);
    const durum = sayfa.locator(".k-durum");
    await durum.getByText("Bağlı").waitFor();
    await durum.getByText(/\d+\/\d+ borsa açık/).waitFor();
    await ag(false);
    await durum.getByText("Çevrimdışı").waitFor();
    await ag(true);
    await durum.getByText("Bağlı").waitFor();
  });

  test("malformed session and profile answers leave the frame standing", async () => {
    sayfa = await oturumluSayfaAc(tarayici);
    const json = (govde: unknown) => ({ contentType: "application/json", body: JSON.stringify(govde) });
    await sayfa.route("**/api/market-status", (r) => r.fulfill(json({ exchanges: { bist: { status: "open" } } })));
    await sayfa.route("**/api/me", (r) => r.fulfill(json({ username: { ad: "demo" }, email: ["x"] })));
    // Emptied in the new document: the page that goes away writes its cache on pagehide.
    await sayfa.addInitScript(() => localStorage.removeItem("quorvin_rq_cache"));
    await sayfa.reload();
    await sayfa.locator(".kabuk").waitFor();
    await sayfa.locator(".k-durum").getByText("Borsa saatleri —").waitFor();
    await expect.poll(() => sayfa.locator(".k-hesap").textContent()).toBe("Hesap");
    expect(await sayfa.locator(".hs-tam").count()).toBe(0);
  });

  test("the account menu and the palette sign out to the sign-in form", async () => {
    sayfa = await oturumluSayfaAc(tarayici);
    const hesap = sayfa.locator(".k-hesap");
    await expect.poll(() => hesap.textContent()).toBe("demo");
    await hesap.click();
    await sayfa.getByRole("menuitem", { name: "Çıkış" }).click();
    await sayfa.locator("#giris-kullanici").waitFor();
    expect(await sayfa.locator(".kabuk").count()).toBe(0);

    await girisYap(sayfa);
    await paletiAc();
    await sayfa.keyboard.type("çıkış");
    await sayfa.keyboard.press("Enter");
    await sayfa.locator("#giris-kullanici").waitFor();
    expect(await sayfa.locator(".kabuk").count()).toBe(0);
  });
});
