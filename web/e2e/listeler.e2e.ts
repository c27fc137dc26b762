import { describe, expect, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { girisYap, goruntuYolu, oturumluSayfaAc, sayfaAc, servisAyarla, servisSifirla, tarayiciKur } from "./ortam";

let tarayici: Browser;
let sayfa: Page;
tarayiciKur((t) => (tarayici = t));

const goruntu = (ad: string) => sayfa.screenshot({ path: goruntuYolu(`${ad}.png`) });
const sure = <T,>(f: () => T | Promise<T>) => expect.poll(f, { timeout: 15_000 });
const grid = (ad: string) => sayfa.getByRole("grid", { name: ad });
const konum = () => sayfa.evaluate(() => location.hash);

/** A signed-in page whose answers for `desen` come from `govde(url)` (null: status 500). */
async function yakalayarakAc(yol: string, desen: string, govde: (url: URL) => unknown) {
  sayfa = await sayfaAc(tarayici, yol);
  await sayfa.route(desen, (r) => {
    const cors = { "Access-Control-Allow-Origin": "*", "Access-Control-Allow-Headers": "Authorization, Content-Type, Accept" };
    if (r.request().method() === "OPTIONS") return r.fulfill({ status: 204, headers: cors });
    const g = govde(new URL(r.request().url()));
    return r.fulfill({ status: g === null ? 500 : 200, headers: cors, contentType: "application/json", body: JSON.stringify(g ?? { error: "x" }) });
  });
  await girisYap(sayfa);
}

describe("funds", () => {
  test("lists the funds, sorts, filters and walks the grid with the keyboard", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/fonlar");
    const g = grid("TEFAS fon tablosu");
    await g.locator(".vt-satir").first().waitFor();
    expect(await sayfa.locator(".fn-sayac").textContent()).toBe("44 / 44 FON");
    expect(await sayfa.locator(".panel-alt").first().textContent()).toBe("44 TEFAS fonu");
    await goruntu("fonlar");

    const kodlar = async () => g.locator(".vt-satir .fn-kod").allTextContents();
    await sayfa.getByRole("button", { name: "KOD" }).click();
    const artan = await kodlar();
    expect([...artan].sort((a, b) => a.localeCompare(b, "tr"))).toEqual(artan);

    const kutu = sayfa.getByRole("region", { name: "Fon tablosu — ok tuşlarıyla gezin, Esc ile seçimi kapat" });
    await kutu.focus();
    await sayfa.keyboard.press("ArrowDown");
    await sayfa.getByRole("region", { name: `${artan[0]} fon ayrıntısı` }).waitFor();
    await goruntu("fonlar-ayrinti");
    await sayfa.keyboard.press("Escape");
    await sure(() => sayfa.locator(".fn-ayrinti").count()).toBe(0);

    await sayfa.getByRole("searchbox", { name: "Fon ara" }).fill("zzzz");
    await sayfa.getByText("Süzgece uyan fon yok").waitFor();
    await goruntu("fonlar-suzgec-bos");
    await sayfa.getByRole("button", { name: "Süzgeçleri temizle" }).click();
    await sure(() => sayfa.locator(".fn-sayac").textContent()).toBe("44 / 44 FON");
  });

  test("search folds ı to i; the risk class stays within 0–7 in the grid and 1–7 in the strip", async () => {
    await yakalayarakAc("#/fonlar", "**/api/funds", () => [
      { code: "IPB", title: "Istanbul Portföy Birinci", kurum: "IŞIK PORTFÖY", kategori: "Hisse", risk: 7.6, perf_1y: 10 },
      { code: "AAK", title: "Ata Altın", kurum: "ATA", kategori: "Altın", risk: 2, perf_1y: 5 },
      { code: "PPF", title: "Para Piyasası", kurum: "ATA", kategori: "Para", risk: 0, perf_1y: 1 },
    ]);
    await grid("TEFAS fon tablosu").locator(".vt-satir").first().waitFor();
    const ara = sayfa.getByRole("searchbox", { name: "Fon ara" });
    for (const metin of ["ipb", "ış", "işik"]) {
      await ara.fill(metin);
      await sure(() => sayfa.locator(".fn-sayac").textContent()).toBe("1 / 3 FON");
    }
    await ara.press("Escape");
    expect(await ara.inputValue()).toBe("");
    const satir = grid("TEFAS fon tablosu").locator(".vt-satir").first();
    expect(await satir.locator(".fn-risk").getAttribute("title")).toBe("TEFAS risk değeri 7/7");
    expect(await satir.locator(".fn-risk-dolu").count()).toBe(7);
    await satir.click();
    const kutu = sayfa.getByRole("region", { name: "IPB fon ayrıntısı" });
    expect(await kutu.locator(".istatistik", { hasText: "Risk sınıfı" }).locator(".istatistik-deger").textContent()).toBe("7/7");
    // a risk of 0 fills no bar
    const sifir = grid("TEFAS fon tablosu").locator(".vt-satir", { hasText: "PPF" });
    expect(await sifir.locator(".fn-risk").getAttribute("title")).toBe("TEFAS risk değeri 0/7");
    expect(await sifir.locator(".fn-risk-dolu").count()).toBe(0);
  });

  test("empty and error states; the list is public and shows without a session", async () => {
    await yakalayarakAc("#/fonlar", "**/api/funds", () => []);
    await sayfa.getByText("Fon verisi yok").waitFor();
    expect(await sayfa.locator(".fn-suzgec").count()).toBe(0);
    await goruntu("fonlar-bos");
    await sayfa.context().close();

    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/funds" });
    sayfa = await oturumluSayfaAc(tarayici, "#/fonlar");
    await sayfa.getByText("Fon listesi alınamadı").waitFor({ timeout: 30_000 });
    expect(await sayfa.locator(".durum-alt").textContent()).toBe("TEFAS fon verisine şu an ulaşılamıyor.");
    await goruntu("fonlar-hata");
    await servisSifirla();
    await sayfa.getByRole("button", { name: "Tekrar dene" }).click();
    await grid("TEFAS fon tablosu").locator(".vt-satir").first().waitFor();
    await sayfa.context().close();

    sayfa = await oturumluSayfaAc(tarayici, "#/piyasalar");
    await sayfa.evaluate(() => localStorage.removeItem("quorvin_mock_session_token"));
    await sayfa.evaluate(() => (location.hash = "/fonlar"));
    await grid("TEFAS fon tablosu").locator(".vt-satir").first().waitFor();
  });
});

