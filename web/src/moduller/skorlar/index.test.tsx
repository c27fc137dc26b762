import { afterEach, beforeAll, beforeEach, expect, test, vi } from "vitest";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { MemoryRouter } from "react-router";
import { bridgeAyarla } from "../../cekirdek/kopru";
import { sahteKopru, yanit } from "../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import SkorlarEkrani from "./index";

const s = sahteKopru();
beforeAll(() => {
  bridgeAyarla(s.bridge);
  // jsdom has no layout: give the grid's scroller a window of rows
  vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockImplementation(function (this: HTMLElement) {
    return this.classList.contains("vt-sar") ? 560 : 0;
  });
  vi.spyOn(HTMLElement.prototype, "clientWidth", "get").mockReturnValue(900);
});
let client: QueryClient;
beforeEach(() => {
  client = yeniQueryClient();
  s.durum.token = "t";
});
afterEach(() => {
  cleanup();
  client.clear();
});

const ac = () => render(<MemoryRouter><QueryClientProvider client={client}><SkorlarEkrani /></QueryClientProvider></MemoryRouter>);
const BEKLE = { timeout: 10_000 };

test("a non-array answer is the empty state", async () => {
  s.durum.cevapci = () => yanit(200, { rows: [{ hisse: "A" }] });
  ac();
  await waitFor(() => expect(screen.getByText("Skor verisi yok")).toBeTruthy(), BEKLE);
  expect(screen.getByText("BIST için skorlanmış hisse bulunamadı.")).toBeTruthy();
});

test("repeated symbols each get a row of their own; rows without a symbol are left out of the count", async () => {
  const hata = vi.spyOn(console, "error").mockImplementation(() => {});
  s.durum.cevapci = () => yanit(200, [{ hisse: "aaa", morvek_skor: 50 }, { kod: "AAA", morvek_skor: 50 }, { morvek_skor: 99 }, { symbol: " " }]);
  ac();
  await waitFor(() => expect(document.querySelectorAll(".vt-satir")).toHaveLength(2), BEKLE);
  expect(screen.getByText("2 hisse · Quorvin bileşik skoruna göre")).toBeTruthy();
  expect([...document.querySelectorAll(".vt-satir")].map((r) => r.children[0].textContent + r.children[1].textContent)).toEqual(["01AAA", "02AAA"]);
  const anahtarUyarilari = hata.mock.calls.filter((c) => String(c[0]).includes("same key"));
  hata.mockRestore();
  expect(anahtarUyarilari).toEqual([]);
});
