// The route table: every path of the service with its handler.
import { HttpHatasi } from "./yanit.mjs";
import { BORSA, hisseBul, hisseHerYerde } from "./veri/borsalar.mjs";
import { anlikFiyat } from "./veri/fiyat.mjs";
import { ohlcCevabi } from "./veri/grafik.mjs";
import * as hisse from "./veri/hisse.mjs";
import * as piyasa from "./veri/piyasa.mjs";
import * as icerik from "./veri/icerik.mjs";
import * as analiz from "./veri/analiz.mjs";
import * as hesap from "./hesap.mjs";
import { manifest, paketGonder } from "./guncelleme.mjs";
import { yonlendir, buyukGovde } from "./denetim.mjs";
import { dosyaGonder, siteSayfasi, SITE_YOLLARI } from "./dosyalar.mjs";

/** One route: method, path pattern with :names, handler; `oturum` needs a session, `acik` skips the token check. */
function r(yontem, kalip, isle, secenek = {}) {
  const desen = new RegExp("^" + kalip.replace(/:([a-z]+)/g, "(?<$1>[^/]+)") + "/?$");
  return { yontem, desen, isle, ...secenek };
}

const OTURUM = { oturum: true };

function borsaGerekli(kod) {
  const b = String(kod ?? "").toLowerCase();
  if (!BORSA[b]) throw new HttpHatasi(404, `Bilinmeyen borsa: ${kod}`);
  return b;
}

function hisseGerekli(borsa, sembol) {
  const h = hisseBul(borsaGerekli(borsa), sembol);
  if (!h) throw new HttpHatasi(404, `Sembol bulunamadı: ${sembol}`);
  return h;
}

function hisseHerhangi(sembol, borsa) {
  const h = (borsa && BORSA[String(borsa).toLowerCase()] && hisseBul(borsa, sembol)) || hisseHerYerde(sembol);
  if (!h) throw new HttpHatasi(404, `Sembol bulunamadı: ${sembol}`);
  return h;
}

/** A company model for a stock; indices and coins get an answer without output. */
function model(h, hesapla) {
  return hisse.sirketMi(h) ? hesapla(h) : { symbol: h.sembol, message: "Bu enstrüman için model hesaplanmaz." };
}

/** Analysts, insiders and short sellers follow companies; indices and coins get an empty answer. */
function sirketYa(h, hesapla, bos) {
  return hisse.sirketMi(h) ? hesapla(h) : { symbol: h.sembol, ...bos };
}

function sayiParametre(metin, varsayilan) {
  const n = Number(metin);
  return metin !== null && metin !== "" && Number.isFinite(n) ? n : varsayilan;
}

