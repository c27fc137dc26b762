import { describe, expect, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { goruntuYolu, oturumluSayfaAc, servisAyarla, servisSifirla, tarayiciKur } from "./ortam";

let tarayici: Browser;
let sayfa: Page;
tarayiciKur((t) => (tarayici = t));

const goruntu = (ad: string) => sayfa.screenshot({ path: goruntuYolu(`${ad}.png`) });
const sure = <T,>(f: () => T | Promise<T>) => expect.poll(f, { timeout: 15_000 });
const bekleKonum = (hash: string) => sayfa.waitForFunction((h) => location.hash === h, hash, { timeout: 15_000 });
const tablo = () => sayfa.getByRole("grid", { name: "Skor liderlik tablosu" });
const satirlar = () => tablo().locator(".vt-satir");
/** The cells of the visible rows in one column, by its position. */
const kolon = (i: number) => satirlar().evaluateAll((l, i) => l.map((r) => r.children[i]?.textContent ?? ""), i);
const sayi = (t: string) => (t === "—" ? null : Number(t.replace(/\./g, "").replace(",", ".")));
const seciliSembol = () => tablo().locator(".vt-satir-sec .sk-sembol").evaluate((e) => e.firstChild?.textContent ?? "");

describe("score leaderboard", () => {
  test("ranks BIST by the composite score; headers sort both ways, missing values last", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/skorlar");
    await satirlar().first().waitFor();
    const adet = Number(await tablo().getAttribute("aria-rowcount"));
    expect(adet).toBeGreaterThan(20);
    expect(await sayfa.locator(".panel-alt").first().textContent()).toBe(`${adet} hisse · Quorvin bileşik skoruna göre`);
    expect(await sayfa.locator(".panel-bas .tazelik").textContent()).toBe("BIST · 15 dk gecikmeli");
    expect((await kolon(0)).slice(0, 4)).toEqual(["01", "02", "03", "04"]);
    const skorlar = (await kolon(2)).map(sayi);
    // the service sends its fifth score as a text; it still reads and sorts as a number
    expect(skorlar.every((v) => v !== null)).toBe(true);
    expect([...skorlar].sort((a, b) => b! - a!)).toEqual(skorlar);
    expect(await sayfa.locator(".sr-bas-aktif").textContent()).toBe("QUORVIN▾");
    await goruntu("skorlar");

    await sayfa.getByRole("button", { name: "SEMBOL" }).click();
    expect(await sayfa.locator(".sr-bas-aktif").textContent()).toBe("SEMBOL▴");
    const artan = await kolon(1);
    await sayfa.getByRole("button", { name: /^SEMBOL/ }).click();
    expect(await sayfa.locator(".sr-bas-aktif").textContent()).toBe("SEMBOL▾");
    expect((await kolon(1))[0]).not.toBe(artan[0]);
    await sayfa.getByRole("button", { name: "F/K" }).click();
    const fk = (await kolon(6)).map(sayi);
    expect(fk[0]).toBeGreaterThanOrEqual(fk[1]!);
    expect(await sayfa.getByRole("button", { name: "F/K" }).getAttribute("title")).toBe("Sırala");
  });

  test("keyboard: ArrowUp from nothing takes the last row, the strip follows, Enter opens the stock", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/skorlar");
    await satirlar().first().waitFor();
    const kutu = sayfa.locator(".sk-kutu");
    expect(await kutu.getAttribute("aria-label")).toBe("Skor liderlik tablosu — ok tuşlarıyla gezin, Enter ile detay");
    await kutu.focus();
    await sayfa.keyboard.press("Enter");
    expect(await sayfa.evaluate(() => location.hash)).toBe("#/skorlar");
    const adet = Number(await tablo().getAttribute("aria-rowcount"));
    await sayfa.keyboard.press("ArrowUp");
    await sure(() => tablo().locator(".vt-satir-sec").getAttribute("aria-rowindex")).toBe(String(adet));
    await sayfa.keyboard.press("ArrowDown");
    expect(await tablo().locator(".vt-satir-sec").getAttribute("aria-rowindex")).toBe(String(adet));
    await sayfa.keyboard.press("Home");
    await sayfa.keyboard.press("ArrowUp");
    await sayfa.keyboard.press("ArrowUp");
    expect(await tablo().locator(".vt-satir-sec").getAttribute("aria-rowindex")).toBe(String(adet - 2));

    // a click selects and hands the focus to the box
    await satirlar().nth(1).click();
    const sembol = await seciliSembol();
    expect(await sayfa.evaluate(() => document.activeElement?.classList.contains("sk-kutu"))).toBe(true);
    const serit = sayfa.locator(".sk-alt");
    await sure(() => serit.locator(".sk-alt-sembol").textContent()).toBe(sembol);
    expect(await serit.textContent()).toContain("Skor tarihi · son 180 gün");
    await sure(() => serit.locator(".istatistik").count()).toBe(6);
    expect(await serit.locator(".sk-trend-bas span").nth(1).textContent()).toMatch(/^\d{4}-\d\d-\d\d – \d{4}-\d\d-\d\d$/);
    expect(await sayfa.getByRole("img", { name: "KAVRO skoru trendi" }).count()).toBe(1);
    await goruntu("skorlar-serit");

    await sayfa.keyboard.press("ArrowDown");
    const sonraki = await seciliSembol();
    await sayfa.keyboard.press("Enter");
    await bekleKonum(`#/hisse/bist/${encodeURIComponent(sonraki)}`);
  });

  test("switching the exchange reloads the rows and clears the selection", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/skorlar");
    await satirlar().first().waitFor();
    await satirlar().first().click();
    await sayfa.locator(".sk-alt").waitFor();
    await sayfa.getByRole("tab", { name: "ABD" }).click();
    await sure(() => sayfa.locator(".panel-bas .tazelik").textContent()).toBe("ABD · 15 dk gecikmeli");
    await sure(async () => (await kolon(1)).includes("AAPL") || (await kolon(1)).some((s) => s.startsWith("AAPL"))).toBe(true);
    expect(await sayfa.locator(".sk-alt").count()).toBe(0);
    expect(await tablo().locator(".vt-satir-sec").count()).toBe(0);
    await sayfa.getByRole("tab", { name: "LSE" }).click();
    await sure(() => sayfa.locator(".panel-bas .tazelik").textContent()).toBe("LSE · 15 dk gecikmeli");
    await satirlar().first().waitFor();
  });

  test("a failed list says so and its retry loads it; a failed history leaves the grid usable", async () => {
    await servisAyarla({ hata5xx: true, hata5xx_durum: 500, yol_filtresi: "/api/scores/" });
    sayfa = await oturumluSayfaAc(tarayici, "#/skorlar");
    await sure(() => sayfa.getByText("Skor listesi alınamadı.").count()).toBe(1);
    await goruntu("skorlar-hata");
    await servisAyarla({ yol_filtresi: "/api/score-history/" });
    await sayfa.getByRole("button", { name: "Tekrar dene" }).click();
    await satirlar().first().waitFor();
    await satirlar().first().click();
    await sure(() => sayfa.locator(".sk-alt").textContent()).toContain("Skor tarihi alınamadı.");
    await sayfa.keyboard.press("ArrowDown");
    expect(await tablo().locator(".vt-satir-sec").getAttribute("aria-rowindex")).toBe("2");
  });
});

