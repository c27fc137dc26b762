import { describe, expect, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { ARAYUZ_URL, SERVIS_URL, girisYap, goruntuYolu, oturumluSayfaAc, servisAyarla, tarayiciKur } from "./ortam";

// The crypto board talks to the sample service's TLS stream stand-in, whose certificate is made
// for the run: this file's browser alone ignores certificate errors.
let tarayici: Browser;
let sayfa: Page;
tarayiciKur((t) => (tarayici = t), ["--ignore-certificate-errors"]);

const sure = <T,>(f: () => T | Promise<T>, timeout = 20_000) => expect.poll(f, { timeout });
const goruntu = (ad: string) => sayfa.screenshot({ path: goruntuYolu(`${ad}.png`) });
const grid = (ad: string) => sayfa.getByRole("grid", { name: ad, exact: true });
const metin = (secici: string) => sayfa.locator(secici).first().innerText();

async function akisGonder(tur: "patlama" | "yabanci" | "bozuk", adet = 1) {
  const r = await fetch(`${SERVIS_URL}/__test/akis-gonder`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ tur, adet }),
  });
  return (await r.json()) as { ulasilan: number };
}

/** A signed-in page whose answers for paths matching `desen` are `govde(url)`; `hazirla` runs before the first load. */
async function yakalayarakAc(yol: string, desen: RegExp, govde: (url: URL) => unknown, hazirla?: (p: Page) => Promise<void>): Promise<Page> {
  const baglam = await tarayici.newContext({ viewport: { width: 1440, height: 900 }, locale: "tr-TR", timezoneId: "Europe/Istanbul" });
  const p = await baglam.newPage();
  await p.route(desen, (r) => {
    const cors = { "Access-Control-Allow-Origin": "*", "Access-Control-Allow-Headers": "Authorization, Content-Type, Accept" };
    if (r.request().method() === "OPTIONS") return r.fulfill({ status: 204, headers: cors });
    return r.fulfill({ status: 200, headers: cors, contentType: "application/json", body: JSON.stringify(govde(new URL(r.request().url()))) });
  });
  await hazirla?.(p);
  await p.goto(ARAYUZ_URL + yol);
  await girisYap(p);
  return p;
}