export function yollar({ durum, ayarlar, akis, istekler = new Map() }) {
  const veri = (b) => durum.veri(b.oturum, b.t);
  return [
    // session
    r("POST", "/api/login", (b) => {
      const { username, password, device_name } = b.govde;
      if (typeof username !== "string" || !username.trim() || typeof password !== "string" || !password) {
        throw new HttpHatasi(400, "Kullanıcı adı ve şifre gerekli.");
      }
      const o = durum.girisYap(username, password, device_name, b.t);
      if (!o) throw new HttpHatasi(401, "Kullanıcı adı veya şifre hatalı.");
      return { token: o.token, token_type: "bearer", expires_at: new Date(o.bitis).toISOString(), user: hesap.profil(o.kullanici) };
    }, { acik: true }),
    r("POST", "/api/logout", (b) => {
      durum.cikis(b.token);
      return { ok: true };
    }, OTURUM),
    r("GET", "/api/me", (b) => hesap.profil(b.oturum.kullanici), OTURUM),
    r("GET", "/api/tokens", (b) => ({ tokens: durum.cihazlar(b.oturum, b.t) }), OTURUM),
    r("DELETE", "/api/tokens/:id", (b) => {
      if (!durum.cihazIptal(b.oturum, b.p.id, b.t)) throw new HttpHatasi(404, "Oturum bulunamadı.");
      return { ok: true };
    }, OTURUM),

    // markets and stocks
    r("GET", "/api/market/:borsa", (b) => hisse.piyasaListesi(borsaGerekli(b.p.borsa), b.t)),
    r("GET", "/api/stock/:borsa/:sembol", (b) => hisse.hisseDetayi(hisseGerekli(b.p.borsa, b.p.sembol), b.t)),
    r("GET", "/api/scores/:borsa", (b) => hisse.skorListesi(borsaGerekli(b.p.borsa), sayiParametre(b.sorgu.get("limit"), 0), b.t)),
    r("GET", "/api/scores/:borsa/:sembol", (b) => model(hisseGerekli(b.p.borsa, b.p.sembol), hisse.morvekCevabi)),
    r("GET", "/api/search", (b) => ({ results: hisse.sembolAra(b.sorgu.get("q"), b.t) })),
    r("GET", "/api/score-history/:borsa/:sembol", (b) =>
      hisse.skorGecmisi(hisseGerekli(b.p.borsa, b.p.sembol), sayiParametre(b.sorgu.get("days"), 365), b.t)),
    r("GET", "/api/prices", (b) => fiyatlar(b, ayarlar)),
    r("GET", "/api/ohlc/:sembol", (b) => ohlcCevabi(b.p.sembol, b.sorgu.get("market"), b.sorgu.get("period"), b.sorgu.get("interval"), b.t)),
    r("GET", "/api/dcf/:borsa/:sembol", (b) => model(hisseGerekli(b.p.borsa, b.p.sembol), (h) => hisse.dcfCevabi(h, b.t))),
    r("GET", "/api/dalio/:borsa/:sembol", (b) => model(hisseGerekli(b.p.borsa, b.p.sembol), hisse.dalioCevabi)),
    r("GET", "/api/graham/:borsa/:sembol", (b) => model(hisseGerekli(b.p.borsa, b.p.sembol), (h) => hisse.grahamCevabi(h, b.t))),
    r("GET", "/api/piotroski/:borsa/:sembol", (b) => model(hisseGerekli(b.p.borsa, b.p.sembol), hisse.piotroskiCevabi)),
    r("GET", "/api/analyst/:sembol", (b) => sirketYa(hisseHerhangi(b.p.sembol), (h) => hisse.analistCevabi(h, b.t), { summary: [] })),
    r("GET", "/api/data/earnings/:sembol", (b) => icerik.bilancoGecmisi(hisseHerhangi(b.p.sembol), b.t), OTURUM),
    r("GET", "/api/data/insider/:sembol", (b) => sirketYa(hisseHerhangi(b.p.sembol), (h) => hisse.iceridenCevabi(h, b.t), { trades: [] }), OTURUM),
    r("GET", "/api/data/short/:borsa/:sembol", (b) =>
      sirketYa(hisseGerekli(b.p.borsa, b.p.sembol), (h) => hisse.acigaSatisCevabi(h, b.t), { source: null }), OTURUM),
    r("GET", "/api/data/fundamentals/:borsa/:sembol", (b) => model(hisseGerekli(b.p.borsa, b.p.sembol), (h) => hisse.temelVeriCevabi(h, b.t))),
    r("GET", "/api/heatmap/:borsa", (b) => hisse.isiHaritasi(borsaGerekli(b.p.borsa), b.t)),
    r("GET", "/api/sectors/:borsa", (b) => hisse.sektorSkorlari(borsaGerekli(b.p.borsa))),
    r("GET", "/api/islamic-screen/:borsa/:sembol", (b) => analiz.islamiTarama(hisseGerekli(b.p.borsa, b.p.sembol))),
    r("GET", "/api/dividends/:sembol", (b) => icerik.temettuGecmisi(hisseHerhangi(b.p.sembol, b.sorgu.get("market")), b.t)),

    // market-wide
    r("GET", "/api/market-status", (b) => piyasa.borsaDurumu(b.t)),
    r("GET", "/api/risk-indicators", (b) => piyasa.riskGostergeleri(b.t)),
    r("GET", "/api/global-indices", (b) => piyasa.dunyaEndeksleri(b.t)),
    r("GET", "/api/gold-forex", (b) => piyasa.kurlar(b.t)),
    r("GET", "/api/crypto-movers", (b) => piyasa.kriptoHareketleri(b.t)),
    r("GET", "/api/macro/:pazar", (b) => piyasa.makro(String(b.p.pazar).toLowerCase(), b.t)),

    // content
    r("GET", "/api/news", (b) => icerik.haberler(b.sorgu.get("market"), sayiParametre(b.sorgu.get("limit"), 60), b.t)),
    r("GET", "/api/news/content/:id", (b) => icerik.haberMetni(b.p.id, b.t)),
    r("GET", "/api/bulletins", (b) => icerik.bultenler(b.t, ayarlar.deger.bulten_zararli)),
    r("GET", "/api/bulletins/:slug", (b) => icerik.bultenIcerigi(b.p.slug)),
    r("GET", "/api/funds", () => icerik.fonlar()),
    r("GET", "/api/ipos", (b) => icerik.halkaArzlar(b.sorgu.get("market"), b.sorgu.get("view") ?? "all", b.t)),
    r("GET", "/api/agenda", (b) => icerik.ajanda(b.sorgu.get("market"), sayiParametre(b.sorgu.get("days_ahead"), 30), b.t)),

    // analysis
    r("GET", "/api/radar", (b) => analiz.radar(b.t)),
    r("GET", "/api/radar-paper", (b) => analiz.kagitTakip(b.t)),
    r("GET", "/api/strategy-discovery/:pazar", (b) => analiz.stratejiKesfi(String(b.p.pazar).toLowerCase(), b.t)),
    r("GET", "/api/live-strategy-signals/:pazar", (b) => analiz.canliSinyaller(String(b.p.pazar).toLowerCase(), b.t)),
    r("GET", "/api/forward-test/:pazar", (b) => analiz.ileriIzleme(String(b.p.pazar).toLowerCase(), b.t)),
    r("GET", "/api/strategy-lab/portfolio-xray", (b) => analiz.portfoyRontgeni(veri(b).izleme, b.t), OTURUM),
    r("GET", "/api/simulation", (b) => analiz.simulasyon(b.t)),
    r("GET", "/api/skor-karnesi/:borsa", (b) => analiz.karne(borsaGerekli(b.p.borsa), b.t)),
    r("POST", "/api/risk", (b) => analiz.riskOlcumu(b.govde, b.t)),
    r("POST", "/api/correlation", (b) => analiz.korelasyon(b.govde, b.t)),
    r("GET", "/api/backtest/sim50", (b) => analiz.backtestHam(b.sorgu.get("market") ?? "bist")),
    r("GET", "/api/backtest/recommended", (b) => analiz.backtestOnerilen(b.sorgu.get("market") ?? "bist")),
    r("GET", "/api/backtest/ozet", (b) => analiz.faktorIsabeti(b.sorgu.get("market") ?? "bist")),

    // account state of this session
    r("GET", "/api/watchlist", (b) => hesap.izlemeListesi(veri(b)), OTURUM),
    r("POST", "/api/watchlist", (b) => hesap.izlemeyeEkle(veri(b), b.govde, b.t), OTURUM),
    r("DELETE", "/api/watchlist/:sembol", (b) => hesap.izlemedenCikar(veri(b), b.p.sembol), OTURUM),
    r("GET", "/api/portfolio", (b) => hesap.portfoy(veri(b), b.t), OTURUM),
    r("GET", "/api/alerts", (b) => hesap.alarmlar(veri(b), b.t), OTURUM),
    r("POST", "/api/alerts", (b) => hesap.alarmKur(veri(b), b.govde, b.t), OTURUM),
    r("DELETE", "/api/alerts/:id", (b) => hesap.alarmSil(veri(b), b.p.id), OTURUM),

    // updater
    r("GET", "/desktop/latest.json", (b) => manifest(ayarlar.deger.guncelleme, b.req, b.t), { acik: true }),
    r("GET", "/desktop/paket/:ad", (b) => paketGonder(ayarlar.deger.guncelleme, b.p.ad, b.res, ayarlar.deger.paket_parca_ms), { acik: true }),

    // the maker's site: files that newsletters link to and the pages the program opens
    r("GET", "/files/:ad", (b) => dosyaGonder(b.p.ad, b.res), { acik: true }),
    ...SITE_YOLLARI.map((yol) => r("GET", yol, (b) => siteSayfasi(yol, b.res), { acik: true })),
    r("GET", "/bulletin/:slug", (b) => {
      const bulten = icerik.bultenIcerigi(b.p.slug);
      if (!bulten.title) throw new HttpHatasi(404, "Bülten bulunamadı.");
      return siteSayfasi(null, b.res, bulten.title);
    }, { acik: true }),

    // test control
    r("GET", "/__test/ayar", () => ayarlar.gorunum(), { acik: true }),
    r("POST", "/__test/ayar", (b) => {
      const sonuc = ayarlar.uygula(b.govde);
      if (b.govde.akis_kapali === true) akis.kes();
      return sonuc;
    }, { acik: true }),
    r("GET", "/__test/istekler", () => Object.fromEntries(istekler), { acik: true }),
    r("POST", "/__test/akis-kes", () => ({ kesilen: akis.kes() }), { acik: true }),
    r("POST", "/__test/akis-gonder", (b) => {
      const { tur, adet = 1 } = b.govde;
      if (!["patlama", "yabanci", "bozuk"].includes(tur)) throw new HttpHatasi(400, "tur patlama, yabanci ya da bozuk olmalı.");
      if (!Number.isInteger(adet) || adet < 1 || adet > 1000) throw new HttpHatasi(400, "adet 1 ile 1000 arasında bir tam sayı olmalı.");
      return { ulasilan: akis.gonder(tur, adet) };
    }, { acik: true }),
    r("POST", "/__test/oturum", (b) => {
      const k = durum.kullaniciBul(b.govde.kullanici ?? "demo");
      if (!k) throw new HttpHatasi(404, "Bilinmeyen kullanıcı.");
      if (b.govde.token !== undefined && (typeof b.govde.token !== "string" || !/^\S+$/.test(b.govde.token))) {
        throw new HttpHatasi(400, "token boşluksuz bir metin olmalı.");
      }
      const o = durum.oturumAc(k, b.govde.cihaz ?? "desktop_win", b.t, b.govde.token);
      return { token: o.token, user: hesap.profil(k) };
    }, { acik: true }),
    r("POST", "/__test/sifirla", (b) => {
      akis.kes();
      if (b.govde.oturumlar === true) durum.oturumlariSil();
      durum.veriyiSifirla();
      istekler.clear();
      return ayarlar.sifirla();
    }, { acik: true }),
    r("GET", "/__test/yonlendir", (b) => yonlendir(b.sorgu, b.res), { acik: true }),
    r("GET", "/__test/buyuk", (b) => buyukGovde(b.sorgu, b.res), { acik: true }),
    // The text of `metin` as the whole body, as UTF-8 (any characters, U+0000 too).
    r("POST", "/__test/yanki", (b) => {
      if (typeof b.govde.metin !== "string") throw new HttpHatasi(400, "metin bir metin olmalı.");
      b.res.writeHead(200, { "Content-Type": "text/plain; charset=utf-8" });
      b.res.end(b.govde.metin);
    }, { acik: true }),
  ];
}

/** Batch prices; symbols unknown on the exchange are left out. */
function fiyatlar(b, ayarlar) {
  const borsa = String(b.sorgu.get("exchange") ?? "bist").toLowerCase();
  const semboller = (b.sorgu.get("symbols") ?? "").split(",").map((s) => s.trim()).filter(Boolean);
  const virgul = ayarlar.deger.fiyat_virgullu;
  const prices = {};
  for (const s of semboller) {
    const h = hisseBul(borsa, s);
    if (!h) continue;
    const { fiyat, degisim, oncekiKapanis } = anlikFiyat(h, b.t);
    const yaz = (x) => (virgul ? String(x).replace(".", ",") : x);
    prices[s] = { ticker: h.sembol, fiyat: yaz(fiyat), degisim: yaz(degisim), onceki_kapanis: oncekiKapanis, birim: BORSA[borsa].birim };
  }
  return { prices, exchange: borsa, as_of: new Date(b.t).toISOString() };
}