describe("public offerings", () => {
  const sekme = (ad: RegExp) => sayfa.getByRole("tab", { name: ad });

  test("coming and past tabs with counts, summaries and search", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/halka-arzlar");
    const g = grid("Yaklaşan halka arzlar");
    await g.locator(".vt-satir").first().waitFor();
    expect(await sayfa.locator(".panel-alt").first().textContent()).toMatch(/^\d+ kayıt · takvim$/);
    expect(await sayfa.getByText("KISMİ VERİ").count()).toBe(0);
    const yaklasan = Number(await sekme(/YAKLAŞAN/).locator(".ha-sayi").textContent());
    const gecmis = Number(await sekme(/GEÇMİŞ/).locator(".ha-sayi").textContent());
    expect(await g.getAttribute("aria-rowcount")).toBe(String(yaklasan));
    expect(await sayfa.locator(".ha-ozet .istatistik").first().locator(".istatistik-deger").textContent()).toBe(String(yaklasan));
    await goruntu("halka-arzlar");

    await sekme(/GEÇMİŞ/).click();
    await grid("Geçmiş halka arzlar").locator(".vt-satir").first().waitFor();
    expect(await sayfa.locator(".ha-ozet .istatistik").first().locator(".istatistik-deger").textContent()).toBe(String(gecmis));
    await goruntu("halka-arzlar-gecmis");

    await sayfa.getByRole("searchbox", { name: "Halka arzlarda ara" }).fill("qqqq");
    await sayfa.getByText("Eşleşen halka arz yok").waitFor();
    expect(Number(await sekme(/GEÇMİŞ/).locator(".ha-sayi").textContent())).toBe(gecmis);
  });

  test("one view failing shows the other with the partial badge; both failing shows the error", async () => {
    await yakalayarakAc("#/halka-arzlar", "**/api/ipos?**", (u) =>
      u.searchParams.get("view") === "recent"
        ? null
        : { ipos: [{ ticker: "ABC", company_name: "Abc Enerji", ipo_date: "2099-01-05", status: "upcoming", ipo_price: 12.5, currency: "TRY" }] },
    );
    await grid("Yaklaşan halka arzlar").locator(".vt-satir").first().waitFor();
    await sayfa.getByText("KISMİ VERİ").waitFor();
    expect(await sayfa.locator(".panel-alt").first().textContent()).toBe("1 kayıt · takvim");
    await goruntu("halka-arzlar-kismi");
    await sayfa.context().close();

    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/ipos" });
    sayfa = await oturumluSayfaAc(tarayici, "#/halka-arzlar");
    await sayfa.getByText("Halka arz kayıtları alınamadı").waitFor({ timeout: 30_000 });
    await goruntu("halka-arzlar-hata");
  });

  test("empty tabs; a date-only offering today reads bugün", async () => {
    // Today where the page runs (its context is in Istanbul), not where the test runs.
    const gun = new Intl.DateTimeFormat("en-CA", { timeZone: "Europe/Istanbul" }).format(new Date());
    await yakalayarakAc("#/halka-arzlar", "**/api/ipos?**", (u) => ({
      ipos: u.searchParams.get("view") === "upcoming" ? [] : [{ ticker: "BUG", ipo_date: gun }],
    }));
    await grid("Yaklaşan halka arzlar").locator(".vt-satir").first().waitFor();
    expect(await grid("Yaklaşan halka arzlar").locator(".vt-satir .ha-vurgu").first().textContent()).toBe("bugün");
    await sekme(/GEÇMİŞ/).click();
    await sayfa.getByText("Geçmiş halka arz kaydı yok").waitFor();
    await goruntu("halka-arzlar-bos");
  });

  test("without a session the calendar still loads", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/piyasalar");
    await sayfa.evaluate(() => localStorage.removeItem("quorvin_mock_session_token"));
    await sayfa.evaluate(() => (location.hash = "/halka-arzlar"));
    await grid("Yaklaşan halka arzlar").locator(".vt-satir").first().waitFor();
  });
});

