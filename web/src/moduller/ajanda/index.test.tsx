import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, configure, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { StrictMode } from "react";
import { bridgeAyarla } from "../../cekirdek/kopru";
import { sahteKopru, yanit } from "../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import { useOturumStore } from "../../cekirdek/api/oturum";
import AjandaEkrani from "./index";

// A loaded machine runs the whole suite at once: wait on observable states, generously.
configure({ asyncUtilTimeout: 10_000 });

// Wednesday 4 March 2026, local time.
const SIMDI = new Date(2026, 2, 4, 10, 0);
const s = sahteKopru(() => yanit(200, {}));
let cevaplar: (gun: number) => unknown = () => ({});

beforeAll(() => {
  bridgeAyarla(s.bridge);
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(SIMDI);
});
afterAll(() => vi.useRealTimers());

let client: QueryClient;
beforeEach(() => {
  client = yeniQueryClient();
  client.setDefaultOptions({ queries: { ...client.getDefaultOptions().queries, retry: false } });
  s.istekler.length = 0;
  s.durum.cevapci = (i) => (i.url.includes("/api/agenda") ? yanit(200, cevaplar(Number(new URL(i.url).searchParams.get("days_ahead")))) : yanit(404, { error: "yok" }));
  useOturumStore.getState().ayarla(false);
});
afterEach(() => {
  cleanup();
  client.clear();
});

function ac() {
  render(
    <StrictMode>
      <QueryClientProvider client={client}><AjandaEkrani /></QueryClientProvider>
    </StrictMode>,
  );
}

const baslik = () => document.querySelector(".aj-takvim-baslik")!.textContent;
const seciliSembol = () => document.querySelector('[role="row"][aria-selected="true"] .aj-sembol')!.textContent;
const kazanc = (ticker: string, report_date: string, market = "us") => ({ ticker, market, report_date, eps_estimate: 1 });

describe("agenda screen", { timeout: 30_000 }, () => {
  it("selects the first event from today on; the calendar follows the selection, paging keeps it", async () => {
    cevaplar = () => ({ upcoming_earnings: [kazanc("DUN", "2026-03-03"), kazanc("YARIN", "2026-03-05"), kazanc("MAYIS", "2026-05-12")] });
    ac();
    await waitFor(() => expect(seciliSembol()).toBe("YARIN"));
    expect(baslik()).toBe("MART 2026");
    fireEvent.click(screen.getByTitle("MAYIS · Bilanço · 2026-05-12"));
    await waitFor(() => expect(baslik()).toBe("MAYIS 2026"));
    fireEvent.click(screen.getByRole("button", { name: "Sonraki ay" }));
    expect(baslik()).toBe("HAZİRAN 2026");
    expect(seciliSembol()).toBe("MAYIS");
    // BUGÜN goes back to this month and to the first event from today on, whose month the calendar then shows
    fireEvent.click(screen.getByRole("button", { name: "BUGÜN" }));
    await waitFor(() => expect(seciliSembol()).toBe("YARIN"));
    expect(baslik()).toBe("MART 2026");
    // a day of the calendar selects its first event
    fireEvent.click(screen.getByTitle("2026-03-03 · 1 olay"));
    await waitFor(() => expect(seciliSembol()).toBe("DUN"));
    expect(document.querySelector(".aj-detay-gecmis")).not.toBeNull();
    expect(screen.getByText("dün")).toBeTruthy();
  });

  it("BUGÜN without any event from today on returns the month and keeps the selection", async () => {
    cevaplar = () => ({ upcoming_earnings: [kazanc("ESKI", "2026-02-10"), kazanc("DUN", "2026-03-03")] });
    ac();
    await waitFor(() => expect(seciliSembol()).toBe("ESKI"));
    // The calendar takes the selection's month in the render after the selection.
    await waitFor(() => expect(baslik()).toBe("ŞUBAT 2026"));
    fireEvent.click(screen.getByTitle("DUN · Bilanço · 2026-03-03"));
    await waitFor(() => expect(baslik()).toBe("MART 2026"));
    fireEvent.click(screen.getByRole("button", { name: "Önceki ay" }));
    fireEvent.click(screen.getByRole("button", { name: "Önceki ay" }));
    fireEvent.click(screen.getByRole("button", { name: "BUGÜN" }));
    expect(baslik()).toBe("MART 2026");
    expect(seciliSembol()).toBe("DUN");
  });

  it("a new horizon without the chosen market's events returns the market filter to all", async () => {
    cevaplar = (gun) => ({
      upcoming_earnings: [kazanc("A", "2026-03-06", "bist"), ...(gun > 30 ? [kazanc("L", "2026-04-20", "lse")] : [])],
    });
    ac();
    const grup = await screen.findByRole("group", { name: "Piyasa filtresi" });
    fireEvent.click(await within(grup).findByRole("button", { name: "LSE" }));
    await waitFor(() => expect(seciliSembol()).toBe("L"));
    fireEvent.click(screen.getByRole("button", { name: "30 gün" }));
    await waitFor(() => expect(within(grup).queryByRole("button", { name: "LSE" })).toBeNull());
    expect(within(grup).getByRole("button", { name: "Tümü" }).getAttribute("aria-pressed")).toBe("true");
    await waitFor(() => expect(seciliSembol()).toBe("A"));
    expect(s.istekler.map((i) => new URL(i.url).search)).toEqual(["?days_ahead=60", "?days_ahead=30"]);
  });

  it("a day of five events is drawn dense; filtering them all away disables it", async () => {
    cevaplar = () => ({
      upcoming_earnings: ["A", "B", "C", "D", "E"].map((t) => kazanc(t, "2026-03-10")),
      upcoming_dividends: [{ ticker: "T", market: "bist", ex_date: "2026-03-11", dividend: 1 }],
    });
    ac();
    const gun = await screen.findByTitle("2026-03-10 · 5 olay");
    expect(gun.className).toContain("aj-yo3");
    expect(gun.textContent).toBe("105");
    fireEvent.click(screen.getByRole("tab", { name: /^Temettü/ }));
    await waitFor(() => expect((screen.getByTitle("2026-03-10") as HTMLButtonElement).disabled).toBe(true));
  });

  it("the detail asks nothing it cannot use: earnings without a session, dividends of an uncovered market", async () => {
    cevaplar = () => ({
      upcoming_earnings: [kazanc("IBM", "2026-03-05")],
      upcoming_dividends: [{ ticker: "ACME", market: "Nyse", ex_date: "2026-03-06", dividend: 0.35, currency: "USD" }],
    });
    ac();
    await screen.findByText(/^Oturum gerekli — geçmiş dönem sonuçları/);
    expect(screen.getByText(/Giriş yaptığında bu bölüm IBM için doldurulur\./)).toBeTruthy();
    fireEvent.click(screen.getByTitle("ACME · Temettü · 2026-03-06"));
    await screen.findByText("NYSE piyasası temettü geçmişi servisinde tanımlı değil; bu kayıt için yalnız takvim bilgisi gösteriliyor.");
    expect(screen.getByText("0,3500 USD", { selector: "dd" })).toBeTruthy();
    expect(s.istekler.every((i) => i.url.includes("/api/agenda"))).toBe(true);
  });
});
