import { afterEach, describe, expect, test, vi } from "vitest";
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { modulBul } from "../moduller";
import { usePanelYolu } from "../../ortak/panelBaglami";
import { PanelCercevesi, panelEkBasligi } from "./PanelCercevesi";

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

test.each([
  ["/hisse/bist/THYAO", "BIST · THYAO"],
  ["/hisse/bist/BRK%2EB?x=1", "BIST · BRK.B"],
  ["/hisse//bist/%E0%A4%A", "BIST · %E0%A4%A"],
  ["/piyasalar", ""],
  ["/hisse/bist/iş", "BIST · IŞ"],
])("panelEkBasligi(%j)", (yol, beklenen) => {
  expect(panelEkBasligi(yol)).toBe(beklenen);
});

function Ekran() {
  return <p className="ekran-yolu">{usePanelYolu()}</p>;
}

function ciz(yol: string, ek: Partial<Parameters<typeof PanelCercevesi>[0]> = {}) {
  const onOdak = vi.fn();
  const onKapat = vi.fn();
  const sonuc = render(
    <MemoryRouter initialEntries={["/baska/yol"]}>
      <PanelCercevesi kimlik="sag" yol={yol} odakli={false} bolunmus onOdak={onOdak} onKapat={onKapat} {...ek} />
    </MemoryRouter>,
  );
  return { ...sonuc, onOdak, onKapat };
}

describe("PanelCercevesi", () => {
  test("a failed load, whatever its error, shows the load-failure text and loads again on retry", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const modul = modulBul("radar")!;
    let kirik = true;
    const yukle = vi
      .spyOn(modul, "yukle")
      .mockImplementation(async () => {
        if (kirik) throw new Error("Unable to preload CSS for /assets/radar.css");
        return Ekran;
      });
    ciz("/radar?sekme=1");
    await screen.findByText("Radar ekranı açılamadı");
    expect(screen.getByText(/Modülün dosyaları yüklenemedi/)).toBeTruthy();
    expect(screen.getByText("Uygulamayı yeniden yükle")).toBeTruthy();
    // A failed load stays failed until the retry: no render loop of fresh attempts.
    await act(async () => { await new Promise((r) => setTimeout(r, 50)); });
    const denemeler = yukle.mock.calls.length;
    expect(denemeler).toBeLessThanOrEqual(2);
    kirik = false;
    fireEvent.click(screen.getByText("Tekrar dene"));
    // The screen reads its own panel's path, not the router's.
    expect((await screen.findByText("/radar?sekme=1")).className).toBe("ekran-yolu");
    expect(yukle.mock.calls.length).toBe(denemeler + 1);
  });

  test("header of a split panel; a press focuses it except on the close button", () => {
    const { container, onOdak, onKapat } = ciz("/bilinmiyor/x");
    const panel = container.querySelector("section")!;
    expect(panel.getAttribute("aria-label")).toBe("Sağ panel — bilinmeyen modül");
    expect(container.querySelector(".ca-bas")!.textContent).toBe("BilinmeyenXCtrl 2");
    expect(screen.getByText("Sayfa bulunamadı")).toBeTruthy();
    fireEvent.mouseDown(screen.getByText("Sayfa bulunamadı"));
    expect(onOdak).toHaveBeenCalledWith("sag");
    onOdak.mockClear();
    fireEvent.mouseDown(screen.getByLabelText("Paneli kapat"));
    fireEvent.click(screen.getByLabelText("Paneli kapat"));
    expect(onOdak).not.toHaveBeenCalled();
    expect(onKapat).toHaveBeenCalledWith("sag");
  });

  test("a single panel has no header and no focus mark", () => {
    const { container } = ciz("/yok", { kimlik: "sol", odakli: true, bolunmus: false });
    expect(container.querySelector(".ca-bas")).toBeNull();
    expect(container.querySelector("section")!.className).toBe("ca-panel");
  });
});