describe("crypto board", () => {
  const rozet = () => metin(".mod-kripto .panel-bas .rozet");
  const tazelik = () => metin(".mod-kripto .panel-bas .tazelik");

  test("streams all 31 pairs from the stand-in; flashes; bad messages change nothing; the selected row stays in view", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/kripto");
    const g = grid("Kripto pariteleri");
    await g.locator(".vt-satir").first().waitFor({ timeout: 20_000 });
    await sure(rozet).toBe("CANLI");
    expect(await tazelik()).toBe("Binance · Canlı");
    expect(await g.getAttribute("aria-rowcount")).toBe("31");
    const ilk = g.locator(".vt-satir").first().locator(".vt-hucre");
    expect(await ilk.nth(0).textContent()).toBe("BTC/USDT");
    await sure(() => ilk.nth(1).innerText()).toMatch(/^\d{1,3}(\.\d{3})*,\d{2}$/);
    expect(await ilk.nth(5).innerText()).toMatch(/^\d+(,\d{2} Mr|\.\d Mn| B)$/);
    expect(await sayfa.locator(".kripto-serit .istatistik").nth(3).innerText()).toContain("31");
    expect(await sayfa.locator(".kripto-not").innerText()).toBe("Gerçek zamanlı veri: Binance. Gösterim amaçlıdır; yatırım tavsiyesi değildir.");

    // the stand-in moves prices every second: changed cells flash
    await sure(() => g.locator(".vt-flas").count()).toBeGreaterThan(0);
    expect((await akisGonder("patlama", 5)).ulasilan).toBe(1);
    await akisGonder("yabanci");
    await akisGonder("bozuk");
    await sayfa.waitForTimeout(600);
    expect(await g.getAttribute("aria-rowcount")).toBe("31");
    expect(await rozet()).toBe("CANLI");
    await goruntu("kripto");

    await sayfa.setViewportSize({ width: 1200, height: 600 });
    await sayfa.getByLabel("Kripto ticker tablosu — yukarı/aşağı ok ile gezin").focus();
    for (let i = 0; i < 27; i++) await sayfa.keyboard.press("ArrowDown");
    const secili = g.locator(".vt-satir-sec");
    expect(await secili.getAttribute("aria-rowindex")).toBe("28");
    const kutu = (await g.boundingBox())!;
    const satir = (await secili.boundingBox())!;
    expect(satir.y).toBeGreaterThanOrEqual(kutu.y);
    expect(satir.y + satir.height).toBeLessThanOrEqual(kutu.y + kutu.height + 1);
    for (let i = 0; i < 40; i++) await sayfa.keyboard.press("ArrowDown");
    expect(await secili.getAttribute("aria-rowindex")).toBe("31");
  });

  test("a dropped stream keeps the last rows under KOPTU with the service's freshness, then reconnects", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/kripto");
    const g = grid("Kripto pariteleri");
    await g.locator(".vt-satir").first().waitFor({ timeout: 20_000 });
    await sure(rozet).toBe("CANLI");
    await servisAyarla({ akis_kapali: true });
    await sure(rozet).toBe("KOPTU");
    await sure(tazelik).toBe("Quorvin sunucusu · 1 dk gecikmeli");
    expect(await g.getAttribute("aria-rowcount")).toBe("31");
    expect(await sayfa.locator(".kripto-yedek").count()).toBe(0);
    await goruntu("kripto-koptu");

    await servisAyarla({ akis_kapali: false });
    await sure(rozet, 30_000).toBe("CANLI");
    expect(await tazelik()).toBe("Binance · Canlı");
  });

  test("without any row the error state shows the service's fall-back list; the retry connects", async () => {
    await servisAyarla({ akis_kapali: true });
    sayfa = await oturumluSayfaAc(tarayici, "#/kripto");
    await sayfa.getByText("Binance akışına bağlanılamadı").waitFor({ timeout: 20_000 });
    expect(await sayfa.locator(".mod-kripto .durum-alt").innerText()).toBe(
      "Bazı ağlar Binance akışını engelliyor. Bağlantını kontrol edip yeniden deneyebilirsin; bu arada aşağıda sunucudan gelen dar kapsamlı görüntü var.",
    );
    await sayfa.locator(".kripto-yedek-satir").first().waitFor();
    expect(await metin(".kripto-yedek-bas")).toContain("YEDEK KAYNAK · QUORVIN SUNUCUSU");
    expect(await metin(".kripto-yedek-not")).toBe("31 parite · canlı akış değil, sunucunun anlık görüntüsü");
    expect(await sayfa.locator(".kripto-yedek-satir").count()).toBe(31);
    expect(await metin(".kripto-yedek-satir")).toMatch(/^BTC\s+[\d.,]+ \$\s+[-+]?\d+,\d{2}%$/);
    expect(await rozet()).toBe("KOPTU");
    await goruntu("kripto-yedek");

    await servisAyarla({ akis_kapali: false });
    await sayfa.getByRole("button", { name: "Tekrar dene" }).click();
    await grid("Kripto pariteleri").locator(".vt-satir").first().waitFor({ timeout: 20_000 });
    await sure(rozet).toBe("CANLI");
    expect(await sayfa.locator(".kripto-yedek").count()).toBe(0);
  });

  test("an open stream that sends nothing shows the empty state", async () => {
    sayfa = await yakalayarakAc("#/kripto", /\/api\/crypto-movers$/, () => ({ all: [] }), (p) => p.routeWebSocket(/\/stream\?/, () => {}));
    await sayfa.getByText("Görüntülenecek parite yok").waitFor({ timeout: 20_000 });
    expect(await rozet()).toBe("CANLI");
  });
});

