#!/usr/bin/env node
// Sample service: a local stand-in for the maker's web service, used by the run command and the tests.
import http from "node:http";

const PORT = Number(process.env.PORT ?? process.env.QUORVIN_ORNEK_PORT ?? 8787);
const HOST = process.env.HOST ?? "127.0.0.1";

const KULLANICILAR = new Map([["demo", { sifre: "demo123", id: 1, ad: "Demo Kullanıcı", email: "demo@quorvin.local" }]]);
const oturumlar = new Map(); // token -> kullanıcı adı

function json(res, durum, govde) {
  const metin = JSON.stringify(govde);
  res.writeHead(durum, { "Content-Type": "application/json; charset=utf-8" });
  res.end(metin);
}

function govdeOku(req) {
  return new Promise((coz) => {
    let veri = "";
    req.on("data", (p) => (veri += p));
    req.on("end", () => {
      try { coz(veri ? JSON.parse(veri) : {}); } catch { coz(null); }
    });
  });
}

function kullanici(req) {
  const m = /^Bearer (.+)$/.exec(req.headers.authorization ?? "");
  return m ? oturumlar.get(m[1]) : undefined;
}

const TEMEL_FIYAT = { XU100: 10234.5, THYAO: 312.25, GARAN: 128.4, ASELS: 64.15, SISE: 47.82 };

async function isle(req, res) {
  const url = new URL(req.url, "http://localhost");
  res.setHeader("Access-Control-Allow-Origin", "*");
  res.setHeader("Access-Control-Allow-Headers", "Authorization, Content-Type");
  res.setHeader("Access-Control-Allow-Methods", "GET, POST, DELETE, OPTIONS");
  if (req.method === "OPTIONS") { res.writeHead(204); res.end(); return; }

  if (url.pathname === "/api/login" && req.method === "POST") {
    const g = await govdeOku(req);
    const k = g && KULLANICILAR.get(g.username);
    if (!k || k.sifre !== g.password) return json(res, 401, { detail: "Kullanıcı adı veya şifre hatalı." });
    const token = `tok-${g.username}-${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;
    oturumlar.set(token, g.username);
    return json(res, 200, { access_token: token, token_type: "bearer" });
  }
  if (url.pathname === "/api/me") {
    const ad = kullanici(req);
    if (!ad) return json(res, 401, { detail: "Oturum gerekli" });
    const k = KULLANICILAR.get(ad);
    return json(res, 200, { id: k.id, username: ad, full_name: k.ad, email: k.email });
  }
  if (url.pathname === "/api/prices") {
    const semboller = (url.searchParams.get("symbols") ?? "").split(",").filter(Boolean);
    const prices = {};
    const t = Date.now() / 60000;
    for (const s of semboller) {
      const temel = TEMEL_FIYAT[s.toUpperCase()];
      if (temel === undefined) continue;
      const oynama = Math.sin(t + s.length) * 0.01;
      prices[s] = { fiyat: Math.round(temel * (1 + oynama) * 100) / 100, degisim: Math.round(oynama * 10000) / 100 };
    }
    return json(res, 200, { prices });
  }
  json(res, 404, { detail: "Bulunamadı" });
}

const sunucu = http.createServer((req, res) => {
  isle(req, res).catch((e) => json(res, 500, { detail: String(e) }));
});
sunucu.listen(PORT, HOST, () => {
  process.stdout.write(`ornek-servis http://${HOST === "127.0.0.1" ? "localhost" : HOST}:${PORT}\n`);
});
