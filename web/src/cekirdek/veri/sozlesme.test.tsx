// Every shared hook against the real sample service over HTTP.
import { describe, it, expect, beforeAll, afterAll, vi } from "vitest";
import { spawn, type ChildProcess } from "node:child_process";
import path from "node:path";
import { renderHook, waitFor, act, cleanup } from "@testing-library/react";
import { QueryClient, QueryClientProvider, type UseQueryResult } from "@tanstack/react-query";
import type { ReactNode } from "react";
import { bridgeAyarla, mockBridge } from "../kopru";
import { apiBaseUrl, apiGet } from "../api/istemci";
import { login, oturumAyarla, useOturumStore } from "../api/oturum";
import * as h from "./sorgular";

// The service builds its fixtures on first use and shares the machine with the other test files.
vi.setConfig({ testTimeout: 20_000 });

const SUNUCU = path.resolve(import.meta.dirname, "../../../../tools/ornek-servis/sunucu.mjs");

let servis: ChildProcess | undefined;

function servisiBaslat(): Promise<string> {
  return new Promise((coz, reddet) => {
    servis = spawn(process.execPath, [SUNUCU], { env: { ...process.env, PORT: "0" }, stdio: ["ignore", "pipe", "inherit"] });
    let cikti = "";
    const sure = setTimeout(() => reddet(new Error("örnek servis açılmadı: " + cikti)), 15_000);
    servis.stdout!.on("data", (p: Buffer) => {
      cikti += p.toString();
      const m = /http:\/\/[^\s:]+:(\d+)/.exec(cikti);
      if (m) {
        clearTimeout(sure);
        coz(`http://127.0.0.1:${m[1]}`);
      }
    });
    servis.on("exit", (kod) => reddet(new Error(`örnek servis kapandı (${kod})`)));
  });
}

const client = new QueryClient({ defaultOptions: { queries: { retry: false, gcTime: Infinity } } });
const sarmal = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;

beforeAll(async () => {
  const kok = await servisiBaslat();
  const tarayici = mockBridge();
  bridgeAyarla({ ...tarayici, httpFetch: (url, o) => tarayici.httpFetch(kok + url.slice(apiBaseUrl.length), o) });
  await login("demo", "demo123");
  oturumAyarla(true);
}, 20_000);

afterAll(() => {
  cleanup();
  servis?.kill();
});

async function calistir<T>(cagir: () => UseQueryResult<T>): Promise<T> {
  const { result } = renderHook(cagir, { wrapper: sarmal });
  await waitFor(
    () => {
      if (result.current.isError) throw Object.assign(result.current.error, { stack: "" });
      expect(result.current.isSuccess).toBe(true);
    },
    { timeout: 15_000 },
  );
  return result.current.data as T;
}

function bosDegil(v: unknown) {
  expect(v).toBeTruthy();
  if (Array.isArray(v)) expect(v.length).toBeGreaterThan(0);
  else expect(Object.keys(v as object).length).toBeGreaterThan(0);
}

function hisseSatirlari(v: unknown) {
  bosDegil(v);
  for (const r of v as { symbol: string; price: number }[]) {
    expect(r.symbol).not.toBe("");
    expect(Number.isFinite(r.price)).toBe(true);
  }
}

type Denetim = (v: unknown) => void;
const sorgular: [string, () => UseQueryResult<unknown>, Denetim?][] = [
  ["useTicker(bist)", () => h.useTicker("bist"), hisseSatirlari],
  ["useTicker(us)", () => h.useTicker("us"), hisseSatirlari],
  ["useStockDetail", () => h.useStockDetail("THYAO", "bist"), (v) => expect(v).toMatchObject({ symbol: "THYAO", exchange: "bist" })],
  ["useRadar", () => h.useRadar()],
  ["useRadarPaper", () => h.useRadarPaper()],
  ["useCryptoMovers", () => h.useCryptoMovers(), (v) => {
    const m = v as { all: unknown[]; gainers: unknown[]; losers: unknown[] };
    expect(m.all.length).toBeGreaterThan(0);
    expect(m.gainers.length + m.losers.length).toBeGreaterThan(0);
  }],
  ["useEarnings", () => h.useEarnings("THYAO")],
  ["useInsider", () => h.useInsider("AAPL")],
  ["useStrategyDiscovery", () => h.useStrategyDiscovery("bist")],
  ["useLiveSignals", () => h.useLiveSignals("bist")],
  ["usePortfolioXray", () => h.usePortfolioXray()],
  ["useIslamicScreen", () => h.useIslamicScreen("bist", "THYAO")],
  ["useShortInterest", () => h.useShortInterest("us", "AAPL")],
  ["useAnalyst", () => h.useAnalyst("AAPL")],
  ["useMarketStatus", () => h.useMarketStatus(), (v) => bosDegil((v as { exchanges: unknown[] }).exchanges)],
  ["useFundamentals", () => h.useFundamentals("bist", "THYAO")],
  ["useRiskIndicators", () => h.useRiskIndicators()],
  ["useHeatmap", () => h.useHeatmap("bist")],
  ["useScoreLeaderboard", () => h.useScoreLeaderboard("bist", 12), (v) => {
    hisseSatirlari(v);
    expect((v as unknown[]).length).toBeLessThanOrEqual(12);
  }],
  ["useGlobalIndices", () => h.useGlobalIndices()],
  ["useGoldForex", () => h.useGoldForex()],
  ["useBulletins", () => h.useBulletins()],
  ["useSimulation", () => h.useSimulation()],
  ["useKarne", () => h.useKarne()],
  ["useScoreHistory", () => h.useScoreHistory("THYAO", "bist", 180), (v) => bosDegil((v as { history: unknown[] }).history)],
  ["usePortfolioRisk", () => h.usePortfolioRisk(["THYAO", "GARAN"])],
  ["useCorrelation", () => h.useCorrelation(["THYAO", "GARAN", "ASELS"])],
  ["useBacktest", () => h.useBacktest()],
  ["useBacktestRecommended", () => h.useBacktestRecommended()],
  ["useBacktestOzet", () => h.useBacktestOzet()],
  ["useDividends", () => h.useDividends("THYAO", "bist")],
  ["useAgenda", () => h.useAgenda("", 60), (v) => {
    bosDegil(v);
    for (const e of v as { date: string }[]) expect(e.date).not.toBe("");
  }],
  ["useIpos", () => h.useIpos()],
  ["useIpos(bist, upcoming)", () => h.useIpos("bist", "upcoming")],
  ["useMacro", () => h.useMacro("bist")],
  ["useFunds", () => h.useFunds()],
  ["useSectors", () => h.useSectors("bist")],
  ["useSymbolSearch", () => h.useSymbolSearch("TH"), hisseSatirlari],
  ["useMe", () => h.useMe(), (v) => expect(v).toMatchObject({ username: "demo" })],
];