describe("heat map", () => {
  test("sector tiles, summary, side list with keys, exchange tabs", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/heatmap");
    await sayfa.locator(".hm-hucre").first().waitFor({ timeout: 20_000 });
    expect(await metin(".hm-hukum")).toMatch(/^\d+ hisseden \d+ yükselişte, \d+ düşüşte\./);
    expect(await metin(".hm-damga")).toMatch(/^BIST · \d+ SEKTÖR · \d{2}\.\d{2}$/);
    expect(await metin(".mod-heatmap .tazelik")).toBe("BIST · 15 dk gecikmeli");
    expect(await metin(".hm-alim")).toMatch(/^son alım \d{2}:\d{2}:\d{2}$/);
    // the heaviest sector's heaviest stock is selected
    const ilkHucre = sayfa.locator(".hm-sektor").first().locator(".hm-hucre").first();
    expect(await ilkHucre.getAttribute("data-sel")).toBe("1");
    const sektor = await sayfa.locator(".hm-sektor").first().getAttribute("aria-label");
    const liste = sayfa.getByRole("grid", { name: `${sektor} hisseleri` });
    expect(await liste.locator('[aria-selected="true"] .hm-yan-sembol').innerText()).toBe(await ilkHucre.locator(".hm-hucre-sembol").innerText());
    await liste.focus();
    await sayfa.keyboard.press("ArrowDown");
    const ikinci = await liste.locator('[aria-selected="true"] .hm-yan-sembol').innerText();
    expect(await liste.locator('[aria-selected="true"]').getAttribute("aria-rowindex")).toBe("2");
    expect(await sayfa.locator('.hm-hucre[data-sel="1"] .hm-hucre-sembol').innerText()).toBe(ikinci);
    await goruntu("isi-haritasi");

    const son = sayfa.locator(".hm-sektor").last();
    const sonAd = await son.getAttribute("aria-label");
    await son.locator(".hm-hucre").first().click();
    await sayfa.getByRole("grid", { name: `${sonAd} hisseleri` }).waitFor();

    await sayfa.getByRole("tab", { name: "US" }).click();
    await sure(() => metin(".hm-damga")).toMatch(/^US · \d+ SEKTÖR/);
    expect(await metin(".mod-heatmap .panel-bas .rozet")).toBe("US · GECİKMELİ");
  });

  test("answers that are not lists, blank sectors, repeated symbols and bad weights", async () => {
    sayfa = await yakalayarakAc("#/heatmap", /\/api\/(heatmap|sectors)\//, (u) => {
      if (u.pathname.startsWith("/api/sectors/")) return { sectors: "yok" };
      if (u.pathname.endsWith("/us")) return { error: "liste değil" };
      return [
        { symbol: "AAA", name: "Aa", change: 1.5, weight: 10, sector: "   " },
        { symbol: "AAA", name: "Aa ikinci", change: -2, weight: -4, sector: 7 },
        { symbol: "BBB", change: "3", weight: 5, sector: "Banka" },
      ];
    });
    await sayfa.locator(".hm-hucre").first().waitFor({ timeout: 20_000 });
    expect(await sayfa.locator(".hm-sektor").count()).toBe(1);
    expect(await metin(".hm-sektor-ad")).toBe("DİĞER");
    expect(await sayfa.locator(".hm-hucre").count()).toBe(2);
    // the tile's change text carries its tone, as the side list does
    expect(await sayfa.locator(".hm-hucre-degisim").evaluateAll((e) => e.map((x) => x.className))).toEqual([
      "hm-hucre-degisim pos", "hm-hucre-degisim neg",
    ]);
    expect(await metin(".hm-hukum")).toMatch(/^2 hisseden 1 yükselişte, 1 düşüşte\./);
    expect(await sayfa.locator(".hm-yan-bilgi").innerText()).not.toContain("skor");
    await sayfa.getByRole("tab", { name: "US" }).click();
    await sayfa.getByText("Bu borsa için ısı haritası verisi yok").waitFor();
    expect(await sayfa.getByText("Farklı bir borsa seçebilir ya da daha sonra yeniden deneyebilirsin.").count()).toBe(1);
    await goruntu("isi-haritasi-bos");
  });

  test("another exchange with a sector of the selected name keeps that sector selected", async () => {
    const h = (symbol: string, sector: string, weight: number) => ({ symbol, change: 1, weight, sector });
    sayfa = await yakalayarakAc("#/heatmap", /\/api\/(heatmap|sectors)\//, (u) => {
      if (u.pathname.startsWith("/api/sectors/")) return [];
      if (u.pathname.endsWith("/bist")) return [h("ENJ", "Enerji", 20), h("BNK", "Banka", 10)];
      if (u.pathname.endsWith("/us")) return [h("OIL", "Enerji", 50), h("BNK2", "Banka", 5)];
      return [h("X", "Sanayi", 5)];
    });
    await sayfa.getByRole("grid", { name: "Enerji hisseleri" }).waitFor({ timeout: 20_000 });
    await sayfa.locator(".hm-hucre", { hasText: "BNK" }).click();
    await sayfa.getByRole("grid", { name: "Banka hisseleri" }).waitFor();
    await sayfa.getByRole("tab", { name: "US" }).click();
    await sure(() => metin(".hm-damga")).toMatch(/^US · 2 SEKTÖR/);
    expect(await sayfa.getByRole("grid", { name: "Banka hisseleri" }).count()).toBe(1);
    await sayfa.getByRole("tab", { name: "TADAWUL" }).click();
    await sayfa.getByRole("grid", { name: "Sanayi hisseleri" }).waitFor();
  });

  test("a failing service shows the error state; the retry loads", async () => {
    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/heatmap/" });
    sayfa = await oturumluSayfaAc(tarayici, "#/heatmap");
    await sayfa.getByText("Isı haritası yüklenemedi").waitFor({ timeout: 30_000 });
    expect(await sayfa.getByText("Veri sağlayıcıya ulaşılamadı. Bağlantını denetleyip yeniden dene.").count()).toBe(1);
    await goruntu("isi-haritasi-hata");
    await servisAyarla({ hata5xx: 0 });
    await sayfa.getByRole("button", { name: "Tekrar dene" }).click();
    await sayfa.locator(".hm-hucre").first().waitFor({ timeout: 20_000 });
  });
});

