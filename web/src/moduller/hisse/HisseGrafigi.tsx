import { useEffect, useMemo, useRef, useState } from "react";
import { useQuery } from "@tanstack/react-query";
import {
  CandlestickSeries, ColorType, CrosshairMode, HistogramSeries, LineSeries, LineStyle, createChart,
  type IChartApi, type IPriceLine, type ISeriesApi, type MouseEventParams, type SeriesType, type Time, type UTCTimestamp,
} from "lightweight-charts";
import { apiGet } from "../../cekirdek/api/istemci";
import { sorgu, yol } from "../../cekirdek/veri/adres";
import { DK } from "../../cekirdek/veri/sorgu/temel";
import HataDurum from "../../ui/HataDurum";
import { BosDurum } from "../../ui/BosDurum";
import { Iskelet } from "../../ui/Iskelet";
import type { OhlcYaniti } from "./gostergeler";
import { etkinModBul, grafikVerisi, okumaOgeleri, type GrafikVerisi } from "./grafikVerisi";
import {
  etkinGenislik, fiyatBicimi, genislikIzinli, gostergeIpucu, gostergeler, gostergeUygun, grafikNotu, grafikPeriyotlari, grafikTipleri,
  mumGenislikleri, periyotDegeri, SAHTE_ARALIK_IPUCU,
  type GostergeAdi, type GrafikModu,
} from "./grafik";

export interface HisseGrafigiOzellikleri {
  borsa: string;
  sembol: string;
  periyot: string;
  onPeriyot: (p: string) => void;
}

export function useHisseOhlc(borsa: string, sembol: string, periyot: string, genislik: string) {
  return useQuery({
    queryKey: ["h-ohlc", borsa, sembol, periyot, genislik],
    queryFn: () => apiGet<OhlcYaniti>(
      yol("/api/ohlc", sembol) + sorgu({ market: borsa, period: periyotDegeri(periyot), interval: genislik }),
    ),
    staleTime: 2 * DK,
    enabled: !!sembol,
  });
}


function renkler() {
  const s = getComputedStyle(document.documentElement);
  const r = (ad: string) => s.getPropertyValue(ad).trim();
  return {
    bg1: r("--bg-1"), bg3: r("--bg-3"), text2: r("--text-2"), line0: r("--line-0"), line1: r("--line-1"),
    accent: r("--accent"), accentDim: r("--accent-dim"), pos: r("--pos"), neg: r("--neg"),
    mono: r("--font-mono") || "monospace",
  };
}
type Renkler = ReturnType<typeof renkler>;

const zaman = <T extends { time: number }>(l: T[]) => l as unknown as (Omit<T, "time"> & { time: UTCTimestamp })[];

interface Seriler {
  mum: ISeriesApi<"Candlestick">;
  ha: ISeriesApi<"Candlestick">;
  cizgi: ISeriesApi<"Line">;
  hacim: ISeriesApi<"Histogram">;
}

interface Panel {
  seriler: ISeriesApi<SeriesType>[];
  cizgiler: [ISeriesApi<SeriesType>, IPriceLine][];
  rsi?: ISeriesApi<"Line">;
  macd?: { fark: ISeriesApi<"Histogram">; macd: ISeriesApi<"Line">; sinyal: ISeriesApi<"Line"> };
}

function macdRenkli(v: GrafikVerisi, r: Renkler) {
  return zaman(v.macd.fark.map((p) => ({ ...p, color: p.value >= 0 ? r.pos : r.neg })));
}

/** Writes the readout with text nodes only. */
function okumaYaz(el: HTMLElement | null, v: GrafikVerisi, mod: GrafikModu, rsiAcik: boolean, macdAcik: boolean, t: number | null) {
  if (!el) return;
  el.replaceChildren();
  for (const { etiket, deger } of okumaOgeleri(v, mod, rsiAcik, macdAcik, t)) {
    const s = document.createElement("span");
    if (etiket) s.append(`${etiket} `);
    const b = document.createElement("b");
    b.textContent = deger;
    s.append(b);
    el.append(s);
  }
}

