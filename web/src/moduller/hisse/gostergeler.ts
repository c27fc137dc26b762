// Bars and indicators of the stock chart. Every function is a single pass.

export interface Mum {
  time: number;
  open: number;
  high: number;
  low: number;
  close: number;
}

export interface Nokta {
  time: number;
  value: number;
}

export interface OhlcYaniti {
  dates?: unknown;
  open?: unknown;
  high?: unknown;
  low?: unknown;
  close?: unknown;
  volume?: unknown;
  error?: unknown;
  stale?: unknown;
  last_date?: unknown;
  line_only?: unknown;
  interval?: unknown;
}

const sonlu = (v: unknown): number | undefined => (typeof v === "number" && Number.isFinite(v) ? v : undefined);
const dizidenAl = (d: unknown, i: number) => (Array.isArray(d) ? sonlu(d[i]) : undefined);

export function mumlariHazirla(yanit: OhlcYaniti | null | undefined): { mumlar: Mum[]; hacimler: Nokta[] } {
  const dates = yanit?.dates;
  if (!Array.isArray(dates) || dates.length === 0) return { mumlar: [], hacimler: [] };
  const girisler: { t: number; o?: number; h?: number; l?: number; c: number; v?: number }[] = [];
  for (let i = 0; i < dates.length; i++) {
    const d = dates[i];
    if (typeof d !== "string" || d === "") continue;
    const c = dizidenAl(yanit!.close, i);
    const t = Date.parse(d);
    if (c === undefined || !Number.isFinite(t)) continue;
    girisler.push({
      t, c,
      o: dizidenAl(yanit!.open, i),
      h: dizidenAl(yanit!.high, i),
      l: dizidenAl(yanit!.low, i),
      v: dizidenAl(yanit!.volume, i),
    });
  }
  let sirali = true;
  for (let i = 1; i < girisler.length && sirali; i++) sirali = girisler[i - 1].t <= girisler[i].t;
  if (!sirali) girisler.sort((a, b) => a.t - b.t);
  const mumlar: Mum[] = [];
  const hacimler: Nokta[] = [];
  for (const g of girisler) {
    const time = Math.floor(g.t / 1000);
    const open = g.o ?? g.c;
    let high = g.h ?? Math.max(open, g.c);
    let low = g.l ?? Math.min(open, g.c);
    high = Math.max(high, open, g.c);
    low = Math.min(low, open, g.c);
    const mum = { time, open, high, low, close: g.c };
    const hacim = { time, value: g.v !== undefined && g.v > 0 ? g.v : 0 };
    if (mumlar.length > 0 && mumlar[mumlar.length - 1].time === time) {
      mumlar[mumlar.length - 1] = mum;
      hacimler[hacimler.length - 1] = hacim;
    } else {
      mumlar.push(mum);
      hacimler.push(hacim);
    }
  }
  return { mumlar, hacimler };
}

export function heikinAshi(mumlar: readonly Mum[]): Mum[] {
  const sonuc: Mum[] = [];
  for (let i = 0; i < mumlar.length; i++) {
    const m = mumlar[i];
    const close = (m.open + m.high + m.low + m.close) / 4;
    const open = i === 0 ? (m.open + m.close) / 2 : (sonuc[i - 1].open + sonuc[i - 1].close) / 2;
    sonuc.push({
      time: m.time,
      open,
      high: Math.max(m.high, open, close),
      low: Math.min(m.low, open, close),
      close,
    });
  }
  return sonuc;
}

export const BB_PERIYOT = 20;
export const BB_SAPMA = 2;
export const RSI_PERIYOT = 14;
export const MACD_HIZLI = 12;
export const MACD_YAVAS = 26;
export const MACD_SINYAL = 9;

export interface Bollinger {
  ust: Nokta[];
  orta: Nokta[];
  alt: Nokta[];
}

export function bollingerHesapla(mumlar: readonly Mum[], n = BB_PERIYOT, k = BB_SAPMA): Bollinger {
  const sonuc: Bollinger = { ust: [], orta: [], alt: [] };
  if (mumlar.length < n) return sonuc;
  // Sums are kept relative to the first close: the variance is the same, and
  // large prices lose no digits to cancellation.
  const taban = mumlar[0].close;
  let toplam = 0;
  let kareler = 0;
  for (let i = 0; i < mumlar.length; i++) {
    const c = mumlar[i].close - taban;
    toplam += c;
    kareler += c * c;
    if (i >= n) {
      const eski = mumlar[i - n].close - taban;
      toplam -= eski;
      kareler -= eski * eski;
    }
    if (i < n - 1) continue;
    const fark = toplam / n;
    const ort = taban + fark;
    const sapma = Math.sqrt(Math.max(0, kareler / n - fark * fark));
    const ust = ort + k * sapma;
    const alt = ort - k * sapma;
    if (!Number.isFinite(ort) || !Number.isFinite(ust) || !Number.isFinite(alt)) continue;
    const time = mumlar[i].time;
    sonuc.ust.push({ time, value: ust });
    sonuc.orta.push({ time, value: ort });
    sonuc.alt.push({ time, value: alt });
  }
  return sonuc;
}

