import { describe, expect, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { ARAYUZ_URL, girisYap, oturumluSayfaAc, sayfaAc, servisAyarla, servisSifirla, goruntuYolu, tarayiciKur } from "./ortam";


let tarayici: Browser;
let sayfa: Page;
tarayiciKur((t) => (tarayici = t));

const bekleKonum = (hash: string) => sayfa.waitForFunction((h) => location.hash === h, hash);
const goruntu = (ad: string) => sayfa.screenshot({ path: goruntuYolu(`${ad}.png`) });
const grid = (ad: string | RegExp) => sayfa.getByRole("grid", { name: ad });
/** Polls long enough for a first load on a busy machine. */
const sure = <T,>(f: () => T | Promise<T>) => expect.poll(f, { timeout: 15_000 });

/** Signs in on a page whose answers for `desen` are replaced by `govde` (a function of the URL). */
async function yakalayarakAc(yol: string, desen: string, govde: (url: URL) => unknown): Promise<Page> {
  const baglam = await tarayici.newContext({ viewport: { width: 1440, height: 900 }, locale: "tr-TR", timezoneId: "Europe/Istanbul" });
  const p = await baglam.newPage();
  await p.route(desen, (r) => {
    const cors = { "Access-Control-Allow-Origin": "*", "Access-Control-Allow-Headers": "Authorization, Content-Type, Accept" };
    if (r.request().method() === "OPTIONS") return r.fulfill({ status: 204, headers: cors });
    return r.fulfill({ status: 200, headers: cors, contentType: "application/json", body: JSON.stringify(govde(new URL(r.request().url()))) });
  });
  await p.goto(ARAYUZ_URL + yol);
  await girisYap(p);
  return p;
}

describe("market overview", () => {
  test("shows the BIST grid with movers and opens a stock from the keyboard", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/piyasalar");
    const g = grid("BIST hisseleri");
    await g.locator(".vt-satir").first().waitFor();
    await sure(() => sayfa.locator(".piy-sayi").textContent()).toMatch(/^\d+ kayıt · satıra tıklayın: detay$/);
    expect(await sayfa.locator(".piy-mv-grup").count()).toBe(2);
    expect(await sayfa.locator(".tazelik").first().textContent()).toBe("BIST · 15 dk gecikmeli");
    await goruntu("piyasalar");

    const sembol = (i: number) => g.locator(".vt-satir").nth(i).locator(".vt-hucre").first().textContent();
    await g.focus();
    await sayfa.keyboard.press("ArrowDown");
    await sayfa.keyboard.press("ArrowDown");
    await sayfa.keyboard.press("ArrowUp");
    const secili = g.locator(".vt-satir-sec");
    expect(await secili.getAttribute("aria-rowindex")).toBe("2");
    await sayfa.keyboard.press("End");
    const toplam = Number(await g.getAttribute("aria-rowcount"));
    await sure(() => secili.getAttribute("aria-rowindex")).toBe(String(toplam));
    await sayfa.keyboard.press("PageDown");
    expect(await secili.getAttribute("aria-rowindex")).toBe(String(toplam));
    await sayfa.keyboard.press("Home");
    await sure(() => secili.getAttribute("aria-rowindex")).toBe("1");
    await sayfa.keyboard.press("ArrowDown");
    const ikinci = await sembol(1);
    await sayfa.keyboard.press("Enter");
    await bekleKonum(`#/hisse/bist/${encodeURIComponent(ikinci!)}`);
  });

  test("switches tabs: US rows, world indices, gold and currencies", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/piyasalar");
    await grid("BIST hisseleri").locator(".vt-satir").first().waitFor();
    await sayfa.getByRole("tab", { name: "ABD" }).click();
    await grid("US hisseleri").locator(".vt-satir").first().waitFor();
    expect(await sayfa.locator(".tazelik").first().textContent()).toBe("ABD · 15 dk gecikmeli");
    await sayfa.getByRole("tab", { name: "Global Endeks" }).click();
    await grid("Global endeksler").locator(".vt-satir").first().waitFor();
    expect(await sayfa.locator(".piy-mv-bilgi").count()).toBeGreaterThan(0);
    await goruntu("piyasalar-global");
    await sayfa.getByRole("tab", { name: "Altın · Döviz" }).click();
    const altin = grid("Altın ve döviz");
    await altin.locator(".vt-satir").first().waitFor();
    expect(await sayfa.locator(".piy-movers").count()).toBe(0);
    expect(await altin.locator(".vt-satir .vt-hucre").first().textContent()).toBe("USD/TRY");
  });

  test("shows the error with a retry, and the retry loads the list", async () => {
    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/market/" });
    sayfa = await oturumluSayfaAc(tarayici, "#/piyasalar");
    await sayfa.getByText("Piyasa verisi alınamadı").waitFor({ timeout: 30_000 });
    expect(await sayfa.locator(".piy-movers").count()).toBe(0);
    expect(await sayfa.locator(".piy-sayi").textContent()).toBe("");
    await goruntu("piyasalar-hata");
    await servisSifirla();
    await sayfa.getByRole("button", { name: "Tekrar dene" }).click();
    await grid("BIST hisseleri").locator(".vt-satir").first().waitFor();
  });

  test("a tab without rows shows its empty state", async () => {
    sayfa = await yakalayarakAc("#/piyasalar", "**/api/gold-forex", () => ({ usd_try: "32,1", updated: "dün" }));
    await sayfa.getByRole("tab", { name: "Altın · Döviz" }).click();
    await sayfa.getByText("Bu sekmede veri yok").waitFor();
    expect(await sayfa.locator(".piy-sayi").textContent()).toBe("0 kayıt");
    await goruntu("piyasalar-bos");
  });

  test("a refetch whose price rose flashes that row green, a price that stays unreadable never", async () => {
    const baglam = await tarayici.newContext({ viewport: { width: 1440, height: 900 }, locale: "tr-TR", timezoneId: "Europe/Istanbul" });
    sayfa = await baglam.newPage();
    // Monday 11:00 in Istanbul: the list refreshes every 60 s
    await sayfa.clock.install({ time: new Date("2026-12-14T08:00:00Z") });
    let cevap = 0;
    await sayfa.route("**/api/market/bist", (r) => {
      const cors = { "Access-Control-Allow-Origin": "*", "Access-Control-Allow-Headers": "Authorization, Content-Type, Accept" };
      if (r.request().method() === "OPTIONS") return r.fulfill({ status: 204, headers: cors });
      cevap++;
      const liste = [
        { symbol: "AAA", price: cevap > 1 ? 11 : 10, change: 1 },
        { symbol: "BBB", price: "yok", change: -1 },
        { symbol: "CCC", price: 5, change: 0 },
      ];
      return r.fulfill({ status: 200, headers: cors, contentType: "application/json", body: JSON.stringify(liste) });
    });
    await sayfa.goto(ARAYUZ_URL + "#/piyasalar");
    await girisYap(sayfa);
    const g = grid("BIST hisseleri");
    await g.locator(".vt-satir").first().waitFor();
    expect(await g.locator(".vt-flas").count()).toBe(0);
    await sayfa.clock.runFor(61_000);
    await sure(() => cevap).toBeGreaterThan(1);
    const ilk = g.locator(".vt-satir").first();
    await sure(() => ilk.locator(".vt-flas-pos").count()).toBe(2);
    expect(await g.locator(".vt-flas-neg").count()).toBe(0);
    expect(await g.locator(".vt-satir").nth(1).locator(".vt-flas").count()).toBe(0);
  });

  test("a search result opens the stock", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/piyasalar");
    const kutu = sayfa.locator(".piy-ara-giris");
    await kutu.fill("garan");
    await sayfa.locator(".piy-ara-sonuc").first().waitFor();
    expect(await sayfa.locator(".piy-ara-sonuc").count()).toBeLessThanOrEqual(8);
    await kutu.press("Enter");
    await bekleKonum("#/hisse/bist/GARAN");
  });
});

