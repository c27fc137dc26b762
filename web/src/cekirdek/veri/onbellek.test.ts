import { describe, it, expect, vi, afterEach } from "vitest";
import { persistQueryClient } from "@tanstack/react-query-persist-client";
import { isMarketOpen, marketHoursPolicy, persistOptions, CACHE_KEY, yeniQueryClient, cikistaTemizle, kareSonraYazan } from "./onbellek";

afterEach(() => {
  vi.useRealTimers();
  localStorage.clear();
  delete process.env.TZ;
});

describe("isMarketOpen", () => {
  // Istanbul is UTC+3 all year; 2026-12-14 is a Monday.
  it.each([
    ["Monday 09:59", "2026-12-14T06:59:00Z", false],
    ["Monday 10:00", "2026-12-14T07:00:00Z", true],
    ["Monday 17:59", "2026-12-14T14:59:00Z", true],
    ["Monday 18:00", "2026-12-14T15:00:00Z", false],
    ["Tuesday 00:30", "2026-12-14T21:30:00Z", false],
    ["Saturday 12:00", "2026-12-19T09:00:00Z", false],
    ["Sunday 12:00", "2026-12-20T09:00:00Z", false],
    ["Friday 17:30", "2026-12-18T14:30:00Z", true],
  ])("%s Istanbul time: %s", (_ad, an, acik) => {
    expect(isMarketOpen(new Date(an))).toBe(acik);
  });

  it.each([
    // 09:30 in Istanbul is 15:30 in Tokyo; 17:30 on a Friday is 06:30 in Los Angeles;
    // a Saturday morning in Istanbul is still Friday afternoon in Honolulu.
    ["Asia/Tokyo", "2026-12-14T06:30:00Z", false],
    ["America/Los_Angeles", "2026-12-18T14:30:00Z", true],
    ["Pacific/Honolulu", "2026-12-19T08:00:00Z", false],
  ])("ignores the machine's own time zone (%s)", (tz, an, acik) => {
    process.env.TZ = tz;
    expect(isMarketOpen(new Date(an))).toBe(acik);
  });

  it("defaults to now and drives the refresh policy", () => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date("2026-12-14T08:00:00Z"));
    expect(isMarketOpen()).toBe(true);
    expect(marketHoursPolicy()).toEqual({ staleTime: 60000, refetchInterval: 60000 });
    vi.setSystemTime(new Date("2026-12-14T16:00:00Z"));
    expect(marketHoursPolicy()).toEqual({ staleTime: 300000, refetchInterval: 300000 });
  });
});

function sakla(kayit: unknown) {
  localStorage.setItem(CACHE_KEY, JSON.stringify(kayit));
}

async function geriYukle() {
  const client = yeniQueryClient();
  // The persister kit carries its own copy of the query core; the client is the same at run time.
  const [durdur, bitti] = persistQueryClient({ queryClient: client as never, ...persistOptions });
  await bitti.catch(() => {});
  return { client, durdur };
}

function dolu(client = yeniQueryClient()) {
  client.setQueryData(["ticker", "bist"], [{ symbol: "THYAO" }]);
  return client;
}

