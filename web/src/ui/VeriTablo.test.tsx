import { afterEach, beforeAll, expect, test, vi } from "vitest";
import { cleanup, fireEvent, render } from "@testing-library/react";
import VeriTablo, { createColumnHelper } from "./VeriTablo";

interface Satir { kod: string; fiyat: number }
const k = createColumnHelper<Satir>();
const kolonlar = [
  k.accessor("kod", { header: "SEMBOL", cell: (c) => c.getValue() }),
  k.accessor("fiyat", { header: "FİYAT", cell: (c) => c.getValue().toFixed(2), meta: { sag: true, flas: true } }),
];
const satirlar = (n: number): Satir[] => Array.from({ length: n }, (_, i) => ({ kod: `S${i}`, fiyat: i }));

beforeAll(() => {
  // jsdom has no layout: give the scroller a 280 px window (10 rows).
  vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockImplementation(function (this: HTMLElement) {
    return this.classList.contains("vt-sar") ? 280 : 0;
  });
  vi.spyOn(HTMLElement.prototype, "clientWidth", "get").mockReturnValue(600);
});
afterEach(cleanup);

test("renders the header, only the visible rows plus overscan, and a body as tall as the list", () => {
  const { container, getAllByRole } = render(<VeriTablo veri={satirlar(1000)} kolonlar={kolonlar} izgara="1fr 1fr" etiket="Liste" />);
  const grid = container.querySelector(".vt-sar")!;
  expect(grid.getAttribute("role")).toBe("grid");
  expect(grid.getAttribute("aria-rowcount")).toBe("1000");
  expect(getAllByRole("columnheader").map((h) => [h.textContent, h.className])).toEqual([
    ["SEMBOL", "vt-hucre"],
    ["FİYAT", "vt-hucre vt-sag"],
  ]);
  const govdeSatirlari = container.querySelectorAll(".vt-satir");
  expect(govdeSatirlari.length).toBe(10 + 12);
  expect((container.querySelector(".vt-govde") as HTMLElement).style.height).toBe("28000px");
  expect((govdeSatirlari[3] as HTMLElement).style.transform).toBe("translateY(84px)");
});

test("an empty list shows the header and an empty body", () => {
  const { container } = render(<VeriTablo veri={[]} kolonlar={kolonlar} izgara="1fr 1fr" />);
  expect(container.querySelectorAll('[role="columnheader"]')).toHaveLength(2);
  expect(container.querySelectorAll(".vt-satir")).toHaveLength(0);
});

test("selection: only a valid index is highlighted; clicks report only with a handler", () => {
  const sec = vi.fn();
  const { container, rerender } = render(<VeriTablo veri={satirlar(3)} kolonlar={kolonlar} izgara="1fr 1fr" seciliIndex={1} onSatirSec={sec} />);
  const satir = () => [...container.querySelectorAll(".vt-satir")];
  expect(satir().map((s) => s.getAttribute("aria-selected"))).toEqual(["false", "true", "false"]);
  fireEvent.click(satir()[2]);
  expect(sec).toHaveBeenCalledWith(2);
  rerender(<VeriTablo veri={satirlar(3)} kolonlar={kolonlar} izgara="1fr 1fr" seciliIndex={7} />);
  expect(container.querySelectorAll(".vt-satir-sec")).toHaveLength(0);
  fireEvent.click(satir()[0]);
  expect(sec).toHaveBeenCalledTimes(1);
});

test("flash: only on flas columns with a direction; a new flash key replaces the marker", () => {
  const veri = [{ kod: "A", fiyat: 1 }, { kod: "B", fiyat: 2 }, { kod: "C", fiyat: 3 }];
  const yon = (s: Satir) => (s.kod === "A" ? 1 : s.kod === "B" ? -1 : 0);
  let surum = 1;
  const ciz = () => <VeriTablo veri={veri} kolonlar={kolonlar} izgara="1fr 1fr" flasYon={yon} flasAnahtar={() => surum} />;
  const { container, rerender } = render(ciz());
  const isaretler = () => [...container.querySelectorAll(".vt-flas")];
  expect(isaretler().map((e) => e.className)).toEqual(["vt-flas vt-flas-pos", "vt-flas vt-flas-neg"]);
  expect(isaretler()[0].parentElement!.className).toBe("vt-hucre vt-sag");
  const once = isaretler()[0];
  rerender(ciz());
  expect(isaretler()[0]).toBe(once);
  surum = 2;
  rerender(ciz());
  expect(isaretler()[0]).not.toBe(once);

  const { container: c2 } = render(<VeriTablo veri={veri} kolonlar={kolonlar} izgara="1fr 1fr" />);
  expect(c2.querySelectorAll(".vt-flas")).toHaveLength(0);
});