describe("score report card", () => {
  test("BIST monthly card; horizons switch; the choice survives exchanges; a missing card is its own state", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/karne");
    const tablo = sayfa.getByRole("table", { name: "Metrik isabet tablosu" });
    await tablo.waitFor();
    const ufuklar = sayfa.locator(".kr-ufuk");
    expect(await ufuklar.allTextContents()).toEqual(["Haftalık", "Aylık", "Çeyreklik"]);
    expect(await sayfa.getByRole("button", { name: "Aylık" }).getAttribute("aria-pressed")).toBe("true");
    expect(await sayfa.locator(".kr-hukum-metin").textContent()).toMatch(/^6 metri(kten \d tanesi anlamlı \(.+\); skor ağırlığının %\d+'i bu metriklerde\.|ğin hiçbiri anlamlılık eşiğini geçmedi; ağırlıklar tabanda kaldı\.)$/);
    expect(await sayfa.locator(".kr-kunye").textContent()).toMatch(/^BIST · AYLIK · 21 İŞLEM GÜNÜ · 412 HİSSE · 2019-01-02 – \d{4}-\d\d-\d\d$/);
    expect(await tablo.getByRole("row").count()).toBe(7);
    // the metric with only a weight has no measurements
    const momentum = tablo.getByRole("row").filter({ hasText: "momentum_12_1" });
    expect(await momentum.getByRole("cell").allTextContents()).toEqual(["momentum_12_1", "—", "—", "—", "—", "%8,0"]);
    expect(await sayfa.locator(".kr-blok-baslik").allTextContents()).toEqual(["YÖNTEM", "UYARI"]);
    await goruntu("karne");

    await sayfa.getByRole("button", { name: "Çeyreklik" }).click();
    await sure(() => sayfa.locator(".kr-kunye").textContent()).toMatch(/^BIST · ÇEYREKLIK · 63 İŞLEM GÜNÜ/);
    expect(await sayfa.locator(".istatistik").filter({ hasText: "Ufuk" }).locator(".istatistik-deger").textContent()).toBe("63 gün");

    await sayfa.getByRole("tab", { name: "DFM" }).click();
    await sure(() => sayfa.getByText("Bu borsa için karne hesaplanmadı").count()).toBe(1);
    expect(await sayfa.locator(".durum-alt").textContent()).toMatch(/^DFM için henüz isabet ölçümü üretilmemiş\./);
    expect(await sayfa.getByRole("button", { name: "Tekrar dene" }).count()).toBe(0);
    expect(await ufuklar.count()).toBe(0);
    await goruntu("karne-404");

    await sayfa.getByRole("tab", { name: "LSE" }).click();
    await sure(() => sayfa.locator(".kr-kunye").textContent()).toMatch(/^LSE · ÇEYREKLIK · 63 İŞLEM GÜNÜ · 380 HİSSE/);
  });

  test("any other failure offers a retry", async () => {
    await servisAyarla({ hata5xx: true, hata5xx_durum: 502, yol_filtresi: "/api/skor-karnesi/" });
    sayfa = await oturumluSayfaAc(tarayici, "#/karne");
    await sure(() => sayfa.getByText("Karne alınamadı").count()).toBe(1);
    await servisSifirla();
    await sayfa.getByRole("button", { name: "Tekrar dene" }).click();
    await sayfa.getByRole("table", { name: "Metrik isabet tablosu" }).waitFor();
  });
});
