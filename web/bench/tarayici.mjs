// Figures measured in Chromium against the browser build (dist-tarayici), with every
// service answer supplied by the page's request interception (no sample service needed):
//  - the market grid with 10,000 rows: rows in the DOM, frame times while scrolling;
//  - the stock chart with all indicators: time from the price history's arrival to the
//    first drawn frame, for 5 years of daily bars and for 10,000 bars.
// Run: npm run build:tarayici && node bench/tarayici.mjs
import path from "node:path";
import { chromium } from "playwright-core";
import { preview } from "vite";

const kok = path.resolve(import.meta.dirname, "..");
const PORT = Number(process.env.QUORVIN_BENCH_PORT ?? 4199);
const SERVIS = process.env.QUORVIN_BENCH_SERVIS ?? "http://localhost:8787";

function satirlar(n) {
  return Array.from({ length: n }, (_, i) => ({
    symbol: `S${String(i).padStart(5, "0")}`, name: `Şirket ${i}`, price: 10 + (i % 500) * 1.37,
    change: ((i * 37) % 200) / 50 - 2, volume: 1000 + i * 17, market_cap: 1e8 + i * 1e7, exchange: "bist",
  }));
}

function mumlar(n) {
  const dates = [], open = [], high = [], low = [], close = [], volume = [];
  let f = 100, t = 7;
  const r = () => ((t = (t * 16807) % 2147483647) / 2147483647);
  const bas = Date.UTC(1990, 0, 1);
  for (let i = 0; i < n; i++) {
    const o = f;
    f = Math.max(1, f * (1 + (r() - 0.5) * 0.04));
    dates.push(new Date(bas + i * 86_400_000).toISOString().slice(0, 10));
    open.push(o); close.push(f);
    high.push(Math.max(o, f) * 1.005); low.push(Math.min(o, f) * 0.995);
    volume.push(Math.round(r() * 5e6));
  }
  return { dates, open, high, low, close, volume, interval: "1d" };
}

const yuzdelik = (l, p) => {
  const s = [...l].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor((p / 100) * s.length))];
};

async function cevapla(sayfa, barSayisi) {
  const liste = JSON.stringify(satirlar(10_000));
  await sayfa.route(`${SERVIS}/**`, (route) => {
    const url = new URL(route.request().url());
    const y = url.pathname;
    const json = (v) => route.fulfill({ status: 200, contentType: "application/json", body: typeof v === "string" ? v : JSON.stringify(v) });
    if (route.request().method() === "OPTIONS") return route.fulfill({ status: 204 });
    if (y === "/api/login") return json({ token: "bench" });
    if (y === "/api/me") return json({ username: "bench" });
    if (y.startsWith("/api/market/")) return json(liste);
    if (y.startsWith("/api/ohlc/")) return json(mumlar(barSayisi.deger));
    if (y.startsWith("/api/stock/")) return json({ name: "Bench", price: 100 });
    if (["/api/watchlist", "/api/global-indices", "/api/search", "/api/market-status"].includes(y)) return json([]);
    return json({});
  });
}

