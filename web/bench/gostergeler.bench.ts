// Indicator computation over 5 years of daily bars (1,260) and over 10,000 bars.
// Run: npx vitest bench --run bench/gostergeler.bench.ts
import { bench, describe } from "vitest";
import { grafikVerisi } from "../src/moduller/hisse/grafikVerisi";
import {
  bollingerHesapla, heikinAshi, macdHesapla, mumlariHazirla, rsiHesapla, type OhlcYaniti,
} from "../src/moduller/hisse/gostergeler";

export function ornekYanit(n: number): OhlcYaniti {
  const dates: string[] = [];
  const open: number[] = [];
  const high: number[] = [];
  const low: number[] = [];
  const close: number[] = [];
  const volume: number[] = [];
  let fiyat = 100;
  let tohum = 7;
  const rastgele = () => ((tohum = (tohum * 16807) % 2147483647) / 2147483647);
  const bas = Date.UTC(1990, 0, 1);
  for (let i = 0; i < n; i++) {
    const o = fiyat;
    fiyat = Math.max(1, fiyat * (1 + (rastgele() - 0.5) * 0.04));
    dates.push(new Date(bas + i * 86_400_000).toISOString().slice(0, 10));
    open.push(o);
    close.push(fiyat);
    high.push(Math.max(o, fiyat) * (1 + rastgele() * 0.01));
    low.push(Math.min(o, fiyat) * (1 - rastgele() * 0.01));
    volume.push(Math.round(rastgele() * 5e6));
  }
  return { dates, open, high, low, close, volume };
}

for (const [ad, n] of [["5 years of days", 1260], ["10,000 bars", 10_000]] as const) {
  const yanit = ornekYanit(n);
  const { mumlar } = mumlariHazirla(yanit);
  describe(ad, () => {
    bench("everything the chart derives from one answer", () => { grafikVerisi(yanit); });
    bench("bars from the answer", () => { mumlariHazirla(yanit); });
    bench("Heikin-Ashi", () => { heikinAshi(mumlar); });
    bench("Bollinger 20/2", () => { bollingerHesapla(mumlar); });
    bench("RSI 14", () => { rsiHesapla(mumlar); });
    bench("MACD 12/26/9", () => { macdHesapla(mumlar); });
  });
}
