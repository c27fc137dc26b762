// The service's own mechanics that the other test suites rely on.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import http from "node:http";
import { spawn } from "node:child_process";
import { fileURLToPath } from "node:url";
import path from "node:path";
import { sunucuKur } from "./sunucu.mjs";
import { Ayarlar } from "./ayarlar.mjs";

let servis;
let kok;

before(async () => {
  servis = sunucuKur();
  kok = `http://127.0.0.1:${await servis.dinle(0)}`;
});
after(() => servis.kapat());

async function istek(yol, { yontem = "GET", token, govde, basliklar = {} } = {}) {
  const h = { ...basliklar };
  if (token !== undefined) h.Authorization = `Bearer ${token}`;
  if (govde !== undefined) h["Content-Type"] = "application/json";
  const res = await fetch(kok + yol, { method: yontem, headers: h, body: govde === undefined ? undefined : JSON.stringify(govde), redirect: "manual" });
  const metin = await res.text();
  let json;
  try {
    json = JSON.parse(metin);
  } catch {}
  return { durum: res.status, tur: res.headers.get("content-type"), json, metin, res };
}

async function giris(kullanici = "demo", sifre = "demo123") {
  const r = await istek("/api/login", { yontem: "POST", govde: { username: kullanici, password: sifre, device_name: "desktop_win" } });
  assert.equal(r.durum, 200, r.metin);
  return r.json.token;
}

const ayar = (g) => istek("/__test/ayar", { yontem: "POST", govde: g });
const sifirla = () => istek("/__test/sifirla", { yontem: "POST" });

test("401 rules: account paths need a token, a sent token must be known, public paths need none", async () => {
  const token = await giris();
  const durumlar = [
    ["/api/me", undefined, 401],
    ["/api/me", "qv_bilinmeyen", 401],
    ["/api/me", token, 200],
    ["/api/watchlist", undefined, 401],
    ["/api/data/insider/THYAO", undefined, 401],
    ["/api/market/bist", undefined, 200],
    ["/api/market/bist", "qv_bilinmeyen", 401],
    ["/api/prices?symbols=THYAO&exchange=bist", undefined, 200],
    ["/api/nerede", token, 404],
  ];
  for (const [yol, tok, beklenen] of durumlar) {
    const r = await istek(yol, { token: tok });
    assert.equal(r.durum, beklenen, `${yol} ${tok ?? "tokensiz"}`);
    assert.match(r.tur, /^application\/json/, yol);
    if (beklenen !== 200) assert.equal(typeof r.json.error, "string");
  }
  const yanlis = await istek("/api/login", { yontem: "POST", govde: { username: "demo", password: "yanlis" } });
  assert.equal(yanlis.durum, 401);
  assert.equal(yanlis.json.error, "Kullanıcı adı veya şifre hatalı.");
  // Sign-in is not refused because of a stale token.
  const tekrar = await istek("/api/login", { yontem: "POST", token: "qv_eski", govde: { username: "demo@quorvin.local", password: "demo123" } });
  assert.equal(tekrar.durum, 200);
  assert.ok(tekrar.json.token);
  // A test can open a session with a token of its choosing.
  const hazir = await istek("/__test/oturum", { yontem: "POST", govde: { kullanici: "elif", token: "qv_sabit_elif" } });
  assert.equal(hazir.json.token, "qv_sabit_elif");
  assert.equal((await istek("/api/me", { token: "qv_sabit_elif" })).json.username, "elif");
  const cikis = await istek("/api/logout", { yontem: "POST", token: tekrar.json.token });
  assert.equal(cikis.durum, 200);
  assert.equal((await istek("/api/me", { token: tekrar.json.token })).durum, 401);
});

