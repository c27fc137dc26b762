import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { cleanup, renderHook, waitFor } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import type { ReactNode } from "react";
import { bridgeAyarla } from "../cekirdek/kopru";
import { sahteKopru, yanit } from "../cekirdek/test/sahteKopru";
import { apiBaseUrl } from "../cekirdek/api/istemci";
import { yeniQueryClient } from "../cekirdek/veri/onbellek";
import { useTopluFiyat } from "./topluFiyat";

const s = sahteKopru();
beforeAll(() => bridgeAyarla(s.bridge));

let client: QueryClient;
beforeEach(() => {
  client = yeniQueryClient();
  s.istekler.length = 0;
  s.durum.token = "t";
  s.durum.cevapci = (i) => {
    const u = new URL(i.url);
    if (u.searchParams.get("exchange") === "us") return yanit(503, { error: "yok" });
    const prices = Object.fromEntries((u.searchParams.get("symbols") ?? "").split(",").map((x, n) => [x.toLowerCase(), { fiyat: n + 1, birim: "TRY" }]));
    return yanit(200, { prices });
  };
});
afterEach(() => {
  cleanup();
  client.clear();
});

const sarmal = ({ children }: { children: ReactNode }) => <QueryClientProvider client={client}>{children}</QueryClientProvider>;

describe("useTopluFiyat", () => {
  it("asks once per chunk of 100 symbols per exchange and merges the answers", async () => {
    const kalemler = [
      ...Array.from({ length: 150 }, (_, i) => ({ symbol: `s${String(i).padStart(3, "0")}`, exchange: "bist" })),
      { symbol: "S000", exchange: "bist" },
      { symbol: "AAPL", exchange: "us" },
    ];
    const { result } = renderHook(() => useTopluFiyat(kalemler), { wrapper: sarmal });
    expect(result.current.yukleniyor).toBe(true);
    await waitFor(() => expect(result.current.yukleniyor).toBe(false), { timeout: 10_000 });
    const istekler = s.istekler.map((i) => new URL(i.url, apiBaseUrl));
    const bist = istekler.filter((u) => u.searchParams.get("exchange") === "bist");
    expect(bist.map((u) => u.searchParams.get("symbols")!.split(",").length)).toEqual([100, 50]);
    expect(result.current.fiyatBul("bist", " s000 ")?.fiyat).toBe(1);
    expect(result.current.fiyatBul("bist", "S149")?.fiyat).toBe(50);
    expect(result.current.fiyatBul("us", "AAPL")).toBeUndefined();
    expect(result.current.hataliBorsalar).toEqual(["us"]);
    expect(result.current.guncellendi).not.toBeNull();
  });

  it("sends nothing for an empty list", () => {
    const { result } = renderHook(() => useTopluFiyat([]), { wrapper: sarmal });
    expect(result.current.yukleniyor).toBe(false);
    expect(s.istekler).toEqual([]);
  });
});
