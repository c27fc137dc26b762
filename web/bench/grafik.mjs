// The stock chart's first draw in Chromium: time from the arrival of the price history's whole
// body in the page to the first drawn frame with the bars on the chart, for 5 years of daily
// bars (1,260) and for 10,000 bars, with the chart as it opens (candles and volume) and with Bollinger, RSI and MACD
// switched on. Every service answer comes from the page's request interception.
//
// Several browser builds can be compared in one run; their turns alternate:
//   node bench/grafik.mjs dist-eski dist-tarayici
// (a build folder under web/, default dist-tarayici; TUR=5 sets the rounds).
import path from "node:path";
import { chromium } from "playwright-core";
import { preview } from "vite";

const kok = path.resolve(import.meta.dirname, "..");
const PORT = Number(process.env.QUORVIN_BENCH_PORT ?? 4198);
const SERVIS = process.env.QUORVIN_BENCH_SERVIS ?? "http://localhost:8787";
const TUR = Number(process.env.TUR ?? 5);
const dizinler = process.argv.slice(2).length ? process.argv.slice(2) : ["dist-tarayici"];

function mumlar(n, tohum) {
  const dates = [], open = [], high = [], low = [], close = [], volume = [];
  let f = 100, t = 7 + tohum;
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

const medyan = (l) => {
  const s = [...l].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

async function sayfaKur(tarayici, barSayisi) {
  const baglam = await tarayici.newContext({ viewport: { width: 1440, height: 900 }, locale: "tr-TR", timezoneId: "Europe/Istanbul" });
  const sayfa = await baglam.newPage();
  let sira = 0;
  await sayfa.route(`${SERVIS}/**`, (route) => {
    const y = new URL(route.request().url()).pathname;
    const json = (v) => route.fulfill({ status: 200, contentType: "application/json", body: JSON.stringify(v) });
    if (route.request().method() === "OPTIONS") return route.fulfill({ status: 204 });
    if (y === "/api/login") return json({ token: "bench" });
    if (y === "/api/me") return json({ username: "bench" });
    if (y.startsWith("/api/ohlc/")) return json(mumlar(barSayisi.deger, sira++));
    if (y.startsWith("/api/stock/")) return json({ name: "Bench", price: 100 });
    if (y.startsWith("/api/market/")) return json([]);
    return json([]);
  });
  // The clock starts when the whole body has arrived: the fetch itself resolves with the headers,
  // and the body then still comes through the interception, which is no part of drawing.
  await sayfa.addInitScript(() => {
    const asil = window.fetch.bind(window);
    window.fetch = async (...a) => {
      const y = await asil(...a);
      if (String(a[0]).includes("/api/ohlc/")) {
        await y.clone().arrayBuffer();
        window.__ohlcVaris = performance.now();
      }
      return y;
    };
  });
  await sayfa.goto(`http://127.0.0.1:${PORT}/#/piyasalar`);
  await sayfa.fill("#giris-kullanici", "bench");
  await sayfa.fill("#giris-sifre", "bench");
  await sayfa.click(".giris-dugme");
  await sayfa.locator(".kabuk").waitFor({ timeout: 30_000 });
  return sayfa;
}

// One first draw: a new stock's answer arrives; time to the frame after the bars are set.
async function ciz(sayfa, n, k) {
  await sayfa.evaluate(() => { window.__ohlcVaris = undefined; });
  await sayfa.evaluate((h) => { location.hash = h; }, `#/hisse/bist/B${n}X${k}`);
  return sayfa.evaluate(async (beklenen) => {
    const barlar = () => document.querySelector("[data-bar-sayisi]")?.getAttribute("data-bar-sayisi");
    while (window.__ohlcVaris === undefined || barlar() !== String(beklenen)) {
      await new Promise((r) => setTimeout(r, 0));
    }
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    return performance.now() - window.__ohlcVaris;
  }, n);
}

async function gostergeleriAc(sayfa, acik) {
  for (const g of ["bollinger", "rsi", "macd"]) {
    const secici = `[data-gosterge="${g}"]`;
    await sayfa.waitForFunction((s) => { const e = document.querySelector(s); return e && !e.disabled; }, secici, { timeout: 30_000 });
    if (((await sayfa.locator(secici).getAttribute("aria-pressed")) === "true") !== acik) await sayfa.locator(secici).click();
  }
}

async function main() {
  const tarayici = await chromium.launch({
    executablePath: process.env.CHROMIUM_YOLU ?? "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking"],
  });
  const sonuc = new Map();
  try {
    for (let tur = 0; tur < TUR; tur++) {
      for (const dizin of dizinler) {
        const sunucu = await preview({
          root: kok, configFile: false, build: { outDir: dizin },
          preview: { port: PORT, strictPort: true, host: "127.0.0.1" }, logLevel: "error",
        });
        try {
          const barSayisi = { deger: 1260 };
          const sayfa = await sayfaKur(tarayici, barSayisi);
          for (const n of [1260, 10_000]) {
            barSayisi.deger = n;
            await sayfa.goto(`http://127.0.0.1:${PORT}/#/hisse/bist/ISITMA${n}`);
            await sayfa.locator(`[data-bar-sayisi="${n}"]`).waitFor({ timeout: 30_000 });
            for (const acik of [false, true]) {
              await gostergeleriAc(sayfa, acik);
              const anahtar = `${dizin}|${n}|${acik}`;
              const l = sonuc.get(anahtar) ?? [];
              l.push(await ciz(sayfa, n, `${tur}${acik ? "A" : "K"}`));
              sonuc.set(anahtar, l);
            }
          }
          await sayfa.context().close();
        } finally {
          await sunucu.close();
        }
      }
    }
  } finally {
    await tarayici.close();
  }
  console.log(`Stock chart, answer to first drawn frame (median of ${TUR} alternating rounds, ms):`);
  console.log("build".padEnd(24) + "1,260 bars".padStart(12) + "  +indicators".padStart(14) + "10,000 bars".padStart(13) + "  +indicators".padStart(14));
  for (const dizin of dizinler) {
    const m = (n, acik) => medyan(sonuc.get(`${dizin}|${n}|${acik}`)).toFixed(0);
    console.log(dizin.padEnd(24) + m(1260, false).padStart(12) + m(1260, true).padStart(14) + m(10_000, false).padStart(13) + m(10_000, true).padStart(14));
  }
}

await main();