test("CORS: preflight answers without auth or faults, answers carry the origin", async () => {
  await ayar({ hata5xx: true });
  try {
    const on = await istek("/api/watchlist/THYAO", {
      yontem: "OPTIONS",
      basliklar: { Origin: "http://127.0.0.1:4173", "Access-Control-Request-Method": "DELETE", "Access-Control-Request-Headers": "authorization, content-type" },
    });
    assert.equal(on.durum, 204);
    const izinli = on.res.headers.get("access-control-allow-headers").toLowerCase();
    for (const b of ["authorization", "content-type"]) assert.ok(izinli.includes(b), b);
    const yontemler = on.res.headers.get("access-control-allow-methods");
    for (const y of ["GET", "POST", "DELETE"]) assert.ok(yontemler.includes(y), y);
  } finally {
    await sifirla();
  }
  const r = await istek("/api/me", { basliklar: { Origin: "http://127.0.0.1:4173" } });
  assert.equal(r.durum, 401);
  assert.equal(r.res.headers.get("access-control-allow-origin"), "http://127.0.0.1:4173");
});

test("switches: counted 5xx, path filter, slow answers, spoilt bodies", async (t) => {
  t.after(sifirla);
  await ayar({ hata5xx: 2, yol_filtresi: "/api/market" });
  assert.equal((await istek("/api/global-indices")).durum, 200, "outside the filter");
  assert.equal((await istek("/api/market/bist")).durum, 503);
  assert.equal((await istek("/api/market/us")).durum, 503);
  assert.equal((await istek("/api/market/bist")).durum, 200, "count used up");

  await ayar({ yol_filtresi: null, hata5xx: 1, hata5xx_durum: 502 });
  assert.equal((await istek("/api/funds")).durum, 502);

  await ayar({ yavas_ms: 150 });
  const bas = Date.now();
  assert.equal((await istek("/api/sectors/bist")).durum, 200);
  assert.ok(Date.now() - bas >= 140);

  await ayar({ yavas_ms: 0 });
  // Each spoilt body once, then the plain answer again.
  const bozukGovdeler = [
    ["bozuk_govde", /^application\/json/, (m) => assert.throws(() => JSON.parse(m))],
    ["html_yanit", /^text\/html/, (m) => assert.match(m, /^<!doctype html>/)],
    ["nan_degerler", /^application\/json/, (m) => {
      assert.throws(() => JSON.parse(m));
      assert.ok(JSON.parse(m.replace(/-?\bNaN\b(?=,)|-Infinity\b/g, "null")).usd_try > 0);
    }],
  ];
  for (const [anahtar, tur, denetle] of bozukGovdeler) {
    await ayar({ [anahtar]: 1 });
    const r = await istek("/api/gold-forex");
    assert.equal(r.durum, 200, anahtar);
    assert.match(r.tur, tur, anahtar);
    denetle(r.metin);
    assert.ok((await istek("/api/gold-forex")).json.usd_try > 0, `${anahtar} used up`);
  }

  await ayar({ bozuk_govde: true });
  const gorunum = await sifirla();
  assert.equal(gorunum.json.bozuk_govde, false);
  assert.ok((await istek("/api/funds")).json.length > 10);
});

test("switches: empty answers to mutations make the change and carry no body", async (t) => {
  t.after(sifirla);
  const token = await giris();
  const liste = async () => (await istek("/api/watchlist", { token })).json.map((g) => g.symbol);
  await ayar({ bos_yanit: 2 });
  const eklendi = await istek("/api/watchlist", { yontem: "POST", token, govde: { symbol: "EREGL", exchange: "bist" } });
  assert.deepEqual([eklendi.durum, eklendi.tur, eklendi.metin], [204, "application/json; charset=utf-8", ""]);
  assert.ok((await liste()).includes("EREGL"), "GET is not touched and does not use the switch up");
  const silindi = await istek("/api/watchlist/EREGL", { yontem: "DELETE", token });
  assert.deepEqual([silindi.durum, silindi.metin], [204, ""]);
  assert.ok(!(await liste()).includes("EREGL"));
  assert.equal((await istek("/api/watchlist/EREGL", { yontem: "DELETE", token })).durum, 404, "used up");

  await ayar({ bos_yanit: true, bos_yanit_durum: 201 });
  const hata = await istek("/api/watchlist/YOKYOK", { yontem: "DELETE", token });
  assert.equal(hata.durum, 404, "errors keep their body");
  assert.equal(typeof hata.json.error, "string");
  const bos = await istek("/api/watchlist", { yontem: "POST", token, govde: { symbol: "EREGL", exchange: "bist" } });
  assert.deepEqual([bos.durum, bos.tur, bos.metin], [201, "application/json; charset=utf-8", ""]);
});

