import { describe, it, expect, vi, afterEach } from "vitest";
import { persistQueryClient } from "@tanstack/react-query-persist-client";
import { isMarketOpen, marketHoursPolicy, persistOptions, CACHE_KEY, yeniQueryClient, cikistaTemizle } from "./onbellek";

afterEach(() => {
  vi.restoreAllMocks();
  // a write still waiting is made now, not left to a timer the next test no longer runs
  window.dispatchEvent(new Event("pagehide"));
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
  it("writes at most once a second, each write with the latest state and at most a second after its change", async () => {
    vi.useFakeTimers();
    const { client, durdur } = await geriYukle();
    let n = 0;
    const degisimler: number[] = [];
    const yazimlar: { an: number; n: number; guncel: number }[] = [];
    const gercek = Storage.prototype.setItem;
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(function (this: Storage, k: string, v: string) {
      const q = JSON.parse(v).clientState.queries.find((x: { queryKey: unknown[] }) => x.queryKey[0] === "n");
      yazimlar.push({ an: Date.now(), n: q.state.data, guncel: n });
      gercek.call(this, k, v);
    });
    const bas = Date.now();
    // a change every 70 ms for four seconds, then quiet
    while (Date.now() - bas < 4000) {
      client.setQueryData(["n"], ++n);
      degisimler.push(Date.now());
      await vi.advanceTimersByTimeAsync(70);
    }
    await vi.advanceTimersByTimeAsync(2000);

    for (const y of yazimlar) expect(y.n).toBe(y.guncel);
    for (let i = 1; i < yazimlar.length; i++) expect(yazimlar[i].an - yazimlar[i - 1].an).toBeGreaterThanOrEqual(1000);
    for (const [i, an] of degisimler.entries()) {
      const ilk = yazimlar.find((y) => y.an >= an && y.n >= i + 1);
      expect(ilk && ilk.an - an, `change ${i + 1}`).toBeLessThanOrEqual(1000);
    }
    expect(yazimlar.at(-1)!.n).toBe(n);
    durdur();
    vi.useRealTimers();

    const { client: yeni } = await geriYukle();
    expect(yeni.getQueryData(["n"])).toBe(n);
  });

  it("writes the waiting state inside the page's pagehide, in the stored form a restore reads", async () => {
    vi.useFakeTimers();
    const { client, durdur } = await geriYukle();
    await vi.advanceTimersByTimeAsync(1100);
    const yaz = vi.spyOn(Storage.prototype, "setItem");
    dolu(client);
    window.dispatchEvent(new Event("pagehide"));
    expect(yaz).toHaveBeenCalledTimes(1);
    const kayit = JSON.parse(localStorage.getItem(CACHE_KEY)!);
    expect(kayit.buster).toBe("0.1.0");
    expect(kayit.timestamp).toBe(Date.now());
    // nothing waits any more, and a page with nothing waiting writes nothing
    await vi.advanceTimersByTimeAsync(2000);
    window.dispatchEvent(new Event("pagehide"));
    expect(yaz).toHaveBeenCalledTimes(1);
    durdur();
    vi.useRealTimers();

    const { client: yeni } = await geriYukle();
    expect(yeni.getQueryData(["ticker", "bist"])).toEqual([{ symbol: "THYAO" }]);
  });

  it("writes within a second after the clock was set back", async () => {
    vi.useFakeTimers();
    const { client, durdur } = await geriYukle();
    client.setQueryData(["a"], 1);
    await vi.advanceTimersByTimeAsync(1100);
    vi.setSystemTime(Date.now() - 3600_000);
    client.setQueryData(["a"], 2);
    await vi.advanceTimersByTimeAsync(1000);
    expect(JSON.parse(localStorage.getItem(CACHE_KEY)!).clientState.queries[0].state.data).toBe(2);
    durdur();
  });

  it("drops a write that fails, with no retry and no message; the next change is written", async () => {
    vi.useFakeTimers();
    const { client, durdur } = await geriYukle();
    await vi.advanceTimersByTimeAsync(1100);
    const hata = vi.spyOn(console, "error");
    const yaz = vi.spyOn(Storage.prototype, "setItem").mockImplementationOnce(() => {
      throw new DOMException("dolu", "QuotaExceededError");
    });
    client.setQueryData(["a"], 1);
    await vi.advanceTimersByTimeAsync(3000);
    expect(yaz).toHaveBeenCalledTimes(1);
    expect(localStorage.getItem(CACHE_KEY) ?? "").not.toContain('"a"');
    client.setQueryData(["a"], 2);
    await vi.advanceTimersByTimeAsync(1100);
    expect(yaz).toHaveBeenCalledTimes(2);
    expect(JSON.parse(localStorage.getItem(CACHE_KEY)!).clientState.queries[0].state.data).toBe(2);
    expect(hata).not.toHaveBeenCalled();
    durdur();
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
