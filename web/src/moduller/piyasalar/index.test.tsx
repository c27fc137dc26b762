import { afterEach, beforeAll, beforeEach, describe, expect, test, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor, within, configure } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { createMemoryRouter, RouterProvider } from "react-router";
import { bridgeAyarla, type HttpYaniti } from "../../cekirdek/kopru";
import { sahteKopru, yanit, type Istek } from "../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import PiyasalarEkrani from "./index";

// Generous waits: the suite also runs on two slow cores.
configure({ asyncUtilTimeout: 10_000 });
vi.setConfig({ testTimeout: 30_000 });

const BIST = [
  { symbol: "AAA", price: 10, change: 1.5, volume: 1000, market_cap: 2.3e9 },
  { symbol: "BBB", price: 5, change: -0.75 },
  { symbol: "CCC", price: 7, change: 0 },
];
const ENDEKSLER = [{ name: "S&P 500", value: 5000, change: 0.5 }, { name: "DAX", value: 18000.5, change: -1.25 }];
const ARAMA = [
  { symbol: "", exchange: "bist", name: "Boş sembol" },
  { symbol: "GARAN", exchange: "bist", name: "Garanti BBVA" },
  { symbol: "GARAN2", exchange: "us", name: "İkinci" },
];

type Cevap = HttpYaniti | Promise<HttpYaniti>;
let cevaplar: Record<string, (i: Istek) => Cevap>;
const s = sahteKopru((i) => {
  const yol = new URL(i.url).pathname;
  const c = cevaplar[yol];
  return c ? c(i) : yanit(404, { error: "yok" });
});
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
  cevaplar = {
    "/api/market/bist": () => yanit(200, BIST),
    "/api/market/us": () => yanit(200, [{ symbol: "AAPL", price: 200, change: 1, exchange: "us" }]),
    "/api/global-indices": () => yanit(200, ENDEKSLER),
    "/api/gold-forex": () => yanit(200, { usd_try: 32.1, eur_try: "35", gold_usd: 2300 }),
    "/api/search": () => yanit(200, ARAMA),
  };
});
afterEach(() => {
  cleanup();
  client.clear();
});

function ac() {
  const router = createMemoryRouter([{ path: "*", element: <PiyasalarEkrani /> }], { initialEntries: ["/piyasalar"] });
  const r = render(<QueryClientProvider client={client}><RouterProvider router={router} /></QueryClientProvider>);
  return { router, ...r };
}

const sayi = (c: HTMLElement) => c.querySelector(".piy-sayi")!.textContent;
const satirlar = () => screen.getByRole("grid").querySelectorAll(".vt-satir");
const hucreler = (i: number) => [...satirlar()[i].querySelectorAll(".vt-hucre")].map((h) => h.textContent);
const sekme = (ad: string) => fireEvent.click(screen.getByRole("tab", { name: ad }));
const bekleYol = (router: ReturnType<typeof ac>["router"], yol: string) =>
  waitFor(() => expect(router.state.location.pathname).toBe(yol));

