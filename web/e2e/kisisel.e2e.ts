// Price alerts, portfolio and portfolio risk against the sample service.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { goruntuYolu, oturumluSayfaAc, sayfaAc, girisYap, servisAyarla, servisSifirla, tarayiciAc } from "./ortam";

let tarayici: Browser;
let sayfa: Page;
beforeAll(async () => { tarayici = await tarayiciAc(); });
afterAll(async () => { await tarayici?.close(); });
beforeEach(async () => { await servisSifirla(); });
afterEach(async () => {
  await sayfa?.context().close();
  await servisSifirla();
});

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

export { sayfaAc, girisYap };
