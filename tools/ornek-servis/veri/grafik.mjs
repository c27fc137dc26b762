// Price history for the stock chart: daily bars grouped into weeks or months.
import { BORSA, hisseBul, hisseHerYerde } from "./borsalar.mjs";
import { tamamBarlar, anlikFiyat, bugun } from "./fiyat.mjs";
import { gunEkle, haftaGunu, isGunuMu } from "./zaman.mjs";

const PERIYOT_GUN = { "1mo": 31, "3mo": 92, "6mo": 183, "1y": 366, "2y": 731, "5y": 1827, "10y": 3653 };

function haftaBasi(tarih) {
  return gunEkle(tarih, -((haftaGunu(tarih) + 6) % 7));
}

function grupla(barlar, anahtar) {
  const sonuc = [];
  for (const b of barlar) {
    const k = anahtar(b.tarih);
    const son = sonuc[sonuc.length - 1];
    if (son && son.tarih === k) {
      son.yuksek = Math.max(son.yuksek, b.yuksek);
      son.dusuk = Math.min(son.dusuk, b.dusuk);
      son.kapanis = b.kapanis;
      son.hacim += b.hacim;
    } else {
      sonuc.push({ ...b, tarih: k });
    }
  }
  return sonuc;
}

/** Parallel lists of dates, open, high, low, close and volume; today's bar is the live price. */
export function ohlcCevabi(sembol, market, period, interval, t) {
  const borsa = String(market ?? "").toLowerCase();
  const h = (BORSA[borsa] && hisseBul(borsa, sembol)) || (!borsa && hisseHerYerde(sembol));
  if (!h) {
    return { symbol: String(sembol), error: "Bu sembol için fiyat geçmişi bulunamadı.", dates: [], open: [], high: [], low: [], close: [], volume: [] };
  }
  const gun = PERIYOT_GUN[period];
  const tamam = tamamBarlar(h, t, gun ?? Infinity);
  const { fiyat } = anlikFiyat(h, t);
  const son = tamam[tamam.length - 1];
  const gunu = bugun(h, t);
  // The DSE feed lags: its last bars are days old and marked stale.
  const bayat = h.borsa === "dse";
  if (bayat) tamam.splice(tamam.length - 4, 4);
  const bugunBar = { tarih: gunu, acilis: son.kapanis, yuksek: Math.max(son.kapanis, fiyat), dusuk: Math.min(son.kapanis, fiyat), kapanis: fiyat, hacim: Math.round(son.hacim * 0.4) };
  let liste = !bayat && (isGunuMu(gunu) || h.borsa === "crypto") ? [...tamam, bugunBar] : [...tamam];
  if (gun) {
    const bas = gunEkle(gunu, -gun);
    liste = liste.filter((b) => b.tarih > bas);
  }
  const araliklar = { "1d": "1d", "1wk": "1wk", "1mo": "1mo" };
  let genislik = araliklar[interval] ?? "1d";
  // The KASE source has no daily bars beyond six months; it answers with weekly ones.
  if (h.borsa === "kase" && genislik === "1d" && (gun === undefined || gun > 183)) genislik = "1wk";
  if (genislik === "1wk") liste = grupla(liste, haftaBasi);
  if (genislik === "1mo") liste = grupla(liste, (d) => d.slice(0, 8) + "01");
  const yalnizKapanis = h.endeks;
  return {
    symbol: h.sembol,
    market: h.borsa,
    currency: BORSA[h.borsa].birim,
    interval: genislik,
    dates: liste.map((b) => b.tarih),
    open: yalnizKapanis ? undefined : liste.map((b) => b.acilis),
    high: yalnizKapanis ? undefined : liste.map((b) => b.yuksek),
    low: yalnizKapanis ? undefined : liste.map((b) => b.dusuk),
    close: liste.map((b) => b.kapanis),
    volume: liste.map((b) => b.hacim),
    line_only: yalnizKapanis,
    stale: bayat,
    last_date: liste.length ? liste[liste.length - 1].tarih : null,
  };
}
