import { afterEach, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { StrictMode } from "react";
import { bridgeAyarla } from "../../cekirdek/kopru";
import { sahteKopru, yanit } from "../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import { useOturumStore } from "../../cekirdek/api/oturum";
import RiskEkrani from "./index";

const yanitlar: Record<string, unknown> = {};
const s = sahteKopru((i) => yanit(200, yanitlar[new URL(i.url).pathname] ?? {}));
beforeAll(() => bridgeAyarla(s.bridge));

let client: QueryClient;
beforeEach(() => {
  client = yeniQueryClient();
  useOturumStore.getState().ayarla(false);
});
afterEach(() => {
  cleanup();
  client.clear();
});

const ac = () => render(<StrictMode><QueryClientProvider client={client}><RiskEkrani /></QueryClientProvider></StrictMode>);

describe("risk screen", () => {
  it("shows a malformed answer as no measures and a short matrix with dashes", async () => {
    yanitlar["/api/risk"] = '"bozuk"';
    yanitlar["/api/correlation"] = { tickers: ["THYAO", "ASELS", "GARAN"], matrix: [[1, 0.5, "x"], { a: 1 }], avg_corr: 0.3 };
    ac();
    await screen.findByText("Bu sepet için ölçüm çıkmadı");
    screen.getByText("PORTFÖY YOK");
    expect(screen.getByText("EKSİK").parentElement?.textContent)
      .toBe("EKSİKVeri bulunamayan semboller: THYAO, ASELS, GARAN. Hesap kalan sembollerle yapıldı. ");
    const matris = await screen.findByRole("table", { name: "Korelasyon matrisi" });
    const hucreler = [...matris.querySelectorAll(".rs-mc")].map((h) => h.textContent);
    expect(hucreler).toEqual(["1,00", "0,50", "—", "—", "—", "—", "—", "—", "—"]);
    expect(screen.queryByText(/^En yüksek/)).toBeNull();
    screen.getByText("ortalama 0,30");
  });

  it("keeps the watch-list button closed without a session", async () => {
    ac();
    const dugme = screen.getByRole<HTMLButtonElement>("button", { name: "İzleme listemden kur" });
    expect(dugme.disabled).toBe(true);
    expect(dugme.title).toBe("İzleme listesi için giriş yapın");
  });
});
