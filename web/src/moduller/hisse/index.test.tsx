import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor, configure } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { createMemoryRouter, RouterProvider, useNavigate, type NavigateFunction } from "react-router";
import { StrictMode } from "react";
import { bridgeAyarla } from "../../cekirdek/kopru";
import { sahteKopru, yanit, type Istek } from "../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import { useOturumStore } from "../../cekirdek/api/oturum";
import { PanelBaglami } from "../../ortak/panelBaglami";
import { SON_HISSE_ANAHTARI } from "./rota";
import HisseEkrani, { gunlukDegisimBul } from "./index";

// Generous waits: the suite also runs on two slow cores.
configure({ asyncUtilTimeout: 10_000 });
vi.setConfig({ testTimeout: 30_000 });

vi.mock("./HisseGrafigi", () => ({ default: () => null }));

const s = sahteKopru(() => yanit(200, {}));
beforeAll(() => bridgeAyarla(s.bridge));

let client: QueryClient;
beforeEach(() => {
  client = yeniQueryClient();
  client.setDefaultOptions({ queries: { ...client.getDefaultOptions().queries, retry: false } });
  s.durum.cevapci = () => yanit(200, {});
  useOturumStore.getState().ayarla(false);
  localStorage.clear();
});
afterEach(() => {
  cleanup();
  client.clear();
});

let git: NavigateFunction;
function Gezgin() {
  git = useNavigate();
  return null;
}

/** Two stock screens side by side, each in its own panel; the router holds the focused panel's path. */
function ikiPanel(sol: string, sag: string, odak: string) {
  const router = createMemoryRouter([{
    path: "*",
    element: (
      <>
        <Gezgin />
        <PanelBaglami.Provider value={{ yol: sol, odakli: odak === sol }}>
          <div data-testid="sol"><HisseEkrani /></div>
        </PanelBaglami.Provider>
        <PanelBaglami.Provider value={{ yol: sag, odakli: odak === sag }}>
          <div data-testid="sag"><HisseEkrani /></div>
        </PanelBaglami.Provider>
      </>
    ),
  }], { initialEntries: [odak] });
  return render(
    <StrictMode>
      <QueryClientProvider client={client}><RouterProvider router={router} /></QueryClientProvider>
    </StrictMode>,
  );
}

const sembol = (panel: string) => screen.getByTestId(panel).querySelector(".his-sembol")?.textContent;

describe("stock screen selection", () => {
  it("follows its own panel's path, never the focused one", async () => {
    ikiPanel("/hisse/bist/thyao", "/hisse/us/AAPL", "/hisse/us/AAPL");
    expect(sembol("sol")).toBe("THYAO");
    expect(sembol("sag")).toBe("AAPL");
    await act(async () => { await git("/hisse/bist/GARAN"); });
    expect(sembol("sol")).toBe("THYAO");
    expect(sembol("sag")).toBe("AAPL");
  });

  it("ignores a path of another module or an unknown exchange and falls back to the last stock", () => {
    localStorage.setItem(SON_HISSE_ANAHTARI, "us/MSFT");
    ikiPanel("/hisse/xyz/THYAO", "/piyasalar", "/piyasalar");
    expect(sembol("sol")).toBe("MSFT");
    expect(screen.getByTestId("sag").textContent).toContain("MSFT");
  });

  it("shows the empty screen without a route or a last stock, with the watch toggle nowhere", () => {
    ikiPanel("/hisse", "/hisse", "/hisse");
    expect(screen.getAllByText("Bir sembol arayın")).toHaveLength(2);
    expect(document.querySelector(".his-dugme")).toBeNull();
  });

  it("shows a crypto stock as live, other exchanges 15 minutes late in the badge and the footer", () => {
    ikiPanel("/hisse/crypto/btcusdt", "/hisse/us/AAPL", "/hisse");
    const sol = screen.getByTestId("sol");
    const sag = screen.getByTestId("sag");
    expect(sol.querySelector(".tazelik")?.textContent).toBe("CRYPTO · Canlı");
    expect(sol.querySelector(".his-dip")?.textContent).not.toContain("gecikmeli");
    expect(sag.querySelector(".tazelik")?.textContent).toBe("US · 15 dk gecikmeli");
    expect(sag.querySelector(".his-dip")?.textContent).toMatch(/ US fiyatları 15 dk gecikmelidir\.$/);
    expect(sag.querySelector(".his-para")?.textContent).toBe("$");
  });

  it("disables the watch toggle without a session", () => {
    ikiPanel("/hisse/bist/THYAO", "/hisse", "/hisse");
    const dugme = screen.getByTestId("sol").querySelector<HTMLButtonElement>(".his-dugme")!;
    expect(dugme.disabled).toBe(true);
    expect(dugme.title).toBe("İzleme listesi için giriş yapın");
    expect(dugme.textContent).toBe("İzlemeye al");
  });
});