test("switches: unknown names and wrong kinds are refused", async () => {
  for (const g of [{ hata_5xx: 1 }, { yavas_ms: -5 }, { hata5xx: "iki" }, { yol_filtresi: "api" }, { bos_yanit_durum: 202 }, [1]]) {
    const r = await ayar(g);
    assert.equal(r.durum, 400, JSON.stringify(g));
    assert.equal(typeof r.json.error, "string");
  }
});

test("expired tokens: every known token answers 401 while the switch is set", async (t) => {
  t.after(sifirla);
  const a = await giris();
  const b = await giris("elif", "elif123");
  await ayar({ token_suresi_doldu: true });
  for (const tok of [a, b]) {
    const r = await istek("/api/market/bist", { token: tok });
    assert.equal(r.durum, 401);
    assert.match(r.json.error, /süresi doldu/);
  }
  assert.equal((await istek("/api/market/bist")).durum, 200, "requests without a token still pass");
  await ayar({ token_suresi_doldu: false });
  assert.equal((await istek("/api/me", { token: a })).durum, 200);
});

test("switch values from the environment and the command line", () => {
  const ayarlar = Ayarlar.ortamdan(
    { ORNEK_AYAR: '{"yavas_ms": 20}', ORNEK_HATA5XX: "3", ORNEK_BOZUK_GOVDE: "true", ORNEK_GUNCELLEME_PAKETI: "/tmp/p.tar.gz" },
    { surum: "0.3.0" },
  );
  assert.deepEqual(ayarlar, {
    yavas_ms: 20, hata5xx: 3, bozuk_govde: true,
    guncelleme: { paket: "/tmp/p.tar.gz", imza: "/tmp/p.tar.gz.minisig", surum: "0.3.0", notlar: "" },
  });
});

test("watch list, portfolio and alerts belong to one session token", async (t) => {
  t.after(sifirla);
  const a = await giris();
  const b = await giris();
  const semboller = async (tok) => (await istek("/api/watchlist", { token: tok })).json.map((k) => k.symbol);
  assert.deepEqual(await semboller(a), await semboller(b), "both start from the account's fixtures");

  const ekle = await istek("/api/watchlist", { yontem: "POST", token: a, govde: { symbol: "pgsus", exchange: "bist", amount: 10, buy_price: 200 } });
  assert.equal(ekle.durum, 201);
  assert.ok((await semboller(a)).includes("PGSUS"));
  assert.ok(!(await semboller(b)).includes("PGSUS"));
  const pozisyon = (await istek("/api/portfolio", { token: a })).json.items.find((p) => p.symbol === "PGSUS");
  assert.equal(pozisyon.shares, 10);
  assert.equal(pozisyon.avg_cost, 200);

  assert.equal((await istek("/api/watchlist/THYAO", { yontem: "DELETE", token: b })).durum, 200);
  assert.ok(!(await semboller(b)).includes("THYAO"));
  assert.ok((await semboller(a)).includes("THYAO"));
  assert.equal((await istek("/api/watchlist/THYAO", { yontem: "DELETE", token: b })).durum, 404);

  const alarm = await istek("/api/alerts", { yontem: "POST", token: a, govde: { ticker: "garan", market: "bist", target_price: 1, condition: "below" } });
  assert.equal(alarm.durum, 201);
  const idler = async (tok) => (await istek("/api/alerts", { token: tok })).json.map((x) => x.id);
  assert.ok((await idler(a)).includes(alarm.json.id));
  assert.ok(!(await idler(b)).includes(alarm.json.id));

  const elif = await giris("elif", "elif123");
  assert.ok(!(await semboller(elif)).includes("THYAO"), "another account has its own fixtures");
});