describe("stock screen", () => {
  const grafik = () => sayfa.locator(".his-grafik");
  const barSayisi = async () => Number(await grafik().getAttribute("data-bar-sayisi"));
  const gosterge = (ad: string) => sayfa.locator(`[data-gosterge="${ad}"]`);

  test("opens by route with header, freshness, chart and overview", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/hisse/BIST/thyao");
    await sayfa.locator(".his-sembol", { hasText: "THYAO" }).waitFor();
    await expect.poll(barSayisi, { timeout: 20_000 }).toBeGreaterThan(15);
    await sure(() => sayfa.locator(".his-unvan").textContent()).not.toBe("Yükleniyor…");
    expect(await sayfa.locator(".his-ust .tazelik").textContent()).toBe("BIST · 15 dk gecikmeli");
    expect(await sayfa.locator(".his-dip").textContent()).toMatch(/BIST fiyatları 15 dk gecikmelidir\.$/);
    await sayfa.locator(".bl-hukum-metin").waitFor();
    expect(await sayfa.locator(".his-okuma b").count()).toBeGreaterThanOrEqual(6);
    const sonGun = await sayfa.locator(".his-okuma b").first().textContent();
    const tuval = (await sayfa.locator(".his-tuval").boundingBox())!;
    await sayfa.mouse.move(tuval.x + 120, tuval.y + 100);
    await sure(() => sayfa.locator(".his-okuma b").first().textContent()).not.toBe(sonGun);
    await goruntu("hisse");
  });

  test("indicator switches turn off when the bars are too few", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/hisse/bist/GARAN");
    await expect.poll(barSayisi, { timeout: 20_000 }).toBeGreaterThan(0);
    const n1 = await barSayisi();
    expect(n1).toBeLessThan(34);
    expect(await gosterge("macd").isDisabled()).toBe(true);
    expect(await gosterge("macd").getAttribute("title")).toBe(`Bu seçimde ${n1} bar var; gösterge en az 34 bar ister. Daha uzun bir dönem ya da daha dar bir mum genişliği seçin.`);
    expect(await sayfa.locator('[data-genislik="1wk"]').isDisabled()).toBe(true);

    await sayfa.locator('[data-periyot="6A"]').click();
    await sure(async () => (await barSayisi()) > 34).toBe(true);
    await gosterge("macd").click();
    await gosterge("rsi").click();
    await gosterge("bollinger").click();
    await sure(() => grafik().getAttribute("class")).toContain("his-grafik-panel-2");
    expect((await grafik().boundingBox())!.height).toBe(480);
    expect(await sayfa.locator(".his-okuma").textContent()).toContain("SİN");
    await goruntu("hisse-gostergeler");

    await sayfa.locator('[data-genislik="1wk"]').click();
    await sure(() => grafik().getAttribute("data-etkin-genislik")).toBe("1wk");
    await sure(barSayisi).toBeLessThan(34);
    await sure(() => gosterge("macd").getAttribute("aria-pressed")).toBe("false");
    expect(await gosterge("macd").isDisabled()).toBe(true);
    await sure(() => grafik().getAttribute("class")).toMatch(/his-grafik-panel-1\b/);

    await sayfa.locator('[data-periyot="1A"]').click();
    await sure(() => grafik().getAttribute("data-etkin-genislik")).toBe("1d");
    await sayfa.locator('[data-periyot="3A"]').click();
    await sure(() => grafik().getAttribute("data-etkin-genislik")).toBe("1wk");
  });

  test("the watch toggle adds and removes the stock", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/hisse/bist/EREGL");
    const dugme = sayfa.locator(".his-dugme");
    await sure(() => dugme.textContent()).toBe("İzlemeye al");
    await sure(() => dugme.isEnabled()).toBe(true);
    await dugme.click();
    await sure(() => dugme.textContent()).toBe("İzlemede");
    expect(await dugme.getAttribute("aria-pressed")).toBe("true");
    await dugme.click();
    await sure(() => dugme.textContent()).toBe("İzlemeye al");
  });

  test("an empty route asks for a symbol and the search picks one without moving the route", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/hisse");
    await sayfa.getByText("Bir sembol arayın").waitFor();
    await goruntu("hisse-bos");
    await sayfa.locator(".his-ara-giris").fill("sise");
    await sayfa.locator(".his-ara-sonuc").first().waitFor();
    await sayfa.locator(".his-ara-giris").press("Enter");
    await sayfa.locator(".his-sembol", { hasText: "SISE" }).waitFor();
    expect(await sayfa.evaluate(() => location.hash)).toBe("#/hisse");
    expect(await sayfa.evaluate(() => localStorage.getItem("quorvin_hisse_son"))).toBe("bist/SISE");
  });

  test("a failing detail shows its error in the overview tab only", async () => {
    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/stock/" });
    sayfa = await oturumluSayfaAc(tarayici, "#/hisse/bist/THYAO");
    await sayfa.getByText("Hisse verisi alınamadı").waitFor({ timeout: 30_000 });
    expect(await sayfa.locator(".his-fiyat-sayi").textContent()).toBe("—");
    await expect.poll(barSayisi, { timeout: 20_000 }).toBeGreaterThan(0);
    await goruntu("hisse-hata");
  });

  test("a chart history that fails shows its own error", async () => {
    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/ohlc/" });
    sayfa = await oturumluSayfaAc(tarayici, "#/hisse/bist/THYAO");
    await sayfa.getByText("Fiyat geçmişi alınamadı").waitFor({ timeout: 30_000 });
    await sayfa.locator(".bl-hukum-metin").waitFor();
  });
});

