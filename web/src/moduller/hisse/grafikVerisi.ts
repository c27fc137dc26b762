// What the chart derives from one price-history answer, and the readout's items.
import {
  bollingerHesapla, heikinAshi, macdHesapla, mumlariHazirla, rsiHesapla, type Mum, type Nokta, type OhlcYaniti,
} from "./gostergeler";
import { okumaHacmi, okumaSayisi, okumaTarihi, type GrafikModu } from "./grafik";

/**
 * What one answer gives the chart. The bars and volumes are read at once; every other series is
 * derived on first use and then kept, so a kind or an indicator that is never shown costs nothing.
 */
export function grafikVerisi(yanit: OhlcYaniti | undefined) {
  const { mumlar, hacimler } = mumlariHazirla(yanit);
  const bellek: {
    ha?: Mum[];
    kapanis?: Nokta[];
    bb?: ReturnType<typeof bollingerHesapla>;
    rsi?: Nokta[];
    macd?: ReturnType<typeof macdHesapla>;
  } = {};
  return {
    mumlar,
    hacimler,
    get ha() { return (bellek.ha ??= heikinAshi(mumlar)); },
    get kapanis() { return (bellek.kapanis ??= mumlar.map((m) => ({ time: m.time, value: m.close }))); },
    get bb() { return (bellek.bb ??= bollingerHesapla(mumlar)); },
    get rsi() { return (bellek.rsi ??= rsiHesapla(mumlar)); },
    get macd() { return (bellek.macd ??= macdHesapla(mumlar)); },
  };
}

/** Index of the point at time `t` in a list sorted by time, or -1. */
export function zamanIndeksi(liste: readonly { time: number }[], t: number): number {
  let alt = 0;
  let ust = liste.length - 1;
  while (alt <= ust) {
    const orta = (alt + ust) >> 1;
    const z = liste[orta].time;
    if (z === t) return orta;
    if (z < t) alt = orta + 1;
    else ust = orta - 1;
  }
  return -1;
}

const degerAn = (liste: readonly Nokta[], t: number) => liste[zamanIndeksi(liste, t)]?.value;

export type GrafikVerisi = ReturnType<typeof grafikVerisi>;

/** The kind actually drawn: a close-only answer with bars is always a line. */
export function etkinModBul(secilen: GrafikModu, lineOnly: unknown, barSayisi: number): GrafikModu {
  return lineOnly === true && barSayisi > 0 ? "cizgi" : secilen;
}

/**
 * Readout of the bar at time `t` (the last bar when none or unknown), from the
 * bars of the kind actually drawn.
 */
export function okumaOgeleri(v: GrafikVerisi, mod: GrafikModu, rsiAcik: boolean, macdAcik: boolean, t: number | null) {
  if (v.mumlar.length === 0) return [];
  let i = t === null ? -1 : zamanIndeksi(v.mumlar, t);
  if (i < 0) i = v.mumlar.length - 1;
  const m: Mum = mod === "heikin" ? v.ha[i] : v.mumlar[i];
  const ogeler = [
    { etiket: "", deger: okumaTarihi(m.time) },
    { etiket: "A", deger: okumaSayisi(m.open) },
    { etiket: "Y", deger: okumaSayisi(m.high) },
    { etiket: "D", deger: okumaSayisi(m.low) },
    { etiket: "K", deger: okumaSayisi(m.close) },
    { etiket: "H", deger: okumaHacmi(v.hacimler[i]?.value) },
  ];
  if (rsiAcik) ogeler.push({ etiket: "RSI", deger: okumaSayisi(degerAn(v.rsi, m.time)) });
  if (macdAcik) {
    ogeler.push({ etiket: "MACD", deger: okumaSayisi(degerAn(v.macd.macd, m.time)) });
    ogeler.push({ etiket: "SİN", deger: okumaSayisi(degerAn(v.macd.sinyal, m.time)) });
  }
  return ogeler;
}
