import { afterEach, beforeAll, beforeEach, describe, expect, test, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter, useLocation } from "react-router";
import { QueryClientProvider } from "@tanstack/react-query";
import { oturumAyarla, useOturumStore } from "../../cekirdek/api/oturum";
import { queryClient } from "../../cekirdek/veri/onbellek";
import { bridgeAyarla, mockBridge, type DesktopBridge } from "../../cekirdek/kopru";
import { KomutPaleti } from "./KomutPaleti";

// The search hook's state, set per test.
const arama = vi.hoisted(() => ({
  durum: { data: undefined as unknown, isFetching: false, isError: false },
  sorulan: [] as string[],
}));
vi.mock("../../cekirdek/veri/sorgular", async (asil) => ({
  ...(await asil<typeof import("../../cekirdek/veri/sorgular")>()),
  useSymbolSearch: (metin: string) => {
    arama.sorulan.push(metin);
    return metin ? arama.durum : { data: undefined, isFetching: false, isError: false };
  },
}));

const kopru: DesktopBridge = mockBridge();
beforeAll(() => {
  bridgeAyarla(kopru);
  Element.prototype.scrollIntoView = () => {};
  globalThis.ResizeObserver ??= class { observe() {} unobserve() {} disconnect() {} };
});

let konum = "";
function KonumYaz() {
  const l = useLocation();
  konum = l.pathname + l.search;
  return null;
}

const p = {
  onKapat: vi.fn(), onCikis: vi.fn(), onBolmeAcKapa: vi.fn(), onYardim: vi.fn(), onSagdaAc: vi.fn(),
};

function ac() {
  render(
    <QueryClientProvider client={queryClient}>
      <MemoryRouter initialEntries={["/piyasalar"]}>
        <KonumYaz />
        <KomutPaleti acik {...p} />
      </MemoryRouter>
    </QueryClientProvider>,
  );
  return screen.getByPlaceholderText("Modül, sembol veya komut…");
}

function yaz(girdi: HTMLElement, metin: string) {
  fireEvent.change(girdi, { target: { value: metin } });
}