test("prices follow the service clock: fixed for one instant, moving across minutes", async (t) => {
  t.after(sifirla);
  const yol = "/api/prices?symbols=XU100,THYAO,GARAN,ASELS,SISE,YOKBOYLE&exchange=bist";
  await ayar({ sabit_saat: "2026-03-10T09:30:00Z" });
  const ilk = (await istek(yol)).json.prices;
  assert.deepEqual(Object.keys(ilk), ["XU100", "THYAO", "GARAN", "ASELS", "SISE"]);
  assert.deepEqual((await istek(yol)).json.prices, ilk);
  await ayar({ sabit_saat: "2026-03-10T09:37:00Z" });
  const sonra = (await istek(yol)).json.prices;
  assert.notDeepEqual(sonra, ilk);
  for (const s of Object.keys(ilk)) assert.equal(sonra[s].onceki_kapanis, ilk[s].onceki_kapanis, "same day, same previous close");

  await ayar({ fiyat_virgullu: true });
  const metin = (await istek(yol)).json.prices.THYAO;
  assert.match(metin.fiyat, /^\d+,\d+$/);
});

test("test helpers: redirect to any address and a 1 MiB body", async () => {
  const y = await istek("/__test/yonlendir?hedef=" + encodeURIComponent("https://example.org/x?y=1") + "&durum=307");
  assert.equal(y.durum, 307);
  assert.equal(y.res.headers.get("location"), "https://example.org/x?y=1");
  const b = await fetch(kok + "/__test/buyuk");
  const govde = await b.arrayBuffer();
  assert.equal(govde.byteLength, 1024 * 1024);
  assert.ok(JSON.parse(Buffer.from(govde).toString("utf8")).dolgu);
});

test("echo: the text as the whole body, U+0000 and line breaks included; a missing text is 400", async () => {
  const metin = "\ufeffş\u0000\n{ğ}\r\n😀";
  const b = await fetch(kok + "/__test/yanki", { method: "POST", body: JSON.stringify({ metin }) });
  assert.equal(b.status, 200);
  assert.equal(Buffer.from(await b.arrayBuffer()).toString("utf8"), metin);
  assert.equal((await istek("/__test/yanki", { yontem: "POST", govde: {} })).durum, 400);
});

test("large body: held back, at a rate, chunked; the same bytes each way", async () => {
  const durumlar = [
    ["?bayt=4000&gecikme=300", 300, true],
    ["?bayt=4000&hiz=10000", 300, true],
    ["?bayt=4000&tur=ham&hiz=10000&parcali=1", 300, false],
  ];
  for (const [sorgu, enAz, uzunluk] of durumlar) {
    const t0 = Date.now();
    const b = await fetch(kok + "/__test/buyuk" + sorgu);
    const govde = Buffer.from(await b.arrayBuffer());
    assert.ok(Date.now() - t0 >= enAz - 20, `${sorgu}: ${Date.now() - t0} ms`);
    assert.equal(govde.length, 4000, sorgu);
    assert.equal(b.headers.has("content-length"), uzunluk, sorgu);
    if (sorgu.includes("ham")) assert.ok(govde.every((x) => x === 0x5a));
    else assert.ok(JSON.parse(govde.toString("utf8")).dolgu.length > 0);
  }
  assert.equal((await istek("/__test/buyuk?gecikme=-1")).durum, 400);
});

test("request counts per path: answered requests, not control paths or preflights; a reset clears them", async () => {
  await sifirla();
  await istek("/api/prices?symbols=THYAO&exchange=bist");
  await istek("/api/prices?symbols=GARAN&exchange=bist");
  await istek("/api/me");
  await istek("/api/prices", { yontem: "OPTIONS" });
  await ayar({});
  assert.deepEqual((await istek("/__test/istekler")).json, { "/api/prices": 2, "/api/me": 1 });
  await sifirla();
  assert.deepEqual((await istek("/__test/istekler")).json, {});
});

