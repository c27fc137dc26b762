import { afterEach, beforeAll, beforeEach, expect, test, vi } from "vitest";
import { cleanup, configure, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { bridgeAyarla } from "../cekirdek/kopru";
import { sahteKopru, yanit } from "../cekirdek/test/sahteKopru";
import { yeniQueryClient } from "../cekirdek/veri/onbellek";
import SembolAramaKutusu, { type SembolAramaKutusuOzellikleri } from "./SembolAramaKutusu";

configure({ asyncUtilTimeout: 10_000 });

const SONUC = [
  { symbol: " ", exchange: "bist", name: "Boşluk" },
  { symbol: "AKBNK", exchange: "bist", name: "Akbank" },
  { symbol: "AKSA", exchange: "bist", name: "Aksa" },
];
const s = sahteKopru(() => yanit(200, SONUC));
beforeAll(() => bridgeAyarla(s.bridge));
let client: QueryClient;
beforeEach(() => {
  client = yeniQueryClient();
  client.setDefaultOptions({ queries: { ...client.getDefaultOptions().queries, retry: false } });
  s.durum.cevapci = () => yanit(200, SONUC);
});
afterEach(() => {
  cleanup();
  client.clear();
});

function ac(p: Partial<SembolAramaKutusuOzellikleri> = {}) {
  const onSec = vi.fn();
  const r = render(<QueryClientProvider client={client}><SembolAramaKutusu onSec={onSec} onek="xx" {...p} /></QueryClientProvider>);
  const kutu = screen.getByLabelText<HTMLInputElement>(p.etiket ?? "Sembol ara");
  fireEvent.focus(kutu);
  fireEvent.change(kutu, { target: { value: "ak" } });
  return { ...r, onSec, kutu };
}

test("a result that may not be picked is marked, skipped by Enter and ignored on press", async () => {
  const { container, onSec, kutu } = ac({ uygunMu: (r) => r.symbol !== "AKBNK", sonucEki: (_, u) => (u ? "EKLE" : "EKLİ") });
  await waitFor(() => expect(container.querySelectorAll(".sak-sonuc")).toHaveLength(2));
  const satirlar = [...container.querySelectorAll(".sak-sonuc")];
  expect(satirlar.map((e) => [e.className, e.getAttribute("aria-disabled"), e.querySelector(".sak-eylem")!.textContent])).toEqual([
    ["sak-sonuc xx-ara-sonuc sak-sonuc-ekli sak-kapali xx-ara-kapali", "true", "EKLİ"],
    ["sak-sonuc xx-ara-sonuc sak-sonuc-ekli", "false", "EKLE"],
  ]);
  fireEvent.mouseDown(satirlar[0]);
  expect(onSec).not.toHaveBeenCalled();
  fireEvent.keyDown(kutu, { key: "Enter" });
  expect(onSec).toHaveBeenCalledWith(expect.objectContaining({ symbol: "AKSA" }));
  expect(kutu.value).toBe("");
});

test("Enter right after the text is replaced takes nothing of the earlier text's results", async () => {
  s.durum.cevapci = (i) =>
    yanit(200, /[?&]q=ak(&|$)/.test(i.url) ? SONUC : [{ symbol: "THYAO", exchange: "bist", name: "Türk Hava Yolları" }]);
  const { container, onSec, kutu } = ac();
  await waitFor(() => expect(container.querySelectorAll(".sak-sonuc")).toHaveLength(2));
  fireEvent.change(kutu, { target: { value: "thyao" } });
  fireEvent.keyDown(kutu, { key: "Enter" });
  expect(onSec).not.toHaveBeenCalled();
  expect([container.querySelectorAll(".sak-sonuc").length, container.querySelector(".sak-bilgi")?.textContent]).toEqual([0, "Aranıyor…"]);
  await screen.findByText("Türk Hava Yolları");
  fireEvent.keyDown(kutu, { key: "Enter" });
  expect(onSec).toHaveBeenCalledWith(expect.objectContaining({ symbol: "THYAO" }));
});

test("a live status outside the list, there before the search, reads out the searching and then the outcome", async () => {
  s.durum.cevapci = (i) => yanit(200, /[?&]q=ak(&|$)/.test(i.url) ? SONUC : [SONUC[2]]);
  render(<QueryClientProvider client={client}><SembolAramaKutusu onSec={() => {}} /></QueryClientProvider>);
  const durum = screen.getByRole("status");
  expect([durum.getAttribute("aria-live"), durum.textContent]).toEqual(["polite", ""]);
  const kutu = screen.getByLabelText("Sembol ara");
  fireEvent.focus(kutu);
  fireEvent.change(kutu, { target: { value: "ak" } });
  await waitFor(() => expect(durum.textContent).toBe("2 sonuç"));
  fireEvent.change(kutu, { target: { value: "aks" } });
  expect(durum.textContent).toBe("Aranıyor…");
  // the line in the list is only shown; the list holds options alone for a reader
  const liste = screen.getByRole("listbox");
  expect(liste.contains(durum)).toBe(false);
  expect(liste.querySelector(".sak-bilgi")!.getAttribute("aria-hidden")).toBe("true");
  await waitFor(() => expect(durum.textContent).toBe("1 sonuç"));
  expect(screen.getByRole("status")).toBe(durum);
  fireEvent.keyDown(kutu, { key: "Escape" });
  expect(durum.textContent).toBe("");
});

test("a failed search shows the screen's text when it gives one, else no results", async () => {
  s.durum.cevapci = () => yanit(400, { error: "kapalı" });
  ac({ hataMetni: "Arama başarısız." });
  await waitFor(() => expect(document.querySelector(".sak-bilgi")?.textContent).toBe("Arama başarısız."));
  cleanup();
  ac();
  await waitFor(() => expect(document.querySelector(".sak-bilgi")?.textContent).toBe("Sonuç yok"));
});

test("a disabled box takes no input and says why", () => {
  render(<QueryClientProvider client={client}><SembolAramaKutusu onSec={() => {}} devreDisi ipucu="Giriş gerekli" ikon /></QueryClientProvider>);
  const kutu = screen.getByLabelText<HTMLInputElement>("Sembol ara");
  expect([kutu.disabled, kutu.title, kutu.parentElement!.className]).toEqual([true, "Giriş gerekli", "sak-sar sak-ikonlu"]);
});
