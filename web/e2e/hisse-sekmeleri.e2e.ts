import { describe, expect, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { goruntuYolu, oturumluSayfaAc, servisAyarla, servisSifirla, tarayiciKur } from "./ortam";

let tarayici: Browser;
let sayfa: Page;
tarayiciKur((t) => (tarayici = t));

const goruntu = (ad: string) => sayfa.screenshot({ path: goruntuYolu(`${ad}.png`), fullPage: false });
const sure = <T,>(f: () => T | Promise<T>) => expect.poll(f, { timeout: 15_000 });
const sekme = (ad: string) => sayfa.getByRole("tab", { name: ad, exact: true }).click();
const govde = () => sayfa.locator(".hsk-govde");
const bolum = (ad: string) => sayfa.locator("section.bl-bolum", { has: sayfa.getByRole("heading", { name: ad, exact: true }) });

/** Paths of the model, analyst and fundamentals requests the page makes from now on. */
function istekleriKaydet(p: Page): string[] {
  const yollar: string[] = [];
  p.on("request", (r) => {
    if (r.method() !== "GET") return;
    const u = new URL(r.url());
    if (/^\/api\/(scores\/[^/]+\/|dcf|dalio|graham|piotroski|analyst|data\/)/.test(u.pathname)) yollar.push(u.pathname);
  });
  return yollar;
}

describe("stock tabs", () => {
  test("every tab loads for a BIST stock; switching fetches only the new tab", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/hisse/bist/THYAO");
    await sayfa.locator(".his-sembol, [class$='-sembol']").first().waitFor();
    const istekler = istekleriKaydet(sayfa);

    await sekme("Quorvin Skoru");
    await sure(() => govde().textContent()).toMatch(/Quorvin skoru \d+\/100 — /);
    expect(await bolum("Bileşenler").locator("[class*='cetvel-et']").allTextContents()).toContain("Damodaran (Değer)");
    await goruntu("hisse-sekme-quorvin");
    expect(istekler).toEqual(["/api/scores/bist/THYAO"]);

    await sekme("DCF");
    await sure(() => govde().textContent()).toMatch(/İçsel değer [\d.,]+ ₺ — fiyat içsel değerin %\d+ (altında|üzerinde)\./);
    expect(await bolum("Girdiler").textContent()).toContain("WACC");
    await goruntu("hisse-sekme-dcf");
    expect(istekler).toEqual(["/api/scores/bist/THYAO", "/api/dcf/bist/THYAO"]);

    await sekme("Dalio");
    await sure(() => govde().textContent()).toMatch(/Dalio risk skoru [\d,]+ — (düşük|orta|yüksek) risk profili\./);
    await goruntu("hisse-sekme-dalio");

    await sekme("Graham");
    await sure(() => govde().textContent()).toMatch(/Graham sayısı [\d.,]+ ₺ — fiyat /);
    await goruntu("hisse-sekme-graham");

    await sekme("Piotroski");
    await sure(() => govde().textContent()).toMatch(/F-Skoru \d\/9 — bilanço kalitesi/);
    await sure(() => sayfa.getByRole("heading", { name: /^Kontroller \(\d\/9\)$/ }).count()).toBe(1);
    await goruntu("hisse-sekme-piotroski");
    expect(istekler.slice(2)).toEqual(["/api/dalio/bist/THYAO", "/api/graham/bist/THYAO", "/api/piotroski/bist/THYAO"]);

    // a cached answer is shown again without a request
    await sekme("DCF");
    await sure(() => govde().textContent()).toContain("İçsel değer");
    expect(istekler).toHaveLength(5);

    await sekme("Analist");
    await sure(() => bolum("Analist konsensüsü").textContent()).toMatch(/Konsensüs: (Güçlü Al|Al|Tut|Sat|Güçlü Sat) · \d+ analist/);
    await sure(() => bolum("İçeriden işlemler").locator(".hsk-islem").count()).toBeGreaterThan(3);
    // BIST short figures are not published for this stock
    await sure(() => bolum("Açığa satış").textContent()).toContain("Açığa satış verisi yok");
    expect(await sayfa.locator(".hsk-bant").count()).toBe(1);
    expect(await sayfa.locator(".hsk-dagilim").count()).toBe(4);
    expect(await sayfa.locator(".hsk-dagilim-bas").first().textContent()).toMatch(/^Bu ay\d+ analist$/);
    await goruntu("hisse-sekme-analist");
    expect(istekler.slice(5).sort()).toEqual(["/api/analyst/THYAO", "/api/data/insider/THYAO", "/api/data/short/bist/THYAO"]);

    await sekme("Finansallar");
    const tablo = sayfa.getByRole("grid", { name: "THYAO temel finansallar" });
    await tablo.locator(".vt-satir").first().waitFor();
    expect(await tablo.locator(".vt-satir").first().textContent()).toMatch(/^DeğerlemePiyasa Değeri[\d,]+[KMBT]? ₺$/);
    expect(await sayfa.locator(".hsk-kunye").textContent()).toMatch(/Kaynak: KAP.*Dönem: /);
    await goruntu("hisse-sekme-finansal");
    expect(istekler.slice(8)).toEqual(["/api/data/fundamentals/bist/THYAO"]);
    expect(await sayfa.getByText("Bu sekme henüz hazır değil.").count()).toBe(0);
  });

  test("a US stock: short-interest figures with their source and dollar financials", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/hisse/us/AAPL");
    await sekme("Analist");
    const acik = bolum("Açığa satış");
    await sure(() => acik.textContent()).toContain("Halka açıklığa oran");
    expect(await acik.textContent()).toContain("Kaynak: FINRA");
    await sekme("Finansallar");
    const tablo = sayfa.getByRole("grid", { name: "AAPL temel finansallar" });
    await tablo.locator(".vt-satir").first().waitFor();
    expect(await tablo.locator(".vt-satir").first().textContent()).toMatch(/ \$$/);
  });

  test("an index has no model output, coverage, trades, short figures or fundamentals", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/hisse/bist/XU100");
    for (const ad of ["Quorvin Skoru", "DCF", "Dalio", "Graham", "Piotroski"]) {
      await sekme(ad);
      await sure(() => sayfa.getByText("Bu hisse için model çıktısı yok").count()).toBe(1);
    }
    await goruntu("hisse-sekme-bos-model");
    await sekme("Analist");
    await sure(() => sayfa.getByText("Bu sembol için konsensüs yok").count()).toBe(1);
    await sure(() => sayfa.getByText("Bildirilmiş işlem yok").count()).toBe(1);
    await sure(() => sayfa.getByText("Açığa satış verisi yok").count()).toBe(1);
    await goruntu("hisse-sekme-bos-analist");
    await sekme("Finansallar");
    await sure(() => sayfa.getByText("Bu hisse için finansal kalem bulunamadı").count()).toBe(1);
  });

  test("one failing section leaves the others rendered, and its retry recovers it", async () => {
    await servisAyarla({ hata5xx: true, hata5xx_durum: 500, yol_filtresi: "/api/data/insider" });
    sayfa = await oturumluSayfaAc(tarayici, "#/hisse/us/MSFT");
    await sekme("Analist");
    const iceriden = bolum("İçeriden işlemler");
    await sure(() => iceriden.textContent()).toContain("İçeriden işlemler alınamadı");
    await sure(() => bolum("Analist konsensüsü").textContent()).toContain("Konsensüs: ");
    await sure(() => bolum("Açığa satış").textContent()).toContain("Halka açıklığa oran");
    await goruntu("hisse-sekme-analist-hata");
    await servisSifirla();
    await iceriden.getByRole("button", { name: "Tekrar dene" }).click();
    await sure(() => iceriden.locator(".hsk-islem").count()).toBeGreaterThan(3);
  });

  test("a failing model answer shows its error in that tab only", async () => {
    await servisAyarla({ hata5xx: true, hata5xx_durum: 500, yol_filtresi: "/api/dcf/" });
    sayfa = await oturumluSayfaAc(tarayici, "#/hisse/bist/GARAN");
    await sekme("DCF");
    await sure(() => govde().textContent()).toContain("Analiz alınamadı");
    await goruntu("hisse-sekme-dcf-hata");
    await sekme("Graham");
    await sure(() => govde().textContent()).toMatch(/Graham sayısı/);
    await sekme("Finansallar");
    await sayfa.getByRole("grid", { name: "GARAN temel finansallar" }).locator(".vt-satir").first().waitFor();
  });

  test("a broken fundamentals body fails the financials tab alone", async () => {
    await servisAyarla({ bozuk_govde: true, yol_filtresi: "/api/data/fundamentals" });
    sayfa = await oturumluSayfaAc(tarayici, "#/hisse/bist/SISE");
    await sekme("Finansallar");
    await sure(() => govde().textContent()).toContain("Finansal veriler alınamadı");
    await sekme("Piotroski");
    await sure(() => govde().textContent()).toMatch(/F-Skoru/);
  });
});
