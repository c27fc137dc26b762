// Price alerts, portfolio and portfolio risk against the sample service.
import { describe, expect, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { goruntuYolu, oturumluSayfaAc, sayfaAc, girisYap, servisAyarla, servisSifirla, tarayiciKur } from "./ortam";

let tarayici: Browser;
let sayfa: Page;
tarayiciKur((t) => (tarayici = t));

const goruntu = (ad: string) => sayfa.screenshot({ path: goruntuYolu(`${ad}.png`) });
/** Polls long enough for a first load on a busy machine. */
const sure = <T,>(f: () => T | Promise<T>) => expect.poll(f, { timeout: 15_000 });

describe("portfolio risk", () => {
  const cipler = () => sayfa.locator(".rs-cip").allTextContents();
  const alt = () => sayfa.locator(".panel-alt").textContent();

  test("measures the starter basket: tiles, symbol rows and the correlation matrix", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/risk");
    await sayfa.getByRole("table", { name: "Sembol bazlı risk ölçümleri" }).waitFor({ timeout: 30_000 });
    expect(await cipler()).toEqual(["THYAO×", "ASELS×", "GARAN×"]);
    expect(await alt()).toBe("3 sembol · 252 günlük pencere");
    expect(await sayfa.locator(".rs-baslangic").textContent()).toBe("Başlangıç sepeti — kendi sembollerinizle değiştirin");
    const tiles = sayfa.locator(".rs-ozet .istatistik");
    expect(await tiles.count()).toBe(6);
    expect(await tiles.first().locator(".istatistik-deger").textContent()).toMatch(/^%\d+,\d\d$/);
    expect(await tiles.last().locator(".istatistik-deger").textContent()).toMatch(/^\d+ gün$/);
    const satirlar = sayfa.locator(".rs-tablo [role=row]");
    expect(await satirlar.count()).toBe(4);
    expect(await satirlar.nth(1).locator("[role=cell]").first().textContent()).toBe("THYAO");

    const matris = sayfa.getByRole("table", { name: "Korelasyon matrisi" });
    await matris.waitFor();
    expect(await matris.locator(".rs-mc").count()).toBe(9);
    expect(await matris.locator(".rs-mc-kosegen").allTextContents()).toEqual(["1,00", "1,00", "1,00"]);
    expect(await matris.locator(".rs-mc").nth(1).getAttribute("title")).toBe("THYAO · ASELS");
    await sure(() => sayfa.locator(".rs-bolum .rs-bilgi").textContent()).toMatch(
      /^En yüksek: \w+ · \w+ \(-?\d,\d\d\)\. En düşük: \w+ · \w+ \(-?\d,\d\d\)\. Yüksek korelasyon, iki pozisyonun aynı anda düşme eğilimini gösterir\.$/,
    );
    expect(await sayfa.locator(".rs-bolum-not").textContent()).toMatch(/^ortalama -?\d,\d\d · \d+ gün$/);
    await goruntu("risk");
  });

  test("adds typed symbols, changes the window and builds the basket from the watch list", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/risk");
    const kutu = sayfa.getByRole("textbox", { name: "Sepete sembol ekle" });
    await kutu.fill("thyao, asels;garan  sise");
    await kutu.press("Enter");
    expect(await cipler()).toEqual(["THYAO×", "ASELS×", "GARAN×", "SISE×"]);
    expect(await kutu.inputValue()).toBe("");
    expect(await sayfa.locator(".rs-baslangic").count()).toBe(0);

    await kutu.fill("şok -abc");
    await sayfa.getByRole("button", { name: "Ekle", exact: true }).click();
    expect(await kutu.inputValue()).toBe("şok -abc");

    await sayfa.getByRole("button", { name: "60 gün" }).click();
    expect(await sayfa.getByRole("button", { name: "60 gün" }).getAttribute("aria-pressed")).toBe("true");
    expect(await alt()).toBe("4 sembol · 60 günlük pencere");
    await sayfa.getByRole("table", { name: "Korelasyon matrisi" }).waitFor({ timeout: 30_000 });
    expect(await sayfa.locator(".rs-mc").count()).toBe(16);

    await sayfa.getByRole("button", { name: "İzleme listemden kur" }).click();
    expect(await cipler()).toEqual(["THYAO×", "GARAN×", "ASELS×", "SISE×", "BIMAS×", "KCHOL×", "TUPRS×", "AAPL×", "NVDA×"]);
    const uyari = sayfa.locator(".rs-uyari").first();
    await sure(() => uyari.textContent()).toContain(
      "EKSİKVeri bulunamayan semboller: AAPL, NVDA. Hesap kalan sembollerle yapıldı. ",
    );
  });

  test("an emptied basket asks for symbols; a basket the service cannot measure says so", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/risk");
    for (const s of ["THYAO", "ASELS", "GARAN"]) await sayfa.getByTitle(`${s} sembolünü sepetten çıkar`).click();
    expect(await sayfa.locator(".rs-cipler").textContent()).toBe("Sepet boş");
    await sayfa.getByText("Sepete sembol ekleyin").waitFor();
    expect(await alt()).toBe("0 sembol · 252 günlük pencere");
    await goruntu("risk-bos");

    const kutu = sayfa.getByRole("textbox", { name: "Sepete sembol ekle" });
    await kutu.fill("AAPL");
    await kutu.press("Enter");
    await sayfa.getByText("Bu sepet için ölçüm çıkmadı").waitFor({ timeout: 30_000 });
    expect(await sayfa.locator(".rs-uyari").first().textContent()).toContain("Veri bulunamayan sembol: AAPL.");
    expect(await sayfa.locator(".rs-uyari").nth(1).textContent()).toContain("PORTFÖY YOK");
    expect(await sayfa.locator(".rs-bolum .rs-bilgi").textContent()).toBe("Korelasyon için en az iki sembol gerekir.");
    await goruntu("risk-olcum-yok");
  });

  test("shows the risk error with a retry and the correlation error inline", async () => {
    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/risk" });
    sayfa = await oturumluSayfaAc(tarayici, "#/risk");
    await sayfa.getByText("Risk ölçümü alınamadı").waitFor({ timeout: 30_000 });
    await goruntu("risk-hata");
    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/correlation" });
    await sayfa.getByRole("button", { name: "Tekrar dene" }).click();
    await sayfa.getByRole("table", { name: "Sembol bazlı risk ölçümleri" }).waitFor({ timeout: 30_000 });
    // another window: both queries ask again, only the correlation fails
    await sayfa.getByRole("button", { name: "120 gün" }).click();
    await sayfa.getByRole("table", { name: "Sembol bazlı risk ölçümleri" }).waitFor({ timeout: 30_000 });
    await sure(() => sayfa.locator(".rs-bolum .rs-bilgi").textContent()).toMatch(/^Korelasyon hesaplanamadı: .+/);
  });
});

