import { describe, expect, test } from "vitest";
import type { Browser, Locator, Page } from "playwright-core";
import { ARAYUZ_URL, girisYap, goruntuYolu, servisAyarla, tarayiciKur } from "./ortam";

// Research bench, radar, simulation and Islamic screening against the sample service.

let tarayici: Browser;
let sayfa: Page;
tarayiciKur((t) => (tarayici = t));

/** Polls long enough for a first load on a busy machine. */
const sure = <T,>(f: () => T | Promise<T>) => expect.poll(f, { timeout: 15_000 });
const grid = (ad: string | RegExp) => sayfa.getByRole("grid", { name: ad });
const goruntu = (ad: string) => sayfa.screenshot({ path: goruntuYolu(`analiz-${ad}.png`) });
const SAG = '[aria-label^="Sağ panel"]';

interface Acilis {
  w?: number;
  h?: number;
  /** Answers replaced for paths matching the pattern: a body (JSON) or a status. */
  yakala?: { desen: RegExp; govde?: (url: URL) => unknown; durum?: number }[];
}

/** Opens the interface at `#yol`, signs in, and waits for the frame. */
async function ac(yol: string, a: Acilis = {}): Promise<Page> {
  const baglam = await tarayici.newContext({
    viewport: { width: a.w ?? 1440, height: a.h ?? 900 }, locale: "tr-TR", timezoneId: "Europe/Istanbul",
  });
  const p = await baglam.newPage();
  for (const y of a.yakala ?? []) {
    await p.route(y.desen, (r) => {
      const cors = { "Access-Control-Allow-Origin": "*", "Access-Control-Allow-Headers": "Authorization, Content-Type, Accept" };
      if (r.request().method() === "OPTIONS") return r.fulfill({ status: 204, headers: cors });
      const durum = y.durum ?? 200;
      const govde = y.govde ? JSON.stringify(y.govde(new URL(r.request().url()))) : JSON.stringify({ error: "Sunucu hatası" });
      return r.fulfill({ status: durum, headers: cors, contentType: "application/json", body: govde });
    });
  }
  await p.goto(`${ARAYUZ_URL}#${yol}`);
  await girisYap(p);
  return p;
}

/** Splits the workspace and opens `yol` in the right panel. */
async function sagPanel(yol: string) {
  await sayfa.keyboard.press("Control+Backslash");
  await sayfa.locator(".ca-bolunmus").waitFor();
  await sayfa.evaluate((y) => { location.hash = `#${y}`; }, yol);
}

const metin = (secici: string) => sayfa.locator(secici).first().textContent();

/** Dates under `kok` whose text runs over more than one line. */
const kirikTarihler = (kok: Locator) => kok.evaluate((el) => {
  const kirik: string[] = [];
  const gez = document.createTreeWalker(el, NodeFilter.SHOW_TEXT);
  for (let n = gez.nextNode(); n; n = gez.nextNode()) {
    const t = n as Text;
    for (const m of t.data.matchAll(/\d{4}-\d{2}-\d{2}|\d{2}\.\d{2}\.\d{4}/g)) {
      const a = document.createRange();
      a.setStart(t, m.index);
      a.setEnd(t, m.index + m[0].length);
      if (new Set([...a.getClientRects()].map((r) => Math.round(r.top))).size > 1) kirik.push(m[0]);
    }
  }
  return kirik;
});

