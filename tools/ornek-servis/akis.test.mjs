// The ticker stream over TLS and the market-board fixtures the crypto, heat-map, index and macro screens read.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import tls from "node:tls";
import { sunucuKur } from "./sunucu.mjs";

let servis;
let kok;
let akisPort;
let sertifika;
let dizin;

before(async () => {
  dizin = mkdtempSync(path.join(tmpdir(), "ornek-akis-"));
  servis = sunucuKur();
  kok = `http://127.0.0.1:${await servis.dinle(0)}`;
  ({ port: akisPort, sertifika } = await servis.akisDinle(0, "127.0.0.1", dizin));
});
after(async () => {
  await servis.kapat();
  rmSync(dizin, { recursive: true, force: true });
});

const post = (yol, govde = {}) =>
  fetch(kok + yol, { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(govde) }).then(async (r) => ({
    durum: r.status,
    json: await r.json(),
  }));

/** A wss client: collects text frames; `kapandi` resolves when the server ends the connection. */
function wssAc(streams, { guven = true } = {}) {
  return new Promise((coz, reddet) => {
    const soket = tls.connect({ host: "127.0.0.1", port: akisPort, servername: "localhost", ...(guven ? { ca: readFileSync(sertifika) } : {}) });
    const mesajlar = [];
    let tampon = Buffer.alloc(0);
    let yukseltildi = false;
    let bekleyen = null;
    const kapandi = new Promise((k) => soket.on("close", k));
    soket.on("error", reddet);
    soket.on("secureConnect", () => {
      soket.write(
        `GET /stream?streams=${streams} HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n` +
          "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n",
      );
    });
    soket.on("data", (v) => {
      tampon = Buffer.concat([tampon, v]);
      if (!yukseltildi) {
        const son = tampon.indexOf("\r\n\r\n");
        if (son < 0) return;
        const bas = tampon.subarray(0, son).toString();
        tampon = tampon.subarray(son + 4);
        if (!bas.startsWith("HTTP/1.1 101")) return coz({ durum: Number(bas.split(" ")[1]), kapandi });
        yukseltildi = true;
        coz({ mesajlar, kapandi, bekle, soket });
      }
      while (tampon.length >= 2) {
        let n = tampon[1] & 0x7f;
        let bas = 2;
        if (n === 126) {
          if (tampon.length < 4) return;
          n = tampon.readUInt16BE(2);
          bas = 4;
        }
        if (tampon.length < bas + n) return;
        mesajlar.push(tampon.subarray(bas, bas + n).toString());
        tampon = tampon.subarray(bas + n);
      }
      if (bekleyen && bekleyen.kosul()) bekleyen.coz();
    });
    function bekle(kosul, sure = 5000) {
      if (kosul()) return Promise.resolve();
      return new Promise((c, r) => {
        const z = setTimeout(() => r(new Error(`beklenen mesajlar gelmedi: ${mesajlar.length}`)), sure);
        bekleyen = { kosul, coz: () => (clearTimeout(z), (bekleyen = null), c()) };
      });
    }
  });
}

test("wss: envelopes for the asked pairs over a certificate made for this run; untrusted without it", async (t) => {
  t.after(() => post("/__test/sifirla"));
  assert.equal(statSync(path.join(dizin, "anahtar.pem")).mode & 0o777, 0o600);
  const a = await wssAc("ethusdt@ticker/btcusdt@ticker");
  await a.bekle(() => a.mesajlar.length >= 2);
  const [m1, m2] = a.mesajlar.map((m) => JSON.parse(m));
  assert.deepEqual([m1.stream, m1.data.s, m2.data.s], ["ethusdt@ticker", "ETHUSDT", "BTCUSDT"]);
  for (const alan of ["c", "P", "h", "l", "q"]) assert.ok(Number.isFinite(Number(m1.data[alan])), alan);
  a.soket.destroy();
  await assert.rejects(wssAc("btcusdt@ticker", { guven: false }), /self[- ]signed|certificate/i);
});

test("wss: bursts, a pair outside the list, text that does not parse, and a dropped connection", async (t) => {
  t.after(() => post("/__test/sifirla"));
  const a = await wssAc("btcusdt@ticker/solusdt@ticker");
  await a.bekle(() => a.mesajlar.length >= 2);
  const once = a.mesajlar.length;
  assert.deepEqual(await post("/__test/akis-gonder", { tur: "patlama", adet: 5 }), { durum: 200, json: { ulasilan: 1 } });
  await a.bekle(() => a.mesajlar.length >= once + 10);
  await post("/__test/akis-gonder", { tur: "yabanci" });
  await post("/__test/akis-gonder", { tur: "bozuk" });
  await a.bekle(() => a.mesajlar.some((m) => m.includes("DOGEBTC")) && a.mesajlar.some((m) => m.endsWith('"c": ')));
  assert.equal(JSON.parse(a.mesajlar.find((m) => m.includes("DOGEBTC"))).data.s, "DOGEBTC");
  assert.throws(() => JSON.parse(a.mesajlar.find((m) => m.endsWith('"c": '))));
  assert.equal((await post("/__test/akis-gonder", { tur: "baska" })).durum, 400);

  assert.deepEqual((await post("/__test/akis-kes")).json, { kesilen: 1 });
  await a.kapandi;
  await post("/__test/ayar", { akis_kapali: true });
  assert.equal((await wssAc("btcusdt@ticker")).durum, 503);
});

test("the stream's pace is a switch: ten rounds a second move the price between messages", async (t) => {
  t.after(() => post("/__test/sifirla"));
  await post("/__test/ayar", { akis_aralik_ms: 100 });
  const a = await wssAc("btcusdt@ticker");
  await a.bekle(() => a.mesajlar.length >= 8, 5000);
  const fiyatlar = new Set(a.mesajlar.map((m) => JSON.parse(m).data.c));
  assert.ok(fiyatlar.size > 1, `fiyatlar: ${[...fiyatlar]}`);
  a.soket.destroy();
  assert.equal((await post("/__test/ayar", { akis_aralik_ms: 5 })).durum, 400);
});

test("fixtures of the market boards", async () => {
  const al = (yol) => fetch(kok + yol).then((r) => r.json());
  for (const borsa of ["bist", "us", "tadawul", "dfm", "egx", "lse", "xetra"]) {
    const l = await al(`/api/heatmap/${borsa}`);
    assert.ok(Array.isArray(l) && l.length > 0, borsa);
    for (const h of l) {
      assert.ok(typeof h.symbol === "string" && Number.isFinite(h.change) && h.weight >= 0 && typeof h.sector === "string", JSON.stringify(h));
    }
    const sektorler = await al(`/api/sectors/${borsa}`);
    assert.ok(sektorler.every((s) => typeof s.name === "string" && Number.isFinite(s.avgScore)), borsa);
  }
  for (const pazar of ["bist", "us", "xetra", "lse", "tadawul", "moex"]) {
    const m = await al(`/api/macro/${pazar}`);
    assert.equal(typeof m.macro, "object", pazar);
  }
  assert.equal((await al("/api/macro/moex")).macro.policy_rate_pct, "21,0");
  const r = await al("/api/risk-indicators");
  for (const k of ["vix", "fear_greed", "dxy"]) assert.ok(Number.isFinite(r[k].value), k);
  assert.ok(r.btc_dominance.btc_dominance > 0);
  const g = await al("/api/global-indices");
  assert.ok(g.some((e) => e.name === "NIKKEI 225") && g.some((e) => e.name === "S&P 500"));
  const c = await al("/api/crypto-movers");
  assert.equal(c.all.length, 31);
});
