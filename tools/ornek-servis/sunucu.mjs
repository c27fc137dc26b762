#!/usr/bin/env node
// Sample service: a local stand-in for the maker's web service, used by the run command and the tests.
import http from "node:http";
import { fileURLToPath } from "node:url";
import { rmSync } from "node:fs";
import path from "node:path";
import { Durum } from "./durum.mjs";
import { yollar } from "./yollar.mjs";
import { Ayarlar } from "./ayarlar.mjs";
import { HttpHatasi, Yanit } from "./yanit.mjs";
import { Akis } from "./akis.mjs";
import { tlsAkisKur } from "./akis-tls.mjs";

function jsonYaz(res, durum, govde) {
  const metin = JSON.stringify(govde);
  res.writeHead(durum, { "Content-Type": "application/json; charset=utf-8", "Content-Length": Buffer.byteLength(metin) });
  res.end(metin);
}

/** A JSON answer spoilt the way a fault switch asks. */
function aksaklikliYaz(res, tur, kod, veri) {
  if (tur === "html") {
    const sayfa = "<!doctype html><html><body><h1>Bakım çalışması</h1></body></html>";
    res.writeHead(kod, { "Content-Type": "text/html; charset=utf-8" });
    return res.end(sayfa);
  }
  let metin;
  if (tur === "bozuk") metin = '{"bozuk": [1, 2, ';
  else {
    // Values outside JSON that some services still send; a text that mentions NaN stays a text.
    const ek = (o) => {
      const j = JSON.stringify(o);
      return o && typeof o === "object" && !Array.isArray(o) && j !== "{}" ? '{"nan_deger":NaN,"eksi_sonsuz":-Infinity,"metin":"NaN",' + j.slice(1) : j;
    };
    metin = Array.isArray(veri) ? "[" + veri.map(ek).join(",") + "]" : ek(veri);
  }
  res.writeHead(kod, { "Content-Type": "application/json; charset=utf-8" });
  res.end(metin);
}

function govdeOku(req) {
  return new Promise((coz, reddet) => {
    const parcalar = [];
    req.on("data", (p) => parcalar.push(p));
    req.on("end", () => coz(Buffer.concat(parcalar).toString("utf8")));
    req.on("error", reddet);
  });
}

function bearer(req) {
  const baslik = req.headers.authorization;
  if (baslik === undefined) return undefined;
  const m = /^Bearer\s+(\S+)\s*$/i.exec(baslik);
  return m ? m[1] : "";
}

const bekle = (ms) => new Promise((r) => setTimeout(r, ms));

/** Builds the service; `dinle` starts it. Tests start one per file on port 0. */
export function sunucuKur(baslangicAyarlari = {}) {
  const durum = new Durum();
  const ayarlar = new Ayarlar(durum, baslangicAyarlari);
  const akis = new Akis(ayarlar);
  // Requests answered per path (test control paths left out), for the benchmarks.
  const istekler = new Map();
  const tablo = yollar({ durum, ayarlar, akis, istekler });

  async function isle(req, res) {
    const url = new URL(req.url, "http://localhost");
    res.setHeader("Access-Control-Allow-Origin", req.headers.origin ?? "*");
    res.setHeader("Vary", "Origin");
    res.setHeader("Access-Control-Allow-Headers", "Authorization, Content-Type, Accept");
    res.setHeader("Access-Control-Allow-Methods", "GET, POST, DELETE, OPTIONS");
    res.setHeader("Access-Control-Max-Age", "600");
    if (req.method === "OPTIONS") {
      res.writeHead(204);
      res.end();
      return;
    }

    const yol = url.pathname;
    const denetim = yol.startsWith("/__test/");
    if (!denetim) istekler.set(yol, (istekler.get(yol) ?? 0) + 1);
    const aksaklik = denetim ? null : ayarlar.aksaklik(yol, req.method);
    if (aksaklik?.gecikme) await bekle(aksaklik.gecikme);
    if (aksaklik?.hata) return jsonYaz(res, aksaklik.hata, { error: "Servis geçici olarak kullanılamıyor." });

    const eslesme = eslestir(tablo, req.method, yol);
    if (!eslesme) return jsonYaz(res, 404, { error: "Bulunamadı" });
    if (eslesme === "yontem") return jsonYaz(res, 405, { error: "Bu yol bu yöntemi desteklemiyor." });
    const [kural, parametreler] = eslesme;

    // A token that is sent must be valid everywhere; account paths also need one.
    const token = bearer(req);
    let oturum = null;
    if (token !== undefined && !kural.acik) {
      const o = durum.oturum(token);
      if (!o) return jsonYaz(res, 401, { error: "Oturum geçersiz. Lütfen tekrar giriş yapın." });
      if (ayarlar.deger.token_suresi_doldu) return jsonYaz(res, 401, { error: "Oturum süresi doldu. Lütfen tekrar giriş yapın." });
      oturum = o;
    }
    if (kural.oturum && !oturum) return jsonYaz(res, 401, { error: "Bu işlem için giriş yapmalısınız." });

    let govde;
    if (req.method === "POST") {
      const metin = await govdeOku(req);
      if (metin.trim()) {
        try {
          govde = JSON.parse(metin);
        } catch {
          return jsonYaz(res, 400, { error: "İstek gövdesi JSON değil." });
        }
      }
    }

    const baglam = { req, res, url, sorgu: url.searchParams, p: parametreler, govde: govde ?? {}, oturum, t: ayarlar.simdi(), token };
    let sonuc;
    try {
      sonuc = await kural.isle(baglam);
    } catch (e) {
      if (e instanceof HttpHatasi) return jsonYaz(res, e.durum, { error: e.message });
      throw e;
    }
    if (sonuc === undefined) return; // the handler wrote the answer itself
    const [kod, veri] = sonuc instanceof Yanit ? [sonuc.durum, sonuc.veri] : [200, sonuc];
    if (aksaklik?.govde === "bos" && kod >= 200 && kod <= 299) {
      // The change is made; the answer says so without a body (typed as JSON, as many services do).
      res.writeHead(aksaklik.bos_durum, { "Content-Type": "application/json; charset=utf-8", ...(aksaklik.bos_durum === 204 ? {} : { "Content-Length": 0 }) });
      return res.end();
    }
    if (aksaklik?.govde && aksaklik.govde !== "bos") return aksaklikliYaz(res, aksaklik.govde, kod, veri);
    jsonYaz(res, kod, veri);
  }

  const sunucu = http.createServer((req, res) => {
    isle(req, res).catch((e) => {
      if (!res.headersSent) jsonYaz(res, 500, { error: String(e?.message ?? e) });
      else res.destroy();
    });
  });

  sunucu.on("upgrade", (req, soket) => akis.yukselt(req, soket));
  let tls = null;

  return {
    sunucu,
    durum,
    ayarlar,
    dinle(port = 0, host = "127.0.0.1") {
      return new Promise((coz) => sunucu.listen(port, host, () => coz(sunucu.address().port)));
    },
    /** The same stream over TLS on a port of its own; answers {port, sertifika}. */
    async akisDinle(port = 0, host = "127.0.0.1", dizin = undefined) {
      tls = tlsAkisKur(akis, dizin);
      return { port: await tls.dinle(port, host), sertifika: tls.sertifika };
    },
    kapat() {
      return new Promise((coz) => {
        akis.kes();
        tls?.kapat();
        sunucu.closeAllConnections?.();
        sunucu.close(() => coz());
      });
    },
  };
}