describe("stock chart answers", () => {
  const grafik = () => sayfa.locator(".his-grafik");

  test("a close-only answer draws the line whatever was chosen and says why", async () => {
    const gun = (i: number) => new Date(Date.UTC(2026, 0, 1 + i)).toISOString().slice(0, 10);
    sayfa = await yakalayarakAc("#/hisse/bist/THYAO", "**/api/ohlc/**", (u) => ({
      dates: Array.from({ length: 30 }, (_, i) => gun(i)),
      close: Array.from({ length: 30 }, (_, i) => 100 + i),
      line_only: true,
      interval: u.searchParams.get("interval") === "1d" ? "1wk" : "1d",
    }));
    await sure(() => grafik().getAttribute("data-bar-sayisi")).toBe("30");
    expect(await grafik().getAttribute("data-etkin-mod")).toBe("cizgi");
    expect(await sayfa.locator('[data-grafik-mod="heikin"]').isDisabled()).toBe(true);
    expect(await sayfa.locator('[data-grafik-mod="mum"]').getAttribute("title")).toContain("sahte bir gün içi aralık");
    expect(await sayfa.locator(".his-grafik-not").textContent()).toBe(
      "Bu kaynakta açılış/yüksek/düşük yok; kapanış çizgisi gösteriliyor. Sunucu Hafta genişliğinde bar döndürdü.",
    );
    // the readout reads the plain close of the last bar
    await sure(() => sayfa.locator(".his-okuma").textContent()).toContain("K 129,00");
    expect(await sayfa.locator(".his-okuma b").first().textContent()).toBe("30.01.26");
    await goruntu("hisse-cizgi");
  });

  test("an answer without bars says the source has no history", async () => {
    sayfa = await yakalayarakAc("#/hisse/bist/THYAO", "**/api/ohlc/**", () => ({ error: "kaynakta yok", dates: [] }));
    await sayfa.getByText("Bu sembol için fiyat geçmişi yok").waitFor();
    expect(await grafik().getAttribute("data-bar-sayisi")).toBe("0");
    expect(await sayfa.locator('[data-gosterge="bollinger"]').isDisabled()).toBe(true);
  });
});