describe("simulation", () => {
  test("Monte Carlo: summary, table, a scenario's fan; the amount recomputes without reloading", async () => {
    sayfa = await ac("/simulasyon");
    const g = grid("Monte Carlo senaryoları");
    await g.locator(".vt-satir").first().waitFor();
    await sure(() => metin(".panel-alt")).toBe("Monte Carlo · TL bazlı");
    await sure(() => g.locator(".vt-satir").count()).toBe(8);
    await sure(() => sayfa.getByText("Yol dağılımı ve strateji filtreleri için bir senaryo satırı seçin.").count()).toBe(1);
    // the scenario without lira figures falls back to gold and says so
    await sure(() => g.locator(".sm-baz-notu").count()).toBe(1);

    await g.locator(".vt-satir", { hasText: "Kalite + Değer" }).click();
    const fan = sayfa.getByRole("img", { name: "Monte Carlo yüzdelik dağılım yolları" });
    await fan.waitFor();
    await sure(() => fan.locator("path.grf-bant").count()).toBe(2);
    await sure(() => sayfa.locator(".sm-efsane").textContent()).toContain("5–95. yüzdelik");
    await sure(() => sayfa.locator(".sm-ytablo tbody tr").count()).toBe(5);
    await sure(() => metin(".sm-meta")).toMatch(/^28 çeyrek \(7,0 yıl\) · \d+ işlem · portföyde 10 hisse$/);
    await goruntu("simulasyon-mc");

    const kutu = sayfa.getByRole("textbox", { name: "Yatırım tutarı" });
    const once = await metin(".sm-ayrinti .istatistik-deger");
    await kutu.fill("25.000");
    await kutu.press("Enter");
    await sure(() => metin(".sm-ayrinti .istatistik-alt")).toBe("₺25.000 başlangıç");
    await sure(() => metin(".sm-ayrinti .istatistik-deger")).not.toBe(once);
    await kutu.blur();
    await sure(() => kutu.inputValue()).toBe("25000");
    // Enter did not reload the page: the selection is still there
    await sure(() => sayfa.locator(".sm-ayrinti").count()).toBe(1);

    // a scenario without paths
    await g.locator(".vt-satir", { hasText: "Banka Dışı" }).click();
    await sure(() => sayfa.getByText("Bu senaryo için yüzdelik yol verisi yayınlanmamış.").count()).toBe(1);
  });

  test("tabs: strategies with a card and the raw scan, factor hit rates; sorting", async () => {
    sayfa = await ac("/simulasyon");
    await grid("Monte Carlo senaryoları").locator(".vt-satir").first().waitFor();
    await sayfa.getByRole("tab", { name: "Stratejiler" }).click();
    const g = grid("Önerilen stratejiler");
    await g.locator(".vt-satir").first().waitFor();
    await sure(() => metin(".panel-alt")).toBe("Backtest · optimize stratejiler · BIST");
    await sure(() => g.locator(".vt-satir").count()).toBe(10);
    await g.locator(".vt-satir").first().click();
    const kart = sayfa.locator(".sm-ayrinti");
    await kart.waitFor();
    await sure(() => kart.locator(".sm-kunye tr").count()).toBe(7);
    await sure(() => kart.locator(".rozet").count()).toBeGreaterThan(0);
    await goruntu("simulasyon-strateji");

    // sort by Sharpe ascending, then the raw list keeps the direction on its own key
    await g.getByRole("button", { name: "SHARPE" }).click();
    await g.getByRole("button", { name: /SHARPE/ }).click();
    await sure(() => g.getByRole("button", { name: /SHARPE/ }).textContent()).toBe("SHARPE▴");
    await sayfa.getByRole("combobox", { name: "Strateji kaynağı" }).selectOption("tumu");
    const ham = grid("Tüm backtest stratejileri");
    await ham.locator(".vt-satir").first().waitFor();
    await sure(() => ham.getByRole("button", { name: /CAGR/ }).textContent()).toBe("CAGR▴");
    await sure(() => metin(".panel-alt")).toBe("Backtest · ham tarama · BIST");
    // a strategy without CAGR stays last
    const sonCagr = await ham.locator(".vt-satir").last().locator(".vt-hucre").nth(3).textContent();
    expect(sonCagr).not.toBe("—");

    await sayfa.getByRole("tab", { name: "Faktör İsabeti" }).click();
    const f = grid("Faktör isabet oranları");
    await f.locator(".vt-satir").first().waitFor();
    await sure(() => metin(".panel-alt")).toBe("Faktör isabet raporu · BIST");
    await sure(() => f.locator(".vt-satir").count()).toBe(12);
    await sure(() => f.locator(".vt-satir", { hasText: "Düşük F/K" }).count()).toBe(1);
    await goruntu("simulasyon-isabet");

    await sayfa.getByRole("combobox", { name: "Piyasa" }).selectOption("us");
    await sure(() => metin(".panel-alt")).toBe("Faktör isabet raporu · ABD");
  });

  test("error and empty states", async () => {
    sayfa = await ac("/simulasyon", {
      yakala: [
        { desen: /\/api\/simulation/, durum: 503 },
        { desen: /\/api\/backtest\/recommended/, govde: () => ({ top10: [] }) },
        { desen: /\/api\/backtest\/ozet/, govde: () => ({ hit_rates: { x: 3 } }) },
      ],
    });
    await sure(() => sayfa.getByText("Simülasyon senaryoları alınamadı.").count()).toBe(1);
    await sure(() => sayfa.getByText("Bir sorun oluştu").count()).toBe(1);
    await sayfa.getByRole("tab", { name: "Stratejiler" }).click();
    await sure(() => sayfa.getByText("BIST için yayınlanmış strateji backtest'i bulunamadı.").count()).toBe(1);
    await sayfa.getByRole("tab", { name: "Faktör İsabeti" }).click();
    await sure(() => sayfa.getByText("BIST için yayınlanmış faktör isabet raporu bulunamadı.").count()).toBe(1);
  });

  test("loading shows the skeleton until the answer", async () => {
    await servisAyarla({ yavas_ms: 2500, yol_filtresi: "/api/simulation" });
    sayfa = await ac("/simulasyon");
    await sayfa.locator('.sm-gorunum [aria-busy="true"]').waitFor();
    await grid("Monte Carlo senaryoları").locator(".vt-satir").first().waitFor({ timeout: 20_000 });
    await sure(() => sayfa.locator('.sm-gorunum [aria-busy="true"]').count()).toBe(0);
  });

  test("rows with the same key are all shown and a click on the second selects the first", async () => {
    sayfa = await ac("/simulasyon", {
      yakala: [
        {
          desen: /\/api\/simulation/,
          govde: () => ({
            scenarios: {
              a: { name: "İlk kurgu", short_name: "AY", total_return: 10, cagr: 5, total_return_try: 10, cagr_try: 5, total_trades: 12 },
              b: { name: "İkinci kurgu", short_name: "AY", total_return: 20, cagr: 3, total_return_try: 20, cagr_try: 3 },
            },
            percentiles: { AY: { p: [1, 2], P50: [1, 1.2], x: [3] } },
            descriptions: { AY: ["liste"] },
          }),
        },
        {
          desen: /\/api\/backtest\/recommended/,
          govde: () => ({ top10: [{ isim: "deger_H1", cagr_pct: 5 }, { isim: "deger_H1", cagr_pct: 3 }] }),
        },
      ],
    });
    const g = grid("Monte Carlo senaryoları");
    await g.locator(".vt-satir").nth(1).waitFor();
    await sure(() => g.locator(".vt-satir .sm-ad").allTextContents()).toEqual(["İlk kurgu", "İkinci kurgu"]);
    await g.locator(".vt-satir").nth(1).click();
    await sure(() => g.locator(".vt-satir-sec").getAttribute("aria-rowindex")).toBe("1");
    await sure(() => metin(".sm-ayrinti-ad")).toBe("İlk kurgu");
    // "p" alone is no path; one path draws one line and no band
    const fan = sayfa.getByRole("img", { name: "Monte Carlo yüzdelik dağılım yolları" });
    await fan.waitFor();
    await sure(() => sayfa.locator(".sm-ytablo tbody tr").count()).toBe(1);
    await sure(() => fan.locator("path.grf-bant").count()).toBe(0);
    await sure(() => metin(".sm-meta")).toBe("12 işlem");

    await sayfa.getByRole("tab", { name: "Stratejiler" }).click();
    const s = grid("Önerilen stratejiler");
    await s.locator(".vt-satir").nth(1).click();
    await sure(() => s.locator(".vt-satir-sec").getAttribute("aria-rowindex")).toBe("1");
    await sure(() => s.locator(".vt-satir").count()).toBe(2);
  });

  test("small window and split panel: the fan stays legible", async () => {
    sayfa = await ac("/simulasyon", { w: 1024, h: 640 });
    const g = grid("Monte Carlo senaryoları");
    await g.locator(".vt-satir").first().waitFor();
    await g.locator(".vt-satir").first().click();
    await sayfa.getByRole("img", { name: "Monte Carlo yüzdelik dağılım yolları" }).waitFor();
    await sayfa.locator(".sm-ayrinti").scrollIntoViewIfNeeded();
    await goruntu("simulasyon-1024");
    await sagPanel("/simulasyon");
    const sag = sayfa.locator(SAG);
    await sag.getByRole("grid", { name: "Monte Carlo senaryoları" }).locator(".vt-satir").first().click();
    const fan = sag.getByRole("img", { name: "Monte Carlo yüzdelik dağılım yolları" });
    await fan.waitFor();
    await fan.scrollIntoViewIfNeeded();
    const kutu = await fan.boundingBox();
    expect(kutu!.width).toBeGreaterThan(200);
    await goruntu("simulasyon-bolunmus");
  });
});

