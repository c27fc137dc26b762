import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { act, cleanup, render, screen } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { bridgeAyarla } from "../../cekirdek/kopru";
import { sahteKopru, yanit } from "../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import MakroEkrani from "./index";

let makro: () => ReturnType<typeof yanit>;
const s = sahteKopru((i) => (i.url.includes("/api/macro/") ? makro() : yanit(200, { vix: 18 })));
beforeAll(() => bridgeAyarla(s.bridge));

let client: QueryClient;
beforeEach(() => {
  client = yeniQueryClient();
  client.setDefaultOptions({ queries: { retry: false } });
});
afterEach(() => {
  cleanup();
  client.clear();
});

const ac = () => render(<QueryClientProvider client={client}><MakroEkrani /></QueryClientProvider>);
const kayit = (ek: object = {}) => yanit(200, { macro: { inflation_pct: 45.2, policy_rate_pct: 50, ...ek } });

describe("macro screen", () => {
  it("a failed refetch with an earlier answer held shows the error view without the verdict or the count", async () => {
    makro = () => kayit();
    ac();
    await screen.findByText("2/9 DOLU");
    expect(document.querySelector(".mk-hukum")).not.toBeNull();
    makro = () => yanit(500, { detail: "bozuk" });
    await act(() => client.refetchQueries({ queryKey: ["macro"] }));
    await screen.findByText("Makro göstergeler alınamadı");
    expect(screen.queryByText(/\/9 DOLU/)).toBeNull();
    expect(document.querySelector(".mk-hukum")).toBeNull();
    expect(screen.queryByText("Enflasyon (yıllık)")).toBeNull();
  });

  it.each([
    [120, "100%"],
    [-8, "0%"],
    [42.5, "42.5%"],
  ])("a debt-cycle score of %d fills the ruler to %s", async (skor, genislik) => {
    makro = () => kayit({ debt_cycle_phase: "Genişleme", debt_cycle_score: skor });
    ac();
    await screen.findByText("Genişleme");
    expect((document.querySelector(".mk-cetvel-dolgu") as HTMLElement).style.width).toBe(genislik);
  });
});
