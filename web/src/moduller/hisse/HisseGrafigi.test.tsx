import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, waitFor } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import HisseGrafigi from "./HisseGrafigi";

// The charting kit draws on canvases; here it only records what the block asks of it.
const kit = vi.hoisted(() => {
  interface Seri { tur: string; secenek: Record<string, unknown>; panel: number; veriler: unknown[][] }
  const seriler: Seri[] = [];
  const cagrilar: string[] = [];
  const chart = {
    addSeries(tur: string, secenek: Record<string, unknown>, panel = 0) {
      const s: Seri = { tur, secenek, panel, veriler: [] };
      seriler.push(s);
      return {
        setData: (v: unknown[]) => {
          s.veriler.push(v);
          cagrilar.push(`setData ${seriler.indexOf(s)} ${v.length}`);
        },
        applyOptions: (o: Record<string, unknown>) => Object.assign(s.secenek, o),
        createPriceLine: () => ({}),
        removePriceLine: () => {},
      };
    },
    removeSeries: () => {},
    priceScale: () => ({ applyOptions: () => {} }),
    timeScale: () => ({ fitContent: () => cagrilar.push("fitContent") }),
    panes: () => [0, 1, 2].map(() => ({ setStretchFactor: () => {} })),
    subscribeCrosshairMove: () => {},
    unsubscribeCrosshairMove: () => {},
    applyOptions: () => {},
    remove: () => {},
  };
  return { seriler, cagrilar, chart };
});

vi.mock("lightweight-charts", () => ({
  CandlestickSeries: "mum", LineSeries: "cizgi", HistogramSeries: "histogram",
  ColorType: { Solid: "solid" }, CrosshairMode: { Normal: 0 }, LineStyle: { Solid: 0, Dotted: 1, Dashed: 2 },
  createChart: () => kit.chart,
}));

const istek = vi.hoisted(() => ({ yanit: (_yol: string): unknown => ({}) }));
vi.mock("../../cekirdek/api/istemci", () => ({ apiGet: async (yol: string) => istek.yanit(yol) }));

function barlar(n: number) {
  const gun = (i: number) => new Date(Date.UTC(2020, 0, 1 + i)).toISOString().slice(0, 10);
  const close = Array.from({ length: n }, (_, i) => 24_000 + 500 * Math.sin(i / 4) + i);
  return { dates: close.map((_, i) => gun(i)), open: close, high: close.map((c) => c + 5), low: close.map((c) => c - 5), close, volume: close.map(() => 1000) };
}

let client: QueryClient;
beforeEach(() => {
  client = yeniQueryClient();
  kit.seriler.length = 0;
  kit.cagrilar.length = 0;
  istek.yanit = () => barlar(60);
});
afterEach(() => {
  cleanup();
  client.clear();
});

function ac(sembol = "THYAO") {
  const ozellik = { borsa: "bist", periyot: "6A", onPeriyot: () => {} };
  const r = render(<QueryClientProvider client={client}><HisseGrafigi sembol={sembol} {...ozellik} /></QueryClientProvider>);
  return r;
}

async function gostergeleriAc() {
  for (const ad of ["bollinger", "rsi", "macd"]) {
    const d = document.querySelector<HTMLButtonElement>(`[data-gosterge="${ad}"]`)!;
    await waitFor(() => expect(d.disabled).toBe(false));
    fireEvent.click(d);
  }
  await waitFor(() => expect(kit.seriler.filter((s) => s.panel === 2)).toHaveLength(3));
}

describe("stock chart on the charting kit", () => {
  it("labels the price, RSI and MACD axes and the crosshair in Turkish digits", async () => {
    ac();
    await gostergeleriAc();
    const etiket = (s: (typeof kit.seriler)[number], f: number) => {
      const b = s.secenek.priceFormat as { type: string; formatter?: (f: number) => string } | undefined;
      return b?.type === "custom" && b.formatter ? b.formatter(f) : `kit: ${JSON.stringify(b)}`;
    };
    const fiyat = kit.seriler.filter((s) => s.panel === 0 && s.tur !== "histogram");
    const [rsi] = kit.seriler.filter((s) => s.panel === 1);
    const macd = kit.seriler.filter((s) => s.panel === 2);
    expect(fiyat).toHaveLength(6);
    for (const s of fiyat) expect(etiket(s, 25_000)).toBe("25.000,00");
    expect(etiket(rsi, 70.25)).toBe("70,3");
    for (const s of macd) expect([etiket(s, 1234.5), etiket(s, -0.0125)]).toEqual(["1.234,500", "-0,013"]);
  });
});
