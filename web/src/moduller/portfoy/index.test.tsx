import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { StrictMode } from "react";
import { bridgeAyarla } from "../../cekirdek/kopru";
import { sahteKopru, yanit } from "../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import { useOturumStore } from "../../cekirdek/api/oturum";
import PortfoyEkrani from "./index";

const s = sahteKopru(() => yanit(200, '"bozuk"'));
beforeAll(() => bridgeAyarla(s.bridge));

let client: QueryClient;
beforeEach(() => {
  client = yeniQueryClient();
  s.istekler.length = 0;
  s.durum.token = null;
});
afterEach(() => {
  cleanup();
  client.clear();
});

const ac = () => render(<StrictMode><QueryClientProvider client={client}><PortfoyEkrani /></QueryClientProvider></StrictMode>);

describe("portfolio screen", () => {
  it("without a session asks to sign in with empty figures and no tabs", async () => {
    useOturumStore.getState().ayarla(false);
    ac();
    await screen.findByText("Oturum gerekli");
    screen.getByText("Portföy hesabına bağlıdır — pozisyonlarını görmek için giriş yap.");
    expect(screen.getAllByText("—")).toHaveLength(4);
    expect(screen.queryByRole("tab")).toBeNull();
    expect(s.istekler).toEqual([]);
  });

  it("reads an answer that is not a portfolio as no positions", async () => {
    s.durum.token = "t";
    useOturumStore.getState().ayarla(true);
    ac();
    await screen.findByText("Henüz pozisyon yok");
    screen.getByText("Portföyün boş — ilk pozisyonunu ekleyerek başla.");
    expect(screen.getAllByRole("tab")).toHaveLength(2);
  });
});
