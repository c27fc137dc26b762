import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, configure, render, screen, waitFor } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { StrictMode } from "react";
import { bridgeAyarla } from "../../cekirdek/kopru";
import { sahteKopru, yanit } from "../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import KriptoEkrani from "./index";

configure({ asyncUtilTimeout: 10_000 });
vi.setConfig({ testTimeout: 30_000 });

/** The browser socket as the board sees it, driven by the test. */
class SahteSoket {
  static hepsi: SahteSoket[] = [];
  onopen: ((e: Event) => void) | null = null;
  onmessage: ((e: MessageEvent) => void) | null = null;
  onerror: ((e: Event) => void) | null = null;
  onclose: ((e: Event) => void) | null = null;
  kapali = false;
  constructor(readonly url: string) {
    SahteSoket.hepsi.push(this);
  }
  close() {
    this.kapali = true;
  }
  kapan() {
    this.kapali = true;
    this.onclose?.(new Event("close"));
  }
}
const son = () => SahteSoket.hepsi[SahteSoket.hepsi.length - 1]!;
const acik = () => SahteSoket.hepsi.filter((s) => !s.kapali);
const olay = (f: () => void) => act(() => f());
const mesaj = (s: string, c: string, P = "1.5") =>
  new MessageEvent("message", { data: JSON.stringify({ data: { s, c, P, h: c, l: c, q: "2500000" } }) });

const movers = { all: [{ ticker: "BTC", price: 100000, change_pct: 1.2 }, { ticker: "ETH", price: 3000, change_pct: -0.5 }] };
const s = sahteKopru(() => yanit(200, movers));
beforeAll(() => {
  bridgeAyarla(s.bridge);
  vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockImplementation(function (this: HTMLElement) {
    return this.classList.contains("vt-sar") ? 400 : 0;
  });
});

let client: QueryClient;
beforeEach(() => {
  SahteSoket.hepsi = [];
  vi.stubGlobal("WebSocket", SahteSoket);
  client = yeniQueryClient();
  client.setDefaultOptions({ queries: { ...client.getDefaultOptions().queries, retry: false } });
  s.istekler.length = 0;
});
afterEach(() => {
  cleanup();
  client.clear();
  vi.unstubAllGlobals();
});

function ac() {
  return render(
    <StrictMode>
      <QueryClientProvider client={client}>
        <KriptoEkrani />
      </QueryClientProvider>
    </StrictMode>,
  );
}

const rozet = () => document.querySelector(".mod-kripto .panel-bas .rozet")!.textContent;
const tazelik = () => document.querySelector(".mod-kripto .tazelik")!.textContent;
const moverIstegi = () => s.istekler.filter((i) => i.url.endsWith("/api/crypto-movers")).length;

describe("crypto screen", () => {
  it("falls back to the service while the stream is down and before any row, and leaves it once live", async () => {
    ac();
    expect(acik()).toHaveLength(1);
    expect(rozet()).toBe("BAĞLANIYOR");
    expect(screen.getByLabelText("Yükleniyor")).toBeTruthy();

    olay(() => son().kapan());
    expect(rozet()).toBe("KOPTU");
    expect(tazelik()).toBe("Quorvin sunucusu · 1 dk gecikmeli");
    await screen.findByText("Binance akışına bağlanılamadı");
    await screen.findByText("2 parite · canlı akış değil, sunucunun anlık görüntüsü");
    expect(moverIstegi()).toBe(1);

    // the retry connects at once; the fall-back stays on while connecting
    olay(() => screen.getByRole("button", { name: "Tekrar dene" }).click());
    expect(acik()).toHaveLength(1);
    expect(rozet()).toBe("BAĞLANIYOR");
    expect(screen.getByText("YEDEK KAYNAK · QUORVIN SUNUCUSU")).toBeTruthy();

    olay(() => son().onopen?.(new Event("open")));
    expect(rozet()).toBe("CANLI");
    expect(tazelik()).toBe("Binance · Canlı");
    expect(screen.queryByText("YEDEK KAYNAK · QUORVIN SUNUCUSU")).toBeNull();
    expect(screen.getByText("Görüntülenecek parite yok")).toBeTruthy();

    olay(() => son().onmessage?.(mesaj("BTCUSDT", "101000.5")));
    await screen.findByRole("grid", { name: "Kripto pariteleri" });
    expect(screen.getByText("101.000,50 $")).toBeTruthy();
  });

  it("with rows on screen a dropped stream keeps the last values and hides the fall-back list", async () => {
    ac();
    olay(() => son().onopen?.(new Event("open")));
    olay(() => son().onmessage?.(mesaj("ETHUSDT", "3000")));
    await screen.findByRole("grid", { name: "Kripto pariteleri" });
    expect(moverIstegi()).toBe(0);

    olay(() => son().kapan());
    expect(rozet()).toBe("KOPTU");
    expect(tazelik()).toBe("Quorvin sunucusu · 1 dk gecikmeli");
    await waitFor(() => expect(moverIstegi()).toBe(1));
    expect(screen.getByRole("grid", { name: "Kripto pariteleri" }).textContent).toContain("3.000,00");
    expect(screen.queryByText("YEDEK KAYNAK · QUORVIN SUNUCUSU")).toBeNull();
  });

  it("the rising and falling counts leave out pairs whose price is 0", async () => {
    ac();
    olay(() => son().onopen?.(new Event("open")));
    for (const [s, c, P] of [["BTCUSDT", "101000", "1.5"], ["ETHUSDT", "3000", "-2"], ["SOLUSDT", "0", "4"], ["XRPUSDT", "0", "-3"]])
      olay(() => son().onmessage?.(mesaj(s, c, P)));
    await screen.findByRole("grid", { name: "Kripto pariteleri" });
    const sayi = (etiket: string) => screen.getByText(etiket, { selector: ".istatistik-etiket" }).nextElementSibling!.textContent;
    await waitFor(() => expect([sayi("Yükselen"), sayi("Düşen")]).toEqual(["1", "1"]));
  });
});
