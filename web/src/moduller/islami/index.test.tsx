import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { createMemoryRouter, RouterProvider } from "react-router";
import { bridgeAyarla } from "../../cekirdek/kopru";
import { sahteKopru, yanit, type Istek } from "../../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../../cekirdek/veri/onbellek";
import IslamiTaramaEkrani from "./index";

const TARAMA = {
  standards: [
    { ad: "A", hukum: "uygun", kriterler: [{ ad: "Borç", deger: 0.3312, sinir: 0.33, sonuc: "geçti", zorunlu: true }] },
    { ad: "B", hukum: "olculebilenler_uygun", kismi: true },
    { ad: "C", hukum: "olculebilenler_uygun_degil", kismi: true },
    { ad: "D", hukum: "beklemede" },
  ],
};

function cevap(istek: Istek) {
  const u = new URL(istek.url);
  if (u.pathname === "/api/search") {
    const q = u.searchParams.get("q") ?? "";
    return yanit(200, { results: q.toLowerCase() === "thy" ? [{ symbol: "THY", name: "Uçak", exchange: "us" }] : [] });
  }
  if (u.pathname.startsWith("/api/scores/")) return yanit(200, [{ symbol: "ASELS" }]);
  if (u.pathname === "/api/islamic-screen/bist/SIS") return yanit(404, { error: "Sembol bulunamadı: SIS" });
  if (u.pathname.startsWith("/api/islamic-screen/")) return yanit(200, TARAMA);
  return yanit(404, { error: "yok" });
}

const s = sahteKopru(cevap);
beforeAll(() => {
  bridgeAyarla(s.bridge);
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
});
afterEach(() => {
  cleanup();
  client.clear();
});

function ac() {
  const router = createMemoryRouter([{ path: "*", element: <IslamiTaramaEkrani /> }], { initialEntries: ["/islami"] });
  return render(<QueryClientProvider client={client}><RouterProvider router={router} /></QueryClientProvider>);
}

const taramaYollari = () => s.istekler.map((i) => new URL(i.url).pathname).filter((p) => p.startsWith("/api/islamic-screen/"));
const kutu = () => screen.getByLabelText<HTMLInputElement>("Taranacak sembolü ara");

describe("search box", () => {
  it("Enter screens the typed text in plain capitals when no result belongs to it", async () => {
    ac();
    fireEvent.change(kutu(), { target: { value: "sise" } });
    fireEvent.keyDown(kutu(), { key: "Enter" });
    await screen.findByText("SISE");
    await waitFor(() => expect(taramaYollari()).toEqual(["/api/islamic-screen/bist/SISE"]));
  });

  it("results for an earlier text are not taken by Enter", async () => {
    ac();
    fireEvent.focus(kutu());
    fireEvent.change(kutu(), { target: { value: "thy" } });
    await screen.findByRole("option");
    fireEvent.change(kutu(), { target: { value: "thyao" } });
    fireEvent.keyDown(kutu(), { key: "Enter" });
    await waitFor(() => expect(taramaYollari()).toEqual(["/api/islamic-screen/bist/THYAO"]));
  });

  it("a result of the current text is taken, with its exchange and name", async () => {
    ac();
    fireEvent.focus(kutu());
    fireEvent.change(kutu(), { target: { value: "thy" } });
    await screen.findByRole("option");
    fireEvent.keyDown(kutu(), { key: "Enter" });
    await waitFor(() => expect(taramaYollari()).toEqual(["/api/islamic-screen/us/THY"]));
    expect(screen.getByText("Uçak")).toBeTruthy();
    expect(screen.getByRole("tab", { name: "ABD" }).getAttribute("aria-selected")).toBe("true");
  });

  it("a quick pick empties the search text; a click on the active tab keeps the symbol", async () => {
    ac();
    fireEvent.change(kutu(), { target: { value: "thy" } });
    fireEvent.click(await screen.findByRole("button", { name: "ASELS" }));
    await waitFor(() => expect(taramaYollari()).toEqual(["/api/islamic-screen/bist/ASELS"]));
    expect(kutu().value).toBe("");
    fireEvent.click(screen.getByRole("tab", { name: "BIST" }));
    expect(screen.getByText("ASELS", { selector: ".isl-sembol" })).toBeTruthy();
    fireEvent.click(screen.getByRole("tab", { name: "ABD" }));
    await screen.findByText("Sembol seçin");
  });

  it("a text the service knows no symbol for (Enter before the results) says so, with no retry and the quick picks", async () => {
    ac();
    fireEvent.change(kutu(), { target: { value: "sis" } });
    fireEvent.keyDown(kutu(), { key: "Enter" });
    await screen.findByText("Sembol bulunamadı");
    expect(screen.getByText("SIS BIST borsasında bulunamadı. Arama kutusuna yazıp listeden bir sembol seçin.")).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Tekrar dene" })).toBeNull();
    expect(screen.queryByText("Bir sorun oluştu")).toBeNull();
    fireEvent.click(await screen.findByRole("button", { name: "ASELS" }));
    await waitFor(() => expect(taramaYollari()).toEqual(["/api/islamic-screen/bist/SIS", "/api/islamic-screen/bist/ASELS"]));
  });

  it("the search's state is read out by a live status outside the list", async () => {
    ac();
    const durum = screen.getByRole("status");
    fireEvent.focus(kutu());
    fireEvent.change(kutu(), { target: { value: "thy" } });
    await waitFor(() => expect(durum.textContent).toBe("1 sonuç"));
    fireEvent.change(kutu(), { target: { value: "thyx" } });
    expect(durum.textContent).toBe("Aranıyor…");
    expect(screen.getByRole("listbox").contains(durum)).toBe(false);
    await waitFor(() => expect(durum.textContent).toBe("Sonuç yok"));
  });

  it("focus back within the close delay keeps the list open", async () => {
    ac();
    fireEvent.focus(kutu());
    fireEvent.change(kutu(), { target: { value: "thy" } });
    await screen.findByRole("option");
    fireEvent.blur(kutu());
    fireEvent.focus(kutu());
    await act(() => new Promise((r) => setTimeout(r, 200)));
    expect(screen.queryByRole("listbox")).not.toBeNull();
    fireEvent.blur(kutu());
    await waitFor(() => expect(screen.queryByRole("listbox")).toBeNull());
  });
});

it("summary: partial standards counted as compatible, unknown verdicts as missing data; two-decimal criteria", async () => {
  ac();
  fireEvent.change(kutu(), { target: { value: "x" } });
  fireEvent.keyDown(kutu(), { key: "Enter" });
  await screen.findByRole("grid", { name: "Katılım standartları tablosu" });
  const deger = (etiket: string) => screen.getByText(etiket).parentElement!;
  expect(deger("Uyumlu").textContent).toBe("Uyumlu21 kısmi dahil");
  expect(deger("Uyumsuz").textContent).toBe("Uyumsuz1");
  expect(deger("Veri eksik").textContent).toBe("Veri eksik14 standart tarandı");
  expect(screen.getByText("BEKLEMEDE")).toBeTruthy();
  fireEvent.click(screen.getAllByRole("row")[1]);
  await screen.findByRole("region", { name: "A standardı kırılımı" });
  expect(screen.getByText("0,33", { selector: ".isl-kriter-deger" }).textContent).toBe("0,33 / sınır 0,33");
});