/** A temp folder for one test, removed after it. */
function geciciDizin(t) {
  const dizin = mkdtempSync(path.join(tmpdir(), "ornek-guncelleme-"));
  t.after(() => rmSync(dizin, { recursive: true, force: true }));
  return dizin;
}

test("update manifest: the current version unless a package is configured", async (t) => {
  t.after(sifirla);
  const bos = await istek("/desktop/latest.json");
  assert.equal(bos.json.version, "0.2.3");
  assert.deepEqual(bos.json.platforms, {});

  const dizin = geciciDizin(t);
  const paket = path.join(dizin, "quorvin-0.3.0.tar.gz");
  writeFileSync(paket, Buffer.from("paket-icerigi-0123456789"));
  writeFileSync(paket + ".minisig", "untrusted comment: imza\nRWQ...\ntrusted comment: ornek\nABC...\n");
  await ayar({ guncelleme: { paket, surum: "0.3.0", notlar: "Yeni sürüm" } });
  const m = (await istek("/desktop/latest.json")).json;
  assert.equal(m.version, "0.3.0");
  assert.equal(m.notes, "Yeni sürüm");
  const p = m.platforms["linux-x86_64"];
  assert.match(p.signature, /^untrusted comment: imza\n/);
  const indir = await fetch(p.url);
  assert.equal(indir.headers.get("content-length"), "24");
  assert.equal(Buffer.from(await indir.arrayBuffer()).toString(), "paket-icerigi-0123456789");
});

test("update package in paced pieces: whole and in order", async (t) => {
  t.after(sifirla);
  const dizin = geciciDizin(t);
  const paket = path.join(dizin, "quorvin-0.3.0.bin");
  const icerik = Buffer.alloc(3 * 64 * 1024 + 100, 0).map((_, i) => i % 251);
  writeFileSync(paket, icerik);
  writeFileSync(paket + ".minisig", "untrusted comment: imza\n");
  await ayar({ guncelleme: { paket, surum: "0.3.0" }, paket_parca_ms: 40 });
  const m = (await istek("/desktop/latest.json")).json;
  const once = Date.now();
  const indir = await fetch(m.platforms["linux-x86_64"].url);
  assert.equal(indir.headers.get("content-length"), String(icerik.length));
  assert.ok(Buffer.from(await indir.arrayBuffer()).equals(icerik));
  assert.ok(Date.now() - once >= 3 * 40);
});