describe("watch list", () => {
  const g = () => grid("İzleme listesi");
  const semboller = () => g().locator(".izl-sembol").allTextContents();

  test("lists the entries with prices, sorts in three clicks and opens a row", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/watchlist");
    await g().locator(".vt-satir").first().waitFor();
    await sure(() => sayfa.locator(".izl-arac-sag .izl-bilgi").first().textContent()).toBe("9 sembol · 2 borsa");
    await sure(() => sayfa.locator(".izl-ozet").textContent()).toMatch(/↑ \d+ yükselen/);
    await sayfa.getByText(/güncellendi$/).waitFor();
    await goruntu("watchlist");
    const hizmetSirasi = await semboller();

    const baslik = g().getByRole("columnheader", { name: /^SEMBOL/ });
    await baslik.click();
    expect(await baslik.getAttribute("aria-sort")).toBe("ascending");
    expect(await semboller()).toEqual([...hizmetSirasi].sort((a, b) => a.localeCompare(b, "tr")));
    await baslik.click();
    expect(await baslik.getAttribute("aria-sort")).toBe("descending");
    expect(await semboller()).toEqual([...hizmetSirasi].sort((a, b) => b.localeCompare(a, "tr")));
    await baslik.click();
    expect(await baslik.getAttribute("aria-sort")).toBe("none");
    expect(await semboller()).toEqual(hizmetSirasi);

    const alarm = g().getByRole("columnheader", { name: /^ALARM/ });
    await alarm.click();
    const alarmlar = await g().locator(".vt-satir .vt-hucre:nth-child(6)").allTextContents();
    expect(alarmlar.slice(0, 3).every((t) => t !== "—")).toBe(true);
    expect(alarmlar.slice(3).every((t) => t === "—")).toBe(true);

    await g().focus();
    await sayfa.keyboard.press("Home");
    const ilk = (await semboller())[0];
    await sayfa.keyboard.press("Enter");
    await bekleKonum(`#/hisse/bist/${ilk}`);
  });

  test("adds through the search and removes behind the confirmation bar", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/watchlist");
    await g().locator(".vt-satir").first().waitFor();
    const kutu = sayfa.locator(".izl-ara-giris");
    await kutu.fill("THYAO");
    const ekli = sayfa.locator(".izl-oneri-satir", { hasText: "THYAO" }).first();
    await ekli.waitFor();
    expect(await ekli.locator(".izl-oneri-eylem").textContent()).toBe("EKLİ");
    await kutu.fill("FROTO");
    await sayfa.locator(".izl-oneri-satir", { hasText: "FROTO" }).first().waitFor();
    await kutu.press("Enter");
    await sure(semboller).toContain("FROTO");

    await g().getByRole("button", { name: "FROTO listeden kaldır" }).click();
    const onay = sayfa.getByRole("alertdialog", { name: "Kaldırma onayı" });
    expect(await onay.textContent()).toContain("FROTO izleme listesinden kaldırılsın mı?");
    await goruntu("watchlist-onay");
    await onay.getByRole("button", { name: "Vazgeç" }).click();
    expect(await semboller()).toContain("FROTO");
    await g().getByRole("button", { name: "FROTO listeden kaldır" }).click();
    await sayfa.getByRole("button", { name: "Kaldır", exact: true }).click();
    await sure(semboller).not.toContain("FROTO");
    await onay.waitFor({ state: "detached" });
  });

  test("names the exchange whose prices failed and keeps the list", async () => {
    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/prices" });
    sayfa = await oturumluSayfaAc(tarayici, "#/watchlist");
    const uyari = sayfa.locator(".izl-uyari");
    await uyari.waitFor({ timeout: 30_000 });
    await sure(() => uyari.textContent()).toContain("BIST, US fiyatları alınamadı.");
    expect(await semboller()).toHaveLength(9);
    await goruntu("watchlist-fiyat-hatasi");
    await servisSifirla();
    await sayfa.getByRole("button", { name: "Fiyatları tekrar dene" }).click();
    await uyari.waitFor({ state: "detached" });
  });

  test("shows its error state with a retry", async () => {
    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/watchlist" });
    sayfa = await oturumluSayfaAc(tarayici, "#/watchlist");
    await sayfa.getByText("İzleme listesi alınamadı").waitFor({ timeout: 30_000 });
    await servisSifirla();
    await sayfa.getByRole("button", { name: "Tekrar dene" }).click();
    await g().locator(".vt-satir").first().waitFor();
  });

  test("an expired session on the watch list signs the user out", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/piyasalar");
    await grid("BIST hisseleri").locator(".vt-satir").first().waitFor();
    await servisAyarla({ token_suresi_doldu: true });
    await sayfa.evaluate(() => { location.hash = "#/watchlist"; });
    await sayfa.locator("#giris-kullanici").waitFor({ timeout: 30_000 });
  });

  test("an emptied list shows its empty state and leads to the markets", async () => {
    sayfa = await sayfaAc(tarayici, "#/watchlist");
    await girisYap(sayfa, "yonetici", "yonetici123");
    await g().locator(".vt-satir").first().waitFor();
    await g().focus();
    await sayfa.keyboard.press("Delete");
    await sayfa.getByRole("button", { name: "Kaldır", exact: true }).click();
    await sayfa.getByText("İzleme listeniz boş").waitFor();
    await goruntu("watchlist-bos");
    await sayfa.getByRole("button", { name: "Piyasalar'a git" }).click();
    await bekleKonum("#/piyasalar");
  });
});
