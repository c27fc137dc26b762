// Account endpoints: profile, devices, watch list, portfolio and alerts of one session.
import { HttpHatasi, durumlu } from "./yanit.mjs";
import { hisseBul, BORSA } from "./veri/borsalar.mjs";
import { anlikFiyat, yuvarlaFiyat } from "./veri/fiyat.mjs";
import { yuvarla } from "./veri/rastgele.mjs";
import { isoSaniye } from "./veri/zaman.mjs";
import { tlKarsiligi } from "./veri/piyasa.mjs";

export function profil(k) {
  const { password, ...acik } = k;
  return acik;
}

const sayiMi = (x) => typeof x === "number" && Number.isFinite(x);

function izlemeKaydi(k) {
  return { symbol: k.symbol, exchange: k.exchange, notes: k.notes, alert_price: k.alert_price, added_at: k.added_at };
}

export function izlemeListesi(v) {
  return v.izleme.map(izlemeKaydi);
}

/** Adds a symbol, or updates the position of a listed one when amount and price come with it. */
export function izlemeyeEkle(v, govde, t) {
  const symbol = typeof govde.symbol === "string" ? govde.symbol.trim().toUpperCase() : "";
  const exchange = typeof govde.exchange === "string" ? govde.exchange.trim().toLowerCase() : "";
  if (!symbol) throw new HttpHatasi(400, "Sembol gerekli.");
  if (!BORSA[exchange]) throw new HttpHatasi(400, `Bilinmeyen borsa: ${govde.exchange ?? ""}`);
  const pozisyon = govde.amount !== undefined || govde.buy_price !== undefined;
  if (pozisyon && !(sayiMi(govde.amount) && govde.amount > 0 && sayiMi(govde.buy_price) && govde.buy_price > 0)) {
    throw new HttpHatasi(422, "Adet ve alış fiyatı sıfırdan büyük sayılar olmalı.");
  }
  let kayit = v.izleme.find((k) => k.symbol === symbol);
  if (!kayit) {
    kayit = { symbol, exchange, notes: null, alert_price: null, added_at: isoSaniye(t), amount: null, buy_price: null };
    v.izleme.push(kayit);
  } else if (!pozisyon) {
    throw new HttpHatasi(409, `${symbol} zaten izleme listenizde.`);
  }
  if (pozisyon) {
    kayit.exchange = exchange;
    kayit.amount = govde.amount;
    kayit.buy_price = govde.buy_price;
  }
  return durumlu(201, izlemeKaydi(kayit));
}

export function izlemedenCikar(v, sembol) {
  const s = String(sembol).trim().toUpperCase();
  const once = v.izleme.length;
  v.izleme = v.izleme.filter((k) => k.symbol.toUpperCase() !== s);
  if (v.izleme.length === once) throw new HttpHatasi(404, `${s} izleme listenizde yok.`);
  return { ok: true };
}

/** Positions are the watch-list entries that carry an amount and a buying price. */
export function portfoy(v, t) {
  let deger = 0;
  let maliyet = 0;
  const items = [];
  for (const k of v.izleme) {
    if (!(k.amount > 0 && k.buy_price > 0)) continue;
    const h = hisseBul(k.exchange, k.symbol);
    const guncel = h ? anlikFiyat(h, t).fiyat : null;
    const kur = tlKarsiligi(k.exchange, t);
    deger += (guncel ?? k.buy_price) * k.amount * kur;
    maliyet += k.buy_price * k.amount * kur;
    items.push({
      symbol: k.symbol, exchange: k.exchange, shares: k.amount, avg_cost: k.buy_price, current_price: guncel,
      gain_pct: guncel === null ? null : yuvarla((guncel / k.buy_price - 1) * 100, 2),
    });
  }
  return {
    items,
    total_value: yuvarla(deger, 2),
    total_cost: yuvarla(maliyet, 2),
    total_gain_pct: maliyet > 0 ? yuvarla((deger / maliyet - 1) * 100, 2) : 0,
  };
}

/** The alerts, after the service has fired those whose price condition is met. */
export function alarmlar(v, t) {
  for (const a of v.alarmlar) {
    if (a.triggered_at || a.is_active === false) continue;
    const h = hisseBul(String(a.market).trim().toLowerCase(), a.ticker);
    if (!h) continue;
    const { fiyat } = anlikFiyat(h, t);
    if ((a.condition === "above" && fiyat >= a.target_price) || (a.condition === "below" && fiyat <= a.target_price)) {
      a.triggered_at = isoSaniye(t);
    }
  }
  return v.alarmlar.map((a) => ({ ...a }));
}

export function alarmKur(v, govde, t) {
  const ticker = typeof govde.ticker === "string" ? govde.ticker.trim().toUpperCase() : "";
  if (!ticker) throw new HttpHatasi(400, "Sembol gerekli.");
  if (!sayiMi(govde.target_price) || govde.target_price <= 0) throw new HttpHatasi(422, "Hedef fiyat sıfırdan büyük bir sayı olmalı.");
  if (govde.condition !== "above" && govde.condition !== "below") throw new HttpHatasi(422, "Koşul above ya da below olmalı.");
  if (govde.note !== undefined && govde.note !== null && (typeof govde.note !== "string" || govde.note.length > 80)) {
    throw new HttpHatasi(422, "Not en çok 80 karakter olabilir.");
  }
  const alarm = {
    id: v.sonrakiAlarmId++, ticker, market: typeof govde.market === "string" ? govde.market : "",
    condition: govde.condition, target_price: yuvarlaFiyat(govde.target_price), note: govde.note ?? null,
    is_active: true, triggered_at: null, created_at: isoSaniye(t),
  };
  v.alarmlar.push(alarm);
  return durumlu(201, alarm);
}

export function alarmSil(v, id) {
  const once = v.alarmlar.length;
  v.alarmlar = v.alarmlar.filter((a) => String(a.id) !== String(id));
  if (v.alarmlar.length === once) throw new HttpHatasi(404, "Alarm bulunamadı.");
  return { ok: true };
}
