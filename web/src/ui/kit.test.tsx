import { afterEach, describe, expect, test, vi } from "vitest";
import { cleanup, fireEvent, render } from "@testing-library/react";
import Panel from "./Panel";
import Rozet from "./Rozet";
import Sekmeler from "./Sekmeler";
import TazelikRozeti from "./TazelikRozeti";
import HataDurum from "./HataDurum";
import Istatistik from "./Istatistik";
import { BosDurum } from "./BosDurum";
import { Iskelet } from "./Iskelet";
import { Ikon, ikonAdlari } from "./Ikon";
import { Marka, markaOlculeri } from "./Marka";
import { modulTablosu } from "../kabuk/moduller";

afterEach(cleanup);

describe("TazelikRozeti", () => {
  test.each([
    [0, undefined, "Canlı", true],
    [-3, undefined, "Canlı", true],
    [15, "BIST", "BIST · 15 dk gecikmeli", false],
    [15, "", "15 dk gecikmeli", false],
  ])("%s dk, etiket %j", (dakika, etiket, metin, canli) => {
    const { container } = render(<TazelikRozeti dakika={dakika} etiket={etiket} />);
    const rozet = container.querySelector(".tazelik")!;
    expect(rozet.textContent).toBe(metin);
    expect(rozet.classList.contains("tazelik-canli")).toBe(canli);
    expect(rozet.getAttribute("title")).toBe("Veri tazeliği");
  });
});

describe("Panel", () => {
  test("children only: no header", () => {
    const { container } = render(<Panel>x</Panel>);
    expect(container.querySelector(".panel-bas")).toBeNull();
    expect(container.querySelector(".panel-govde")!.textContent).toBe("x");
  });
  test("an empty title counts as given; parts keep their order", () => {
    const { container } = render(<Panel baslik="" aksiyon={<b>a</b>} />);
    const bas = container.querySelector(".panel-bas")!;
    expect([...bas.children].map((c) => c.className)).toEqual(["panel-baslik", "panel-bas-sag"]);
  });
});

test("Rozet: neutral tone adds no class; other tones do", () => {
  const { container, rerender } = render(<Rozet>a</Rozet>);
  expect(container.firstElementChild!.className).toBe("rozet");
  rerender(<Rozet ton="notr">a</Rozet>);
  expect(container.firstElementChild!.className).toBe("rozet");
  rerender(<Rozet ton="neg" baslik="ipucu">a</Rozet>);
  expect(container.firstElementChild!.className).toBe("rozet rozet-neg");
  expect(container.firstElementChild!.getAttribute("title")).toBe("ipucu");
});

test("Istatistik: tone only when non-empty, sub-line only when given", () => {
  const { container, rerender } = render(<Istatistik etiket="F/K" deger="12" ton="" />);
  expect(container.querySelector(".istatistik-deger")!.className).toBe("istatistik-deger");
  expect(container.querySelector(".istatistik-alt")).toBeNull();
  rerender(<Istatistik etiket="F/K" deger="12" ton="pos" alt="" />);
  expect(container.querySelector(".istatistik-deger")!.className).toBe("istatistik-deger pos");
  expect(container.querySelector(".istatistik-alt")).not.toBeNull();
});

test("Sekmeler: marks the active tab and reports clicks, also on the active one", () => {
  const onDegis = vi.fn();
  const { getAllByRole } = render(
    <Sekmeler sekmeler={[{ anahtar: "a", etiket: "A" }, { anahtar: "b", etiket: "B" }]} aktif="b" onDegis={onDegis} />,
  );
  const sekmeler = getAllByRole("tab");
  expect(sekmeler.map((s) => s.getAttribute("aria-selected"))).toEqual(["false", "true"]);
  expect(sekmeler[1].className).toBe("sekme sekme-aktif");
  fireEvent.click(sekmeler[1]);
  fireEvent.click(sekmeler[0]);
  expect(onDegis.mock.calls).toEqual([["b"], ["a"]]);
});

describe("HataDurum and BosDurum", () => {
  test("no retry without a handler; null title falls back to the shared text", () => {
    const { container } = render(<HataDurum baslik={null} alt="Sunucu hatası (500)" />);
    expect(container.querySelector("button")).toBeNull();
    expect(container.querySelector(".durum-baslik")!.textContent).toBe("Bir sorun oluştu");
    expect(container.querySelector(".durum-alt")!.textContent).toBe("Sunucu hatası (500)");
  });
  test("retry button calls the handler", () => {
    const tekrar = vi.fn();
    const { getByRole } = render(<HataDurum baslik="X" onTekrarDene={tekrar} />);
    fireEvent.click(getByRole("button", { name: "Tekrar dene" }));
    expect(tekrar).toHaveBeenCalledOnce();
  });
  test("BosDurum shows an icon only for a non-empty key", () => {
    const { container, rerender } = render(<BosDurum baslik="Boş" ikon="" />);
    expect(container.querySelector("svg")).toBeNull();
    rerender(<BosDurum baslik="Boş" ikon="uyari" />);
    expect(container.querySelector("svg")!.getAttribute("width")).toBe("28");
  });
});

test("Iskelet: rows × blocks, and an empty busy block for 0 rows", () => {
  const { container, rerender } = render(<Iskelet />);
  expect(container.querySelectorAll(".iskelet-satir")).toHaveLength(8);
  expect(container.querySelectorAll(".iskelet-blok")).toHaveLength(32);
  rerender(<Iskelet satir={0} />);
  const blok = container.querySelector(".iskelet")!;
  expect(blok.getAttribute("aria-busy")).toBe("true");
  expect(blok.getAttribute("aria-label")).toBe("Yükleniyor");
  expect(blok.children).toHaveLength(0);
});

test("Ikon: a drawing for every module and the seven shell keys; unknown keys draw the circle", () => {
  const beklenen = [...modulTablosu.map((m) => m.yol), "ara", "komut", "kullanici", "cikis", "daralt", "genislet", "uyari"];
  expect([...ikonAdlari].sort()).toEqual([...beklenen].sort());
  const { container } = render(<Ikon ad="boyle-bir-ikon-yok" />);
  const svg = container.querySelector("svg")!;
  expect(svg.getAttribute("aria-hidden")).toBe("true");
  expect(svg.innerHTML).toBe('<circle cx="8" cy="8" r="5.5"></circle>');
});

describe("Marka", () => {
  test.each([
    [40, false, { cizgi: 19, yaziYukseklik: 32, yaziGenislik: 167, bosluk: 9 }],
    [22, false, { cizgi: 26, yaziYukseklik: 18, yaziGenislik: 94, bosluk: 5 }],
    [20, true, { cizgi: 26, yaziYukseklik: 16, yaziGenislik: 84, bosluk: 0 }],
    [8, false, { cizgi: 26, yaziYukseklik: 6, yaziGenislik: 31, bosluk: 2 }],
  ])("%s px, emblem only %s", (boyut, yalniz, olcu) => {
    expect(markaOlculeri(boyut, yalniz)).toEqual(olcu);
  });
  test("renders the label and the tone class; emblem only leaves out the word", () => {
    const { container } = render(<Marka boyut={20} yalnizAmblem ton="altin" />);
    const span = container.firstElementChild!;
    expect(span.className).toBe("marka marka-altin");
    expect(span.getAttribute("aria-label")).toBe("Quorvin");
    expect(span.querySelector(".marka-yazi")).toBeNull();
  });
});
