// Figures of the crypto board under a fast stream, measured in Chromium against a browser build
// pointed at the sample service's TLS stream stand-in, with all 31 pairs updating ten times a
// second (310 messages a second):
//  - script time per second of wall clock (Chrome's own ScriptDuration, the page's main thread);
//  - CPU of every Chromium process per second of wall clock (renderer with its compositor and
//    raster threads, GPU process, browser), so paint and composite are counted too;
//  - renders per second: React commits that reached the grid (one DOM mutation batch each);
//  - messages per second that the page received.
// This is Chromium with software rendering, not the program: the figure the program is held to
// is its own window's, printed by bench/flas_cpu.py.
// Run: node bench/kripto-akis.mjs   (builds into dist-bench-akis; QUORVIN_BENCH_SURE=seconds, default 10;
// QUORVIN_BENCH_ARALIK=ms between rounds, default 100)
import { execFileSync } from "node:child_process";
import { rmSync } from "node:fs";
import path from "node:path";
import { chromium } from "playwright-core";
import { preview } from "vite";
import { sunucuKur } from "../../tools/ornek-servis/sunucu.mjs";

const kok = path.resolve(import.meta.dirname, "..");
const SERVIS_PORT = Number(process.env.QUORVIN_BENCH_SERVIS_PORT ?? 18899);
const AKIS_PORT = Number(process.env.QUORVIN_BENCH_AKIS_PORT ?? 19499);
const ARAYUZ_PORT = Number(process.env.QUORVIN_BENCH_PORT ?? 14199);
const SURE = Number(process.env.QUORVIN_BENCH_SURE ?? 10);
// the stand-in's interval per round of all pairs (100 ms: ten updates a second)
const ARALIK = Number(process.env.QUORVIN_BENCH_ARALIK ?? 100);
const DIZIN = "dist-bench-akis";

async function main() {
  const servis = sunucuKur({ akis_aralik_ms: ARALIK });
  await servis.dinle(SERVIS_PORT);
  await servis.akisDinle(AKIS_PORT);
  const adres = `http://127.0.0.1:${SERVIS_PORT}`;
  execFileSync("npx", ["vite", "build", "--outDir", DIZIN, "--emptyOutDir", "--logLevel", "error"], {
    cwd: kok,
    stdio: "inherit",
    env: { ...process.env, QUORVIN_API_BASE_URL: adres, QUORVIN_SITE_URL: adres, QUORVIN_STREAM_URL: `wss://127.0.0.1:${AKIS_PORT}` },
  });
  const sunucu = await preview({
    root: kok,
    configFile: false,
    build: { outDir: DIZIN },
    preview: { port: ARAYUZ_PORT, strictPort: true, host: "127.0.0.1" },
    logLevel: "error",
  });
  const tarayici = await chromium.launch({
    executablePath: process.env.CHROMIUM_YOLU ?? "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--ignore-certificate-errors"],
  });
  try {
    const baglam = await tarayici.newContext({ viewport: { width: 1440, height: 900 }, locale: "tr-TR" });
    const sayfa = await baglam.newPage();
    // counts every message a socket of the page receives
    await sayfa.addInitScript(() => {
      const Asil = window.WebSocket;
      window.__mesaj = 0;
      window.WebSocket = class extends Asil {
        constructor(...a) {
          super(...a);
          this.addEventListener("message", () => window.__mesaj++);
        }
      };
    });
    await sayfa.goto(`http://127.0.0.1:${ARAYUZ_PORT}/#/kripto`);
    await sayfa.fill("#giris-kullanici", "demo");
    await sayfa.fill("#giris-sifre", "demo123");
    await sayfa.click(".giris-dugme");
    const grid = sayfa.getByRole("grid", { name: "Kripto pariteleri", exact: true });
    await grid.locator(".vt-satir").first().waitFor({ timeout: 30_000 });
    await sayfa.waitForTimeout(2000);

    const cdp = await baglam.newCDPSession(sayfa);
    await cdp.send("Performance.enable");
    const olcut = async () => {
      const { metrics } = await cdp.send("Performance.getMetrics");
      const m = Object.fromEntries(metrics.map((x) => [x.name, x.value]));
      return { betik: m.ScriptDuration, gorev: m.TaskDuration, zaman: m.Timestamp };
    };
    await grid.evaluate((el) => {
      window.__cizim = 0;
      new MutationObserver(() => window.__cizim++).observe(el, { subtree: true, childList: true, characterData: true, attributes: true });
    });
    // CPU seconds so far per process type, from the browser itself
    const tarayiciCdp = await tarayici.newBrowserCDPSession();
    const surecCpu = async () => {
      const { processInfo } = await tarayiciCdp.send("SystemInfo.getProcessInfo");
      const t = {};
      for (const p of processInfo) t[p.type] = (t[p.type] ?? 0) + p.cpuTime;
      return t;
    };
    const ilkCpu = await surecCpu();
    const ilk = await olcut();
    const ilkSayim = await sayfa.evaluate(() => ({ mesaj: window.__mesaj, cizim: window.__cizim }));
    await sayfa.waitForTimeout(SURE * 1000);
    const son = await olcut();
    const sonCpu = await surecCpu();
    const sonSayim = await sayfa.evaluate(() => ({ mesaj: window.__mesaj, cizim: window.__cizim }));
    const sn = son.zaman - ilk.zaman;
    console.log(`Crypto board, 31 pairs at ${(servis.ayarlar.deger.akis_aralik_ms)} ms each, measured over ${sn.toFixed(1)} s:`);
    console.log(`  messages received: ${((sonSayim.mesaj - ilkSayim.mesaj) / sn).toFixed(0)} a second`);
    console.log(`  script time: ${(((son.betik - ilk.betik) * 1000) / sn).toFixed(1)} ms a second (main-thread tasks ${(((son.gorev - ilk.gorev) * 1000) / sn).toFixed(1)} ms a second)`);
    const turler = Object.keys(sonCpu).map((t) => [t, (sonCpu[t] - (ilkCpu[t] ?? 0)) / sn]);
    const toplam = turler.reduce((a, [, c]) => a + c, 0);
    console.log(`  Chromium CPU, all processes: ${toplam.toFixed(3)} cores (${turler.map(([t, c]) => `${t} ${c.toFixed(3)}`).join(", ")})`);
    console.log(`  renders reaching the grid: ${((sonSayim.cizim - ilkSayim.cizim) / sn).toFixed(2)} a second`);
  } finally {
    await tarayici.close();
    await sunucu.close();
    await servis.kapat();
    rmSync(path.join(kok, DIZIN), { recursive: true, force: true });
  }
}

await main();