/** Opens the ticker stream and resolves with the first message, or with the refusal's status. */
function akisAc(streams) {
  return new Promise((coz, reddet) => {
    const req = http.request(`${kok}/stream?streams=${streams}`, {
      headers: { Connection: "Upgrade", Upgrade: "websocket", "Sec-WebSocket-Version": "13", "Sec-WebSocket-Key": "dGhlIHNhbXBsZSBub25jZQ==" },
    });
    req.on("upgrade", (res, soket) => {
      assert.equal(res.headers["sec-websocket-accept"], "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
      soket.once("data", (v) => {
        const n = v[1] & 0x7f;
        const bas = n === 126 ? 4 : 2;
        soket.destroy();
        coz(JSON.parse(v.subarray(bas, bas + (n === 126 ? v.readUInt16BE(2) : n)).toString()));
      });
    });
    req.on("response", (res) => coz({ durum: res.statusCode }));
    req.on("error", reddet);
    req.end();
  });
}

test("ticker stream: combined-stream envelopes for the asked pairs, refused while switched off", async (t) => {
  t.after(sifirla);
  const m = await akisAc("ethusdt@ticker/btcusdt@ticker");
  assert.equal(m.stream, "ethusdt@ticker");
  assert.equal(m.data.s, "ETHUSDT");
  for (const alan of ["c", "P", "h", "l", "q"]) assert.ok(Number.isFinite(Number(m.data[alan])), alan);
  await ayar({ akis_kapali: true });
  assert.deepEqual(await akisAc("btcusdt@ticker"), { durum: 503 });
});

/** The service in a process of its own; resolves with its origin and the process. */
function ayriSurec(ayarlar) {
  return new Promise((coz, reddet) => {
    const surec = spawn(process.execPath, [fileURLToPath(new URL("./sunucu.mjs", import.meta.url)), "--port", "0", "--ayar", JSON.stringify(ayarlar)]);
    surec.stdout.once("data", (p) => coz({ kok: `http://127.0.0.1:${/:(\d+)/.exec(p.toString())[1]}`, surec }));
    surec.once("error", reddet);
  });
}

test("fixtures depend only on the clock: another process answers alike", async () => {
  const saat = "2026-06-15T12:34:00Z";
  const { kok: kok2, surec } = await ayriSurec({ sabit_saat: saat });
  await ayar({ sabit_saat: saat });
  try {
    const yollar = [
      "/api/market/bist", "/api/stock/us/BRK.B", "/api/ohlc/THYAO?market=bist&period=max&interval=1wk", "/api/agenda?days_ahead=90",
      "/api/news?lang=tr&limit=60", "/api/funds", "/api/simulation", "/api/radar-paper", "/api/islamic-screen/bist/GARAN",
      "/api/market-status", "/api/crypto-movers", "/api/ipos?view=recent",
    ];
    for (const yol of yollar) {
      const [a, b] = await Promise.all([kok, kok2].map((k) => fetch(k + yol)));
      assert.equal(a.status, 200, yol);
      assert.equal(await a.text(), await b.text(), yol);
    }
    const riskGovdesi = { tickers: ["THYAO", "ASELS", "GARAN"], lookback: 120 };
    const risk = await Promise.all([kok, kok2].map((k) => fetch(k + "/api/risk", { method: "POST", body: JSON.stringify(riskGovdesi) }).then((r) => r.text())));
    assert.equal(risk[0], risk[1]);
  } finally {
    await sifirla();
    surec.kill();
  }
});

test("every read of the catalogue answers JSON with content", async () => {
  const token = await giris();
  const yollar = [
    "/api/me", "/api/tokens", "/api/market/bist", "/api/market/us", "/api/stock/bist/THYAO", "/api/stock/crypto/BTC",
    "/api/scores/bist?limit=20", "/api/scores/bist/THYAO", "/api/search?q=ga", "/api/score-history/bist/THYAO?days=180",
    "/api/agenda?days_ahead=30", "/api/crypto-movers", "/api/radar", "/api/radar-paper", "/api/data/earnings/AAPL",
    "/api/data/insider/THYAO", "/api/data/short/us/AAPL", "/api/data/fundamentals/bist/THYAO", "/api/analyst/THYAO",
    "/api/strategy-discovery/bist", "/api/live-strategy-signals/us", "/api/forward-test/bist",
    "/api/strategy-lab/portfolio-xray?source=watchlist", "/api/islamic-screen/bist/THYAO", "/api/market-status",
    "/api/risk-indicators", "/api/heatmap/lse", "/api/sectors/bist", "/api/global-indices", "/api/gold-forex",
    "/api/news?market=crypto&lang=tr&limit=60", "/api/news/content/90001", "/api/bulletins", "/api/bulletins/temettu-takvimi",
    "/api/simulation", "/api/skor-karnesi/bist", "/api/alerts", "/api/backtest/sim50?market=bist",
    "/api/backtest/recommended?market=us", "/api/backtest/ozet?market=bist", "/api/dividends/GARAN?market=bist",
    "/api/ipos?view=upcoming", "/api/ipos?view=recent", "/api/macro/bist", "/api/funds", "/api/watchlist", "/api/portfolio",
    "/api/prices?symbols=THYAO,GARAN&exchange=bist", "/api/ohlc/THYAO?market=bist&period=1y&interval=1d",
    "/api/dcf/bist/THYAO", "/api/dalio/bist/THYAO", "/api/graham/bist/THYAO", "/api/piotroski/bist/THYAO",
  ];
  const govdeli = [["/api/risk", { tickers: ["THYAO", "ASELS"], lookback: 120 }], ["/api/correlation", { tickers: ["THYAO", "ASELS"], lookback: 120 }]];
  const cevaplar = [
    ...(await Promise.all(yollar.map((y) => istek(y, { token }).then((r) => [y, r])))),
    ...(await Promise.all(govdeli.map(([y, g]) => istek(y, { yontem: "POST", token, govde: g }).then((r) => [y, r])))),
  ];
  for (const [yol, r] of cevaplar) {
    assert.equal(r.durum, 200, `${yol}: ${r.metin.slice(0, 120)}`);
    assert.match(r.tur, /^application\/json/, yol);
    assert.ok(Object.keys(r.json).length > 0, yol);
  }
});

test("demo data agrees with itself: headline prices, yearly rates, words instead of keys", async (t) => {
  t.after(sifirla);
  await ayar({ sabit_saat: "2026-03-10T09:30:00Z" });
  // a headline quoting a price names the tagged coin and its price at that instant
  const kripto = new Map((await istek("/api/market/crypto")).json.map((k) => [k.symbol, k]));
  const haberler = (await istek("/api/news?market=crypto&lang=tr&limit=120")).json.news;
  const fiyatli = haberler.filter((h) => / dolar seviyesini /.test(h.title));
  assert.ok(fiyatli.length >= 2);
  for (const h of fiyatli) {
    const k = kripto.get(h.related_symbols[0]);
    const [, ad, metin] = h.title.match(/^(.+) ([\d.,]+) dolar seviyesini test ediyor$/);
    assert.equal(ad, k.name, h.title);
    const okunan = Number(metin.replaceAll(".", "").replace(",", "."));
    assert.ok(Math.abs(okunan - k.fiyat) <= k.fiyat * 0.01, `${h.title}: ${k.symbol} ${k.fiyat}`);
  }

  // the yearly rate compounds to the total over the quarters, on either base
  const { scenarios } = (await istek("/api/simulation")).json;
  for (const s of Object.values(scenarios).filter((x) => typeof x === "object")) {
    const yil = s.n_quarters / 4;
    for (const [toplam, cagr] of [[s.total_return, s.cagr], [s.total_return_try, s.cagr_try]]) {
      assert.equal(toplam === undefined, cagr === undefined, s.short_name);
      if (toplam === undefined) continue;
      assert.ok(Math.abs((Math.pow(1 + toplam / 100, 1 / yil) - 1) * 100 - cagr) < 0.1, `${s.short_name}: ${cagr} / ${toplam}`);
    }
  }

  const risk = (await istek("/api/risk", { yontem: "POST", govde: { tickers: ["SASA", "BIMAS", "THYAO"], lookback: 252 } })).json;
  assert.deepEqual(risk.bireysel.map((b) => b.risk_level), ["yüksek", "düşük", "orta"]);

  // filter labels are written in words, as a reader sees them
  for (const pazar of ["bist", "us"]) {
    const { top10 } = (await istek(`/api/backtest/recommended?market=${pazar}`)).json;
    const { sonuclar } = (await istek(`/api/backtest/sim50?market=${pazar}`)).json;
    for (const b of [...top10, ...sonuclar]) assert.doesNotMatch(b.filter_label, /_|\b(deger|dusuk|yuksek|buyume|karlilik)\b/, b.filter_label);
  }
});

test("hostile newsletter issue: served by slug, listed first only while switched on", async (t) => {
  t.after(sifirla);
  const icerik = await istek("/api/bulletins/zararli-sayi");
  assert.equal(icerik.durum, 200);
  assert.match(icerik.json.content, /<SCRIPT>/);
  assert.match(icerik.json.content, /javascript:/);
  assert.ok(!(await istek("/api/bulletins")).json.some((b) => b.slug === "zararli-sayi"));
  await ayar({ bulten_zararli: true });
  assert.equal((await istek("/api/bulletins")).json[0].slug, "zararli-sayi");
  assert.equal((await ayar({ bulten_zararli: "evet" })).durum, 400);
});