describe("portfolio", () => {
  const g = () => sayfa.getByRole("grid", { name: "Portföy pozisyonları" });
  const semboller = () => g().locator(".pf-sembol").allTextContents();
  const deger = (etiket: string) => sayfa.locator(".pf-ozet .istatistik", { hasText: etiket }).locator(".istatistik-deger").textContent();

  test("shows totals, positions with the keyboard and the distribution tab", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/portfoy");
    await g().locator(".vt-satir").first().waitFor({ timeout: 30_000 });
    expect(await semboller()).toEqual(["THYAO", "GARAN", "SISE", "KCHOL", "AAPL"]);
    expect(await deger("Toplam Değer")).toMatch(/^[\d.]+,\d\d ₺$/);
    expect(await deger("Getiri")).toMatch(/^[+]?%-?\d+,\d$/);
    expect(await sayfa.locator(".pf-hukum-metin").textContent()).toMatch(/^Portföyün [+]?%-?\d+,\d — 5 pozisyondan \d tanesi kârda\.$/);
    expect(await sayfa.locator(".pf-hukum .rozet").allTextContents()).toEqual(["SİMÜLASYON", expect.stringMatching(/^GÜNC \d\d:\d\d$/)]);
    const aapl = g().locator(".vt-satir", { hasText: "AAPL" });
    expect(await aapl.locator(".vt-hucre").nth(1).textContent()).toBe("15");
    expect(await aapl.locator(".vt-hucre").nth(2).textContent()).toBe("212,30 $");

    await sayfa.locator(".pf-tablo").focus();
    await sayfa.keyboard.press("ArrowDown");
    await sayfa.keyboard.press("ArrowDown");
    await sayfa.keyboard.press("ArrowUp");
    expect(await g().locator(".vt-satir-sec").getAttribute("aria-rowindex")).toBe("2");
    for (let i = 0; i < 6; i++) await sayfa.keyboard.press("ArrowDown");
    expect(await g().locator(".vt-satir-sec").getAttribute("aria-rowindex")).toBe("5");
    await goruntu("portfoy");

    await sayfa.getByRole("tab", { name: "Dağılım" }).click();
    await sayfa.getByText("Borsa Dağılımı").waitFor({ timeout: 30_000 });
    expect(await sayfa.locator(".pf-x-ozet .istatistik").count()).toBe(4);
    const borsa = sayfa.locator(".bl-bolum", { hasText: "Borsa Dağılımı" });
    expect((await borsa.locator(".pf-cubuk-et").allTextContents()).sort()).toEqual(["BIST", "US"]);
    const yuzdeler = (await borsa.locator(".pf-cubuk-dg").allTextContents()).map((t) => Number(t.slice(1).replace(",", ".")));
    expect(yuzdeler[0]).toBeGreaterThanOrEqual(yuzdeler[1]);
    expect(await sayfa.locator(".pf-cesit-dg").textContent()).toMatch(/^\d+\/100$/);
    await goruntu("portfoy-dagilim");
  });

  test("adds a position from decimal input and removes it behind the confirmation bar", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/portfoy");
    await g().locator(".vt-satir").first().waitFor({ timeout: 30_000 });
    const ekle = sayfa.getByRole("button", { name: "Ekle", exact: true });
    await sayfa.getByLabel("Sembol", { exact: true }).fill("froto");
    expect(await sayfa.getByLabel("Sembol", { exact: true }).inputValue()).toBe("FROTO");
    for (const adet of ["0", "1e3", "0x10", "-2"]) {
      await sayfa.getByLabel("Adet").fill(adet);
      await sayfa.getByLabel("Alış fiyatı").fill("100");
      expect(await ekle.isDisabled()).toBe(true);
    }
    await sayfa.getByLabel("Adet").fill("2,5");
    await sayfa.getByLabel("Alış fiyatı").press("Enter");
    await sure(semboller).toContain("FROTO");
    expect(await sayfa.getByLabel("Sembol", { exact: true }).inputValue()).toBe("");
    const froto = g().locator(".vt-satir", { hasText: "FROTO" });
    expect(await froto.locator(".vt-hucre").nth(1).textContent()).toBe("3");
    expect(await froto.locator(".vt-hucre").nth(2).textContent()).toBe("100,00 ₺");

    await g().getByRole("button", { name: "FROTO pozisyonunu çıkar" }).click();
    const onay = sayfa.getByRole("alertdialog", { name: "Çıkarma onayı" });
    expect(await onay.locator(".onay-metin").textContent()).toBe("FROTO pozisyonunu portföyden çıkar? (İzleme listesi kaydı silinir.)");
    await goruntu("portfoy-onay");
    await onay.getByRole("button", { name: "Vazgeç" }).click();
    expect(await semboller()).toContain("FROTO");
    await g().getByRole("button", { name: "FROTO pozisyonunu çıkar" }).click();
    await onay.getByRole("button", { name: "Çıkar", exact: true }).click();
    await sure(semboller).not.toContain("FROTO");
    await onay.waitFor({ state: "detached" });
  });

  test("a failed removal keeps the bar open with the message", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/portfoy");
    await g().locator(".vt-satir").first().waitFor({ timeout: 30_000 });
    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/watchlist" });
    await g().getByRole("button", { name: "SISE pozisyonunu çıkar" }).click();
    const onay = sayfa.getByRole("alertdialog", { name: "Çıkarma onayı" });
    await onay.getByRole("button", { name: "Çıkar", exact: true }).click();
    await sure(() => onay.locator(".onay-hata").count()).toBe(1);
    expect((await onay.locator(".onay-hata").textContent())!.length).toBeGreaterThan(0);
    expect(await semboller()).toContain("SISE");
  });

  test("shows its error state with a retry", async () => {
    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/portfolio" });
    sayfa = await oturumluSayfaAc(tarayici, "#/portfoy");
    await sayfa.getByText("Portföy alınamadı").waitFor({ timeout: 30_000 });
    expect(await deger("Toplam Değer")).toBe("—");
    await goruntu("portfoy-hata");
    await servisSifirla();
    await sayfa.getByRole("button", { name: "Tekrar dene" }).click();
    await g().locator(".vt-satir").first().waitFor({ timeout: 30_000 });
  });

  test("an account without positions shows the empty states", async () => {
    sayfa = await sayfaAc(tarayici, "#/portfoy");
    await girisYap(sayfa, "yonetici", "yonetici123");
    await sayfa.getByText("Henüz pozisyon yok").waitFor({ timeout: 30_000 });
    expect(await sayfa.locator(".pf-hukum-metin").textContent()).toBe("Portföyün boş — ilk pozisyonunu ekleyerek başla.");
    await goruntu("portfoy-bos");
    await sayfa.getByRole("tab", { name: "Dağılım" }).click();
    await sayfa.getByText("Röntgen için pozisyon yok").waitFor();
  });
});

