import { describe, expect, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { API_URL, ARAYUZ_URL, girisYap, goruntuYolu, servisAyarla, tarayiciKur } from "./ortam";

let tarayici: Browser;
let sayfa: Page;
tarayiciKur((t) => (tarayici = t));

const goruntu = (ad: string) => sayfa.screenshot({ path: goruntuYolu(`${ad}.png`) });
const sure = <T,>(f: () => T | Promise<T>, timeout = 15_000) => expect.poll(f, { timeout });
const metin = (secici: string) => sayfa.locator(secici).first().textContent();

const CORS = { "Access-Control-Allow-Origin": "*", "Access-Control-Allow-Headers": "Authorization, Content-Type, Accept" };

/**
 * Opens the interface signed in. The mock bridge opens external addresses with window.open;
 * here that only records them (window.__acilan), so tests see what reached the bridge.
 * `yakala` replaces the service's JSON answers for paths that match.
 */
async function ac(yol: string, yakala: [RegExp, (url: URL) => unknown][] = [], kur?: (p: Page) => void): Promise<Page> {
  const baglam = await tarayici.newContext({ viewport: { width: 1440, height: 900 }, locale: "tr-TR", timezoneId: "Europe/Istanbul" });
  const p = await baglam.newPage();
  await p.addInitScript(() => {
    const w = window as unknown as { __acilan: string[] };
    w.__acilan = [];
    window.open = (url?: string | URL) => {
      w.__acilan.push(String(url));
      return null;
    };
  });
  for (const [desen, govde] of yakala) {
    await p.route(desen, (r) => {
      if (r.request().method() === "OPTIONS") return r.fulfill({ status: 204, headers: CORS });
      return r.fulfill({ status: 200, headers: CORS, contentType: "application/json", body: JSON.stringify(govde(new URL(r.request().url()))) });
    });
  }
  kur?.(p);
  await p.goto(ARAYUZ_URL + yol);
  await girisYap(p);
  return p;
}

const acilanlar = () => sayfa.evaluate(() => (window as unknown as { __acilan: string[] }).__acilan);

describe("news", () => {
  test("loaded: feed, tiles, reading pane with full text, keyboard and the source opened through the bridge", async () => {
    sayfa = await ac("#/haberler");
    const liste = sayfa.getByRole("listbox", { name: "Haber akışı" });
    await liste.getByRole("option").first().waitFor();
    const adet = await liste.getByRole("option").count();
    expect(adet).toBeGreaterThan(20);
    expect(await metin(".panel-alt")).toBe(`${adet} başlık`);
    expect(await sayfa.locator(".hb-ozet .istatistik-etiket").allTextContents()).toEqual(["Başlık", "Pozitif", "Negatif", "Kaynak", "En taze"]);
    expect(await metin(".hb-tazelik")).toMatch(/^Son: \d\d:\d\d · 5 dk$/);
    expect(await sayfa.locator(".hb-tazelik").getAttribute("title")).toBe("Otomatik yenileme: 5 dk");
    // the first story is selected and read at once
    const ilkBaslik = await liste.getByRole("option").first().locator(".hb-baslik").textContent();
    expect(await metin(".hb-okuma-baslik")).toBe(ilkBaslik);
    await sayfa.locator(".hb-paragraf").first().waitFor();
    expect(await sayfa.locator(".hb-ara-baslik").first().textContent()).toBe("Analistlerin değerlendirmesi");
    expect(await metin(".hb-dipnot")).toBe("Başlıklar üçüncü taraf haber kaynaklarından otomatik toplanır; içerik Quorvin tarafından doğrulanmaz ve yatırım tavsiyesi değildir.");
    // references decoded, no raw entity left
    expect((await liste.textContent())!).not.toMatch(/&(#\d+|[a-z]+);/);
    await goruntu("haberler");

    await liste.focus();
    await sayfa.keyboard.press("ArrowDown");
    await sayfa.keyboard.press("ArrowDown");
    await sayfa.keyboard.press("ArrowUp");
    const secili = liste.locator('[aria-selected="true"]');
    expect(await secili.getAttribute("id")).toBe(await liste.getByRole("option").nth(1).getAttribute("id"));
    expect(await liste.getAttribute("aria-activedescendant")).toBe(await secili.getAttribute("id"));
    await sayfa.keyboard.press("End");
    expect(await secili.getAttribute("id")).toBe(await liste.getByRole("option").last().getAttribute("id"));
    await sayfa.keyboard.press("Home");
    expect(await secili.getAttribute("id")).toBe(await liste.getByRole("option").first().getAttribute("id"));
    await sayfa.keyboard.press("Enter");
    await sure(acilanlar).toEqual([expect.stringMatching(/^https:\/\/haber\.quorvin\.example\//)]);

    // a row's own button opens its story without selecting it
    const ucuncu = liste.getByRole("option").nth(2);
    await ucuncu.hover();
    await ucuncu.getByRole("button", { name: "Kaynağı sistem tarayıcısında aç" }).click();
    expect((await acilanlar())[1]).toMatch(/^https:\/\/haber\.quorvin\.example\/[a-z]+\/\d+$/);
    expect(await ucuncu.getAttribute("aria-selected")).toBe("false");

    // search: symbols match in any case; no match shows its own empty state
    await sayfa.getByRole("searchbox", { name: "Haberlerde ara" }).fill("xu100");
    await sure(() => liste.getByRole("option").count()).toBeLessThan(adet);
    await sayfa.getByRole("searchbox", { name: "Haberlerde ara" }).fill("bu kelime hiçbir yerde yok");
    await sayfa.getByText("Eşleşen haber yok").waitFor();
    expect(await sayfa.getByText("Arama terimini değiştirin ya da borsa filtresini genişletin.").count()).toBe(1);
  });

  test("only an absolute http(s) source reaches the bridge, in its checked form", async () => {
    const uzun = "Bu paragraf kırk karakterden uzun olduğu için tam metin sayılır ve gösterilir.";
    sayfa = await ac("#/haberler", [
      [/\/api\/news\/content\//, () => ({ paragraphs: [{ tag: "p", text: uzun }] })],
      [/\/api\/news\?/, () => ({
        news: [
          { id: 1, title: "Kötü bağlantı", url: "javascript:window.__zarar=1", source: "x" },
          { id: 2, title: "Göreli bağlantı", url: "//baska.example/haber", source: "x" },
          { id: 3, title: "İyi bağlantı", url: "HTTPS://Haber.Example/a b", source: "x" },
          { id: 4, title: 42, summary: ["yok"], url: 7, related_symbols: "THYAO", published_at: {} },
        ],
      })],
    ]);
    const liste = sayfa.getByRole("listbox", { name: "Haber akışı" });
    await liste.getByRole("option").first().waitFor();
    expect(await liste.getByRole("option").count()).toBe(4);
    expect(await liste.getByRole("button", { name: "Kaynağı sistem tarayıcısında aç" }).count()).toBe(1);
    await liste.focus();
    await sayfa.keyboard.press("Enter");
    await sayfa.keyboard.press("ArrowDown");
    await sayfa.keyboard.press("Enter");
    expect(await sayfa.getByRole("button", { name: "Kaynağı sistemde aç" }).count()).toBe(0);
    await sayfa.keyboard.press("ArrowDown");
    await sayfa.getByRole("button", { name: "Kaynağı sistemde aç" }).click();
    await sure(acilanlar).toEqual(["https://haber.example/a%20b"]);
    // a story whose fields are of another kind still shows a row and a pane
    await sayfa.keyboard.press("End");
    await liste.focus();
    await sayfa.keyboard.press("End");
    await sure(() => metin(".hb-okuma-kaynak")).toBe("KAYNAK");
    expect(await sayfa.evaluate(() => (window as unknown as { __zarar?: number }).__zarar)).toBeUndefined();
  });

  test("empty feed and a failing service show their texts", async () => {
    sayfa = await ac("#/haberler", [[/\/api\/news\?/, () => ({ news: [] })]]);
    await sayfa.getByText("Haber bulunamadı").waitFor();
    expect(await sayfa.getByText("Bu borsa için şu an gösterilecek haber yok. Birazdan tekrar akacaktır.").count()).toBe(1);
    expect(await metin(".panel-alt")).toBe("0 başlık");
    expect(await sayfa.locator(".hb-ozet").count()).toBe(0);
    await goruntu("haberler-bos");
    await sayfa.context().close();

    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/news" });
    sayfa = await ac("#/haberler");
    await sayfa.getByText("Haberler alınamadı").waitFor({ timeout: 30_000 });
    expect(await sayfa.getByText("Bağlantı kurulamadı ya da servis geçici olarak yanıt vermiyor.").count()).toBe(1);
    await goruntu("haberler-hata");
    await servisAyarla({ hata5xx: false });
    await sayfa.getByRole("button", { name: "Tekrar dene" }).click();
    await sayfa.getByRole("listbox", { name: "Haber akışı" }).getByRole("option").first().waitFor();
  });
});

describe("newsletters", () => {
  test("loaded: archive, tiles, tag toggles, an HTML issue, a file link and the web page through the bridge", async () => {
    sayfa = await ac("#/bultenler");
    const liste = sayfa.getByRole("listbox", { name: "Bülten arşivi" });
    await liste.getByRole("option").first().waitFor();
    expect(await metin(".panel-alt")).toBe("9 sayı");
    expect(await sayfa.locator(".bt-ozet .istatistik-etiket").allTextContents()).toEqual(["Sayı", "Görüntülenen", "Son yayın", "Toplam okunma", "Etiket"]);
    const okuyucu = sayfa.getByRole("article", { name: "Bülten metni" });
    await okuyucu.locator(".bt-b-baslik").first().waitFor();
    expect(await okuyucu.locator(".bt-b-baslik").first().textContent()).toBe("Genel görünüm");
    // the body's first heading keeps its space above, like every heading
    expect(await okuyucu.locator(".bt-bloklar > .bt-b-baslik:first-child").evaluate((e) => getComputedStyle(e).marginTop)).toBe("18px");
    expect(await okuyucu.locator(".bt-kapanis").count()).toBe(1);
    expect(await okuyucu.locator(".bt-kalin").first().textContent()).toBe("bankacılık");
    expect(await okuyucu.locator(".bt-b-madde").count()).toBe(3);
    expect(await okuyucu.textContent()).not.toContain("div içinde");
    expect(await okuyucu.locator(".bt-kaynak").textContent()).toMatch(/^Quorvin Bülten.*· 4\.821 okunma· ~1 dk okuma$/);
    // the tag carried by every issue is no toggle
    const etiketler = sayfa.getByRole("group", { name: "Etiket filtresi" });
    expect(await etiketler.getByRole("button", { name: /^quorvin/ }).count()).toBe(0);
    await goruntu("bultenler");

    await etiketler.getByRole("button", { name: /^strateji/ }).click();
    await sure(() => liste.getByRole("option").count()).toBe(2);
    await etiketler.getByRole("button", { name: /^strateji/ }).click();
    await sure(() => liste.getByRole("option").count()).toBe(9);

    await liste.getByRole("option").filter({ hasText: "Aylık Rapor (PDF)" }).click();
    await okuyucu.getByText("Bülten dosyası").waitFor();
    expect(await okuyucu.locator(".bt-dosya-ad").textContent()).toBe("aylik-rapor.pdf");
    await okuyucu.getByRole("button", { name: "Dosyayı sistemde aç" }).click();
    await okuyucu.getByRole("button", { name: "Web sürümünü aç" }).click();
    await sure(acilanlar).toEqual([`${API_URL}/files/aylik-rapor.pdf`, `${API_URL}/bulletin/aylik-rapor`]);
    await goruntu("bultenler-dosya");

    // light markup issue: heading, items, divider, quotation
    await liste.getByRole("option").filter({ hasText: "Temettü Takvimi" }).click();
    await okuyucu.locator(".bt-b-ayrac").waitFor();
    expect(await okuyucu.locator(".bt-b-alinti").textContent()).toBe("Temettü verimi tek başına yatırım kararı için yeterli değildir.");
    expect(await okuyucu.textContent()).toContain("₺ cinsinden");
  });

  test("a hostile issue renders as text: nothing runs and no request leaves the page", async () => {
    await servisAyarla({ bulten_zararli: true });
    const istekler: string[] = [];
    const diyaloglar: string[] = [];
    // listening from before the first load, so no request of the page escapes the count
    sayfa = await ac("#/bultenler", [], (p) => {
      p.on("request", (r) => istekler.push(r.url()));
      p.on("dialog", (d) => {
        diyaloglar.push(d.message());
        void d.dismiss();
      });
    });
    const okuyucu = sayfa.getByRole("article", { name: "Bülten metni" });
    await okuyucu.locator(".bt-b-alinti").waitFor();
    expect(await okuyucu.locator(".bt-okuyucu-baslik").textContent()).toBe("Zararlı Sayı: biçim denemesi");
    expect(await okuyucu.locator(".bt-b-baslik").first().textContent()).toBe("Başlık & deneme");
    expect(await okuyucu.locator(".bt-b-alinti").textContent()).toBe("Alıntı <script>window.__zarar=7</script> metin olarak");
    const paragraflar = await okuyucu.locator(".bt-b-paragraf").allTextContents();
    expect(paragraflar).toContain("Büyük harfli paragraf kalın alt satır");
    expect(paragraflar.at(-1)).toBe("Kapanmayan paragraf kalın başlar ve metnin sonuna kadar sürer.");
    expect(await okuyucu.textContent()).not.toContain("yorum içi gizli");
    expect(await okuyucu.textContent()).not.toContain("pre bir paragraf");
    // nothing but fixed elements in the reader
    expect(await okuyucu.locator("script, style, iframe, object, img, svg image, a, meta, link, [onclick], [onerror], [onload], [onmouseover]").count()).toBe(0);
    await okuyucu.locator(".bt-b-paragraf").filter({ hasText: "Büyük harfli" }).hover();
    await okuyucu.locator(".bt-b-paragraf").filter({ hasText: "Birinci" }).click();
    await sayfa.waitForTimeout(300);
    expect(await sayfa.evaluate(() => (window as unknown as { __zarar?: number }).__zarar)).toBeUndefined();
    expect(diyaloglar).toEqual([]);
    const disari = istekler.filter((u) => !u.startsWith(ARAYUZ_URL) && !u.startsWith(`${API_URL}/api/`));
    expect(disari).toEqual([]);
    expect(istekler.some((u) => u.includes("127.0.0.1:9/"))).toBe(false);
    expect(istekler.some((u) => u.includes("/api/bulletins/zararli-sayi"))).toBe(true);
    await goruntu("bultenler-zararli");
  });

  test("empty archive, failing archive and a failing issue show their texts", async () => {
    sayfa = await ac("#/bultenler", [[/\/api\/bulletins$/, () => []]]);
    await sayfa.getByText("Bülten bulunamadı").waitFor();
    expect(await sayfa.getByText("Şu an yayımlanmış bülten yok. Yeni sayı yayımlandığında burada listelenir.").count()).toBe(1);
    await goruntu("bultenler-bos");
    await sayfa.context().close();

    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/bulletins/" });
    sayfa = await ac("#/bultenler");
    await sayfa.getByText("Bülten içeriği alınamadı").waitFor({ timeout: 30_000 });
    expect(await sayfa.getByRole("listbox", { name: "Bülten arşivi" }).getByRole("option").count()).toBe(9);
    // the closing line belongs to a body that came: not under the error, not while loading
    expect(await sayfa.locator(".bt-kapanis").count()).toBe(0);
    await goruntu("bultenler-icerik-hata");
    await sayfa.context().close();
    await servisAyarla({ hata5xx: false });

    // an issue whose content never answers stays loading
    sayfa = await ac("#/bultenler", [], (p) => void p.route(/\/api\/bulletins\/[^/?]+$/, () => {}));
    await sayfa.locator(".bt-metin-iskelet").waitFor({ timeout: 30_000 });
    expect(await sayfa.locator(".bt-kapanis").count()).toBe(0);
    await sayfa.context().close();

    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/bulletins" });
    sayfa = await ac("#/bultenler");
    await sayfa.getByText("Bültenler alınamadı").waitFor({ timeout: 30_000 });
    expect(await sayfa.getByText("Bağlantı kurulamadı ya da servis geçici olarak yanıt vermiyor.").count()).toBe(1);
  });
});

/** A day key in the page's zone, `n` days from today. */
function gun(n: number): string {
  const bugun = new Intl.DateTimeFormat("en-CA", { timeZone: "Europe/Istanbul" }).format(new Date());
  const d = new Date(bugun + "T12:00:00Z");
  d.setUTCDate(d.getUTCDate() + n);
  return d.toISOString().slice(0, 10);
}

describe("agenda", () => {
  test("loaded: buckets, stats, keyboard, calendar and detail follow each other; filters narrow the list", async () => {
    sayfa = await ac("#/ajanda", [[/\/api\/data\/earnings\//, (u) => ({
      earnings: [{ period: `Ç3 ${decodeURIComponent(u.pathname.split("/").pop()!)}`, actual: 1.25, estimate: 1.1, surprise_pct: 13.64 }],
    })]]);
    const liste = sayfa.getByRole("grid", { name: "Ajanda kayıtları" });
    await liste.getByRole("row").first().waitFor();
    const adet = Number(await liste.getAttribute("aria-rowcount"));
    expect(adet).toBeGreaterThan(20);
    expect(await sayfa.locator(".aj-ozet .istatistik-etiket").allTextContents()).toEqual(["Görünen olay", "Bugün", "Bu hafta", "Bilanço", "Temettü"]);
    expect(await metin(".aj-hukum-metin")).toMatch(/^Önümüzdeki 60 günde \d+ takvim kaydı var: \d+ bilanço, \d+ temettü, \d+ halka arz, \d+ bölünme\./);
    expect(await metin(".aj-hukum-sag")).toMatch(/^Yatırım tavsiyesi değildir\.AJANDA · \d+ KAYIT · SON GÜNCELLEME \d\d:\d\d:\d\d$/);
    expect(await sayfa.getByRole("button", { name: "YENİLE" }).count()).toBe(1);
    // the first selection is the first event dated today or later
    const secili = liste.locator('[aria-selected="true"]');
    const seciliGun = async () => (await secili.getAttribute("title"))!.split(" · ")[2];
    expect(await seciliGun() >= gun(0)).toBe(true);
    const detay = sayfa.locator(".aj-detay");
    expect(await detay.locator(".aj-detay-sembol").textContent()).toBe((await secili.locator(".aj-sembol").textContent())!.toUpperCase());
    expect(await metin(".aj-kapanis")).toBe("Takvim tarihleri şirket/sağlayıcı bildirimlerine dayanır ve değişebilir. Yatırım tavsiyesi değildir.");
    await goruntu("ajanda");

    await liste.focus();
    const indeks = async () => Number(await secili.getAttribute("aria-rowindex"));
    const bas = await indeks();
    await sayfa.keyboard.press("ArrowDown");
    expect(await indeks()).toBe(bas + 1);
    await sayfa.keyboard.press("PageDown");
    expect(await indeks()).toBe(Math.min(adet, bas + 11));
    await sayfa.keyboard.press("End");
    expect(await indeks()).toBe(adet);
    await sayfa.keyboard.press("Home");
    expect(await indeks()).toBe(1);

    // the calendar follows the selection; picking a day selects its first event; paging keeps it
    const takvim = sayfa.getByRole("grid", { name: "Ay takvimi" });
    const sonGun = await seciliGun();
    const aylar = ["OCAK", "ŞUBAT", "MART", "NİSAN", "MAYIS", "HAZİRAN", "TEMMUZ", "AĞUSTOS", "EYLÜL", "EKİM", "KASIM", "ARALIK"];
    await sure(() => metin(".aj-takvim-baslik")).toBe(`${aylar[Number(sonGun.slice(5, 7)) - 1]} ${sonGun.slice(0, 4)}`);
    await sayfa.getByRole("button", { name: "BUGÜN" }).click();
    const gunDugmesi = takvim.locator("button:not([disabled])").last();
    const hedef = (await gunDugmesi.getAttribute("title"))!.split(" · ")[0];
    await gunDugmesi.click();
    await sure(seciliGun).toBe(hedef);
    const once = await secili.getAttribute("aria-rowindex");
    await sayfa.getByRole("button", { name: "Sonraki ay" }).click();
    await sayfa.getByRole("button", { name: "Sonraki ay" }).click();
    expect(await secili.getAttribute("aria-rowindex")).toBe(once);
    // two months on, the days that can be picked are exactly the days of that month with listed events
    const ikiAySonra = new Date(Date.UTC(Number(hedef.slice(0, 4)), Number(hedef.slice(5, 7)) + 1, 1)).toISOString().slice(0, 7);
    await sure(() => metin(".aj-takvim-baslik")).toBe(`${aylar[Number(ikiAySonra.slice(5, 7)) - 1]} ${ikiAySonra.slice(0, 4)}`);
    const listeGunleri = await liste.getByRole("row").evaluateAll((r) => r.map((x) => x.getAttribute("title")!.split(" · ")[2]));
    const sayim = new Map<string, number>();
    for (const g of listeGunleri) if (g.startsWith(ikiAySonra)) sayim.set(g, (sayim.get(g) ?? 0) + 1);
    expect(await takvim.locator("button:not([disabled])").evaluateAll((d) => d.map((b) => b.getAttribute("title"))))
      .toEqual([...sayim].sort().map(([g, n]) => `${g} · ${n} olay`));

    // type, market and search filters
    await sayfa.getByRole("tab", { name: /^Temettü/ }).click();
    await sure(async () => new Set(await liste.locator(".rozet").allTextContents())).toEqual(new Set(["TEMETTÜ"]));
    await sayfa.locator(".aj-detay").getByText("Temettü geçmişi").waitFor();
    await sayfa.getByRole("tab", { name: /^Tümü/ }).click();
    await sayfa.getByRole("group", { name: "Piyasa filtresi" }).getByRole("button", { name: "ABD" }).click();
    await sure(async () => new Set(await liste.locator(".aj-satir > span:nth-child(7)").allTextContents())).toEqual(new Set(["ABD"]));
    await sayfa.getByRole("searchbox", { name: "Ajanda içinde ara" }).fill("bu şirket yok");
    await sayfa.getByText("Filtreye uyan kayıt yok").waitFor();
    await sayfa.getByRole("searchbox", { name: "Ajanda içinde ara" }).fill("");
    await sayfa.getByRole("tab", { name: /^Bilanço/ }).click();
    await sayfa.locator(".aj-detay").getByText("Geçmiş dönem sonuçları").waitFor();
    // the history is the selected symbol's own (the service's answer is fixed below, named after the symbol)
    const secilenSembol = await sayfa.locator(".aj-detay-sembol").textContent();
    await sure(() => sayfa.locator(".aj-tablo-kazanc .aj-tablo-satir").first().locator("span").allTextContents())
      .toEqual([`Ç3 ${secilenSembol}`, "1,25", "1,10", "+13,6%"]);
    await goruntu("ajanda-bilanco");
  });

  test("a filter that keeps the selected index brings its row into view", async () => {
    sayfa = await ac("#/ajanda");
    const liste = sayfa.getByRole("grid", { name: "Ajanda kayıtları" });
    await liste.getByRole("row").first().waitFor();
    const secili = liste.locator('[aria-selected="true"]');
    const gorunur = async () => {
      const l = (await liste.boundingBox())!;
      const s = (await secili.boundingBox())!;
      return s.y >= l.y + 24 - 1 && s.y + s.height <= l.y + l.height + 1;
    };
    const once = await secili.getAttribute("aria-rowindex");
    await liste.evaluate((e) => void (e.scrollTop = e.scrollHeight));
    expect(await gorunur()).toBe(false);
    await sayfa.getByRole("tab", { name: /^Bilanço/ }).click();
    await sure(async () => new Set(await liste.locator(".rozet").allTextContents())).toEqual(new Set(["BİLANÇO"]));
    expect(await secili.getAttribute("aria-rowindex")).toBe(once);
    await sure(gorunur).toBe(true);
  });

  test("fixed data: one date keeps the order of the four lists; values, cap, undated events and the uncovered market", async () => {
    const fazla = Array.from({ length: 746 }, (_, i) => ({ ticker: `E${String(i).padStart(3, "0")}`, market: "us", report_date: gun(2 + (i % 40)), eps_estimate: 1 }));
    sayfa = await ac("#/ajanda", [[/\/api\/agenda\?/, () => ({
      upcoming_earnings: [{ ticker: "THYAO", market: "bist", report_date: gun(0), eps_estimate: 1.2 }, { ticker: "BOZUK", market: "bist", report_date: "yakında" }, ...fazla],
      upcoming_ipos: [{ ticker: "KARYA", market: "bist", company_name: "Karya Tekstil", ipo_date: gun(0), ipo_price: 19.9, currency: "TRY" }],
      upcoming_dividends: [{ ticker: "ACME", market: "nyse", ex_date: gun(0), dividend: 0.35, currency: "TRY" }],
      upcoming_splits: [{ ticker: "AAPL", market: "us", split_date: `${gun(0)}T08:00:00Z`, numerator: 1, denominator: 10 }],
    })]]);
    const liste = sayfa.getByRole("grid", { name: "Ajanda kayıtları" });
    await liste.getByRole("row").first().waitFor();
    expect(await liste.getAttribute("aria-rowcount")).toBe("600");
    expect(await liste.getByRole("row").count()).toBe(600);
    expect(await metin(".aj-hukum-metin")).toContain("Filtreye uyan 750 kaydın en yakın 600 tanesi listeleniyor.");
    expect(await liste.textContent()).not.toContain("BOZUK");
    const bugunSatirlari = liste.getByRole("rowgroup", { name: "Bugün" }).getByRole("row");
    expect(await bugunSatirlari.locator(".aj-sembol").allTextContents()).toEqual(["THYAO", "KARYA", "ACME", "AAPL"]);
    expect(await bugunSatirlari.locator("span:nth-child(6)").allTextContents()).toEqual(["HBK bekl. 1,20", "19,90 TRY", "0,3500 TRY", "1:10 ters"]);
    await bugunSatirlari.nth(2).click();
    await sayfa.locator(".aj-detay").getByText("NYSE piyasası temettü geçmişi servisinde tanımlı değil; bu kayıt için yalnız takvim bilgisi gösteriliyor.").waitFor();
    expect(await sayfa.locator(".aj-goreli").textContent()).toBe("bugün");
    await goruntu("ajanda-sabit");
  });

  test("empty horizon and a failing service show their texts", async () => {
    sayfa = await ac("#/ajanda", [[/\/api\/agenda\?/, () => ({ upcoming_dividends: [{ ticker: "X", ex_date: "" }] })]]);
    await sayfa.getByText("Bu ufukta takvim kaydı yok").waitFor();
    expect(await sayfa.getByText("Daha uzun bir zaman ufku seçebilir ya da daha sonra yeniden deneyebilirsin.").count()).toBe(1);
    expect(await sayfa.getByRole("group", { name: "Zaman ufku" }).getByRole("button").allTextContents()).toEqual(["30 gün", "60 gün", "90 gün", "180 gün"]);
    await goruntu("ajanda-bos");
    await sayfa.context().close();

    await servisAyarla({ hata5xx: true, yol_filtresi: "/api/agenda" });
    sayfa = await ac("#/ajanda");
    await sayfa.getByText("Ajanda yüklenemedi").waitFor({ timeout: 30_000 });
    expect(await sayfa.getByText("Takvim servisine ulaşılamadı. Bağlantını denetleyip yeniden dene.").count()).toBe(1);
    await goruntu("ajanda-hata");
  });
});

describe("small windows and split panels", () => {
  const kutu = (secici: string) => sayfa.locator(secici).first().boundingBox();

  test("the agenda stacks below 1180 px; news and newsletters stack in half panels", async () => {
    sayfa = await ac("#/ajanda");
    await sayfa.setViewportSize({ width: 1024, height: 640 });
    await sayfa.getByRole("grid", { name: "Ajanda kayıtları" }).getByRole("row").first().waitFor();
    const liste = (await kutu(".aj-liste-sutun"))!;
    const yan = (await kutu(".aj-yan"))!;
    expect(yan.y).toBeGreaterThanOrEqual(liste.y + liste.height - 1);
    expect(yan.y + 120).toBeLessThan(640);
    expect(liste.height).toBeGreaterThan(90);
    const takvim = (await kutu(".aj-takvim"))!;
    const detay = (await kutu(".aj-detay"))!;
    expect(detay.x).toBeGreaterThanOrEqual(takvim.x + takvim.width - 1);
    await goruntu("ajanda-dar");

    await sayfa.evaluate(() => { location.hash = "#/haberler"; });
    await sayfa.getByRole("listbox", { name: "Haber akışı" }).getByRole("option").first().waitFor();
    await sayfa.keyboard.press("Control+Backslash");
    await sayfa.locator(".ca-bolunmus").waitFor();
    await sayfa.evaluate(() => { location.hash = "#/bultenler"; });
    await sayfa.getByRole("listbox", { name: "Bülten arşivi" }).getByRole("option").first().waitFor();
    for (const [l, o] of [[".hb-liste", ".hb-okuma"], [".bt-liste", ".bt-okuyucu"]]) {
      const a = (await kutu(l))!;
      const b = (await kutu(o))!;
      expect(b.y).toBeGreaterThanOrEqual(a.y + a.height - 1);
    }
    // the tiles keep to their own width
    for (const ozet of [".hb-ozet", ".bt-ozet"]) {
      const tasan = await sayfa.locator(`${ozet} .istatistik-deger`).evaluateAll((l) => l.filter((e) => e.getBoundingClientRect().right > e.parentElement!.getBoundingClientRect().right + 0.5).length);
      expect(tasan).toBe(0);
    }
    await goruntu("icerik-bolunmus");
  });
});
