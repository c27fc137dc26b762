// Figures measured in Chromium against the browser build (dist-tarayici), with every
// service answer supplied by the page's request interception (no sample service needed):
//  - the market grid with 10,000 rows: rows in the DOM, frame times while scrolling.
// (The stock chart's figures are bench/grafik.mjs.)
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

const yuzdelik = (l, p) => {
  const s = [...l].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor((p / 100) * s.length))];
};

async function cevapla(sayfa) {
  const liste = JSON.stringify(satirlar(10_000));
  await sayfa.route(`${SERVIS}/**`, (route) => {
    const url = new URL(route.request().url());
    const y = url.pathname;
    const json = (v) => route.fulfill({ status: 200, contentType: "application/json", body: typeof v === "string" ? v : JSON.stringify(v) });
    if (route.request().method() === "OPTIONS") return route.fulfill({ status: 204 });
    if (y === "/api/login") return json({ token: "bench" });
    if (y === "/api/me") return json({ username: "bench" });
    if (y.startsWith("/api/market/")) return json(liste);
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
    await cevapla(sayfa);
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

  } finally {
    await tarayici.close();
    await sunucu.close();
  }
}

await main();