describe("price alerts", () => {
  const g = () => sayfa.getByRole("grid", { name: "Fiyat alarmları" });
  const semboller = () => g().locator(".al-sembol").allTextContents();
  const deger = (etiket: string) => sayfa.locator(".al-ozet .istatistik", { hasText: etiket }).locator(".istatistik-deger").textContent();

  test("lists alerts with prices, distances and states, and filters them", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/alarmlar");
    await g().locator(".vt-satir").first().waitFor({ timeout: 30_000 });
    await sure(() => sayfa.locator(".al-hukum-metin").textContent()).toBe("6 alarmın 4 tanesi izlemede — 1 tanesi tetiklendi.");
    expect(await deger("Toplam")).toBe("6");
    expect((await semboller())[0]).toBe("SISE");
    await sure(() => deger("En Yakın Hedef")).toMatch(/^%\d+,\d$/);
    const thyao = g().locator(".vt-satir", { hasText: "THYAO" });
    await sure(() => thyao.locator(".vt-hucre").nth(3).textContent()).toMatch(/^[\d.]+,\d\d ₺$/);
    expect(await thyao.locator(".vt-hucre").nth(4).textContent()).toMatch(/^[+]%\d+,\d$/);
    expect(await thyao.locator(".rozet").textContent()).toBe("İZLENİYOR");
    const eregl = g().locator(".vt-satir", { hasText: "EREGL" });
    expect(await eregl.locator(".rozet").textContent()).toBe("PASİF");
    expect(await eregl.locator(".vt-hucre").nth(3).textContent()).toMatch(/^[\d.]+,\d\d ₺$/);
    expect(await sayfa.locator(".al-bildirim").textContent()).toBe("Bildirim açık — tetiklenen alarm masaüstüne düşer");
    expect(await sayfa.getByRole("tab").allTextContents()).toEqual(["Tümü (6)", "İzlemede (4)", "Tetiklenen (1)"]);
    await goruntu("alarmlar");

    await sayfa.locator(".al-tablo").focus();
    await sayfa.keyboard.press("ArrowDown");
    expect(await g().locator(".vt-satir-sec").getAttribute("aria-rowindex")).toBe("2");
    await sayfa.getByRole("tab", { name: "Tetiklenen (1)" }).click();
    expect(await semboller()).toEqual(["SISE"]);
    expect(await g().locator(".vt-satir-sec").getAttribute("aria-rowindex")).toBe("1");
  });

  test("creates an alert and deletes it behind the confirmation bar", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/alarmlar");
    await g().locator(".vt-satir").first().waitFor({ timeout: 30_000 });
    const kur = sayfa.getByRole("button", { name: "Alarm Kur" });
    await sayfa.getByLabel("Sembol", { exact: true }).fill("kchol");
    await sayfa.getByRole("button", { name: "≤ ALTINA İNİNCE" }).click();
    for (const hedef of ["0", "abc"]) {
      await sayfa.getByLabel("Hedef fiyat").fill(hedef);
      expect(await kur.isDisabled()).toBe(true);
    }
    await sayfa.getByLabel("Hedef fiyat").fill("1,5");
    await sayfa.getByLabel("Not").fill("  ");
    await kur.click();
    await sure(semboller).toContain("KCHOL");
    expect(await sayfa.getByLabel("Hedef fiyat").inputValue()).toBe("");
    expect(await sayfa.getByRole("button", { name: "≤ ALTINA İNİNCE" }).getAttribute("aria-pressed")).toBe("true");
    const satir = g().locator(".vt-satir", { hasText: "KCHOL" });
    expect(await satir.locator(".vt-hucre").nth(1).textContent()).toBe("≤ ALTI");
    expect(await satir.locator(".vt-hucre").nth(2).textContent()).toBe("1,50 ₺");
    expect(await satir.locator(".al-not").count()).toBe(0);

    await g().getByRole("button", { name: "KCHOL alarmını sil" }).click();
    const onay = sayfa.getByRole("alertdialog", { name: "Silme onayı" });
    expect(await onay.locator(".onay-metin").textContent()).toBe("KCHOL için alt alarmı (1,50) silinsin mi?");
    await goruntu("alarmlar-onay");
    await onay.getByRole("button", { name: "Vazgeç" }).click();
    expect(await semboller()).toContain("KCHOL");
    await g().getByRole("button", { name: "KCHOL alarmını sil" }).click();
    await onay.getByRole("button", { name: "Sil", exact: true }).click();
    await sure(semboller).not.toContain("KCHOL");
    await onay.waitFor({ state: "detached" });
  });

  test("an alert that fires is notified once in the page", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/alarmlar");
    const kayit: string[] = [];
    sayfa.on("console", (m) => { if (m.text().startsWith("[mock notify]")) kayit.push(m.text()); });
    await g().locator(".vt-satir").first().waitFor({ timeout: 30_000 });
    await sayfa.getByLabel("Sembol", { exact: true }).fill("ASELS");
    await sayfa.getByLabel("Hedef fiyat").fill("0,01");
    await sayfa.getByRole("button", { name: "Alarm Kur" }).click();
    // the list fetched after creation fires it at the service
    await sure(() => kayit).toEqual(["[mock notify] Alarm tetiklendi — ASELS — ASELS hedefin üstüne çıktı. Hedef: 0,01 (BIST)"]);
    await sure(() => sayfa.locator(".al-bildirim").textContent()).toMatch(/^Bildirim gönderildi · 1 alarm · \d\d:\d\d$/);
    await sayfa.getByRole("tab", { name: /^Tetiklenen/ }).click();
    await sayfa.getByRole("tab", { name: /^Tümü/ }).click();
    expect(kayit).toHaveLength(1);
  });

  test("shows its error state and an account without alerts its empty state", async () => {
    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/alerts" });
    sayfa = await oturumluSayfaAc(tarayici, "#/alarmlar");
    await sayfa.getByText("Alarmlar yüklenemedi").waitFor({ timeout: 30_000 });
    await goruntu("alarmlar-hata");
    await servisSifirla();
    await sayfa.getByRole("button", { name: "Tekrar dene" }).click();
    await g().locator(".vt-satir").first().waitFor({ timeout: 30_000 });
    await sayfa.context().close();

    sayfa = await sayfaAc(tarayici, "#/alarmlar");
    await girisYap(sayfa, "yonetici", "yonetici123");
    await sayfa.getByText("Henüz alarm yok", { exact: true }).waitFor({ timeout: 30_000 });
    expect(await sayfa.locator(".al-hukum-metin").textContent()).toBe("Henüz alarm yok — aşağıdaki formdan ilk fiyat alarmını kur.");
    expect(await deger("En Yakın Hedef")).toBe("—");
    await goruntu("alarmlar-bos");
  });
});