async function main() {
  const sunucu = await preview({
    root: kok, configFile: false, build: { outDir: "dist-tarayici" },
    preview: { port: PORT, strictPort: true, host: "127.0.0.1" }, logLevel: "error",
  });
  const tarayici = await chromium.launch({
    executablePath: process.env.CHROMIUM_YOLU ?? "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"],
  });
  try {
    const baglam = await tarayici.newContext({ viewport: { width: 1440, height: 900 }, locale: "tr-TR", timezoneId: "Europe/Istanbul" });
    const sayfa = await baglam.newPage();
    const barSayisi = { deger: 1260 };
    await cevapla(sayfa, barSayisi);
    await sayfa.addInitScript(() => {
      const asil = window.fetch.bind(window);
      window.fetch = async (...a) => {
        const y = await asil(...a);
        if (String(a[0]).includes("/api/ohlc/")) window.__ohlcVaris = performance.now();
        return y;
      };
    });
    await sayfa.goto(`http://127.0.0.1:${PORT}/#/piyasalar`);
    await sayfa.fill("#giris-kullanici", "bench");
    await sayfa.fill("#giris-sifre", "bench");
    await sayfa.click(".giris-dugme");
    const grid = sayfa.getByRole("grid", { name: "BIST hisseleri" });
    await grid.locator(".vt-satir").first().waitFor({ timeout: 30_000 });

    const olcum = await grid.evaluate(async (el) => {
      const kareler = [];
      let enCokSatir = el.querySelectorAll(".vt-satir").length;
      const ilkSatir = enCokSatir;
      const bitis = el.scrollHeight - el.clientHeight;
      await new Promise((coz) => {
        let once = performance.now();
        const adim = () => {
          const simdi = performance.now();
          kareler.push(simdi - once);
          once = simdi;
          el.scrollTop = Math.min(bitis, el.scrollTop + 240);
          enCokSatir = Math.max(enCokSatir, el.querySelectorAll(".vt-satir").length);
          if (el.scrollTop >= bitis || kareler.length > 1200) coz();
          else requestAnimationFrame(adim);
        };
        requestAnimationFrame(adim);
      });
      return { kareler: kareler.slice(1), enCokSatir, ilkSatir, gorunur: Math.ceil(el.clientHeight / 28) };
    });
    const rowcount = await grid.getAttribute("aria-rowcount");
    console.log(`Market grid, ${rowcount} rows:`);
    console.log(`  rows in the DOM: ${olcum.ilkSatir} at the top, at most ${olcum.enCokSatir} while scrolling (visible about ${olcum.gorunur}, overscan 12 a side)`);
    console.log(`  frames while scrolling 240 px a frame to the end: ${olcum.kareler.length}; median ${yuzdelik(olcum.kareler, 50).toFixed(1)} ms, p95 ${yuzdelik(olcum.kareler, 95).toFixed(1)} ms`);

    for (const n of [1260, 10_000]) {
      barSayisi.deger = n;
      await sayfa.goto(`http://127.0.0.1:${PORT}/#/hisse/bist/B${n}`);
      // all three indicators on; they stay on when the stock changes
      for (const g of ["bollinger", "rsi", "macd"]) {
        const secici = `[data-gosterge="${g}"]`;
        await sayfa.waitForFunction((s) => { const e = document.querySelector(s); return e && !e.disabled; }, secici, { timeout: 30_000 });
        if ((await sayfa.locator(secici).getAttribute("aria-pressed")) !== "true") await sayfa.locator(secici).click();
      }
      await sayfa.locator(".hs-grafik-panel-2").waitFor();
      const sureler = [];
      for (let k = 1; k <= 3; k++) {
        await sayfa.evaluate(() => { window.__ohlcVaris = undefined; });
        await sayfa.evaluate((h) => { location.hash = h; }, `#/hisse/bist/B${n}X${k}`);
        const sure = await sayfa.evaluate(async (beklenen) => {
          const barlar = () => document.querySelector(".hs-grafik")?.getAttribute("data-bar-sayisi");
          while (window.__ohlcVaris === undefined || barlar() !== String(beklenen)) {
            await new Promise((r) => setTimeout(r, 0));
          }
          const isleme = performance.now() - window.__ohlcVaris;
          await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
          return [performance.now() - window.__ohlcVaris, isleme];
        }, n);
        sureler.push(sure);
      }
      const cizim = sureler.map((s) => s[0]);
      console.log(`Stock chart, ${n} bars, Bollinger + RSI + MACD on: answer to first drawn frame ${cizim.map((s) => s.toFixed(0)).join(", ")} ms (three stocks; median ${yuzdelik(cizim, 50).toFixed(0)} ms; of which answer to rendered bars ${sureler.map((s) => s[1].toFixed(0)).join(", ")} ms)`);
    }
  } finally {
    await tarayici.close();
    await sunucu.close();
  }
}

await main();