describe("indices, currencies and commodities", () => {
  test("regions, stat tiles, sorting, items and derived crosses", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/endeksler-emtia");
    const g = grid("Dünya endeksleri");
    await g.locator(".vt-satir").first().waitFor({ timeout: 20_000 });
    expect(await metin(".ee-sayi")).toMatch(/^\d+ endeks$/);
    expect(await sayfa.locator(".ee-istatistikler .istatistik").nth(2).innerText()).toMatch(/EN GÜÇLÜ|En güçlü/i);
    await sayfa.getByRole("group", { name: "Bölge süzgeci" }).getByRole("button", { name: /^ASYA \d+$/ }).click();
    const bolgeler = await g.locator(".vt-satir").evaluateAll((l) => l.map((s) => s.children[1]!.textContent));
    expect(new Set(bolgeler)).toEqual(new Set(["Asya"]));
    expect(await g.innerText()).toContain("NIKKEI 225");

    await sayfa.getByRole("group", { name: "Bölge süzgeci" }).getByRole("button", { name: /^TÜMÜ \d+$/ }).click();
    const seviye = g.getByRole("button", { name: "SEVİYE kolonuna göre sırala" });
    const seviyeler = async () =>
      (await g.locator(".vt-satir").evaluateAll((l) => l.map((s) => s.children[2]!.textContent ?? ""))).map((t) => Number(t.replace(/\./g, "").replace(",", ".")));
    await seviye.click();
    expect(await seviye.textContent()).toBe("SEVİYE▼");
    const azalan = await seviyeler();
    expect(azalan).toEqual([...azalan].sort((a, b) => b - a));
    await seviye.click();
    expect(await seviye.textContent()).toBe("SEVİYE▲");
    await g.getByRole("button", { name: "ENDEKS kolonuna göre sırala" }).click();
    expect(await g.locator('[role="columnheader"][aria-sort="descending"]').textContent()).toBe("ENDEKS▼");
    // after a click on a sort header the arrow keys still move the selection
    const ilkHucre = (satir: string) => g.locator(`${satir} .vt-hucre`).first().textContent();
    await sayfa.keyboard.press("ArrowDown");
    expect(await ilkHucre('.vt-satir[aria-selected="true"]')).toBe(await ilkHucre(".vt-satir:nth-child(2)"));

    const k = grid("Altın, döviz ve emtia kotasyonları");
    await k.locator(".vt-satir").first().waitFor();
    expect(await k.locator(".vt-satir .vt-hucre").first().innerText()).toBe("Dolar / TL");
    expect(await k.innerText()).toContain("COPPER USD");
    expect(await metin(".ee-capraz-bas")).toContain("Türetilmiş çaprazlar");
    expect(await sayfa.locator(".ee-capraz-kutu").first().getAttribute("title")).toBe("EUR/TRY ÷ USD/TRY");
    await k.getByRole("button", { name: "KALEM kolonuna göre sırala" }).click();
    expect(await k.locator(".vt-satir .vt-hucre").first().innerText()).toBe("COPPER USD");
    await goruntu("endeksler-emtia");
  });

  test("mixed-case names find their region; answers of the wrong kind give the empty states", async () => {
    sayfa = await yakalayarakAc("#/endeksler-emtia", /\/api\/(global-indices|gold-forex)$/, (u) =>
      u.pathname === "/api/global-indices"
        ? [{ name: "Nikkei 225", value: 39000, change: 0.5 }, { name: "Borsa İstanbul", value: 9800, change: -1 }, { name: "Nikkei 225", value: 1, change: 2 }, "bozuk", { value: 5 }]
        : { usd_try: "36,4", note: "seviye yok" },
    );
    const g = grid("Dünya endeksleri");
    await g.locator(".vt-satir").first().waitFor({ timeout: 20_000 });
    expect(await g.getAttribute("aria-rowcount")).toBe("4");
    const satirlar = await g.locator(".vt-satir").evaluateAll((l) => l.map((s) => [s.children[0]!.textContent, s.children[1]!.textContent]));
    expect(satirlar).toContainEqual(["Nikkei 225", "Asya"]);
    expect(satirlar).toContainEqual(["Borsa İstanbul", "Türkiye"]);
    expect(satirlar).toContainEqual(["", "Diğer"]);
    await sayfa.getByText("Kotasyon yok").waitFor();
    expect(await sayfa.getByText("Besleme şu an geçerli bir değer döndürmüyor.").count()).toBe(1);
    await sayfa.getByRole("group", { name: "Bölge süzgeci" }).getByRole("button", { name: /^ASYA/ }).click();
    expect(await g.getAttribute("aria-rowcount")).toBe("2");
    await goruntu("endeksler-emtia-bos");
    await sayfa.context().close();

    sayfa = await yakalayarakAc("#/endeksler-emtia", /\/api\/global-indices$/, () => ({ indices: [] }));
    await sayfa.getByText("Endeks verisi yok").waitFor({ timeout: 20_000 });
    expect(await sayfa.getByText("Besleme şu an kayıt döndürmüyor; daha sonra tekrar deneyin.").count()).toBe(1);
  });

  test("each panel fails on its own", async () => {
    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/global-indices" });
    sayfa = await oturumluSayfaAc(tarayici, "#/endeksler-emtia");
    await grid("Altın, döviz ve emtia kotasyonları").locator(".vt-satir").first().waitFor({ timeout: 20_000 });
    await sayfa.getByText("Endeks verisi alınamadı").waitFor({ timeout: 30_000 });
    expect(await sayfa.locator(".ee-sayi").count()).toBe(1);
    await goruntu("endeksler-emtia-hata");
  });
});

