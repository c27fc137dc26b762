// What the chart derives from one price-history answer, and the readout's items.
import {
  bollingerHesapla, heikinAshi, macdHesapla, mumlariHazirla, rsiHesapla, type Mum, type Nokta, type OhlcYaniti,
} from "./gostergeler";
import { okumaHacmi, okumaSayisi, okumaTarihi, type GrafikModu } from "./grafik";

/**
 * What one answer gives the chart. The bars, volumes and their index are read at once; every
 * other series is derived on first use and then kept, so a kind or an indicator that is never
 * shown costs nothing.
 */
export function grafikVerisi(yanit: OhlcYaniti | undefined) {
  const { mumlar, hacimler } = mumlariHazirla(yanit);
  const harita = (l: Nokta[]) => new Map(l.map((p) => [p.time, p.value]));
  const bellek: {
    ha?: Mum[];
    kapanis?: Nokta[];
    bb?: ReturnType<typeof bollingerHesapla>;
    rsi?: Nokta[];
    macd?: ReturnType<typeof macdHesapla>;
    rsiHarita?: Map<number, number>;
    macdHarita?: Map<number, number>;
    sinyalHarita?: Map<number, number>;
  } = {};
  return {
    mumlar,
    hacimler,
    indeks: new Map(mumlar.map((m, i) => [m.time, i])),
    get ha() { return (bellek.ha ??= heikinAshi(mumlar)); },
    get kapanis() { return (bellek.kapanis ??= mumlar.map((m) => ({ time: m.time, value: m.close }))); },
    get bb() { return (bellek.bb ??= bollingerHesapla(mumlar)); },
    get rsi() { return (bellek.rsi ??= rsiHesapla(mumlar)); },
    get macd() { return (bellek.macd ??= macdHesapla(mumlar)); },
    get rsiHarita() { return (bellek.rsiHarita ??= harita(this.rsi)); },
    get macdHarita() { return (bellek.macdHarita ??= harita(this.macd.macd)); },
    get sinyalHarita() { return (bellek.sinyalHarita ??= harita(this.macd.sinyal)); },
  };
}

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
  let i = t === null ? undefined : v.indeks.get(t);
  if (i === undefined) i = v.mumlar.length - 1;
  const m: Mum = mod === "heikin" ? v.ha[i] : v.mumlar[i];
  const ogeler = [
    { etiket: "", deger: okumaTarihi(m.time) },
    { etiket: "A", deger: okumaSayisi(m.open) },
    { etiket: "Y", deger: okumaSayisi(m.high) },
    { etiket: "D", deger: okumaSayisi(m.low) },
    { etiket: "K", deger: okumaSayisi(m.close) },
    { etiket: "H", deger: okumaHacmi(v.hacimler[i]?.value) },
  ];
  if (rsiAcik) ogeler.push({ etiket: "RSI", deger: okumaSayisi(v.rsiHarita.get(m.time)) });
  if (macdAcik) {
    ogeler.push({ etiket: "MACD", deger: okumaSayisi(v.macdHarita.get(m.time)) });
    ogeler.push({ etiket: "SİN", deger: okumaSayisi(v.sinyalHarita.get(m.time)) });
  }
  return ogeler;
}