describe("education", () => {
  test("lessons, search, keyboard, ids with slashes and the module links", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/egitim");
    const dizin = sayfa.getByRole("listbox", { name: "Konu dizini" });
    await dizin.waitFor();
    expect(await sayfa.locator(".panel-bas .rozet").first().textContent()).toBe("10 KONU");
    await goruntu("egitim");

    await dizin.focus();
    for (let i = 0; i < 5; i++) await sayfa.keyboard.press("ArrowDown");
    const etkin = await dizin.getAttribute("aria-activedescendant");
    expect(etkin).toMatch(/egt-kavramlar-F\/K$/);
    expect(await sayfa.evaluate((id) => document.getElementById(id!)?.getAttribute("aria-selected"), etkin)).toBe("true");
    await sayfa.keyboard.press("ArrowDown");
    expect(await dizin.getAttribute("aria-activedescendant")).toMatch(/egt-kavramlar-PD\/DD$/);
    await sayfa.keyboard.press("End");
    expect(await dizin.getAttribute("aria-activedescendant")).toMatch(/egt-kavramlar-BETA$/);
    await sayfa.keyboard.press("Home");
    expect(await dizin.getAttribute("aria-activedescendant")).toMatch(/egt-kavramlar-QUOR$/);

    const ara = sayfa.getByRole("searchbox", { name: "Konu ara" });
    await ara.fill("beta");
    expect(await dizin.locator(".egt-satir").allTextContents()).toEqual(["BETABeta"]);
    await ara.fill("olmayan konu");
    await sayfa.getByText("Eşleşen konu yok").waitFor();
    await goruntu("egitim-bos");
    await ara.fill("");

    await sayfa.getByRole("tab", { name: "Kılavuz" }).click();
    expect(await sayfa.locator(".panel-bas .rozet").first().textContent()).toBe("5 KONU");
    await dizin.getByRole("option", { name: /Modüller ve düzen/ }).click();
    expect(await sayfa.locator(".egt-modul").count()).toBe(23);
    await goruntu("egitim-kilavuz");
    await dizin.getByRole("option", { name: /Oturum, cihaz/ }).click();
    expect(await sayfa.locator(".egt-paragraf").allTextContents()).not.toContain(expect.stringMatching(/Windows/));
    await sayfa.getByRole("button", { name: "Ayarlar modülüne git" }).click();
    await sure(konum).toBe("#/ayarlar");
  });

  test("a module in the live list opens in the focused panel", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/egitim");
    await sayfa.getByRole("tab", { name: "Kılavuz" }).click();
    await sayfa.getByRole("option", { name: /Modüller ve düzen/ }).click();
    await sayfa.locator(".egt-moduller").getByRole("button", { name: "Fonlar", exact: true }).click();
    await sure(konum).toBe("#/fonlar");
  });
});
