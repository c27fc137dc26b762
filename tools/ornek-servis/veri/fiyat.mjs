// Daily bars and intraday prices, all derived from the symbol and the date.
import { normal, birim, yuvarla, uretec } from "./rastgele.mjs";
import { gunler, yerelTarih, isGunuMu, gunEkle, oncekiAySonu } from "./zaman.mjs";
import { BORSA } from "./borsalar.mjs";

const BASLANGIC = "2016-01-04";

/**
 * The day on which every instrument closes at its listed price: the last weekday of the month
 * before `sonGun`, so listed prices stay within a month's move of today's.
 */
function capaGunu(sonGun) {
  return oncekiAySonu(sonGun);
}

const onbellek = new Map();
const gunOnbellegi = new Map();

function gunListesi(sonGun, herGun) {
  const k = `${sonGun}:${herGun}`;
  let l = gunOnbellegi.get(k);
  if (!l) gunOnbellegi.set(k, (l = gunler(BASLANGIC, sonGun, herGun)));
  return l;
}

function gunlukOynaklik(h) {
  return h.oynaklik / Math.sqrt(252);
}

/**
 * The last `adet` daily bars up to and including `sonGun` (all of them from 2016 on when `adet`
 * is Infinity). Every value is keyed by the date, so a bar is the same whatever window asks for
 * it; closes are walked from the anchor day, so only the asked window costs anything.
 */
export function gunlukBarlar(h, sonGun, adet = 300) {
  const tumGunler = gunListesi(sonGun, h.borsa === "crypto");
  const bas = Math.max(0, tumGunler.length - adet);
  const anahtar = `${h.borsa}:${h.sembol}:${sonGun}:${bas}`;
  const hazir = onbellek.get(anahtar);
  if (hazir) return hazir;
  const capa = capaGunu(sonGun);
  let capaIndeks = tumGunler.indexOf(capa);
  if (capaIndeks < 0) capaIndeks = tumGunler.findIndex((d) => d > capa) - 1;
  const s = gunlukOynaklik(h);
  const egilim = (birim(`egilim:${h.sembol}`) - 0.35) * 0.0008;
  const getiri = (i) => egilim + s * normal(`g:${h.borsa}:${h.sembol}:${tumGunler[i]}`);
  // Log closes from one day before the window to the end, anchored at the listed price.
  const ilk = Math.max(0, Math.min(bas - 1, capaIndeks));
  const logKapanis = new Array(tumGunler.length);
  logKapanis[capaIndeks] = Math.log(h.fiyat);
  for (let i = capaIndeks + 1; i < tumGunler.length; i++) logKapanis[i] = logKapanis[i - 1] + getiri(i);
  for (let i = capaIndeks - 1; i >= ilk; i--) logKapanis[i] = logKapanis[i + 1] - getiri(i + 1);
  const hacimTaban = h.endeks ? 0 : Math.round(aralikHacim(h));
  const barlar = [];
  for (let i = bas; i < tumGunler.length; i++) {
    const d = tumGunler[i];
    const r = uretec(`bar:${h.sembol}:${d}`);
    const gauss = () => Math.sqrt(-2 * Math.log(Math.max(r(), 1e-12))) * Math.cos(2 * Math.PI * r());
    const kapanis = Math.exp(logKapanis[i]);
    const onceki = i > 0 ? Math.exp(logKapanis[i - 1]) : kapanis;
    const acilis = onceki * (1 + 0.25 * s * gauss());
    const ust = Math.max(acilis, kapanis) * (1 + Math.abs(0.5 * s * gauss()));
    const alt = Math.min(acilis, kapanis) * (1 - Math.abs(0.5 * s * gauss()));
    const hacim = hacimTaban ? Math.round(hacimTaban * Math.exp(0.45 * gauss())) : 0;
    barlar.push({ tarih: d, acilis: yuvarlaFiyat(acilis), yuksek: yuvarlaFiyat(ust), dusuk: yuvarlaFiyat(alt), kapanis: yuvarlaFiyat(kapanis), hacim });
  }
  if (onbellek.size > 4000) onbellek.clear();
  onbellek.set(anahtar, barlar);
  return barlar;
}

function aralikHacim(h) {
  // Cheaper shares trade in larger counts.
  return (2e6 + birim(`hacim:${h.sembol}`) * 4e7) / Math.max(1, Math.sqrt(h.fiyat));
}

export function yuvarlaFiyat(x) {
  if (x >= 1) return yuvarla(x, 2);
  if (x >= 0.01) return yuvarla(x, 4);
  return yuvarla(x, 8);
}

/** Today's date on the instrument's exchange. */
export function bugun(h, t) {
  return yerelTarih(t, BORSA[h.borsa]?.tz ?? "Europe/Istanbul");
}

/** Bars of completed days, the last `adet` of them. */
export function tamamBarlar(h, t, adet) {
  return gunlukBarlar(h, gunEkle(bugun(h, t), -1), adet);
}

const GECIKME_MS = 15 * 60_000;

/**
 * The price now (as delivered): the last close moved by today's drift, which grows through the day,
 * plus a small wiggle that changes every minute.
 */
export function anlikFiyat(h, simdi) {
  // Exchange prices are 15 minutes old; coins are live.
  const t = h.borsa === "crypto" ? simdi : simdi - GECIKME_MS;
  const barlar = tamamBarlar(h, t);
  const oncekiKapanis = barlar[barlar.length - 1].kapanis;
  const gun = bugun(h, t);
  const dakika = Math.floor(t / 60000);
  const gunKesri = ((t / 60000) % 1440) / 1440;
  const s = gunlukOynaklik(h);
  const gunHareketi = isGunuMu(gun) || h.borsa === "crypto" ? s * normal(`g:${h.borsa}:${h.sembol}:${gun}`) : 0;
  const kipirti = 0.12 * s * Math.sin(dakika * 0.9 + birim(`k:${h.sembol}`) * 6.28);
  const fiyat = yuvarlaFiyat(oncekiKapanis * Math.exp(gunHareketi * gunKesri + kipirti));
  const degisim = yuvarla((fiyat / oncekiKapanis - 1) * 100, 2);
  return { fiyat, degisim, oncekiKapanis, barlar };
}