describe("macro indicators", () => {
  test("verdict, debt cycle, both tables, the card and keys across tables", async () => {
    sayfa = await oturumluSayfaAc(tarayici, "#/makro");
    const m = grid("BIST makro göstergeleri");
    await m.locator(".vt-satir").first().waitFor({ timeout: 20_000 });
    expect(await metin(".mk-hukum")).toMatch(/^BIST için 9 göstergeden 9 tanesi dolu\. Borç döngüsü \d+\/100 — .+\./);
    expect(await metin(".mk-hukum")).toMatch(/BIST · ÇEKİM \d{2}:\d{2}$/);
    expect(await metin(".mk-makro .mk-blok-sayi")).toBe("9/9 DOLU");
    expect(await metin(".mk-dongu")).toContain("BORÇ DÖNGÜSÜ");
    expect(await metin(".mk-kunye-ad")).toBe("ENFLASYON (YILLIK)");
    // The sample service dates its figures from today's date in Istanbul: the row shows the
    // period as sent and the release date as day.month.year.
    const { macro } = await (await fetch(`${SERVIS_URL}/api/macro/bist`)).json();
    const [yil, ay, gun] = String(macro.inflation_date).split("-");
    expect(await m.locator(".vt-satir").first().innerText())
      .toMatch(new RegExp(`Enflasyon \\(yıllık\\)\\s+[\\d,]+%\\s+${macro.inflation_pct_period}\\s+TÜİK\\s+${gun}\\.${ay}\\.${yil}`));
    const o = grid("Piyasa ortamı göstergeleri");
    await o.locator(".vt-satir").first().waitFor();
    await sure(() => metin(".mk-ortam .mk-blok-sayi")).toBe("4/4 DOLU");
    await o.focus();
    expect(await metin(".mk-kunye-ad")).toBe("VIX OYNAKLIK ENDEKSİ");
    await sayfa.keyboard.press("ArrowDown");
    expect(await metin(".mk-kunye-ad")).toBe("KORKU & AÇGÖZLÜLÜK");
    expect(await metin(".mk-kunye-not")).toBe("Piyasa fiyatlarından türetilir; gecikmeli gelir.");
    await goruntu("makro");

    await sayfa.getByRole("tab", { name: "MOEX" }).click();
    const moex = grid("MOEX makro göstergeleri");
    await moex.locator(".vt-satir").first().waitFor({ timeout: 20_000 });
    expect(await moex.locator(".vt-satir").nth(1).innerText()).toMatch(/^Politika faizi\s+21,0%/);
    expect(await metin(".mk-kunye-ad")).toBe("ENFLASYON (YILLIK)");
  });

  test("records of the wrong kind count as missing; empty views per block", async () => {
    sayfa = await yakalayarakAc("#/makro", /\/api\/(macro\/bist|risk-indicators)$/, (u) =>
      u.pathname === "/api/risk-indicators" ? { vix: "yüksek", fear_greed: { value: 0 }, dxy: null, btc_dominance: [] } : { macro: [1, 2, 3] },
    );
    await sayfa.getByText("BIST için makro gösterge dönmedi").waitFor({ timeout: 20_000 });
    expect(await sayfa.getByText("Bu pazar için servis henüz veri yayımlamıyor olabilir. Başka bir pazar seçebilirsin.").count()).toBe(1);
    await sayfa.getByText("Piyasa ortamı verisi yok").waitFor();
    expect(await sayfa.locator(".mk-hukum").count()).toBe(0);
    expect(await metin(".mk-makro .mk-blok-sayi")).toBe("0/9 DOLU");
    // the card keeps the first row even with no value
    expect(await metin(".mk-kunye-ad")).toBe("ENFLASYON (YILLIK)");
    await goruntu("makro-bos");
  });

  test("a failing macro query shows its error; the environment block still loads", async () => {
    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/macro/" });
    sayfa = await oturumluSayfaAc(tarayici, "#/makro");
    await grid("Piyasa ortamı göstergeleri").locator(".vt-satir").first().waitFor({ timeout: 20_000 });
    await sayfa.getByText("Makro göstergeler alınamadı").waitFor({ timeout: 30_000 });
    expect(await sayfa.locator(".mk-hukum").count()).toBe(0);
    expect(await sayfa.locator(".mk-makro .mk-blok-sayi").count()).toBe(0);
    await goruntu("makro-hata");
  });
});
