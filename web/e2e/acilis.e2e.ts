import { afterAll, afterEach, beforeAll, describe, expect, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { girisYap, goruntuYolu, oturumluSayfaAc, sayfaAc, servisAyarla, servisSifirla, tarayiciAc } from "./ortam";

let tarayici: Browser;
const sayfalar: Page[] = [];

beforeAll(async () => {
  tarayici = await tarayiciAc();
});
afterAll(async () => {
  await tarayici?.close();
});
afterEach(async () => {
  await servisSifirla();
  while (sayfalar.length) await sayfalar.pop()!.context().close();
});

async function ac(yol = "", oturumlu = false): Promise<Page> {
  const s = oturumlu ? await oturumluSayfaAc(tarayici, yol) : await sayfaAc(tarayici, yol);
  sayfalar.push(s);
  return s;
}

const hataKutusu = (s: Page) => s.locator(".giris-hata");

describe("sign-in", () => {
  test("empty fields are refused locally; a blank user name too", async () => {
    const s = await ac();
    expect(await s.title()).toBe("Quorvin");
    let istek = 0;
    s.on("request", (r) => { if (r.url().includes("/api/login")) istek++; });
    await s.locator("#giris-kullanici").waitFor();
    expect(await s.evaluate(() => document.activeElement?.id)).toBe("giris-kullanici");
    await s.click(".giris-dugme");
    expect(await hataKutusu(s).textContent()).toBe("Kullanıcı adı ve şifre gerekli.");
    await s.fill("#giris-kullanici", "   ");
    await s.fill("#giris-sifre", "x");
    await s.press("#giris-sifre", "Enter");
    expect(await hataKutusu(s).textContent()).toBe("Kullanıcı adı ve şifre gerekli.");
    expect(istek).toBe(0);
    await s.screenshot({ path: goruntuYolu("giris-hata.png") });
  });

  test("a wrong password shows the service's text and keeps the fields", async () => {
    const s = await ac();
    await s.fill("#giris-kullanici", "demo");
    await s.fill("#giris-sifre", "yanlis");
    await s.click(".giris-dugme");
    await hataKutusu(s).waitFor();
    expect(await hataKutusu(s).textContent()).toBe("Kullanıcı adı veya şifre hatalı.");
    expect(await s.inputValue("#giris-kullanici")).toBe("demo");
    expect(await s.inputValue("#giris-sifre")).toBe("yanlis");
    expect(await s.isEnabled(".giris-dugme")).toBe(true);
  });

  test("an unreachable service shows the connection text", async () => {
    const s = await ac();
    await s.route("**/api/login", (r) => r.abort("connectionrefused"));
    await s.fill("#giris-kullanici", "demo");
    await s.fill("#giris-sifre", "demo123");
    await s.click(".giris-dugme");
    await hataKutusu(s).waitFor();
    expect(await hataKutusu(s).textContent()).toBe("İnternet bağlantınızı kontrol edin.");
  });

  test("two quick Enter presses send one request; the form is disabled while busy", async () => {
    const s = await ac();
    await servisAyarla({ yavas_ms: 600, yol_filtresi: "/api/login" });
    let istek = 0;
    s.on("request", (r) => { if (r.url().includes("/api/login")) istek++; });
    await s.fill("#giris-kullanici", "demo");
    await s.fill("#giris-sifre", "demo123");
    await s.evaluate(() => {
      const form = document.querySelector("form")!;
      form.requestSubmit();
      form.requestSubmit();
    });
    await s.locator(".giris-dugme:disabled").waitFor();
    expect(await s.textContent(".giris-dugme")).toBe("Giriş yapılıyor…");
    expect(await s.isDisabled("#giris-kullanici")).toBe(true);
    await s.locator(".kabuk").waitFor();
    expect(istek).toBe(1);
  });

  test("a successful sign-in shows the frame; a stored session skips the form after a reload", async () => {
    const s = await ac();
    await s.screenshot({ path: goruntuYolu("giris.png") });
    await girisYap(s);
    expect(await s.evaluate(() => location.hash)).toBe("#/piyasalar");
    await s.reload();
    await s.locator(".kabuk").waitFor();
    expect(await s.locator(".giris").count()).toBe(0);
  });
});

describe("frame", () => {
  test("a 401 from a screen's request returns to the sign-in form and keeps the market cache", async () => {
    const s = await ac("", true);
    await s.waitForFunction(() => (localStorage.getItem("quorvin_rq_cache") ?? "").includes("market-status"));
    await servisAyarla({ token_suresi_doldu: true });
    // Through the location, not the rail: a background refresh may meet the 401 first and
    // take the frame (and the rail's button) down before a click lands.
    await s.evaluate(() => { location.hash = "#/watchlist"; });
    await s.locator("#giris-kullanici").waitFor();
    expect(await s.locator(".kabuk").count()).toBe(0);
    const onbellek = await s.evaluate(() => localStorage.getItem("quorvin_rq_cache") ?? "");
    expect(onbellek).toContain("market-status");
    await servisAyarla({ token_suresi_doldu: false });
    await girisYap(s);
    expect(await s.evaluate(() => location.hash)).toBe("#/watchlist");
  });

  test("group headings are upper-cased by Turkish rules; the active module follows the route", async () => {
    const s = await ac("", true);
    const basliklar = await s.locator(".k-ray-grup-bas").evaluateAll((el) => el.map((e) => (e as HTMLElement).innerText));
    expect(basliklar).toEqual(["PİYASA", "ANALİZ", "KİŞİSEL", "İÇERİK", "SİSTEM"]);
    expect(await s.locator(".k-nav").count()).toBe(23);
    expect(await s.locator(".k-nav-aktif").textContent()).toBe("Piyasalar");
    const haberStili = () => s.locator('link[rel="stylesheet"][href*="/haberler-"]').count();
    expect(await haberStili()).toBe(0);
    await s.route(/\/assets\/haberler-[^/]+\.js$/, async (r) => {
      await new Promise((coz) => setTimeout(coz, 400));
      await r.continue();
    });
    await s.getByRole("button", { name: "Haberler" }).click();
    // The skeleton stands in while the module's code loads.
    // (the market screen's own skeleton may still sit hidden in the outgoing tree: only a visible one counts)
    await s.locator('section[aria-label="Sol panel — Haberler"] .iskelet').filter({ visible: true }).first().waitFor();
    expect(await s.evaluate(() => location.hash)).toBe("#/haberler");
    await s.locator('link[rel="stylesheet"][href*="/haberler-"]').waitFor({ state: "attached" });
    expect(await haberStili()).toBe(1);
    expect(await s.locator('.k-nav[aria-current="page"]').textContent()).toBe("Haberler");
  });

  test("the rail's collapsed state survives a reload", async () => {
    const s = await ac("", true);
    await s.getByRole("button", { name: "Rayı daralt" }).click();
    await s.locator(".k-ray-dar").waitFor();
    expect(await s.evaluate(() => localStorage.getItem("quorvin_ray_dar"))).toBe("1");
    await s.reload();
    await s.locator(".k-ray-dar").waitFor();
    expect(await s.locator(".k-ray-grup-bas").first().isVisible()).toBe(false);
    await s.screenshot({ path: goruntuYolu("ray-dar.png") });
    await s.getByRole("button", { name: "Rayı genişlet" }).click();
    await s.reload();
    await s.locator(".k-ray").waitFor();
    expect(await s.locator(".k-ray-dar").count()).toBe(0);
  });

  test("two panels keep their own routes; focus moves the location; the split survives a reload", async () => {
    const s = await ac("#/hisse/bist/THYAO", true);
    await s.keyboard.press("Control+2");
    const sol = s.locator('section[aria-label="Sol panel — Hisse"]');
    const sag = s.locator('section[aria-label="Sağ panel — Piyasalar"]');
    await sag.waitFor();
    expect(await s.evaluate(() => location.hash)).toBe("#/piyasalar");
    expect(await sol.locator(".ca-bas").innerText()).toContain("BIST · THYAO");
    await s.getByRole("button", { name: "Kripto" }).click();
    await s.locator('section[aria-label="Sağ panel — Kripto"]').waitFor();
    // The unfocused stock screen keeps its own path while the location is the right panel's.
    expect(await s.evaluate(() => location.hash)).toBe("#/kripto");
    await sol.locator(".ca-govde").getByText("THYAO").first().waitFor();
    await sol.click({ position: { x: 200, y: 200 } });
    expect(await s.evaluate(() => location.hash)).toBe("#/hisse/bist/THYAO");
    expect(await s.locator(".k-nav-aktif").textContent()).toBe("Hisse");
    await s.screenshot({ path: goruntuYolu("iki-panel.png") });
    const ayrac = s.getByRole("separator", { name: "Panel genişliği" });
    const kutu = (await ayrac.boundingBox())!;
    await s.mouse.move(kutu.x, kutu.y + 300);
    await s.mouse.down();
    await s.mouse.move(5, kutu.y + 300, { steps: 4 });
    await s.mouse.up();
    expect(await ayrac.getAttribute("aria-valuenow")).toBe("25");
    await ayrac.focus();
    await s.keyboard.press("ArrowRight");
    expect(await ayrac.getAttribute("aria-valuenow")).toBe("27");
    await s.waitForTimeout(600);
    await s.reload();
    await s.locator('section[aria-label="Sağ panel — Kripto"]').waitFor();
    expect(await s.locator('section[aria-label="Sol panel — Hisse"]').count()).toBe(1);
    await s.locator('section[aria-label="Sağ panel — Kripto"] .ca-bas-kapat').click();
    expect(await s.locator(".ca-tek").count()).toBe(1);
  });

  test("a module whose files fail to load shows its boundary and loads on retry", async () => {
    const s = await ac("", true);
    let kirik = true;
    let istek = 0;
    await s.route(/\/assets\/kripto-[^/]+\.js$/, (r) => {
      istek++;
      return kirik ? r.abort("failed") : r.continue();
    });
    await s.getByRole("button", { name: "Kripto" }).click();
    const panel = s.locator('section[aria-label="Sol panel — Kripto"]');
    await panel.getByText("Kripto ekranı açılamadı").waitFor();
    expect(await panel.innerText()).toContain("Modülün dosyaları yüklenemedi.");
    expect(await panel.getByRole("button", { name: "Uygulamayı yeniden yükle" }).count()).toBe(1);
    expect(await s.locator(".k-ray").count()).toBe(1);
    await s.screenshot({ path: goruntuYolu("modul-hatasi.png") });
    const oncekiIstek = istek;
    kirik = false;
    await panel.getByRole("button", { name: "Tekrar dene" }).click();
    await panel.locator(".mod-kripto").waitFor();
    expect(istek).toBeGreaterThan(oncekiIstek);
  });

  test("a route naming no module shows the not-found state in the focused panel", async () => {
    const s = await ac("", true);
    await s.evaluate(() => { location.hash = "#/boyle-bir-sey<b>yok</b>"; });
    const panel = s.locator('section[aria-label="Sol panel — bilinmeyen modül"]');
    await panel.getByText("Sayfa bulunamadı").waitFor();
    expect(await s.locator(".k-nav-aktif").count()).toBe(0);
    expect(await s.locator("b").count()).toBe(0);
  });
});

describe("a grid's flash", () => {
  // A marker cell and, beside it, what the flash must look like: a solid overlay of the tone
  // fading its opacity from .22 to 0, ease-out over 0.5 s; both over the grid's row background.
  const kur = (s: Page) =>
    s.evaluate(() => {
      const kap = document.createElement("div");
      kap.id = "flas-ornek";
      Object.assign(kap.style, { position: "fixed", left: "0", top: "0", zIndex: "9999", display: "flex" });
      for (const ton of ["pos", "neg"]) {
        const hucre = document.createElement("div");
        hucre.className = "vt-hucre";
        Object.assign(hucre.style, { width: "40px", height: "28px", background: "var(--bg-1)" });
        const isaret = document.createElement("span");
        isaret.className = `vt-flas vt-flas-${ton}`;
        hucre.append(isaret);
        const ornek = hucre.cloneNode() as HTMLElement;
        const ortu = document.createElement("span");
        Object.assign(ortu.style, { position: "absolute", inset: "0", background: `var(--${ton})`, opacity: "0" });
        ornek.append(ortu);
        ortu.animate([{ opacity: 0.22 }, { opacity: 0 }], { duration: 500, easing: "ease-out" });
        kap.append(hucre, ornek);
      }
      document.body.append(kap);
    });
  // The painted colour at the middle of each of the four boxes, with every animation held at `t` ms.
  const renkler = async (s: Page, t: number) => {
    await s.evaluate((t) => document.getAnimations().forEach((a) => { a.pause(); a.currentTime = t; }), t);
    const png = (await s.screenshot({ clip: { x: 0, y: 0, width: 160, height: 28 } })).toString("base64");
    return s.evaluate(async (png) => {
      const r = new Image();
      r.src = "data:image/png;base64," + png;
      await r.decode();
      const c = document.createElement("canvas");
      c.width = r.width;
      c.height = r.height;
      const g = c.getContext("2d")!;
      g.drawImage(r, 0, 0);
      const olcek = r.width / 160;
      return [20, 60, 100, 140].map((x) => Array.from(g.getImageData(Math.round(x * olcek), Math.round(14 * olcek), 1, 1).data.slice(0, 3)));
    }, png);
  };

  test("paints like a solid overlay fading from .22 to none, ease-out over 0.5 s", async () => {
    const s = await ac();
    await s.locator("#giris-kullanici").waitFor();
    await kur(s);
    expect(await s.evaluate(() => getComputedStyle(document.querySelector(".vt-flas")!).animationName)).toBe("vt-flas-cik");
    // a finished animation is gone from the page, so the times only go forward
    const olculen = [];
    for (const t of [0, 120, 250, 400, 600]) {
      const [pos, posOrnek, neg, negOrnek] = await renkler(s, t);
      for (const [bu, ornek] of [[pos, posOrnek], [neg, negOrnek]]) {
        bu!.forEach((k, i) => expect(Math.abs(k - ornek![i]!), `t=${t} ms: ${bu} vs ${ornek}`).toBeLessThanOrEqual(2));
      }
      olculen.push(pos, neg);
    }
    // the tone shows at the start, fades, and at the end only the row's background is left
    const zemin = olculen.at(-1)!;
    expect(olculen.at(-2)).toEqual(zemin);
    expect(olculen[0]![1]! - zemin[1]!).toBeGreaterThan(20);
    expect(olculen[1]![0]! - zemin[0]!).toBeGreaterThan(20);
    expect(olculen[4]![1]! - zemin[1]!).toBeLessThan(olculen[0]![1]! - zemin[1]!);
  });

  test("with reduced motion the marker never shows; without it the flash plays", async () => {
    const s = await ac();
    await s.locator("#giris-kullanici").waitFor();
    await s.emulateMedia({ reducedMotion: "reduce" });
    await kur(s);
    const isaret = await s.evaluate(() => {
      const st = getComputedStyle(document.querySelector(".vt-flas")!);
      return { animasyon: st.animationName, zemin: st.backgroundColor };
    });
    expect(isaret).toEqual({ animasyon: "none", zemin: "rgba(0, 0, 0, 0)" });
    const [pos, , neg] = await renkler(s, 0);
    const [hucre] = await renkler(s, 600);
    expect([pos, neg]).toEqual([hucre, hucre]);
  });
});