// Which kinds got the data of which answer.
interface Beslenen {
  veri: GrafikVerisi | null;
  turler: Set<GrafikModu>;
}

const turSerisi = (s: Seriler, tur: GrafikModu) => (tur === "mum" ? s.mum : tur === "heikin" ? s.ha : s.cizgi);

/**
 * Gives the series of one kind its data, once per answer. Hidden kinds drop an older answer's
 * bars, which would otherwise still stretch the shared time axis.
 */
function turuBesle(s: Seriler, b: Beslenen, v: GrafikVerisi, tur: GrafikModu) {
  if (b.veri !== v) {
    for (const eski of b.turler) if (eski !== tur) turSerisi(s, eski).setData([]);
    b.veri = v;
    b.turler = new Set();
  }
  if (b.turler.has(tur)) return;
  b.turler.add(tur);
  if (tur === "mum") s.mum.setData(zaman(v.mumlar));
  else if (tur === "heikin") s.ha.setData(zaman(v.ha));
  else s.cizgi.setData(zaman(v.kapanis));
}

export default function HisseGrafigi({ borsa, sembol, periyot, onPeriyot }: HisseGrafigiOzellikleri) {
  const [mod, setMod] = useState<GrafikModu>("mum");
  const [genislik, setGenislik] = useState<string>("1d");
  const [acik, setAcik] = useState<Record<GostergeAdi, boolean>>({ bollinger: false, rsi: false, macd: false });
  const etkin = etkinGenislik(genislik, periyot);
  const sorgu = useHisseOhlc(borsa, sembol, periyot, etkin);
  const veri = useMemo(() => grafikVerisi(sorgu.data), [sorgu.data]);
  const n = veri.mumlar.length;
  const zorunluCizgi = sorgu.data?.line_only === true && n > 0;
  const etkinMod = etkinModBul(mod, sorgu.data?.line_only, n);

  const kutu = useRef<HTMLDivElement>(null);
  const okuma = useRef<HTMLDivElement>(null);
  const grafik = useRef<{ chart: IChartApi; seriler: Seriler; renk: Renkler } | null>(null);
  const bbSeriler = useRef<ISeriesApi<"Line">[] | null>(null);
  const beslenen = useRef<Beslenen>({ veri: null, turler: new Set() });
  const panel = useRef<Panel>({ seriler: [], cizgiler: [] });
  const okumaDurumu = useRef({ veri, etkinMod, rsi: acik.rsi, macd: acik.macd });
  okumaDurumu.current = { veri, etkinMod, rsi: acik.rsi, macd: acik.macd };

  // Switches turn themselves off when the bars no longer allow them (not while loading).
  useEffect(() => {
    if (sorgu.isPending) return;
    setAcik((a) => {
      const yeni = { ...a };
      let degisti = false;
      for (const g of gostergeler) {
        if (a[g.ad] && !gostergeUygun(g.ad, n)) {
          yeni[g.ad] = false;
          degisti = true;
        }
      }
      return degisti ? yeni : a;
    });
  }, [n, sorgu.isPending]);

  // The chart lives as long as the block.
  useEffect(() => {
    const el = kutu.current;
    if (!el) return;
    const r = renkler();
    const chart = createChart(el, {
      autoSize: true,
      layout: {
        background: { type: ColorType.Solid, color: r.bg1 },
        textColor: r.text2,
        fontFamily: r.mono,
        fontSize: 10,
        attributionLogo: false,
        panes: { separatorColor: r.line1, separatorHoverColor: r.line1, enableResize: false },
      },
      grid: { vertLines: { color: r.line0 }, horzLines: { color: r.line0 } },
      rightPriceScale: { borderColor: r.line1, scaleMargins: { top: 0.08, bottom: 0.26 } },
      // A resized panel keeps the span of time it showed: no blank left side when it grows, no
      // bars pushed out when it shrinks.
      timeScale: { borderColor: r.line1, rightOffset: 2, secondsVisible: false, timeVisible: false, lockVisibleTimeRangeOnResize: true },
      crosshair: {
        mode: CrosshairMode.Normal,
        vertLine: { color: r.accentDim, style: LineStyle.Dotted, labelBackgroundColor: r.bg3 },
        horzLine: { color: r.accentDim, style: LineStyle.Dotted, labelBackgroundColor: r.bg3 },
      },
      handleScale: { axisPressedMouseMove: false },
    });
    const mumSecenek = {
      upColor: r.pos, downColor: r.neg, borderUpColor: r.pos, borderDownColor: r.neg, wickUpColor: r.pos, wickDownColor: r.neg,
      borderVisible: false, priceFormat: fiyatBicimi(2),
    };
    const seriler: Seriler = {
      mum: chart.addSeries(CandlestickSeries, mumSecenek),
      ha: chart.addSeries(CandlestickSeries, { ...mumSecenek, visible: false }),
      cizgi: chart.addSeries(LineSeries, {
        color: r.accent, lineWidth: 2, visible: false, priceLineVisible: false, priceFormat: fiyatBicimi(2),
      }),
      hacim: chart.addSeries(HistogramSeries, {
        color: r.line1, priceFormat: { type: "volume" }, priceScaleId: "hacim", priceLineVisible: false, lastValueVisible: false,
      }),
    };
    chart.priceScale("hacim").applyOptions({ scaleMargins: { top: 0.82, bottom: 0 } });
    const izle = (p: MouseEventParams<Time>) => {
      const d = okumaDurumu.current;
      okumaYaz(okuma.current, d.veri, d.etkinMod, d.rsi, d.macd, typeof p.time === "number" ? p.time : null);
    };
    chart.subscribeCrosshairMove(izle);
    grafik.current = { chart, seriler, renk: r };
    return () => {
      chart.unsubscribeCrosshairMove(izle);
      chart.remove();
      grafik.current = null;
      bbSeriler.current = null;
      beslenen.current = { veri: null, turler: new Set() };
      panel.current = { seriler: [], cizgiler: [] };
    };
  }, []);

  // New answer: the volume, the kind shown and the indicators switched on get their data; the
  // other kinds get theirs when they are first shown.
  useEffect(() => {
    const g = grafik.current;
    if (!g) return;
    g.seriler.hacim.setData(zaman(veri.hacimler));
    turuBesle(g.seriler, beslenen.current, veri, okumaDurumu.current.etkinMod);
    const bb = bbSeriler.current;
    if (bb) {
      bb[0].setData(zaman(veri.bb.ust));
      bb[1].setData(zaman(veri.bb.orta));
      bb[2].setData(zaman(veri.bb.alt));
    }
    const p = panel.current;
    p.rsi?.setData(zaman(veri.rsi));
    if (p.macd) {
      p.macd.fark.setData(macdRenkli(veri, g.renk));
      p.macd.macd.setData(zaman(veri.macd.macd));
      p.macd.sinyal.setData(zaman(veri.macd.sinyal));
    }
    if (veri.mumlar.length > 0) g.chart.timeScale().fitContent();
  }, [veri]);

  useEffect(() => {
    const g = grafik.current;
    if (!g) return;
    turuBesle(g.seriler, beslenen.current, okumaDurumu.current.veri, etkinMod);
    g.seriler.mum.applyOptions({ visible: etkinMod === "mum" });
    g.seriler.ha.applyOptions({ visible: etkinMod === "heikin" });
    g.seriler.cizgi.applyOptions({ visible: etkinMod === "cizgi" });
  }, [etkinMod]);

  // Bollinger bands on the price pane.
  useEffect(() => {
    const g = grafik.current;
    if (!g || !acik.bollinger) return;
    const ortak = {
      lineWidth: 1 as const, priceLineVisible: false, lastValueVisible: false, crosshairMarkerVisible: false, priceFormat: fiyatBicimi(2),
    };
    const seriler = [
      g.chart.addSeries(LineSeries, { ...ortak, color: g.renk.accentDim }),
      g.chart.addSeries(LineSeries, { ...ortak, color: g.renk.text2, lineStyle: LineStyle.Dashed }),
      g.chart.addSeries(LineSeries, { ...ortak, color: g.renk.accentDim }),
    ];
    const v = okumaDurumu.current.veri;
    seriler[0].setData(zaman(v.bb.ust));
    seriler[1].setData(zaman(v.bb.orta));
    seriler[2].setData(zaman(v.bb.alt));
    bbSeriler.current = seriler;
    return () => {
      bbSeriler.current = null;
      if (grafik.current?.chart === g.chart) for (const s of [...seriler].reverse()) g.chart.removeSeries(s);
    };
  }, [acik.bollinger]);

  // RSI and MACD panes are rebuilt whenever either switch changes.
  useEffect(() => {
    const g = grafik.current;
    if (!g || (!acik.rsi && !acik.macd)) return;
    const { chart, renk } = g;
    const p: Panel = { seriler: [], cizgiler: [] };
    const v = okumaDurumu.current.veri;
    let sonraki = 1;
    const cizgi = (s: ISeriesApi<SeriesType>, fiyat: number) => {
      p.cizgiler.push([s, s.createPriceLine({
        price: fiyat, color: renk.line1, lineWidth: 1, lineStyle: LineStyle.Dashed, axisLabelVisible: false, title: "",
      })]);
    };
    if (acik.rsi) {
      const rsi = chart.addSeries(LineSeries, {
        color: renk.accent, lineWidth: 1, lastValueVisible: true, priceLineVisible: false,
        priceFormat: fiyatBicimi(1),
        autoscaleInfoProvider: () => ({ priceRange: { minValue: 0, maxValue: 100 } }),
      }, sonraki++);
      rsi.setData(zaman(v.rsi));
      p.seriler.push(rsi);
      cizgi(rsi, 70);
      cizgi(rsi, 30);
      p.rsi = rsi;
    }
    if (acik.macd) {
      const indeks = sonraki++;
      const bicim = fiyatBicimi(3);
      const fark = chart.addSeries(HistogramSeries, { priceFormat: bicim, priceLineVisible: false, lastValueVisible: false }, indeks);
      const macd = chart.addSeries(LineSeries, { color: renk.accent, lineWidth: 1, priceFormat: bicim, priceLineVisible: false, lastValueVisible: true }, indeks);
      const sinyal = chart.addSeries(LineSeries, {
        color: renk.text2, lineWidth: 1, lineStyle: LineStyle.Dashed, priceFormat: bicim, priceLineVisible: false, lastValueVisible: false,
      }, indeks);
      fark.setData(macdRenkli(v, renk));
      macd.setData(zaman(v.macd.macd));
      sinyal.setData(zaman(v.macd.sinyal));
      p.seriler.push(fark, macd, sinyal);
      cizgi(macd, 0);
      p.macd = { fark, macd, sinyal };
    }
    chart.panes().forEach((pane, i) => pane.setStretchFactor(i === 0 ? 3 : 1));
    panel.current = p;
    return () => {
      panel.current = { seriler: [], cizgiler: [] };
      if (grafik.current?.chart !== chart) return;
      for (const [s, c] of [...p.cizgiler].reverse()) s.removePriceLine(c);
      for (const s of [...p.seriler].reverse()) chart.removeSeries(s);
    };
  }, [acik.rsi, acik.macd]);

  // The readout shows the last bar whenever what it shows changes.
  useEffect(() => {
    okumaYaz(okuma.current, veri, etkinMod, acik.rsi, acik.macd, null);
  }, [veri, etkinMod, acik.rsi, acik.macd]);

  const panelSayisi = (acik.rsi ? 1 : 0) + (acik.macd ? 1 : 0);
  const not = grafikNotu({
    stale: sorgu.data?.stale, lastDate: sorgu.data?.last_date, interval: sorgu.data?.interval,
    barSayisi: n, zorunluCizgi, etkinGenislik: etkin,
  });

  let ortu = null;
  if (sorgu.isPending && sembol) {
    ortu = <Iskelet satir={9} kolonlar={[240, 120, 80]} />;
  } else if (sorgu.isError) {
    ortu = (
      <HataDurum
        baslik="Fiyat geçmişi alınamadı"
        alt={sorgu.error instanceof Error ? sorgu.error.message : String(sorgu.error)}
        onTekrarDene={() => void sorgu.refetch()}
      />
    );
  } else if (n < 2) {
    ortu = typeof sorgu.data?.error === "string"
      ? <BosDurum ikon="piyasalar" baslik="Bu sembol için fiyat geçmişi yok" alt="Kaynakta bu borsa/sembol için mum verisi bulunamadı." />
      : <BosDurum ikon="piyasalar" baslik="Bu seçim için fiyat geçmişi yok" alt="Daha uzun bir dönem ya da daha dar bir mum genişliği seçmeyi deneyin." />;
  }

  return (
    <div
      className={`his-grafik${panelSayisi ? ` his-grafik-panel-${panelSayisi}` : ""}`}
      data-bar-sayisi={n}
      data-etkin-genislik={etkin}
      data-etkin-mod={etkinMod}
      data-son-tarih={typeof sorgu.data?.last_date === "string" ? sorgu.data.last_date : ""}
    >
      <div className="his-grafik-ust">
        <div className="his-grup" role="group" aria-label="Zaman aralığı">
          {grafikPeriyotlari.map((p) => (
            <button key={p.kod} type="button" className={p.kod === periyot ? "his-per his-per-aktif" : "his-per"}
              aria-pressed={p.kod === periyot} title={p.ipucu} data-periyot={p.kod} onClick={() => onPeriyot(p.kod)}>
              {p.kod}
            </button>
          ))}
        </div>
        <span className="his-ayrac" />
        <div className="his-grup" role="group" aria-label="Mum genişliği">
          {mumGenislikleri.map((g) => {
            const izinli = genislikIzinli(g.kod, periyot);
            return (
              <button key={g.kod} type="button" className={g.kod === etkin ? "his-per his-per-aktif" : "his-per"}
                aria-pressed={g.kod === etkin} disabled={!izinli} data-genislik={g.kod}
                title={izinli ? g.ipucu : `${g.etiket} genişliği bu dönemde birkaç bar üretir; daha uzun bir dönem seçin.`}
                onClick={() => setGenislik(g.kod)}>
                {g.etiket}
              </button>
            );
          })}
        </div>
        <span className="his-ayrac" />
        <div className="his-grup" role="group" aria-label="Grafik tipi">
          {grafikTipleri.map((t) => {
            const kapali = zorunluCizgi && t.anahtar !== "cizgi";
            return (
              <button key={t.anahtar} type="button" className={t.anahtar === etkinMod ? "his-per his-per-aktif" : "his-per"}
                aria-pressed={t.anahtar === etkinMod} disabled={kapali} data-grafik-mod={t.anahtar}
                title={kapali ? SAHTE_ARALIK_IPUCU : t.ipucu} onClick={() => setMod(t.anahtar)}>
                {t.etiket}
              </button>
            );
          })}
        </div>
        <span className="his-ayrac" />
        <div className="his-grup" role="group" aria-label="Göstergeler">
          {gostergeler.map((g) => {
            const uygun = gostergeUygun(g.ad, n);
            return (
              <button key={g.ad} type="button"
                className={acik[g.ad] ? "his-per his-per-aktif" : "his-per"} aria-pressed={acik[g.ad]}
                disabled={!uygun} title={gostergeIpucu(g.ad, n)} data-gosterge={g.ad}
                onClick={() => setAcik((a) => ({ ...a, [g.ad]: !a[g.ad] }))}>
                {g.etiket}
              </button>
            );
          })}
        </div>
        <div className="his-okuma" ref={okuma} aria-hidden="true" />
      </div>
      <div className="his-tuval-sar">
        <div className="his-tuval" ref={kutu} />
        {ortu && <div className="his-tuval-ustu">{ortu}</div>}
      </div>
      {not && <div className="his-grafik-not" title={not}>{not}</div>}
    </div>
  );
}
