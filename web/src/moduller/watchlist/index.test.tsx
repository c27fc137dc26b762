import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor, within, configure } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { createMemoryRouter, RouterProvider } from "react-router";
import { StrictMode } from "react";
import { bridgeAyarla } from "../../cekirdek/kopru";
import { sahteKopru, yanit, type Istek } from "../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import { useOturumStore } from "../../cekirdek/api/oturum";
import IzlemeListesiEkrani from "./index";

// Generous waits: the suite also runs on two slow cores.
configure({ asyncUtilTimeout: 10_000 });
vi.setConfig({ testTimeout: 30_000 });

const s = sahteKopru(() => yanit(200, []));
beforeAll(() => {
  bridgeAyarla(s.bridge);
  // jsdom has no layout: the grid's scroller shows 10 rows.
  vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockImplementation(function (this: HTMLElement) {
    return this.classList.contains("vt-sar") ? 280 : 0;
  });
  vi.spyOn(HTMLElement.prototype, "clientWidth", "get").mockReturnValue(800);
});

let client: QueryClient;
beforeEach(() => {
  client = yeniQueryClient();
  client.setDefaultOptions({ queries: { ...client.getDefaultOptions().queries, retry: false } });
  s.istekler.length = 0;
  s.durum.cevapci = () => yanit(200, []);
  s.durum.token = null;
  useOturumStore.getState().ayarla(false);
});
afterEach(() => {
  cleanup();
  client.clear();
});

function ac() {
  const router = createMemoryRouter([{ path: "*", element: <IzlemeListesiEkrani /> }], { initialEntries: ["/watchlist"] });
  render(
    <StrictMode>
      <QueryClientProvider client={client}><RouterProvider router={router} /></QueryClientProvider>
    </StrictMode>,
  );
  return router;
}

describe("watch list without a session", () => {
  it("checks the stored session once, then asks to sign in with the search box disabled", async () => {
    const router = ac();
    expect(screen.getByLabelText("Yükleniyor")).toBeTruthy();
    await screen.findByText("Oturum gerekli");
    const kutu = screen.getByLabelText<HTMLInputElement>("İzleme listesine sembol ekle");
    expect(kutu.disabled).toBe(true);
    expect(kutu.placeholder).toBe("Sembol eklemek için giriş gerekli");
    expect(s.istekler).toEqual([]);
    screen.getByRole("button", { name: "Piyasalar'a git" }).click();
    await waitFor(() => expect(router.state.location.pathname).toBe("/piyasalar"));
  });

  it("with a session and no entries shows the empty list", async () => {
    s.durum.token = "t";
    useOturumStore.getState().ayarla(true);
    ac();
    await screen.findByText("İzleme listeniz boş");
    expect(screen.getByLabelText<HTMLInputElement>("İzleme listesine sembol ekle").disabled).toBe(false);
  });
});

interface Kalem { symbol: string; exchange: string; alert_price?: number | null; added_at?: string | null; notes?: string | null }

/** A small service: the list changes with POST and DELETE; prices per exchange. */
function servis(ilk: Kalem[]) {
  const d = {
    liste: [...ilk],
    listeHatasi: false,
    fiyatHatasi: new Set<string>(),
    fiyatlar: {
      bist: { THYAO: { ticker: "THYAO.IS", fiyat: 310.5, degisim: 1.25, onceki_kapanis: 306.7, birim: "TRY" }, GARAN: { fiyat: 0.12345, degisim: -0.5, onceki_kapanis: 0.13, birim: "TRY" } },
      us: { AAPL: { fiyat: 200, degisim: 0, birim: "USD" } },
    } as Record<string, Record<string, unknown>>,
  };
  s.durum.cevapci = (i: Istek) => {
    const u = new URL(i.url);
    if (u.pathname === "/api/watchlist" && i.method === "GET") {
      return d.listeHatasi ? yanit(400, { error: "Liste servisi kapalı" }) : yanit(200, d.liste);
    }
    if (u.pathname === "/api/watchlist" && i.method === "POST") {
      const g = JSON.parse(i.body ?? "{}") as Kalem;
      d.liste.push({ symbol: g.symbol, exchange: g.exchange });
      return yanit(201, { ok: true });
    }
    if (u.pathname.startsWith("/api/watchlist/") && i.method === "DELETE") {
      const sembol = decodeURIComponent(u.pathname.slice("/api/watchlist/".length));
      d.liste = d.liste.filter((k) => k.symbol !== sembol);
      return yanit(200, { ok: true });
    }
    if (u.pathname === "/api/prices") {
      const borsa = u.searchParams.get("exchange") ?? "";
      return d.fiyatHatasi.has(borsa) ? yanit(400, { error: "fiyat yok" }) : yanit(200, { prices: d.fiyatlar[borsa] ?? {} });
    }
    if (u.pathname === "/api/search") {
      return yanit(200, [
        { symbol: "", exchange: "bist", name: "Adsız" },
        { symbol: "THYAO", exchange: "bist", name: "Türk Hava Yolları" },
        { symbol: "thyao", exchange: "us", name: "Başka borsa" },
        { symbol: "TUPRS", exchange: "bist", name: "Tüpraş" },
      ]);
    }
    return yanit(404, { error: "yok" });
  };
  return d;
}