describe("market overview", () => {
  test("the stock tab: grid, record count, optional columns and both mover groups", async () => {
    const { container } = ac();
    await screen.findByRole("grid", { name: "BIST hisseleri" });
    expect(sayi(container)).toBe("3 kayıt · satıra tıklayın: detay");
    expect(screen.getAllByRole("columnheader").map((h) => h.textContent)).toEqual(["SEMBOL", "SON", "DEĞİŞİM %", "HACİM", "PİYASA DEĞ."]);
    expect(hucreler(0)).toEqual(["AAA", "10,00", "+1,50", "1.000", "2,30 Mr"]);
    expect(hucreler(1)).toEqual(["BBB", "5,00", "-0,75", "—", "—"]);
    expect(satirlar()[1].querySelectorAll(".vt-hucre")[2].className).toBe("vt-hucre vt-sag neg");
    expect(satirlar()[2].querySelectorAll(".vt-hucre")[2].className).toBe("vt-hucre vt-sag");
    const gruplar = [...container.querySelectorAll(".piy-mv-grup")].map((g) => g.textContent);
    expect(gruplar).toEqual(["YükselenAAA+1,50BBB-0,75", "DüşenBBB-0,75AAA+1,50"]);
    expect(container.querySelector(".tazelik")!.textContent).toBe("BIST · 15 dk gecikmeli");
  });

  test("while loading: skeleton, no count and no movers", async () => {
    cevaplar["/api/market/bist"] = () => new Promise<HttpYaniti>(() => {});
    const { container } = ac();
    await screen.findByLabelText("Yükleniyor");
    expect(container.querySelectorAll(".iskelet-satir")).toHaveLength(12);
    expect(container.querySelectorAll(".iskelet-satir")[0].querySelectorAll(".iskelet-blok")).toHaveLength(4);
    expect(sayi(container)).toBe("");
    expect(container.querySelector(".piy-movers")).toBeNull();
  });

  test("an error shows its message with a retry that loads the list", async () => {
    cevaplar["/api/market/bist"] = () => yanit(400, { error: "Piyasa servisi bakımda" });
    const { container } = ac();
    await screen.findByText("Piyasa verisi alınamadı");
    screen.getByText("Piyasa servisi bakımda");
    expect(sayi(container)).toBe("");
    expect(container.querySelector(".piy-movers")).toBeNull();
    cevaplar["/api/market/bist"] = () => yanit(200, BIST);
    fireEvent.click(screen.getByRole("button", { name: "Tekrar dene" }));
    await screen.findByRole("grid", { name: "BIST hisseleri" });
    expect(sayi(container)).toBe("3 kayıt · satıra tıklayın: detay");
  });

  test("a tab without rows shows its empty state and a zero count", async () => {
    cevaplar["/api/gold-forex"] = () => yanit(200, { usd_try: "32,1", updated: "dün" });
    const { container } = ac();
    await screen.findByRole("grid", { name: "BIST hisseleri" });
    sekme("Altın · Döviz");
    await screen.findByText("Bu sekmede veri yok");
    screen.getByText("Daha sonra tekrar deneyin.");
    expect(sayi(container)).toBe("0 kayıt");
  });

  test("the gold tab lists its items without movers; the index tab's movers are not links", async () => {
    const { container } = ac();
    await screen.findByRole("grid", { name: "BIST hisseleri" });
    sekme("Altın · Döviz");
    await screen.findByRole("grid", { name: "Altın ve döviz" });
    expect([hucreler(0), hucreler(1)]).toEqual([["USD/TRY", "32,10"], ["Ons Altın ($)", "2.300"]]);
    expect(sayi(container)).toBe("2 kayıt");
    expect(container.querySelector(".piy-movers")).toBeNull();
    sekme("Global Endeks");
    await screen.findByRole("grid", { name: "Global endeksler" });
    expect(hucreler(1)).toEqual(["DAX", "18.001", "-1,25"]);
    expect(container.querySelectorAll("button.piy-mv")).toHaveLength(0);
    expect(container.querySelectorAll(".piy-mv-bilgi").length).toBeGreaterThan(0);
  });

  test("a mover chip opens its stock", async () => {
    const { router, container } = ac();
    await screen.findByRole("grid", { name: "BIST hisseleri" });
    const chip = within(container.querySelector(".piy-mv-grup") as HTMLElement).getByTitle("AAA → detay");
    fireEvent.click(chip);
    await bekleYol(router, "/hisse/bist/AAA");
  });

  test("the grid: arrows move the selection, Enter and a click open the stock", async () => {
    const { router } = ac();
    const grid = await screen.findByRole("grid", { name: "BIST hisseleri" });
    expect(grid.tabIndex).toBe(0);
    expect(grid.querySelector(".vt-satir-sec")!.getAttribute("aria-rowindex")).toBe("1");
    fireEvent.keyDown(grid, { key: "ArrowDown" });
    fireEvent.keyDown(grid, { key: "ArrowDown" });
    fireEvent.keyDown(grid, { key: "ArrowDown" });
    fireEvent.keyDown(grid, { key: "ArrowUp" });
    expect(grid.querySelector(".vt-satir-sec")!.getAttribute("aria-rowindex")).toBe("2");
    fireEvent.keyDown(grid, { key: "End" });
    expect(grid.querySelector(".vt-satir-sec")!.getAttribute("aria-rowindex")).toBe("3");
    fireEvent.keyDown(grid, { key: "Home" });
    fireEvent.keyDown(grid, { key: "ArrowDown" });
    fireEvent.keyDown(grid, { key: "Enter" });
    await bekleYol(router, "/hisse/bist/BBB");
    act(() => void router.navigate("/piyasalar"));
    fireEvent.click((await screen.findByRole("grid", { name: "BIST hisseleri" })).querySelectorAll(".vt-satir")[2]);
    await bekleYol(router, "/hisse/bist/CCC");
  });

  test("search: results without a symbol are not listed, Enter opens the first, Escape clears", async () => {
    const { router, container } = ac();
    await screen.findByRole("grid", { name: "BIST hisseleri" });
    const kutu = screen.getByLabelText<HTMLInputElement>("Sembol ara");
    fireEvent.focus(kutu);
    fireEvent.change(kutu, { target: { value: "gar" } });
    await waitFor(() => expect(container.querySelectorAll(".piy-ara-sonuc")).toHaveLength(2));
    expect([...container.querySelectorAll(".piy-ara-sembol")].map((e) => e.textContent)).toEqual(["GARAN", "GARAN2"]);
    fireEvent.keyDown(kutu, { key: "Escape" });
    expect(kutu.value).toBe("");
    expect(container.querySelector(".piy-ara-liste")).toBeNull();
    fireEvent.change(kutu, { target: { value: "gar" } });
    await waitFor(() => expect(container.querySelectorAll(".piy-ara-sonuc")).toHaveLength(2));
    fireEvent.keyDown(kutu, { key: "Enter" });
    await bekleYol(router, "/hisse/bist/GARAN");
    expect(kutu.value).toBe("");
  });

  test("search: a result pressed with the mouse opens that stock; Enter with nothing listed does nothing", async () => {
    cevaplar["/api/search"] = (i) => yanit(200, new URL(i.url).searchParams.get("q") === "yok" ? [] : ARAMA);
    const { router, container } = ac();
    await screen.findByRole("grid", { name: "BIST hisseleri" });
    const kutu = screen.getByLabelText<HTMLInputElement>("Sembol ara");
    fireEvent.focus(kutu);
    fireEvent.change(kutu, { target: { value: "yok" } });
    await screen.findByText("Sonuç yok", { selector: ".piy-ara-bilgi" });
    fireEvent.keyDown(kutu, { key: "Enter" });
    expect(router.state.location.pathname).toBe("/piyasalar");
    fireEvent.change(kutu, { target: { value: "gar" } });
    await waitFor(() => expect(container.querySelectorAll(".piy-ara-sonuc")).toHaveLength(2));
    fireEvent.mouseDown(container.querySelectorAll(".piy-ara-sonuc")[1]);
    await bekleYol(router, "/hisse/us/GARAN2");
  });
});
