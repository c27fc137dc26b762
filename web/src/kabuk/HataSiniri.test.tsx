import { afterEach, describe, expect, test, vi } from "vitest";
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { HataSiniri, hataAyrintisi, hataMetinleri, parcaHatasiMi } from "./HataSiniri";

afterEach(cleanup);

const hata = (ad: string, mesaj: string) => Object.assign(new Error(mesaj), { name: ad });

describe("parcaHatasiMi", () => {
  test.each([
    [new TypeError("Failed to fetch dynamically imported module: http://x/a.js"), true],
    [hata("TypeError", "importing a module script failed."), true],
    [hata("ChunkLoadError", "anything"), true],
    [new TypeError("failed to FETCH"), true],
    [new Error("Unable to preload CSS for /assets/x.css"), false],
    [new Error("x is undefined"), false],
    ["Failed to fetch", true],
    [null, false],
    [undefined, false],
    [{ name: 5, message: {} }, false],
  ])("%s → %s", (h, beklenen) => {
    expect(parcaHatasiMi(h)).toBe(beklenen);
  });
});

describe("hataAyrintisi", () => {
  test.each([
    ["  çok \n\t satırlı   hata ", "çok satırlı hata"],
    [new Error("   "), "Teknik ayrıntı yok (hata mesaj taşımıyor)."],
    [42, "Teknik ayrıntı yok (hata mesaj taşımıyor)."],
    [{ message: 7 }, "Teknik ayrıntı yok (hata mesaj taşımıyor)."],
    [null, "Teknik ayrıntı yok (hata mesaj taşımıyor)."],
    ["a".repeat(220), "a".repeat(220)],
    ["a".repeat(221), "a".repeat(219) + "…"],
  ])("%j", (h, beklenen) => {
    expect(hataAyrintisi(h)).toBe(beklenen);
  });
});

test.each([
  ["kabuk", false, undefined, "Uygulama beklenmedik bir hatayla karşılaştı", "Pencere kapanmadı.", true],
  ["kabuk", true, undefined, "Uygulama beklenmedik bir hatayla karşılaştı", "Modülün dosyaları yüklenemedi.", true],
  ["panel", false, "Hisse", "Hisse ekranı açılamadı", "Hata bu modülün içinde oluştu;", false],
  ["panel", true, undefined, "Bu ekran açılamadı", "Modülün dosyaları yüklenemedi.", true],
] as const)("hataMetinleri %s, load failure %s, %s", (kapsam, parca, modul, baslik, alt, yeniden) => {
  const m = hataMetinleri(kapsam, parca, modul);
  expect(m.baslik).toBe(baslik);
  expect(m.alt.startsWith(alt)).toBe(true);
  expect(m.yenidenYukle).toBe(yeniden);
});

describe("HataSiniri", () => {
  let patlasin = true;
  function Bomba() {
    if (patlasin) throw "<img src=x onerror=alert(1)>";
    return <p>çalışıyor</p>;
  }

  test("catches, shows the error as text, clears on retry and on a new reset key", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    patlasin = true;
    const { container, rerender } = render(
      <HataSiniri sifirlaAnahtari="/a" modulAdi="Kripto"><Bomba /></HataSiniri>,
    );
    expect(screen.getByText("Kripto ekranı açılamadı")).toBeTruthy();
    expect(container.querySelector(".hs-ayrinti")!.textContent).toBe("<img src=x onerror=alert(1)>");
    expect(container.querySelector("img")).toBeNull();
    expect(screen.queryByText("Uygulamayı yeniden yükle")).toBeNull();
    expect(console.error).toHaveBeenCalledWith("[hata-siniri]", "panel", "<img src=x onerror=alert(1)>", expect.anything());

    patlasin = false;
    fireEvent.click(screen.getByText("Tekrar dene"));
    expect(screen.getByText("çalışıyor")).toBeTruthy();

    patlasin = true;
    rerender(<HataSiniri sifirlaAnahtari="/b" modulAdi="Kripto"><Bomba /></HataSiniri>);
    expect(screen.getByText("Kripto ekranı açılamadı")).toBeTruthy();
    patlasin = false;
    rerender(<HataSiniri sifirlaAnahtari="/c" modulAdi="Kripto"><Bomba /></HataSiniri>);
    expect(screen.getByText("çalışıyor")).toBeTruthy();
  });

  test("a thrown undefined still counts as an error; the window scope always offers a reload", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    function Bos(): never {
      throw undefined;
    }
    render(<HataSiniri kapsam="kabuk"><Bos /></HataSiniri>);
    expect(screen.getByText("Uygulama beklenmedik bir hatayla karşılaştı")).toBeTruthy();
    expect(screen.getByText("Teknik ayrıntı yok (hata mesaj taşımıyor).")).toBeTruthy();
    expect(screen.getByText("Uygulamayı yeniden yükle")).toBeTruthy();
  });
});