describe("gunlukDegisimBul", () => {
  it.each([
    [{ degisim: 1.5, yuzde_degisim: 2 }, undefined, 1.5],
    [{ degisim: null, yuzde_degisim: -2 }, undefined, -2],
    [{}, { change: 0.7 }, 0.7],
    [{ degisim: "1,5" }, { change: 0.7 }, null],
    [{}, undefined, null],
  ])("%j with ticker %j → %s", (detay, satir, beklenen) => {
    expect(gunlukDegisimBul(detay, satir as never)).toBe(beklenen);
  });
});

/** One stock screen on a route, with a small service behind it. */
function tekEkran(yol: string, cevapci: (i: Istek) => ReturnType<typeof yanit>) {
  s.durum.cevapci = cevapci;
  const router = createMemoryRouter([{ path: "*", element: <HisseEkrani /> }], { initialEntries: [yol] });
  return render(<QueryClientProvider client={client}><RouterProvider router={router} /></QueryClientProvider>);
}

describe("watch toggle", () => {
  const izleme = (liste: { symbol: string; exchange: string }[]) => (i: Istek) => {
    const u = new URL(i.url);
    if (u.pathname === "/api/watchlist" && i.method === "GET") return yanit(200, liste);
    if (u.pathname === "/api/watchlist" && i.method === "POST") {
      liste.push(JSON.parse(i.body ?? "{}"));
      return yanit(201, {});
    }
    if (u.pathname.startsWith("/api/watchlist/") && i.method === "DELETE") {
      const sembol = decodeURIComponent(u.pathname.split("/").pop()!);
      liste.splice(0, liste.length, ...liste.filter((k) => k.symbol !== sembol));
      return yanit(200, {});
    }
    return yanit(200, { name: "Bir Şirket", price: 10 });
  };
  const dugme = () => document.querySelector<HTMLButtonElement>(".his-dugme")!;

  it("shows a symbol listed under another exchange as listed, and a click removes it at once", async () => {
    useOturumStore.getState().ayarla(true);
    const liste = [{ symbol: "THYAO", exchange: "us" }];
    tekEkran("/hisse/bist/THYAO", izleme(liste));
    await waitFor(() => expect(dugme().textContent).toBe("İzlemede"));
    expect(dugme().getAttribute("aria-pressed")).toBe("true");
    fireEvent.click(dugme());
    await waitFor(() => expect(dugme().textContent).toBe("İzlemeye al"));
    expect(s.istekler.some((i) => i.method === "DELETE" && i.url.endsWith("/api/watchlist/THYAO"))).toBe(true);
    expect(liste).toEqual([]);
  });

  it("adds the symbol with the screen's exchange", async () => {
    useOturumStore.getState().ayarla(true);
    const liste: { symbol: string; exchange: string }[] = [];
    tekEkran("/hisse/us/AAPL", izleme(liste));
    await waitFor(() => expect(dugme().disabled).toBe(false));
    expect(dugme().textContent).toBe("İzlemeye al");
    fireEvent.click(dugme());
    await waitFor(() => expect(dugme().textContent).toBe("İzlemede"));
    expect(liste).toEqual([{ symbol: "AAPL", exchange: "us" }]);
  });
});

describe("overview tab", () => {
  it("a failing detail shows the error with its message and a retry", async () => {
    let bozuk = true;
    tekEkran("/hisse/bist/THYAO", () => (bozuk ? yanit(400, { error: "Detay servisi kapalı" }) : yanit(200, { name: "Türk Hava Yolları", pe: 4.5 })));
    await screen.findByText("Hisse verisi alınamadı");
    screen.getByText("Detay servisi kapalı");
    bozuk = false;
    fireEvent.click(screen.getByRole("button", { name: "Tekrar dene" }));
    await screen.findByText("F/K");
  });

  it.each([
    ["an HTML page with status 200", () => yanit(200, "<html><body>bakım</body></html>", "text/html")],
    ["a record with none of the fields the tab reads", () => yanit(200, { ok: true, volume: 0 })],
  ])("%s shows the empty state, never a blank tab", async (_, cevap) => {
    tekEkran("/hisse/bist/THYAO", cevap);
    await screen.findByText("Bu sembol için veri yok");
    screen.getByText("Sembolü kontrol edip tekrar deneyin.");
  });
});
