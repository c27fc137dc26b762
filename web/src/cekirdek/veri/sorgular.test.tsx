import { describe, it, expect, vi, beforeAll, beforeEach, afterEach } from "vitest";
import { renderHook, waitFor, act, cleanup } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import type { ReactNode } from "react";
import { bridgeAyarla } from "../kopru";
import { sahteKopru, yanit, type Istek } from "../test/sahteKopru";
import { apiBaseUrl } from "../api/istemci";
import { useOturumStore } from "../api/oturum";
import { yeniQueryClient, CACHE_KEY } from "./onbellek";
import * as h from "./sorgular";

const s = sahteKopru();
beforeAll(() => bridgeAyarla(s.bridge));

const LISTE_YOLLARI = [/^\/api\/market\//, /^\/api\/scores\//, /^\/api\/search/];
const varsayilanCevap = (i: Istek) => {
  const yolu = i.url.slice(apiBaseUrl.length);
  return yanit(200, LISTE_YOLLARI.some((r) => r.test(yolu)) ? [] : {});
};

let client: QueryClient;
beforeEach(() => {
  s.istekler.length = 0;
  s.durum.cevapci = varsayilanCevap;
  s.durum.token = "t";
  client = yeniQueryClient();
  useOturumStore.getState().ayarla(true);
  // Monday 11:00 in Istanbul: the session is open.
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date("2026-12-14T08:00:00Z"));
});
afterEach(() => {
  cleanup();
  client.clear();
  vi.useRealTimers();
});

const sarmal = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;
const yollar = () => s.istekler.map((i) => `${i.method} ${i.url.slice(apiBaseUrl.length)}${i.body ? " " + i.body : ""}`);

const DK = 60_000;
type Satir = {
  cagir: () => unknown;
  key: unknown[];
  stale: number;
  istek: string | null;
  gc?: number;
  retry?: false;
  aralik?: number | "policy";
  oturum?: boolean;
};