const LISTE: Kalem[] = [
  { symbol: "THYAO", exchange: "bist", alert_price: 300, added_at: "2026-01-05T10:00:00", notes: "uzun vade" },
  { symbol: "GARAN", exchange: "bist", alert_price: null, added_at: null },
  { symbol: "AAPL", exchange: "us" },
];

function oturumlu() {
  s.durum.token = "t";
  useOturumStore.getState().ayarla(true);
}
const grid = () => screen.getByRole("grid", { name: "İzleme listesi" });
const satirlar = () => [...grid().querySelectorAll(".vt-satir")];
const hucreler = (i: number) => [...satirlar()[i].querySelectorAll(".vt-hucre")].map((h) => h.textContent);
const semboller = () => [...grid().querySelectorAll(".izl-sembol")].map((e) => e.textContent);
const fiyatlarGeldi = () => waitFor(() => expect(hucreler(0)[1]).toBe("310,50₺"));

describe("watch list with entries", () => {
  it("shows the grid with prices, the toolbar counts, the update time and the summary", async () => {
    servis(LISTE);
    oturumlu();
    const { container } = render(<QueryClientProvider client={client}><RouterProvider router={createMemoryRouter([{ path: "*", element: <IzlemeListesiEkrani /> }])} /></QueryClientProvider>);
    await screen.findByRole("grid", { name: "İzleme listesi" });
    await fiyatlarGeldi();
    expect(hucreler(0)).toEqual(["THYAOBIST", "310,50₺", "+1,25%", "+3,80", "306,70", "300,00", "05.01.26", "×"]);
    expect(hucreler(1)).toEqual(["GARANBIST", "0,1235₺", "-0,50%", "-0,0066", "0,13", "—", "—", "×"]);
    await waitFor(() => expect(hucreler(2)).toEqual(["AAPLUS", "200,00$", "0,00%", "—", "—", "—", "—", "×"]));
    expect(satirlar()[1].querySelectorAll(".vt-hucre")[2].className).toBe("vt-hucre vt-sag neg");
    expect(within(satirlar()[0] as HTMLElement).getByRole("button", { name: "THYAO" }).title).toBe("THYAO — uzun vade");
    const bilgi = [...container.querySelectorAll(".izl-arac-sag .izl-bilgi")].map((e) => e.textContent);
    expect(bilgi[0]).toBe("3 sembol · 2 borsa");
    expect(bilgi[1]).toMatch(/^\d\d:\d\d güncellendi$/);
    expect(container.querySelector(".izl-ozet")!.textContent).toBe("↑ 1 yükselen↓ 1 düşenEnter / çift tık: detay · Del: kaldır · başlığa tık: sırala");
    expect(container.querySelector(".izl-uyari")).toBeNull();
  });

  it("sorts in the watch list's cycle with missing values last ascending and first descending", async () => {
    servis(LISTE);
    oturumlu();
    ac();
    await screen.findByRole("grid", { name: "İzleme listesi" });
    await fiyatlarGeldi();
    const alarm = screen.getByRole("columnheader", { name: /^ALARM/ });
    fireEvent.click(alarm);
    expect([alarm.getAttribute("aria-sort"), alarm.textContent, alarm.className]).toEqual(["ascending", "ALARM ↑", "vt-hucre vt-sag izl-bas-sirali izl-bas-aktif"]);
    expect(semboller()).toEqual(["THYAO", "GARAN", "AAPL"]);
    fireEvent.click(screen.getByRole("columnheader", { name: /^SON/ }));
    expect(semboller()).toEqual(["GARAN", "AAPL", "THYAO"]);
    fireEvent.click(screen.getByRole("columnheader", { name: /^SON/ }));
    expect(semboller()).toEqual(["THYAO", "AAPL", "GARAN"]);
    fireEvent.click(screen.getByRole("columnheader", { name: /^EKLENDİ/ }));
    fireEvent.click(screen.getByRole("columnheader", { name: /^EKLENDİ/ }));
    expect(semboller()[2]).toBe("THYAO");
    fireEvent.click(screen.getByRole("columnheader", { name: /^EKLENDİ/ }));
    expect(semboller()).toEqual(["THYAO", "GARAN", "AAPL"]);
    expect(screen.getByRole("columnheader", { name: /^EKLENDİ/ }).getAttribute("aria-sort")).toBe("none");
  });

  it("adds from the search: listed results are marked, Enter takes the first one not listed", async () => {
    const d = servis(LISTE);
    oturumlu();
    const { container } = render(<QueryClientProvider client={client}><RouterProvider router={createMemoryRouter([{ path: "*", element: <IzlemeListesiEkrani /> }])} /></QueryClientProvider>);
    await screen.findByRole("grid", { name: "İzleme listesi" });
    const kutu = screen.getByLabelText<HTMLInputElement>("İzleme listesine sembol ekle");
    fireEvent.focus(kutu);
    fireEvent.change(kutu, { target: { value: "th" } });
    await waitFor(() => expect(container.querySelectorAll(".izl-oneri-satir")).toHaveLength(3));
    const sonuc = [...container.querySelectorAll(".izl-oneri-satir")];
    expect(sonuc.map((e) => [e.querySelector(".izl-oneri-sembol")?.textContent ?? e.textContent, e.querySelector(".izl-oneri-eylem")!.textContent, e.getAttribute("aria-disabled")]))
      .toEqual([["THYAO", "EKLİ", "true"], ["thyao", "EKLE", "false"], ["TUPRS", "EKLE", "false"]]);
    fireEvent.mouseDown(sonuc[0]);
    expect(kutu.value).toBe("th");
    fireEvent.keyDown(kutu, { key: "Enter" });
    await waitFor(() => expect(semboller()).toContain("THYAO"));
    await waitFor(() => expect(d.liste.map((k) => `${k.exchange}:${k.symbol}`)).toContain("us:THYAO"));
    expect(kutu.value).toBe("");
  });

  it("removes behind the confirmation bar; the Delete key asks for the selected row", async () => {
    const d = servis(LISTE);
    oturumlu();
    ac();
    await screen.findByRole("grid", { name: "İzleme listesi" });
    fireEvent.click(screen.getByRole("button", { name: "GARAN listeden kaldır" }));
    const onay = screen.getByRole("alertdialog", { name: "Kaldırma onayı" });
    expect(onay.textContent).toContain("GARAN izleme listesinden kaldırılsın mı?");
    fireEvent.click(within(onay).getByRole("button", { name: "Vazgeç" }));
    expect(screen.queryByRole("alertdialog")).toBeNull();
    expect(d.liste).toHaveLength(3);

    fireEvent.keyDown(grid(), { key: "ArrowDown" });
    fireEvent.keyDown(grid(), { key: "ArrowDown" });
    fireEvent.keyDown(grid(), { key: "Delete" });
    const ikinci = screen.getByRole("alertdialog", { name: "Kaldırma onayı" });
    expect(ikinci.textContent).toContain("AAPL izleme listesinden kaldırılsın mı?");
    fireEvent.click(within(ikinci).getByRole("button", { name: "Kaldır" }));
    await waitFor(() => expect(screen.queryByRole("alertdialog")).toBeNull());
    await waitFor(() => expect(semboller()).toEqual(["THYAO", "GARAN"]));
    expect(s.istekler.some((i) => i.method === "DELETE" && i.url.endsWith("/api/watchlist/AAPL"))).toBe(true);
  });

  it("a failed removal keeps the bar open with the error", async () => {
    servis(LISTE);
    oturumlu();
    ac();
    await screen.findByRole("grid", { name: "İzleme listesi" });
    const onceki = s.durum.cevapci;
    s.durum.cevapci = (i) => (i.method === "DELETE" ? yanit(400, { error: "Silme kapalı" }) : onceki(i));
    fireEvent.click(screen.getByRole("button", { name: "THYAO listeden kaldır" }));
    fireEvent.click(screen.getByRole("button", { name: "Kaldır" }));
    await screen.findByText("Silme kapalı");
    expect(screen.getByRole("alertdialog", { name: "Kaldırma onayı" })).toBeTruthy();
  });

  it("names the exchange whose prices failed, keeps the list, and retries", async () => {
    const d = servis(LISTE);
    d.fiyatHatasi.add("us");
    oturumlu();
    const { container } = render(<QueryClientProvider client={client}><RouterProvider router={createMemoryRouter([{ path: "*", element: <IzlemeListesiEkrani /> }])} /></QueryClientProvider>);
    await screen.findByRole("grid", { name: "İzleme listesi" });
    // the warning, not the search box's live status
    const uyari = await waitFor(() => {
      const u = container.querySelector<HTMLElement>(".izl-uyari");
      expect(u?.getAttribute("role")).toBe("status");
      return u!;
    });
    expect(uyari.textContent).toBe("US fiyatları alınamadı. Liste kayıtları gösteriliyor, fiyat kolonları eksik olabilir.Fiyatları tekrar dene");
    await fiyatlarGeldi();
    expect(hucreler(2)[1]).toBe("—");
    expect(container.querySelector(".izl-ozet")!.textContent).toContain("1 sembolün fiyatı yok");
    d.fiyatHatasi.clear();
    fireEvent.click(within(uyari).getByRole("button", { name: "Fiyatları tekrar dene" }));
    await waitFor(() => expect(container.querySelector(".izl-uyari")).toBeNull());
    await waitFor(() => expect(hucreler(2)[1]).toBe("200,00$"));
  });

  it("shows the list's error with a retry that loads it", async () => {
    const d = servis(LISTE);
    d.listeHatasi = true;
    oturumlu();
    ac();
    await screen.findByText("İzleme listesi alınamadı");
    screen.getByText("Liste servisi kapalı");
    d.listeHatasi = false;
    fireEvent.click(screen.getByRole("button", { name: "Tekrar dene" }));
    await screen.findByRole("grid", { name: "İzleme listesi" });
  });

  it("Enter and a double click open the row's stock", async () => {
    servis(LISTE);
    oturumlu();
    const router = ac();
    await screen.findByRole("grid", { name: "İzleme listesi" });
    fireEvent.keyDown(grid(), { key: "End" });
    fireEvent.keyDown(grid(), { key: "Enter" });
    await waitFor(() => expect(router.state.location.pathname).toBe("/hisse/us/AAPL"));
    fireEvent.doubleClick(satirlar()[1]);
    await waitFor(() => expect(router.state.location.pathname).toBe("/hisse/bist/GARAN"));
  });

  it("a refresh that brings the same prices keeps the cells and their handlers", async () => {
    servis(LISTE);
    oturumlu();
    const router = ac();
    await screen.findByRole("grid", { name: "İzleme listesi" });
    await fiyatlarGeldi();
    const dugum = grid().querySelector(".izl-sembol")!;
    const kaldir = grid().querySelector(".izl-kaldir")!;
    const fiyatIstegi = () => s.istekler.filter((i) => i.url.includes("/api/prices")).length;
    const once = fiyatIstegi();
    await client.refetchQueries({ queryKey: ["toplu-fiyat"] });
    expect(fiyatIstegi()).toBeGreaterThan(once);
    expect(grid().querySelector(".izl-sembol")).toBe(dugum);
    expect(grid().querySelector(".izl-kaldir")).toBe(kaldir);
    expect(grid().querySelector(".vt-flas")).toBeNull();
    fireEvent.click(kaldir);
    await screen.findByRole("alertdialog", { name: "Kaldırma onayı" });
    fireEvent.click(dugum);
    await waitFor(() => expect(router.state.location.pathname).toBe("/hisse/bist/THYAO"));
  });
});