describe("cachePersister", () => {
  it("writes at most once a second, carrying the latest state, and restores it", async () => {
    vi.useFakeTimers();
    const { client, durdur } = await geriYukle();
    const yaz = vi.spyOn(Storage.prototype, "setItem");
    client.setQueryData(["a"], 1);
    client.setQueryData(["b"], 2);
    await vi.advanceTimersByTimeAsync(999);
    expect(yaz).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(100);
    expect(yaz).toHaveBeenCalledTimes(1);
    const kayit = JSON.parse(localStorage.getItem(CACHE_KEY)!);
    expect(kayit.buster).toBe("0.1.0");
    expect(typeof kayit.timestamp).toBe("number");
    expect(kayit.clientState.queries.map((q: { queryKey: unknown }) => q.queryKey)).toEqual([["a"], ["b"]]);
    durdur();
    vi.useRealTimers();

    const { client: yeni } = await geriYukle();
    expect(yeni.getQueryData(["b"])).toBe(2);
  });

  it("stores only successful queries", async () => {
    vi.useFakeTimers();
    const { client, durdur } = await geriYukle();
    client.setQueryData(["iyi"], 1);
    await client.prefetchQuery({ queryKey: ["kotu"], queryFn: () => Promise.reject(new Error("x")), retry: false });
    await vi.advanceTimersByTimeAsync(1100);
    const kayit = JSON.parse(localStorage.getItem(CACHE_KEY)!);
    expect(kayit.clientState.queries.map((q: { queryKey: unknown }) => q.queryKey)).toEqual([["iyi"]]);
    durdur();
  });

  it.each([
    ["written 25 hours ago", { buster: "0.1.0", timestamp: Date.now() - 25 * 3600_000 }],
    ["under another buster", { buster: "0.2.3", timestamp: Date.now() }],
    ["without a time", { buster: "0.1.0" }],
  ])("drops a stored cache %s", async (_ad, ust) => {
    const eski = yeniQueryClient();
    eski.setQueryData(["ticker", "bist"], [1]);
    const { dehydrate } = await import("@tanstack/react-query");
    sakla({ ...ust, clientState: dehydrate(eski) });
    const { client, durdur } = await geriYukle();
    expect(client.getQueryData(["ticker", "bist"])).toBeUndefined();
    expect(localStorage.getItem(CACHE_KEY)).toBeNull();
    durdur();
  });

  it("drops a stored cache that does not parse", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    vi.spyOn(console, "warn").mockImplementation(() => {});
    localStorage.setItem(CACHE_KEY, "{bozuk");
    const { client, durdur } = await geriYukle();
    expect(client.getQueryCache().getAll()).toHaveLength(0);
    expect(localStorage.getItem(CACHE_KEY)).toBeNull();
    durdur();
  });

  it("sign-out removes the stored copy at once; the next write holds an empty cache", async () => {
    vi.useFakeTimers();
    const { client, durdur } = await geriYukle();
    dolu(client);
    await vi.advanceTimersByTimeAsync(1100);
    expect(localStorage.getItem(CACHE_KEY)).toContain("THYAO");
    dolu(client).setQueryData(["me"], { username: "demo" });
    cikistaTemizle(client);
    expect(localStorage.getItem(CACHE_KEY)).toBeNull();
    await vi.advanceTimersByTimeAsync(1100);
    const kayit = JSON.parse(localStorage.getItem(CACHE_KEY) ?? "null");
    expect(kayit?.clientState.queries ?? []).toEqual([]);
    durdur();
  });
});

describe("kareSonraYazan", () => {
  it("writes the latest state a second on, once no query changed for 300 ms, after the next frame", async () => {
    vi.useFakeTimers();
    const yazilan: unknown[] = [];
    const ic = { persistClient: (c: unknown) => void yazilan.push(c), restoreClient: vi.fn(), removeClient: vi.fn() };
    const kareler: (() => void)[] = [];
    const p = kareSonraYazan(ic as never, 1000, (f) => void kareler.push(f));
    const durum = (n: number) => ({ n }) as never;

    void p.persistClient(durum(0));
    await vi.advanceTimersByTimeAsync(900);
    // changes until 1.1 s hold the write back to 1.4 s
    for (let i = 1; i <= 3; i++) {
      void p.persistClient(durum(i));
      await vi.advanceTimersByTimeAsync(100);
    }
    await vi.advanceTimersByTimeAsync(199);
    expect(kareler).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(yazilan).toEqual([]);
    kareler.shift()!();
    expect(yazilan).toEqual([durum(3)]);

    // a page that never settles is still written, five seconds after the second
    void p.persistClient(durum(4));
    const bas = Date.now();
    while (kareler.length === 0 && Date.now() - bas < 10_000) {
      void p.persistClient(durum(5));
      await vi.advanceTimersByTimeAsync(100);
    }
    expect(Date.now() - bas).toBeGreaterThanOrEqual(6000);
    expect(Date.now() - bas).toBeLessThan(6400);
    kareler.shift()!();
    expect(yazilan).toEqual([durum(3), durum(5)]);
    vi.useRealTimers();
  });

  it("writes a waiting state at once when the page goes away", () => {
    vi.useFakeTimers();
    const yazilan: unknown[] = [];
    const ic = { persistClient: (c: unknown) => void yazilan.push(c), restoreClient: vi.fn(), removeClient: vi.fn() };
    const p = kareSonraYazan(ic as never, 1000, () => {});
    window.dispatchEvent(new Event("pagehide"));
    expect(yazilan).toEqual([]);
    void p.persistClient({ n: 7 } as never);
    window.dispatchEvent(new Event("pagehide"));
    expect(yazilan).toEqual([{ n: 7 }]);
    vi.useRealTimers();
  });
});