// Hook, its key, stale time, request (null: must stay idle) and the settings that differ.
const katalog: Record<string, Satir> = {
  "useTicker(bist)": { cagir: () => h.useTicker("bist"), key: ["ticker", "bist"], stale: "policy" as never, aralik: "policy", gc: 5 * DK, istek: "GET /api/market/bist" },
  "useStockDetail(THYAO, bist)": { cagir: () => h.useStockDetail("THYAO", "bist"), key: ["stock", "THYAO", "bist"], stale: DK, istek: "GET /api/stock/bist/THYAO" },
  "useStockDetail without a symbol": { cagir: () => h.useStockDetail("", "bist"), key: ["stock", "", "bist"], stale: DK, istek: null },
  useRadar: { cagir: () => h.useRadar(), key: ["radar"], stale: 10 * DK, retry: false, istek: "GET /api/radar" },
  "useRadar off": { cagir: () => h.useRadar(false), key: ["radar"], stale: 10 * DK, retry: false, istek: null },
  useRadarPaper: { cagir: () => h.useRadarPaper(), key: ["radar-paper"], stale: 10 * DK, retry: false, istek: "GET /api/radar-paper" },
  useCryptoMovers: { cagir: () => h.useCryptoMovers(), key: ["crypto-movers"], stale: DK, aralik: DK, istek: "GET /api/crypto-movers" },
  "useCryptoMovers off": { cagir: () => h.useCryptoMovers(false), key: ["crypto-movers"], stale: DK, aralik: DK, istek: null },
  useEarnings: { cagir: () => h.useEarnings("THYAO"), key: ["earnings", "THYAO"], stale: 30 * DK, retry: false, oturum: true, istek: "GET /api/data/earnings/THYAO" },
  "useEarnings without a symbol": { cagir: () => h.useEarnings(""), key: ["earnings", ""], stale: 30 * DK, retry: false, istek: null },
  useInsider: { cagir: () => h.useInsider("AAPL"), key: ["insider", "AAPL"], stale: 30 * DK, retry: false, oturum: true, istek: "GET /api/data/insider/AAPL" },
  "useInsider off": { cagir: () => h.useInsider("AAPL", false), key: ["insider", "AAPL"], stale: 30 * DK, retry: false, istek: null },
  useStrategyDiscovery: { cagir: () => h.useStrategyDiscovery("bist"), key: ["strategy-discovery", "bist"], stale: 30 * DK, retry: false, istek: "GET /api/strategy-discovery/bist" },
  "useStrategyDiscovery without a market": { cagir: () => h.useStrategyDiscovery(""), key: ["strategy-discovery", ""], stale: 30 * DK, retry: false, istek: null },
  useLiveSignals: { cagir: () => h.useLiveSignals("us"), key: ["live-signals", "us"], stale: 10 * DK, retry: false, istek: "GET /api/live-strategy-signals/us" },
  usePortfolioXray: { cagir: () => h.usePortfolioXray(), key: ["portfolio-xray", "watchlist"], stale: DK, retry: false, istek: "GET /api/strategy-lab/portfolio-xray?source=watchlist" },
  useIslamicScreen: { cagir: () => h.useIslamicScreen("bist", "THYAO"), key: ["islamic-screen", "bist", "THYAO"], stale: 60 * DK, retry: false, istek: "GET /api/islamic-screen/bist/THYAO" },
  "useIslamicScreen without a symbol": { cagir: () => h.useIslamicScreen("bist", ""), key: ["islamic-screen", "bist", ""], stale: 60 * DK, retry: false, istek: null },
  useShortInterest: { cagir: () => h.useShortInterest("us", "AAPL"), key: ["short", "us", "AAPL"], stale: 30 * DK, retry: false, oturum: true, istek: "GET /api/data/short/us/AAPL" },
  useAnalyst: { cagir: () => h.useAnalyst("AAPL"), key: ["analyst", "AAPL"], stale: 10 * DK, retry: false, istek: "GET /api/analyst/AAPL" },
  useMarketStatus: { cagir: () => h.useMarketStatus(), key: ["market-status"], stale: DK, aralik: DK, istek: "GET /api/market-status" },
  useFundamentals: { cagir: () => h.useFundamentals("bist", "GARAN"), key: ["fundamentals", "bist", "GARAN"], stale: 5 * DK, retry: false, istek: "GET /api/data/fundamentals/bist/GARAN" },
  useRiskIndicators: { cagir: () => h.useRiskIndicators(), key: ["risk-indicators"], stale: "policy" as never, aralik: "policy", istek: "GET /api/risk-indicators" },
  useHeatmap: { cagir: () => h.useHeatmap("bist"), key: ["heatmap", "bist"], stale: DK, istek: "GET /api/heatmap/bist" },
  useScoreLeaderboard: { cagir: () => h.useScoreLeaderboard("bist"), key: ["score-leaderboard", "bist", 20], stale: 2 * DK, istek: "GET /api/scores/bist?limit=20" },
  useGlobalIndices: { cagir: () => h.useGlobalIndices(), key: ["global-indices"], stale: "policy" as never, aralik: "policy", istek: "GET /api/global-indices" },
  useGoldForex: { cagir: () => h.useGoldForex(), key: ["gold-forex"], stale: "policy" as never, aralik: "policy", istek: "GET /api/gold-forex" },
  useNewsContent: { cagir: () => h.useNewsContent("h 1/2"), key: ["news-content", "h 1/2"], stale: 10 * DK, retry: false, istek: "GET /api/news/content/h%201%2F2" },
  "useNewsContent without an id": { cagir: () => h.useNewsContent(""), key: ["news-content", ""], stale: 10 * DK, retry: false, istek: null },
  useBulletin: { cagir: () => h.useBulletin("haftalik-1"), key: ["bulletin", "haftalik-1"], stale: 10 * DK, istek: "GET /api/bulletins/haftalik-1" },
  "useBulletin without a slug": { cagir: () => h.useBulletin(""), key: ["bulletin", ""], stale: 10 * DK, istek: null },
  useBulletins: { cagir: () => h.useBulletins(), key: ["bulletins"], stale: 5 * DK, istek: "GET /api/bulletins" },
  useSimulation: { cagir: () => h.useSimulation(), key: ["simulation"], stale: 10 * DK, istek: "GET /api/simulation" },
  useKarne: { cagir: () => h.useKarne(), key: ["karne", "bist"], stale: 60 * DK, retry: false, istek: "GET /api/skor-karnesi/bist" },
  useScoreHistory: { cagir: () => h.useScoreHistory("THYAO", "bist"), key: ["score-history", "bist", "THYAO", 365], stale: 60 * DK, istek: "GET /api/score-history/bist/THYAO?days=365" },
  usePortfolioRisk: { cagir: () => h.usePortfolioRisk(["THYAO"]), key: ["portfolio-risk", "THYAO", 252], stale: 10 * DK, retry: false, istek: 'POST /api/risk {"tickers":["THYAO"],"lookback":252}' },
  "usePortfolioRisk without tickers": { cagir: () => h.usePortfolioRisk([]), key: ["portfolio-risk", "", 252], stale: 10 * DK, retry: false, istek: null },
  useCorrelation: { cagir: () => h.useCorrelation(["A", "B"], 60), key: ["correlation", "A,B", 60], stale: 5 * DK, retry: false, istek: 'POST /api/correlation {"tickers":["A","B"],"lookback":60}' },
  "useCorrelation with one ticker": { cagir: () => h.useCorrelation(["A"]), key: ["correlation", "A", 252], stale: 5 * DK, retry: false, istek: null },
  useAlerts: { cagir: () => h.useAlerts(), key: ["alerts"], stale: 30_000, oturum: true, istek: "GET /api/alerts" },
  useBacktest: { cagir: () => h.useBacktest(), key: ["backtest", "bist"], stale: 10 * DK, istek: "GET /api/backtest/sim50?market=bist" },
  useBacktestRecommended: { cagir: () => h.useBacktestRecommended("us"), key: ["backtest-rec", "us"], stale: 10 * DK, istek: "GET /api/backtest/recommended?market=us" },
  useBacktestOzet: { cagir: () => h.useBacktestOzet(), key: ["backtest-ozet", "bist"], stale: 10 * DK, istek: "GET /api/backtest/ozet?market=bist" },
  useDividends: { cagir: () => h.useDividends("THYAO", "bist"), key: ["dividends", "bist", "THYAO"], stale: 10 * DK, istek: "GET /api/dividends/THYAO?market=bist" },
  "useDividends without a symbol": { cagir: () => h.useDividends("", "bist"), key: ["dividends", "bist", ""], stale: 10 * DK, istek: null },
  useAgenda: { cagir: () => h.useAgenda(), key: ["agenda", "", 30], stale: 5 * DK, istek: "GET /api/agenda?days_ahead=30" },
  "useAgenda(us, 0)": { cagir: () => h.useAgenda("us", 0), key: ["agenda", "us", 30], stale: 5 * DK, istek: "GET /api/agenda?market=us&days_ahead=30" },
  "useAgenda(500 days)": { cagir: () => h.useAgenda("", 500), key: ["agenda", "", 180], stale: 5 * DK, istek: "GET /api/agenda?days_ahead=180" },
  "useAgenda(-3 days)": { cagir: () => h.useAgenda("", -3), key: ["agenda", "", 1], stale: 5 * DK, istek: "GET /api/agenda?days_ahead=1" },
  "useAgenda(NaN days)": { cagir: () => h.useAgenda("", NaN), key: ["agenda", "", 30], stale: 5 * DK, istek: "GET /api/agenda?days_ahead=30" },
  useIpos: { cagir: () => h.useIpos(), key: ["ipos", "", "all"], stale: 5 * DK, istek: "GET /api/ipos?view=all" },
  "useIpos(bist, upcoming)": { cagir: () => h.useIpos("bist", "upcoming"), key: ["ipos", "bist", "upcoming"], stale: 5 * DK, istek: "GET /api/ipos?market=bist&view=upcoming" },
  useMacro: { cagir: () => h.useMacro("tr"), key: ["macro", "tr"], stale: 10 * DK, istek: "GET /api/macro/tr" },
  useFunds: { cagir: () => h.useFunds(), key: ["funds"], stale: 5 * DK, istek: "GET /api/funds" },
  useSectors: { cagir: () => h.useSectors("bist"), key: ["sectors", "bist"], stale: 5 * DK, istek: "GET /api/sectors/bist" },
  useSymbolSearch: { cagir: () => h.useSymbolSearch("t"), key: ["search", "t"], stale: 30_000, istek: "GET /api/search?q=t" },
  "useSymbolSearch of blanks": { cagir: () => h.useSymbolSearch("   "), key: ["search", "   "], stale: 30_000, istek: null },
  useWatchlist: { cagir: () => h.useWatchlist(), key: ["watchlist"], stale: 30_000, oturum: true, istek: "GET /api/watchlist" },
  usePortfolio: { cagir: () => h.usePortfolio(), key: ["portfolio"], stale: 30_000, oturum: true, istek: "GET /api/portfolio" },
  useMe: { cagir: () => h.useMe(), key: ["me"], stale: 5 * DK, retry: false, oturum: true, istek: "GET /api/me" },
};