export function rsiHesapla(mumlar: readonly Mum[], n = RSI_PERIYOT): Nokta[] {
  const sonuc: Nokta[] = [];
  if (mumlar.length <= n) return sonuc;
  let kazanc = 0;
  let kayip = 0;
  for (let i = 1; i <= n; i++) {
    const d = mumlar[i].close - mumlar[i - 1].close;
    if (d > 0) kazanc += d;
    else kayip -= d;
  }
  kazanc /= n;
  kayip /= n;
  const deger = () => (kazanc === 0 && kayip === 0 ? 50 : kayip === 0 ? 100 : 100 - 100 / (1 + kazanc / kayip));
  sonuc.push({ time: mumlar[n].time, value: deger() });
  for (let i = n + 1; i < mumlar.length; i++) {
    const d = mumlar[i].close - mumlar[i - 1].close;
    kazanc = (kazanc * (n - 1) + (d > 0 ? d : 0)) / n;
    kayip = (kayip * (n - 1) + (d < 0 ? -d : 0)) / n;
    sonuc.push({ time: mumlar[i].time, value: deger() });
  }
  return sonuc;
}

/** Exponential average into a number array, NaN for an empty slot; nothing when too short. */
function emaDoldur(degerler: ArrayLike<number>, n: number): Float64Array | null {
  if (n < 1 || degerler.length < n) return null;
  const sonuc = new Float64Array(degerler.length).fill(Number.NaN);
  let toplam = 0;
  for (let i = 0; i < n; i++) toplam += degerler[i];
  let onceki = toplam / n;
  if (!Number.isFinite(onceki)) return sonuc;
  sonuc[n - 1] = onceki;
  const k = 2 / (n + 1);
  for (let i = n; i < degerler.length; i++) {
    const v = degerler[i] * k + onceki * (1 - k);
    if (!Number.isFinite(v)) break;
    sonuc[i] = v;
    onceki = v;
  }
  return sonuc;
}

/** Exponential average seeded with the plain mean; undefined slots before it. */
export function emaHesapla(degerler: readonly number[], n: number): (number | undefined)[] {
  const d = emaDoldur(degerler, n);
  return d ? Array.from(d, (v) => (Number.isNaN(v) ? undefined : v)) : [];
}

export interface Macd {
  macd: Nokta[];
  sinyal: Nokta[];
  fark: Nokta[];
}

export function macdHesapla(mumlar: readonly Mum[], hizli = MACD_HIZLI, yavas = MACD_YAVAS, sinyalN = MACD_SINYAL): Macd {
  const sonuc: Macd = { macd: [], sinyal: [], fark: [] };
  if (mumlar.length < yavas) return sonuc;
  const kapanis = new Float64Array(mumlar.length);
  for (let i = 0; i < mumlar.length; i++) kapanis[i] = mumlar[i].close;
  const eh = emaDoldur(kapanis, hizli);
  const ey = emaDoldur(kapanis, yavas);
  if (!eh || !ey) return sonuc;
  const degerler: number[] = [];
  for (let i = 0; i < mumlar.length; i++) {
    const v = eh[i] - ey[i];
    if (!Number.isFinite(v)) continue;
    sonuc.macd.push({ time: mumlar[i].time, value: v });
    degerler.push(v);
  }
  if (degerler.length < sinyalN) return sonuc;
  const sinyal = emaDoldur(degerler, sinyalN)!;
  for (let i = 0; i < degerler.length; i++) {
    const s = sinyal[i];
    if (Number.isNaN(s)) continue;
    const time = sonuc.macd[i].time;
    sonuc.sinyal.push({ time, value: s });
    sonuc.fark.push({ time, value: degerler[i] - s });
  }
  return sonuc;
}

/** Bars an indicator needs before it can be switched on. */
export const gerekliBar = {
  bollinger: BB_PERIYOT,
  rsi: RSI_PERIYOT + 1,
  macd: MACD_YAVAS + MACD_SINYAL - 1,
} as const;