describe("research bench", () => {
  test("candidates, sorting, keyboard selection, detail, forward tracking and live signals", async () => {
    sayfa = await ac("/arastirma");
    const g = grid("Aday strateji tablosu");
    await g.locator(".vt-satir").first().waitFor();
    await sure(() => metin(".panel-alt")).toBe("Quorvin Research · 15 aday");
    // the forward tile reads a number once its answer is in
    await sure(() => sayfa.locator(".ar-serit .istatistik").nth(5).locator(".istatistik-deger").textContent()).toBe("4");
    await sure(() => sayfa.getByText("Aday seçilmedi").count()).toBe(1);

    // keyboard: ArrowUp without a selection takes the last row
    const kutu = sayfa.getByLabel("Aday strateji tablosu — ok tuşlarıyla gezin");
    await kutu.focus();
    await sayfa.keyboard.press("ArrowUp");
    await sure(() => g.locator(".vt-satir-sec").getAttribute("aria-rowindex")).toBe("15");
    await sayfa.keyboard.press("ArrowDown");
    await sure(() => g.locator(".vt-satir-sec").getAttribute("aria-rowindex")).toBe("15");
    await g.locator(".vt-satir").first().click();
    await sayfa.keyboard.press("ArrowDown");
    await sure(() => g.locator(".vt-satir-sec").getAttribute("aria-rowindex")).toBe("2");
    const ad = await sayfa.locator(".ar-aday-ad").textContent();
    expect(ad).toBe(await g.locator(".vt-satir-sec .ar-ad").evaluate((e) => e.firstChild?.textContent));
    await sayfa.getByRole("img", { name: "Aday stratejinin özkaynak eğrisi" }).waitFor();
    await goruntu("arastirma");

    // the name header sorts A to Z; the selection survives
    await g.getByRole("button", { name: "STRATEJİ" }).click();
    const adlar = await g.locator(".vt-satir .ar-ad").evaluateAll((l) => l.map((e) => e.firstChild?.textContent ?? ""));
    expect(adlar).toEqual([...adlar].sort((a, b) => a.localeCompare(b, "tr")));
    await sure(() => sayfa.locator(".ar-aday-ad").textContent()).toBe(ad);

    // a gate filter
    await sayfa.getByRole("button", { name: "Yalnız skor" }).click();
    await sure(() => metin(".panel-alt")).toBe("Quorvin Research · 5 aday");

    await sayfa.getByRole("tab", { name: /^İzleme/ }).click();
    await sayfa.getByText("KAYIT ANINDAN İTİBAREN").waitFor();
    await sure(() => sayfa.locator(".ar-kart").count()).toBe(5);
    await sure(() => sayfa.getByText("BİRİKİYOR").count()).toBe(1);
    await goruntu("arastirma-izleme");
    // an arrow key in the table brings the rail back to the candidate
    await kutu.focus();
    await sayfa.keyboard.press("ArrowUp");
    await sure(() => sayfa.getByRole("tab", { name: "Aday" }).getAttribute("aria-selected")).toBe("true");

    await sayfa.getByRole("tab", { name: /^Sinyal/ }).click();
    await sayfa.getByText("BUGÜNÜN ALIM SİNYALLERİ").waitFor();
    await goruntu("arastirma-sinyal");
    const sembol = sayfa.locator(".ar-sinyal .ar-sembol").first();
    const kod = await sembol.textContent();
    await sembol.click();
    await sure(() => sayfa.evaluate(() => location.hash)).toBe(`#/hisse/bist/${encodeURIComponent(kod!)}`);
  });

  test("switching the market clears the selection", async () => {
    sayfa = await ac("/arastirma");
    const g = grid("Aday strateji tablosu");
    await g.locator(".vt-satir").first().click();
    await sayfa.locator(".ar-aday-ad").waitFor();
    await sayfa.getByRole("tab", { name: "ABD" }).click();
    await sure(() => sayfa.getByText("Aday seçilmedi").count()).toBe(1);
    await sure(() => sayfa.locator(".tazelik").first().textContent()).toBe("ABD · 15 dk gecikmeli");
  });

  test("each query fails on its own; a failed forward answer is no zero", async () => {
    sayfa = await ac("/arastirma", {
      yakala: [
        { desen: /\/api\/forward-test\//, durum: 503 },
        { desen: /\/api\/live-strategy-signals\//, govde: () => ({ hazir: false, beyan: "Koşu bekleniyor." }) },
      ],
    });
    const g = grid("Aday strateji tablosu");
    await g.locator(".vt-satir").first().waitFor();
    await sayfa.getByRole("tab", { name: /^İzleme/ }).click();
    await sure(() => sayfa.getByText("İzleme serileri alınamadı.").count()).toBe(1);
    await sure(() => sayfa.locator(".ar-serit .istatistik").nth(5).locator(".istatistik-deger").textContent()).toBe("—");
    expect(await sayfa.locator(".ar-serit .istatistik").nth(5).locator(".istatistik-deger .ar-bos").count()).toBe(1);
    await sayfa.getByRole("tab", { name: /^Sinyal/ }).click();
    await sure(() => sayfa.getByText("Canlı sinyal yok").count()).toBe(1);
    await sure(() => sayfa.getByText("Koşu bekleniyor.").count()).toBe(1);
  });

  test("discovery error and empty states", async () => {
    sayfa = await ac("/arastirma", { yakala: [{ desen: /\/api\/strategy-discovery\/bist/, durum: 500 }, { desen: /\/api\/strategy-discovery\/us/, govde: () => ({ stratejiler: [{ ad: "" }] }) }] });
    await sure(() => sayfa.getByText("Strateji keşfi alınamadı.").count()).toBe(1);
    await sayfa.getByRole("tab", { name: "ABD" }).click();
    await sure(() => sayfa.getByText("ABD için henüz keşif koşusu tamamlanmadı.").count()).toBe(1);
    await sure(() => sayfa.getByText("Aday listesi yok").count()).toBe(1);
  });
});

describe("radar", () => {
  test("signals ranked, keyboard selection and Enter, detail; the paper tab", async () => {
    sayfa = await ac("/radar");
    const g = grid("Radar sinyal listesi");
    await g.locator(".vt-satir").first().waitFor();
    await sure(() => metin(".panel-alt")).toBe("18 sinyal · 13F + içeriden alım + katalizör");
    await sure(() => metin(".rd-fonlar-bas")).toBe("İZLENEN FON · 8");
    // the signal without a score comes last and shows a dash
    await sure(() => g.locator(".vt-satir").last().locator(".vt-hucre").nth(2).textContent()).toBe("—");

    const kutu = sayfa.getByLabel("Radar sinyal listesi — ok tuşlarıyla gezin, Enter ile hisse detayı");
    await kutu.focus();
    await sayfa.keyboard.press("Enter");
    await sure(() => sayfa.evaluate(() => location.hash)).toBe("#/radar");
    await sayfa.keyboard.press("ArrowUp");
    await sure(() => g.locator(".vt-satir-sec").getAttribute("aria-rowindex")).toBe("18");
    await g.locator(".vt-satir").first().click();
    const ayrinti = sayfa.locator(".rd-ayrinti");
    await ayrinti.waitFor();
    const sembol = await ayrinti.locator(".rd-sembol").textContent();
    await goruntu("radar");
    await sayfa.keyboard.press("Enter");
    await sure(() => sayfa.evaluate(() => location.hash)).toBe(`#/hisse/us/${sembol}`);
  });

  test("paper tab: metrics, course chart, positions and the last 12 trades", async () => {
    sayfa = await ac("/radar");
    await grid("Radar sinyal listesi").locator(".vt-satir").first().waitFor();
    await sayfa.getByRole("tab", { name: "Kağıt Takip" }).click();
    await sayfa.getByRole("img", { name: "Kağıt portföy kümülatif getirisi ve endeks karşılaştırması" }).waitFor();
    // the cached radar answer still counts for the subtitle
    await sure(() => metin(".panel-alt")).toBe("18 sinyal · 13F + içeriden alım + katalizör");
    await sure(() => sayfa.locator(".rd-islem").count()).toBe(12);
    await sure(() => sayfa.locator(".rd-blok-bas", { hasText: "SON İŞLEMLER" }).locator(".mono").textContent()).toBe("30");
    await sure(() => grid("Kağıt portföy açık pozisyonları").locator(".vt-satir").count()).toBe(7);
    await sure(() => sayfa.getByText("TRACK RECORD OLUŞUYOR").count()).toBe(0);
    await goruntu("radar-kagit");
    // the selection is dropped when the tab is left
    await sayfa.getByRole("tab", { name: "Sinyaller" }).click();
    await grid("Radar sinyal listesi").locator(".vt-satir").first().waitFor();
    await sure(() => sayfa.locator(".rd-ayrinti").count()).toBe(0);
  });

  test("error, empty and no-answer states", async () => {
    sayfa = await ac("/radar", {
      yakala: [
        { desen: /\/api\/radar$/, govde: () => ({ signals: [], as_of: "2026-12-16" }) },
        { desen: /\/api\/radar-paper/, govde: () => ({ note: "yalnız not" }) },
      ],
    });
    await sure(() => sayfa.getByText("Sinyal yok").count()).toBe(1);
    await sure(() => metin(".panel-alt")).toBe("Akıllı Para Radarı · 13F + içeriden alım + katalizör");
    await sayfa.getByRole("tab", { name: "Kağıt Takip" }).click();
    await sure(() => sayfa.getByText("Kağıt takip verisi yok").count()).toBe(1);
    await sayfa.context().close();

    sayfa = await ac("/radar", { yakala: [{ desen: /\/api\/radar/, durum: 503 }] });
    await sure(() => sayfa.getByText("Radar sinyalleri alınamadı.").count()).toBe(1);
    await sayfa.getByRole("tab", { name: "Kağıt Takip" }).click();
    await sure(() => sayfa.getByText("Kağıt takip verisi alınamadı.").count()).toBe(1);
    await sayfa.context().close();

    // missing metrics are dim dashes; one rounding to zero keeps its sign and colour
    sayfa = await ac("/radar", {
      yakala: [{ desen: /\/api\/radar-paper/, govde: () => ({ metrics: { cumulative_return_pct: -0.001, n_trades: 3 } }) }],
    });
    await sayfa.getByRole("tab", { name: "Kağıt Takip" }).click();
    const karolar = sayfa.locator(".rd-metrikler .istatistik-deger");
    await sure(() => karolar.allTextContents()).toEqual(["%-0,00", "—", "—", "—", "—", "—", "—", "3"]);
    expect(await karolar.first().locator(".rd-neg").count()).toBe(1);
    expect(await sayfa.locator(".rd-metrikler .istatistik-deger .rd-bos").count()).toBe(6);
    await goruntu("radar-kagit-eksik");
  });
});

describe("bad answers", () => {
  test("answers with NaN fields still list their rows; a body that does not parse shows the error state", async () => {
    await servisAyarla({ nan_degerler: true });
    sayfa = await ac("/simulasyon");
    await grid("Monte Carlo senaryoları").locator(".vt-satir").first().waitFor();
    await sayfa.evaluate(() => { location.hash = "#/arastirma"; });
    await grid("Aday strateji tablosu").locator(".vt-satir").first().waitFor();
    await sayfa.evaluate(() => { location.hash = "#/radar"; });
    await grid("Radar sinyal listesi").locator(".vt-satir").first().waitFor();
    await sayfa.evaluate(() => { location.hash = "#/islami"; });
    await sayfa.locator(".isl-hizli-dugme").first().click();
    await grid("Katılım standartları tablosu").locator(".vt-satir").first().waitFor();

    await servisAyarla({ nan_degerler: false, bozuk_govde: true, yol_filtresi: "/api/radar" });
    await sayfa.evaluate(() => { location.hash = "#/radar"; });
    await sayfa.getByRole("tab", { name: "Kağıt Takip" }).click();
    await sure(() => sayfa.getByText("Kağıt takip verisi alınamadı.").count()).toBe(1);
  });
});

describe("smallest window and split panel", () => {
  /** Screenshots of each tab of a screen in the given panel; every chart drawn is at least 150 px wide. */
  async function sekmeler(kok: string, ad: string, adimlar: { sekme?: string; hazir: string; tikla?: string }[]) {
    const p = sayfa.locator(kok);
    for (const [i, a] of adimlar.entries()) {
      if (a.sekme) await p.getByRole("tab", { name: a.sekme }).first().click();
      await p.locator(a.hazir).first().waitFor();
      if (a.tikla) await p.locator(a.tikla).first().click();
      for (const g of await p.locator(".grf").all()) {
        const k = await g.boundingBox();
        if (k) expect(k.width).toBeGreaterThan(150);
      }
      await goruntu(`${ad}-${i}`);
    }
  }

  test("research bench and radar at 1024 × 640, then side by side", async () => {
    sayfa = await ac("/arastirma", { w: 1024, h: 640 });
    await sekmeler("body", "arastirma-1024", [
      { hazir: ".vt-satir", tikla: ".vt-satir" },
      { sekme: "İzleme", hazir: ".ar-kart" },
      { sekme: "Sinyal", hazir: ".ar-sinyal" },
    ]);
    await sayfa.evaluate(() => { location.hash = "#/radar"; });
    await sekmeler("body", "radar-1024", [
      { hazir: ".rd-tablo .vt-satir", tikla: ".rd-tablo .vt-satir" },
      { sekme: "Kağıt Takip", hazir: ".rd-grafik" },
    ]);
    await sayfa.evaluate(() => { location.hash = "#/arastirma"; });
    await sayfa.locator(".ar").waitFor();
    await sagPanel("/radar");
    await sekmeler(SAG, "arastirma-radar-bolunmus", [{ hazir: ".rd-tablo .vt-satir", tikla: ".rd-tablo .vt-satir" }]);
  });

  test("in the narrow rail beside the list no date breaks inside itself, also beside a long symbol", async () => {
    const tarih = "2026-12-14";
    const canli = {
      hazir: true, durum: "aday", strateji: { ad: "Değer + momentum" }, son_veri_gunu: tarih,
      bugun_al_sinyalleri: [{ ticker: "SHOP.TO", haber_riski: true, skor: 71, guncel_fiyat: 1234.5 }],
      guncel_portfoy: [
        { ticker: "SHOP.TO", giris_tarihi: tarih, guncel_fiyat: 1234.5, acik_getiri_pct: -12.34 },
        { ticker: "KO", giris_tarihi: tarih, guncel_fiyat: 66.35, acik_getiri_pct: 1.5 },
      ],
    };
    sayfa = await ac("/arastirma", { w: 1024, h: 640, yakala: [{ desen: /\/api\/live-strategy-signals\//, govde: () => canli }] });
    const ray = sayfa.locator(".ar-ray");
    await sayfa.locator(".ar .vt-satir").first().click();
    for (const [sekme, hazir] of [["Aday", ".ar-aday-ad"], ["İzleme", ".ar-kart"], ["Sinyal", ".ar-sinyal .ar-satir"]]) {
      await ray.getByRole("tab", { name: new RegExp(`^${sekme}`) }).click();
      await ray.locator(hazir).first().waitFor();
      expect(await kirikTarihler(ray), sekme).toEqual([]);
    }
    await ray.locator(".ar-sinyal .ar-blok").last().scrollIntoViewIfNeeded();
    await goruntu("arastirma-ray-tarihler");
  });

  test("simulation tabs at 1024 × 640 and in a split panel", async () => {
    sayfa = await ac("/simulasyon", { w: 1024, h: 640 });
    await sekmeler("body", "simulasyon-1024", [
      { sekme: "Stratejiler", hazir: ".vt-satir", tikla: ".vt-satir" },
      { sekme: "Faktör İsabeti", hazir: ".sm-cubuk" },
    ]);
    await sagPanel("/islami");
    await sayfa.locator(SAG).locator(".isl-hizli-dugme").first().click();
    await sekmeler(SAG, "simulasyon-islami-bolunmus", [{ hazir: ".isl-tablo .vt-satir" }]);
  });
});

describe("Islamic screening", () => {
  test("no symbol with quick picks; a pick screens eight standards; keyboard selection and breakdown", async () => {
    sayfa = await ac("/islami");
    await sayfa.getByText("Sembol seçin").waitFor();
    await sure(() => metin(".panel-alt")).toBe("8 katılım standardı");
    await sure(() => sayfa.getByText("BIST borsasında bir sembol arayın; 8 katılım standardının hükmü burada listelenir.").count()).toBe(1);
    const pick = sayfa.locator(".isl-hizli-dugme").first();
    await pick.waitFor();
    await sure(() => sayfa.locator(".isl-hizli-dugme").count()).toBe(8);
    await goruntu("islami-bos");
    const sembol = await pick.textContent();
    await pick.click();

    const g = grid("Katılım standartları tablosu");
    await g.locator(".vt-satir").first().waitFor();
    await sure(() => metin(".panel-alt")).toBe(`${sembol} · BIST · 8 standart`);
    await sure(() => g.locator(".vt-satir").count()).toBe(8);
    await sure(() => g.locator(".vt-satir").first().locator(".vt-hucre").nth(4).textContent()).toMatch(/^\d\/4$/);

    const kutu = sayfa.getByLabel("Katılım standartları — ok tuşlarıyla gezin, Escape kapatır");
    await kutu.focus();
    await sayfa.keyboard.press("ArrowUp");
    await sure(() => g.locator(".vt-satir-sec").getAttribute("aria-rowindex")).toBe("8");
    await sayfa.getByRole("region", { name: "SC Malaysia standardı kırılımı" }).waitFor();
    await sure(() => sayfa.getByText("Standart notu").count()).toBe(1);
    await goruntu("islami");
    await sayfa.keyboard.press("Escape");
    await sure(() => sayfa.locator(".isl-kirilim").count()).toBe(0);
    await g.locator(".vt-satir").first().click();
    await sayfa.getByRole("region", { name: "AAOIFI standardı kırılımı" }).waitFor();
    await sure(() => sayfa.locator(".isl-kriter").count()).toBe(4);

    // another tab empties the screen back to its picks
    await sayfa.getByRole("tab", { name: "ABD" }).click();
    await sure(() => sayfa.getByText("ABD borsasında bir sembol arayın; 8 katılım standardının hükmü burada listelenir.").count()).toBe(1);
    await sure(() => metin(".panel-alt")).toBe("8 katılım standardı");
  });

  test("search: a result on another exchange, Enter with typed text, the verdict outside the table", async () => {
    sayfa = await ac("/islami");
    const kutu = sayfa.getByRole("textbox", { name: "Taranacak sembolü ara" });
    // Enter before any result screens the typed text in plain capitals on the active exchange
    await kutu.fill("sise");
    await kutu.press("Enter");
    await grid("Katılım standartları tablosu").locator(".vt-satir").first().waitFor();
    await sure(() => metin(".isl-sembol")).toBe("SISE");
    await sure(() => metin(".panel-alt")).toBe("SISE · BIST · 8 standart");

    // a result on an exchange of a tab makes it active
    await kutu.fill("AAPL");
    const sonuc = sayfa.locator(".isl-ara-sonuc", { hasText: "AAPL" }).first();
    await sonuc.waitFor();
    await sonuc.click();
    await sure(() => metin(".panel-alt")).toBe("AAPL · ABD · 8 standart");
    await sure(() => sayfa.getByRole("tab", { name: "ABD" }).getAttribute("aria-selected")).toBe("true");
    // one US standard lacks data: the strip says so
    await sure(() => sayfa.locator(".isl-eksik").count()).toBe(1);

    await kutu.fill("zzzzqq");
    await sure(() => sayfa.locator(".isl-ara-bilgi").textContent()).toBe("Sonuç yok");
    await kutu.press("Escape");
    await sure(() => kutu.inputValue()).toBe("");

    await sayfa.getByRole("tab", { name: "BIST" }).click();
    await kutu.fill("KONTR");
    await kutu.press("Enter");
    await sure(() => metin(".isl-sembol")).toBe("KONTR");
    const g = grid("Katılım standartları tablosu");
    await g.locator(".vt-satir").first().waitFor();
    await sure(() => g.locator(".vt-satir", { hasText: "BEKLEMEDE" }).count()).toBe(1);
  });

  test("error and empty answers", async () => {
    sayfa = await ac("/islami", {
      yakala: [
        { desen: /\/api\/islamic-screen\/bist\/HATA/, durum: 500 },
        { desen: /\/api\/islamic-screen\/bist\/BOS/, govde: () => ({ standards: [] }) },
      ],
    });
    const kutu = sayfa.getByRole("textbox", { name: "Taranacak sembolü ara" });
    await kutu.fill("hata");
    await kutu.press("Enter");
    await sure(() => sayfa.getByText("HATA için katılım taraması alınamadı.").count()).toBe(1);
    await kutu.fill("bos");
    await kutu.press("Enter");
    await sure(() => sayfa.getByText("Tarama sonucu yok").count()).toBe(1);
  });

  test("small window and split panel", async () => {
    sayfa = await ac("/islami", { w: 1024, h: 640 });
    const pick = sayfa.locator(".isl-hizli-dugme").first();
    await pick.click();
    const g = grid("Katılım standartları tablosu");
    await g.locator(".vt-satir").first().click();
    await sayfa.locator(".isl-kirilim").waitFor();
    await goruntu("islami-1024");
    await sagPanel("/radar");
    await sayfa.locator(SAG).getByRole("grid", { name: "Radar sinyal listesi" }).locator(".vt-satir").first().waitFor();
    await goruntu("islami-radar-bolunmus");
  });
});