describe("hook catalogue", () => {
  it("covers all 42 query hooks", () => {
    const adlar = new Set(Object.keys(katalog).map((a) => a.split(/[ (]/)[0]));
    const tumu = Object.keys(h).filter((a) => a.startsWith("use") && !/Watchlist$|Position$|Alert$|Logout$/.test(a) || a === "useWatchlist");
    expect([...adlar].sort()).toEqual(tumu.sort());
    expect(adlar.size).toBe(42);
  });

  it.each(Object.entries(katalog))("%s", async (_ad, satir) => {
    renderHook(satir.cagir, { wrapper: sarmal });
    if (satir.istek) await waitFor(() => expect(yollar()).toEqual([satir.istek]));
    else await new Promise((r) => setTimeout(r, 20));
    if (!satir.istek) expect(yollar()).toEqual([]);

    const sorgu = client.getQueryCache().find({ queryKey: satir.key, exact: true });
    expect(sorgu, "no entry under the expected key").toBeDefined();
    const o = sorgu!.observers[0].options;
    expect(o.staleTime).toBe(satir.aralik === "policy" ? DK : satir.stale);
    expect(o.gcTime).toBe(satir.gc ?? 24 * 60 * DK);
    expect(o.retry).toBe(satir.retry ?? 1);
    expect(o.refetchOnWindowFocus).toBe(false);
    if (satir.aralik === "policy") {
      const f = o.refetchInterval as (q: unknown) => number;
      expect(f(sorgu)).toBe(DK);
      vi.setSystemTime(new Date("2026-12-19T08:00:00Z")); // Saturday
      expect(f(sorgu)).toBe(5 * DK);
    } else {
      expect(o.refetchInterval).toBe(satir.aralik);
    }
  });

  it.each(Object.entries(katalog).filter(([, s]) => s.oturum))("%s stays idle without a session", async (_ad, satir) => {
    useOturumStore.getState().ayarla(false);
    renderHook(satir.cagir, { wrapper: sarmal });
    await new Promise((r) => setTimeout(r, 20));
    expect(yollar()).toEqual([]);
    act(() => useOturumStore.getState().ayarla(true));
    await waitFor(() => expect(yollar()).toEqual([satir.istek]));
  });

  it("the stale time of a policy hook follows the session at render", async () => {
    vi.setSystemTime(new Date("2026-12-14T16:00:00Z"));
    renderHook(() => h.useTicker("us"), { wrapper: sarmal });
    await waitFor(() => expect(yollar()).toHaveLength(1));
    expect(client.getQueryCache().find({ queryKey: ["ticker", "us"] })!.observers[0].options.staleTime).toBe(5 * DK);
  });

  it.each([
    ["useBacktest", () => h.useBacktest(), { sonuclar: "yok" }, []],
    ["useBacktestRecommended", () => h.useBacktestRecommended(), { top10: [{ a: 1 }] }, [{ a: 1 }]],
    ["useBacktestOzet", () => h.useBacktestOzet(), { hit_rates: null }, {}],
    ["useIpos", () => h.useIpos(), [], []],
    ["useMacro", () => h.useMacro("tr"), { macro: { enflasyon: 1 } }, { enflasyon: 1 }],
  ] as [string, () => { isSuccess: boolean; data: unknown }, unknown, unknown][])(
    "%s takes its part of the answer, or an empty one",
    async (_ad, cagir, cevap, beklenen) => {
    s.durum.cevapci = () => yanit(200, cevap);
    const { result } = renderHook(cagir, { wrapper: sarmal });
    await waitFor(() => expect(result.current.isSuccess).toBe(true));
    expect(result.current.data).toEqual(beklenen);
  },
  );
});

describe("mutations", () => {
  function bekletilen() {
    let birak!: () => void;
    const kapi = new Promise<void>((r) => (birak = r));
    return { kapi, birak };
  }

  it.each([
    ["useAddToWatchlist", () => h.useAddToWatchlist(), { symbol: "THYAO", exchange: "bist" }, 'POST /api/watchlist {"symbol":"THYAO","exchange":"bist"}'],
    ["useRemoveFromWatchlist", () => h.useRemoveFromWatchlist(), "BRK.B/X", "DELETE /api/watchlist/BRK.B%2FX"],
  ] as const)("%s completes only when the watch list has been fetched again", async (_ad, cagir, degisken, istek) => {
    const g = bekletilen();
    let ilkGet = true;
    s.durum.cevapci = async (i) => {
      if (i.method === "GET" && !ilkGet) await g.kapi;
      if (i.method === "GET") ilkGet = false;
      return yanit(200, i.method === "GET" ? [] : {});
    };
    const { result } = renderHook(() => ({ liste: h.useWatchlist(), m: cagir() }), { wrapper: sarmal });
    await waitFor(() => expect(result.current.liste.isSuccess).toBe(true));
    let bitti = false;
    const p = result.current.m.mutateAsync(degisken as never).then(() => (bitti = true));
    await waitFor(() => expect(yollar()).toEqual(["GET /api/watchlist", istek, "GET /api/watchlist"]));
    await new Promise((r) => setTimeout(r, 20));
    expect(bitti).toBe(false);
    g.birak();
    await p;
  });

  it.each([
    ["useAddPosition", () => h.useAddPosition(), { symbol: "SISE", exchange: "bist", amount: 10, buy_price: 47.5 }, 'POST /api/watchlist {"symbol":"SISE","exchange":"bist","amount":10,"buy_price":47.5}'],
    ["useRemovePosition", () => h.useRemovePosition(), "SISE", "DELETE /api/watchlist/SISE"],
  ] as const)("%s completes at once and refreshes the portfolio, then the watch list", async (_ad, cagir, degisken, istek) => {
    const g = bekletilen();
    let yuklendi = false;
    s.durum.cevapci = async (i) => {
      if (i.method === "GET" && yuklendi) await g.kapi;
      return yanit(200, i.url.endsWith("/api/portfolio") ? { items: [] } : i.method === "GET" ? [] : {});
    };
    const { result } = renderHook(() => ({ p: h.usePortfolio(), l: h.useWatchlist(), m: cagir() }), { wrapper: sarmal });
    await waitFor(() => expect(result.current.p.isSuccess && result.current.l.isSuccess).toBe(true));
    yuklendi = true;
    s.istekler.length = 0;
    await act(() => result.current.m.mutateAsync(degisken as never));
    expect(yollar()).toEqual([istek, "GET /api/portfolio", "GET /api/watchlist"]);
    g.birak();
  });

  it("creates an alert with the note only when it is not blank, and deletes by id", async () => {
    s.durum.cevapci = (i) => yanit(200, i.method === "GET" ? [] : {});
    const { result } = renderHook(() => ({ l: h.useAlerts(), c: h.useCreateAlert(), d: h.useDeleteAlert() }), { wrapper: sarmal });
    await waitFor(() => expect(result.current.l.isSuccess).toBe(true));
    const govde = { ticker: "THYAO", market: "bist", target_price: 320, condition: "above" as const };
    await act(() => result.current.c.mutateAsync({ ...govde, note: "  " }));
    await act(() => result.current.c.mutateAsync({ ...govde, note: "kâr al" }));
    await act(() => result.current.d.mutateAsync(5));
    expect(yollar()).toEqual([
      "GET /api/alerts",
      'POST /api/alerts {"ticker":"THYAO","market":"bist","target_price":320,"condition":"above"}',
      "GET /api/alerts",
      'POST /api/alerts {"ticker":"THYAO","market":"bist","target_price":320,"condition":"above","note":"kâr al"}',
      "GET /api/alerts",
      "DELETE /api/alerts/5",
      "GET /api/alerts",
    ]);
  });

  it("invalidates nothing when the change fails", async () => {
    s.durum.cevapci = (i) => (i.method === "GET" ? yanit(200, []) : yanit(400, { error: "Geçersiz sembol" }));
    const { result } = renderHook(() => ({ l: h.useWatchlist(), m: h.useAddToWatchlist() }), { wrapper: sarmal });
    await waitFor(() => expect(result.current.l.isSuccess).toBe(true));
    await act(() => expect(result.current.m.mutateAsync({ symbol: "??", exchange: "bist" })).rejects.toThrow("Geçersiz sembol"));
    expect(yollar()).toEqual(["GET /api/watchlist", 'POST /api/watchlist {"symbol":"??","exchange":"bist"}']);
  });

  it.each([
    ["after a normal sign-out", false],
    ["also when deleting the token fails", true],
  ])("useLogout clears the session and the cache %s", async (_ad, basarisiz) => {
    if (basarisiz) vi.mocked(s.bridge.secureToken.sil).mockRejectedValueOnce(new Error("kilitli"));
    client.setQueryData(["watchlist"], [{ symbol: "THYAO" }]);
    localStorage.setItem(CACHE_KEY, "{}");
    const { result } = renderHook(() => h.useLogout(), { wrapper: sarmal });
    await act(async () => {
      await result.current.mutateAsync().catch(() => {});
    });
    expect(useOturumStore.getState().oturumVar).toBe(false);
    expect(client.getQueryCache().getAll()).toHaveLength(0);
    expect(localStorage.getItem(CACHE_KEY)).toBeNull();
    expect(yollar()).toEqual([]);
  });
});
