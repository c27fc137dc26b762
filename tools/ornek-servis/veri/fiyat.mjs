// Daily bars and intraday prices, all derived from the symbol and the date.
import { normal, birim, yuvarla } from "./rastgele.mjs";
import { gunler, yerelTarih, isGunuMu, gunEkle, oncekiIsGunu } from "./zaman.mjs";
import { BORSA } from "./borsalar.mjs";

const BASLANGIC = "2016-01-04";

/**
 * The day on which every instrument closes at its listed price: the last weekday of the month
 * before `sonGun`, so listed prices stay within a month's move of today's.
 */
function capaGunu(sonGun) {
  return oncekiIsGunu(sonGun.slice(0, 8) + "01", 1);
}

const onbellek = new Map();

function gunlukOynaklik(h) {
  return h.oynaklik / Math.sqrt(252);
}

/** Daily bars from the first day up to and including `sonGun`. */
export function gunlukBarlar(h, sonGun) {
  const anahtar = `${h.borsa}:${h.sembol}:${sonGun}`;
  const hazir = onbellek.get(anahtar);
  if (hazir) return hazir;
  const herGun = h.borsa === "crypto";
  const CAPA = capaGunu(sonGun);
  const tumGunler = gunler(BASLANGIC, sonGun, herGun);
  const s = gunlukOynaklik(h);
  const egilim = (birim(`egilim:${h.sembol}`) - 0.35) * 0.0008;
  const logGetiri = tumGunler.map((d) => egilim + s * normal(`g:${h.borsa}:${h.sembol}:${d}`));
  let capaIndeks = tumGunler.indexOf(CAPA);
  if (capaIndeks < 0) capaIndeks = tumGunler.findIndex((d) => d > CAPA) - 1;
  const kumulatif = [];
  let top = 0;
  for (const r of logGetiri) kumulatif.push((top += r));
  const capaLog = Math.log(h.fiyat) - kumulatif[capaIndeks];
  const hacimTaban = h.endeks ? 0 : Math.round(aralikHacim(h));
  const barlar = [];
  let onceki = Math.exp(capaLog + (kumulatif[0] - logGetiri[0]));
  for (let i = 0; i < tumGunler.length && tumGunler[i] <= sonGun; i++) {
    const d = tumGunler[i];
    const kapanis = Math.exp(capaLog + kumulatif[i]);
    const acilis = onceki * (1 + 0.25 * s * normal(`a:${h.sembol}:${d}`));
    const ust = Math.max(acilis, kapanis) * (1 + Math.abs(0.5 * s * normal(`y:${h.sembol}:${d}`)));
    const alt = Math.min(acilis, kapanis) * (1 - Math.abs(0.5 * s * normal(`d:${h.sembol}:${d}`)));
    const hacim = hacimTaban ? Math.round(hacimTaban * Math.exp(0.45 * normal(`h:${h.sembol}:${d}`))) : 0;
    barlar.push({ tarih: d, acilis: yuvarlaFiyat(acilis), yuksek: yuvarlaFiyat(ust), dusuk: yuvarlaFiyat(alt), kapanis: yuvarlaFiyat(kapanis), hacim });
    onceki = kapanis;
  }
  if (onbellek.size > 2000) onbellek.clear();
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

/** Bars of completed days: everything before today. */
export function tamamBarlar(h, t) {
  return gunlukBarlar(h, gunEkle(bugun(h, t), -1));
}

/**
 * The price now: the last close moved by today's drift, which grows through the day,
 * plus a small wiggle that changes every minute.
 */
export function anlikFiyat(h, t) {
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