describe("sample service contract", () => {
  it("signs in as the demo user", () => {
    expect(useOturumStore.getState().oturumVar).toBe(true);
  });

  it.each(sorgular)("%s", async (_ad, cagir, denetim = bosDegil) => {
    denetim(await calistir(cagir));
  });

  it("useNewsContent and useBulletin with ids from the lists", async () => {
    const haberler = await apiGet<unknown>("/api/news?lang=tr&limit=5");
    const liste = (Array.isArray(haberler) ? haberler : (haberler as { news: unknown[] }).news) as { id: string | number }[];
    const icerik = await calistir(() => h.useNewsContent(liste[0].id));
    bosDegil((icerik as { paragraphs: unknown[] }).paragraphs);
    const bultenler = (await calistir(() => h.useBulletins())) as { slug: string }[];
    const bulten = await calistir(() => h.useBulletin(bultenler[0].slug));
    expect((bulten as { content: unknown }).content).toBeTruthy();
  });

  it("watch list, portfolio and alert changes go through and show in their lists", async () => {
    const { result: m } = renderHook(
      () => ({
        ekle: h.useAddToWatchlist(),
        cikar: h.useRemoveFromWatchlist(),
        pozisyon: h.useAddPosition(),
        pozisyonSil: h.useRemovePosition(),
        alarm: h.useCreateAlert(),
        alarmSil: h.useDeleteAlert(),
      }),
      { wrapper: sarmal },
    );
    // Two symbols of the exchange that the demo account does not watch yet.
    const var_ = new Set((await apiGet<{ symbol: string }[]>("/api/watchlist")).map((k) => k.symbol));
    const [A, B] = (await apiGet<{ symbol?: string; hisse?: string; kod?: string }[]>("/api/market/bist"))
      .map((r) => r.symbol ?? r.hisse ?? r.kod ?? "")
      .filter((s) => s && !var_.has(s));
    await act(() => m.current.ekle.mutateAsync({ symbol: A, exchange: "bist" }));
    await act(() => m.current.pozisyon.mutateAsync({ symbol: B, exchange: "bist", amount: 10, buy_price: 60 }));
    await act(() => m.current.alarm.mutateAsync({ ticker: "THYAO", market: "bist", target_price: 999, condition: "above", note: "sözleşme" }));

    const izleme = (await calistir(() => h.useWatchlist())) as { symbol: string }[];
    expect(izleme.map((k) => k.symbol)).toEqual(expect.arrayContaining([A, B]));
    const portfoy = (await calistir(() => h.usePortfolio())) as { items: { symbol: string }[] };
    expect(portfoy.items.map((p) => p.symbol)).toContain(B);
    const alarmlar = (await calistir(() => h.useAlerts())) as { id: number; note: string | null }[];
    const kurulan = alarmlar.find((a) => a.note === "sözleşme");
    expect(kurulan).toBeDefined();

    await act(() => m.current.cikar.mutateAsync(A));
    await act(() => m.current.pozisyonSil.mutateAsync(B));
    await act(() => m.current.alarmSil.mutateAsync(kurulan!.id));
    const sonra = (await apiGet<{ symbol: string }[]>("/api/watchlist")).map((k) => k.symbol);
    expect(sonra).not.toContain(A);
    expect(sonra).not.toContain(B);
    expect((await apiGet<{ id: number }[]>("/api/alerts")).map((a) => a.id)).not.toContain(kurulan!.id);
  });

  it("useLogout ends the local session", async () => {
    const { result } = renderHook(() => h.useLogout(), { wrapper: sarmal });
    await act(() => result.current.mutateAsync());
    expect(useOturumStore.getState().oturumVar).toBe(false);
    await expect(apiGet("/api/me")).rejects.toMatchObject({ status: 401 });
  });
});
