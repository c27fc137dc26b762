import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { cleanup, configure, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { StrictMode } from "react";
import { bridgeAyarla } from "../../cekirdek/kopru";
import { sahteKopru, yanit } from "../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import HaberlerEkrani from "./index";

configure({ asyncUtilTimeout: 10_000 });

const haber = (id: number, market: string, title: string) => ({ id, title, source: "aa", url: `https://h.example/${id}`, related_symbols: [market.toUpperCase()] });
const AKIS: Record<string, unknown[]> = {
  all: [haber(1, "bist", "Bir"), haber(2, "us", "İki"), haber(3, "bist", "Üç"), haber(4, "us", "Dört")],
  bist: [haber(1, "bist", "Bir"), haber(3, "bist", "Üç")],
};
const s = sahteKopru(() => yanit(200, {}));
beforeAll(() => bridgeAyarla(s.bridge));

let client: QueryClient;
beforeEach(() => {
  client = yeniQueryClient();
  client.setDefaultOptions({ queries: { ...client.getDefaultOptions().queries, retry: false } });
  s.istekler.length = 0;
  s.durum.cevapci = (i) => {
    const u = new URL(i.url);
    if (u.pathname === "/api/news") return yanit(200, { news: AKIS[u.searchParams.get("market") ?? "all"] ?? [] });
    return yanit(200, { paragraphs: [] });
  };
});
afterEach(() => {
  cleanup();
  client.clear();
});

const secili = () => screen.getByRole("listbox", { name: "Haber akışı" }).querySelector('[aria-selected="true"] .hb-baslik')!.textContent;

describe("news screen", { timeout: 30_000 }, () => {
  it("selection: first at start, moves with keys, back to the first on a new market, onto the last when the list shrinks", async () => {
    render(<StrictMode><QueryClientProvider client={client}><HaberlerEkrani /></QueryClientProvider></StrictMode>);
    const liste = await screen.findByRole("listbox", { name: "Haber akışı" });
    expect(secili()).toBe("Bir");
    expect(screen.getByText("4 başlık")).toBeTruthy();
    fireEvent.keyDown(liste, { key: "End" });
    expect(secili()).toBe("Dört");
    // a new search text puts the selection back on the first
    fireEvent.change(screen.getByRole("searchbox", { name: "Haberlerde ara" }), { target: { value: "us" } });
    await waitFor(() => expect(secili()).toBe("İki"));
    fireEvent.keyDown(liste, { key: "ArrowDown" });
    expect(secili()).toBe("Dört");
    fireEvent.change(screen.getByRole("searchbox", { name: "Haberlerde ara" }), { target: { value: "" } });
    fireEvent.keyDown(screen.getByRole("listbox", { name: "Haber akışı" }), { key: "End" });
    // a refresh that brings fewer stories moves the selection onto the last
    const tum = AKIS.all;
    AKIS.all = tum.slice(0, 2);
    await client.refetchQueries({ queryKey: ["haberler"] });
    await waitFor(() => expect(secili()).toBe("İki"));
    AKIS.all = tum;
    fireEvent.click(within(screen.getByRole("tablist", { name: "Borsa filtresi" })).getByRole("tab", { name: "BIST" }));
    await waitFor(() => expect(screen.getByText("2 başlık")).toBeTruthy());
    expect(secili()).toBe("Bir");
    const yollar = s.istekler.map((i) => new URL(i.url)).filter((u) => u.pathname === "/api/news").map((u) => u.search);
    expect(yollar).toEqual(["?lang=tr&limit=60", "?lang=tr&limit=60", "?market=bist&lang=tr&limit=60"]);
    // the note stands in for a full text that is not usable
    await screen.findByText("Bu haberin tam metni uygulama içinde alınamadı. Devamı için kaynağı sistem tarayıcısında açabilirsiniz.");
  });
});