function eslestir(tablo, yontem, yol) {
  let yolVar = false;
  for (const kural of tablo) {
    const m = kural.desen.exec(yol);
    if (!m) continue;
    yolVar = true;
    if (kural.yontem !== yontem && !(kural.yontem === "GET" && yontem === "HEAD")) continue;
    const p = {};
    for (const [ad, deger] of Object.entries(m.groups ?? {})) {
      try {
        p[ad] = decodeURIComponent(deger);
      } catch {
        p[ad] = deger;
      }
    }
    return [kural, p];
  }
  return yolVar ? "yontem" : null;
}

function argumanlar(argv) {
  const a = {};
  for (let i = 0; i < argv.length; i++) {
    const m = /^--([a-z-]+)(?:=(.*))?$/.exec(argv[i]);
    if (!m) continue;
    a[m[1]] = m[2] ?? argv[++i];
  }
  return a;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  const a = argumanlar(process.argv.slice(2));
  const baslangic = Ayarlar.ortamdan(process.env, a);
  const port = Number(a.port ?? process.env.PORT ?? process.env.QUORVIN_ORNEK_PORT ?? 8787);
  const host = a.host ?? process.env.HOST ?? "127.0.0.1";
  const s = sunucuKur(baslangic);
  // Sessions that exist from the start, for tests that put a token into the store themselves.
  for (const [token, kullanici] of Object.entries(JSON.parse(a.tokenlar ?? process.env.ORNEK_TOKENLAR ?? "{}"))) {
    const k = s.durum.kullaniciBul(kullanici);
    if (!k) throw new Error(`ORNEK_TOKENLAR: bilinmeyen kullanıcı ${kullanici}`);
    s.durum.oturumAc(k, "desktop_win", s.ayarlar.simdi(), token);
  }
  s.dinle(port, host).then((p) => {
    process.stdout.write(`ornek-servis http://${host === "127.0.0.1" ? "localhost" : host}:${p}\n`);
  });
  // The stream over TLS, as the program built for this service expects it (wss, port 9443).
  const akisPort = a["akis-port"] ?? process.env.QUORVIN_AKIS_PORT;
  if (akisPort) {
    const dizin = a["akis-dizini"] ?? process.env.ORNEK_AKIS_DIZINI;
    s.akisDinle(Number(akisPort), host, dizin).then(({ port: p, sertifika }) => {
      process.stdout.write(`ornek-servis akis wss://localhost:${p} (sertifika: ${sertifika})\n`);
      // a folder made here for this run goes with it
      if (!dizin) {
        const sil = () => rmSync(path.dirname(sertifika), { recursive: true, force: true });
        process.on("exit", sil);
        for (const sinyal of ["SIGTERM", "SIGINT"]) process.on(sinyal, () => process.exit(0));
      }
    });
  }
}