beforeEach(() => {
  vi.useFakeTimers();
  arama.durum = { data: undefined, isFetching: false, isError: false };
  arama.sorulan = [];
  Object.values(p).forEach((f) => f.mockClear());
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

const ogeler = () => screen.queryAllByRole("option").map((o) => o.textContent);

describe("matching", () => {
  test("plain letters find Turkish names; one character searches no symbol", () => {
    const girdi = ac();
    expect(document.activeElement).toBe(girdi);
    yaz(girdi, "isi");
    expect(ogeler()).toContain("Isı HaritasıPiyasa");
    expect(ogeler()).not.toContain("RadarAnaliz");
    yaz(girdi, "islami");
    expect(ogeler()).toEqual([expect.stringContaining("İslami Tarama")]);
    yaz(girdi, "k");
    act(() => vi.advanceTimersByTime(300));
    expect(ogeler()).toContain("Kısayol haritasıShift ?");
    expect(arama.sorulan.every((m) => m === "")).toBe(true);
  });

  test("no 'no match' line while the search waits for its pause or runs; it shows once the search is done; a live status says each", () => {
    const girdi = ac();
    const durum = screen.getByRole("status");
    expect([durum.getAttribute("aria-live"), durum.textContent]).toEqual(["polite", ""]);
    yaz(girdi, "THYAO");
    expect(screen.queryByText("Eşleşen kayıt yok")).toBeNull();
    expect(document.querySelector(".kp-not")!.textContent).toBe("Aranıyor…");
    expect(durum.textContent).toBe("Aranıyor…");
    arama.durum = { data: undefined, isFetching: true, isError: false };
    act(() => vi.advanceTimersByTime(220));
    expect(arama.sorulan.at(-1)).toBe("THYAO");
    expect(screen.queryByText("Eşleşen kayıt yok")).toBeNull();
    expect(screen.getByRole("status")).toBe(durum);
    arama.durum = { data: [], isFetching: false, isError: false };
    yaz(girdi, "THYAO ");
    expect(screen.getByText("Eşleşen kayıt yok")).toBeTruthy();
    expect(durum.textContent).toBe("Eşleşen sembol yok");
  });

  test("a failed search shows its line and keeps modules and commands usable", () => {
    arama.durum = { data: undefined, isFetching: false, isError: true };
    const girdi = ac();
    yaz(girdi, "ka");
    act(() => vi.advanceTimersByTime(220));
    expect(document.querySelector(".kp-not-hata")!.textContent).toMatch(/^Sembol araması başarısız/);
    expect(screen.getByRole("status").textContent).toMatch(/^Sembol araması başarısız/);
    expect(ogeler()).toContain("Skor KarnesiAnaliz");
  });
});

describe("choosing", () => {
  const sonuclar = [
    { symbol: "BRK/B", name: "Berkshire", exchange: "us" },
    { symbol: "", name: "boş", exchange: "us" },
    { symbol: "X:Y", name: "iki nokta", exchange: "a/b" },
    ...Array.from({ length: 10 }, (_, i) => ({ symbol: `S${i}`, name: "", exchange: "" })),
  ];

  function sembolleriGetir() {
    arama.durum = { data: sonuclar, isFetching: false, isError: false };
    const girdi = ac();
    yaz(girdi, "brk");
    act(() => vi.advanceTimersByTime(220));
    return girdi;
  }

  test("results without a symbol are dropped and at most eight are shown", () => {
    sembolleriGetir();
    const semboller = screen.getAllByRole("option").filter((o) => o.getAttribute("data-value")?.startsWith("sembol:"));
    expect(semboller.map((o) => o.getAttribute("data-value"))).toEqual([
      "sembol:us:BRK/B", "sembol:a/b:X:Y", "sembol:bist:S0", "sembol:bist:S1",
      "sembol:bist:S2", "sembol:bist:S3", "sembol:bist:S4", "sembol:bist:S5",
    ]);
  });

  test("Enter opens a symbol with its exchange and symbol encoded", () => {
    sembolleriGetir();
    fireEvent.click(screen.getByText("iki nokta"));
    expect(konum).toBe("/hisse/a%2Fb/X%3AY");
    expect(p.onKapat).toHaveBeenCalled();
  });

  test("Alt+Enter opens the highlighted symbol whole in the right panel", () => {
    const girdi = sembolleriGetir();
    fireEvent.pointerMove(screen.getByText("Berkshire"));
    fireEvent.keyDown(girdi, { key: "Enter", altKey: true });
    expect(p.onSagdaAc).toHaveBeenCalledWith("/hisse/us/BRK%2FB");
    expect(p.onKapat).toHaveBeenCalled();
    expect(konum).toBe("/piyasalar");
  });

  test("Alt+Enter on a module opens it on the right; on a command it does nothing", () => {
    const girdi = ac();
    yaz(girdi, "radar");
    fireEvent.keyDown(girdi, { key: "Enter", altKey: true });
    expect(p.onSagdaAc).toHaveBeenCalledWith("/radar");
    p.onSagdaAc.mockClear(); p.onKapat.mockClear();
    yaz(girdi, "güncelleme");
    fireEvent.keyDown(girdi, { key: "Enter", altKey: true });
    expect(p.onSagdaAc).not.toHaveBeenCalled();
    expect(p.onKapat).not.toHaveBeenCalled();
    expect(screen.queryByText("Güncelleme kontrol ediliyor…")).toBeNull();
  });

  test("Enter on a module navigates and closes; Escape closes", () => {
    const girdi = ac();
    yaz(girdi, "eğitim");
    fireEvent.keyDown(girdi, { key: "Enter" });
    expect(konum).toBe("/egitim");
    expect(p.onKapat).toHaveBeenCalledTimes(1);
    fireEvent.keyDown(girdi, { key: "Escape" });
    expect(p.onKapat).toHaveBeenCalledTimes(2);
  });

  test.each([
    [async () => ({ surum: "0.3.0", notlar: null }), async () => "0.2.3", "Yeni sürüm bulundu: 0.3.0"],
    [async () => null, async () => "0.2.3", "Güncel sürüm kullanılıyor (0.2.3)."],
    [async () => null, async () => { throw new Error("yok"); }, "Güncel sürüm kullanılıyor."],
    [async () => { throw new Error("ağ"); }, async () => "0.2.3", "Güncelleme sunucusuna ulaşılamadı."],
  ])("the update check reports in the message line and keeps the palette open (%#)", async (kontrol, surum, beklenen) => {
    vi.spyOn(kopru.updater, "kontrol").mockImplementation(kontrol);
    vi.spyOn(kopru, "appVersion").mockImplementation(surum);
    const girdi = ac();
    yaz(girdi, "güncelleme");
    fireEvent.keyDown(girdi, { key: "Enter" });
    expect(screen.getByText("Güncelleme kontrol ediliyor…")).toBeTruthy();
    await act(async () => { await vi.runAllTimersAsync(); });
    expect(screen.getByText(beklenen)).toBeTruthy();
    expect(p.onKapat).not.toHaveBeenCalled();
  });

  test("'Çıkış' closes, signs out and goes to the sign-in form even when deleting the token fails", async () => {
    vi.spyOn(kopru.secureToken, "sil").mockRejectedValue(new Error("kimlik deposu kilitli"));
    oturumAyarla(true);
    queryClient.setQueryData(["me"], { username: "demo" });
    const girdi = ac();
    yaz(girdi, "çıkış");
    fireEvent.keyDown(girdi, { key: "Enter" });
    expect(p.onKapat).toHaveBeenCalled();
    await act(async () => { await vi.runAllTimersAsync(); });
    expect(p.onCikis).toHaveBeenCalledTimes(1);
    expect(useOturumStore.getState().oturumVar).toBe(false);
    expect(queryClient.getQueryData(["me"])).toBeUndefined();
  });
});
