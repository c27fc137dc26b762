import { afterEach, beforeAll, beforeEach, expect, test } from "vitest";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { bridgeAyarla } from "../../../cekirdek/kopru";
import { sahteKopru, yanit, type Istek } from "../../../cekirdek/test/sahteKopru";
import { apiBaseUrl } from "../../../cekirdek/api/istemci";
import { useOturumStore } from "../../../cekirdek/api/oturum";
import { yeniQueryClient } from "../../../cekirdek/veri/onbellek";
import AnalistSekmesi from "./AnalistSekmesi";

// generous: CI machines are slow and shared
const BEKLE = { timeout: 10_000 };
const yolu = (i: Istek) => i.url.slice(apiBaseUrl.length);
const s = sahteKopru();
beforeAll(() => bridgeAyarla(s.bridge));

let client: QueryClient;
beforeEach(() => {
  client = yeniQueryClient();
  s.istekler.length = 0;
  s.durum.token = "t";
});
afterEach(() => {
  cleanup();
  client.clear();
});

const ac = () =>
  render(
    <QueryClientProvider client={client}>
      <AnalistSekmesi borsa="bist" sembol="THYAO" fiyat={100} />
    </QueryClientProvider>,
  );
const bolumMetni = (ad: string) => screen.getByRole("heading", { name: ad }).closest("section")!.textContent;

test("without a session the insider and short sections say so and never fetch", async () => {
  useOturumStore.getState().ayarla(false);
  s.durum.cevapci = () => yanit(200, { recommendation_key: "buy", target_mean: 110, num_analysts: 3 });
  ac();
  await waitFor(() => expect(bolumMetni("Analist konsensüsü")).toContain("Konsensüs: Al · 3 analist · ortalama hedefe %10,0 yukarı"), BEKLE);
  expect(bolumMetni("İçeriden işlemler")).toContain("Oturum gerekli");
  expect(bolumMetni("Açığa satış")).toContain("Oturum gerekli");
  expect(document.querySelectorAll('[aria-busy="true"]')).toHaveLength(0);
  expect(s.istekler.map(yolu)).toEqual(["/api/analyst/THYAO"]);
});

test("each section reports on its own: a failing consensus, blank texts as missing", async () => {
  useOturumStore.getState().ayarla(true);
  s.durum.cevapci = (i) => {
    const y = yolu(i);
    if (y.startsWith("/api/analyst/")) return yanit(503, { error: "Konsensüs servisi kapalı" });
    if (y.startsWith("/api/data/insider/")) return yanit(200, { trades: [{ name: "  ", transaction_type: "", transaction_date: "", filing_date: " ", change: -1.5e4 }] });
    return yanit(200, { source: "Takasbank", date: "" });
  };
  ac();
  await waitFor(() => expect(bolumMetni("Açığa satış")).toContain("Açığa satış verisi yok"), BEKLE);
  await waitFor(() => expect(bolumMetni("İçeriden işlemler")).toContain("-15,00K"), BEKLE);
  expect(screen.getByRole("heading", { name: "İçeriden işlemler" }).closest("section")!.querySelector(".hsk-islem-kisi")!.textContent).toBe("—");
  await waitFor(() => expect(bolumMetni("Analist konsensüsü")).toContain("Konsensüs alınamadı"), { timeout: 10_000 });
  expect(bolumMetni("Analist konsensüsü")).toContain("Konsensüs servisi kapalı");
});
