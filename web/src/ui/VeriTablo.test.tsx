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

test("a focusable grid: arrows, pages and ends move the selection, Enter and extra keys report it", () => {
  const sec = vi.fn();
  const enter = vi.fn();
  const onTus = vi.fn((t: string) => t === "Delete");
  const ciz = (i: number | null) => (
    <VeriTablo veri={satirlar(50)} kolonlar={kolonlar} izgara="1fr 1fr" seciliIndex={i} onSatirSec={sec}
      odaklanabilir sayfaTuslari onEnter={enter} onTus={onTus} />
  );
  const { container, rerender } = render(ciz(3));
  const grid = container.querySelector(".vt-sar") as HTMLElement;
  expect(grid.tabIndex).toBe(0);
  fireEvent.keyDown(grid, { key: "ArrowDown" });
  fireEvent.keyDown(grid, { key: "PageDown" });
  fireEvent.keyDown(grid, { key: "End" });
  expect(sec.mock.calls.map((c) => c[0])).toEqual([4, 3 + 9, 49]);
  rerender(ciz(49));
  fireEvent.keyDown(grid, { key: "ArrowDown" });
  expect(sec).toHaveBeenCalledTimes(3);
  fireEvent.keyDown(grid, { key: "Enter" });
  expect(enter).toHaveBeenCalledWith(49);
  expect(fireEvent.keyDown(grid, { key: "Delete" })).toBe(false);
  expect(onTus).toHaveBeenCalledWith("Delete", 49);
});

test("the selected row is scrolled into view by the least movement, below the sticky header", () => {
  const ciz = (i: number) => <VeriTablo veri={satirlar(100)} kolonlar={kolonlar} izgara="1fr 1fr" seciliIndex={i} seciliGorunur />;
  const { container, rerender } = render(ciz(0));
  const grid = container.querySelector(".vt-sar") as HTMLElement;
  expect(grid.scrollTop).toBe(0);
  rerender(ciz(20));
  // row 20 ends at 28 (header) + 21 × 28; the window is 280 high
  expect(grid.scrollTop).toBe(28 + 21 * 28 - 280);
  rerender(ciz(15));
  expect(grid.scrollTop).toBe(28 + 21 * 28 - 280);
  rerender(ciz(5));
  expect(grid.scrollTop).toBe(5 * 28);
});

test("without keyboard options the grid takes no focus and keys do nothing", () => {
  const sec = vi.fn();
  const { container } = render(<VeriTablo veri={satirlar(5)} kolonlar={kolonlar} izgara="1fr 1fr" seciliIndex={0} onSatirSec={sec} />);
  const grid = container.querySelector(".vt-sar") as HTMLElement;
  expect(grid.hasAttribute("tabindex")).toBe(false);
  fireEvent.keyDown(grid, { key: "ArrowDown" });
  expect(sec).not.toHaveBeenCalled();
});

test("header attributes, cell classes, row class and double click", () => {
  const cift = vi.fn();
  const k2 = createColumnHelper<Satir>();
  const kol = [
    k2.accessor("kod", { header: "SEMBOL", cell: (c) => c.getValue() }),
    k2.accessor("fiyat", { header: "FİYAT", cell: (c) => c.getValue(), meta: { sag: true, hucreSinifi: (s) => (s.fiyat > 0 ? "pos" : undefined) } }),
  ];
  const { container, getAllByRole } = render(
    <VeriTablo veri={satirlar(2)} kolonlar={kol} izgara="1fr 1fr" onCiftTik={cift} satirSinifi="ek"
      basOzellikleri={(id) => (id === "kod" ? { className: "b-aktif", "aria-sort": "ascending" } : {})} />,
  );
  const bas = getAllByRole("columnheader");
  expect([bas[0].className, bas[0].getAttribute("aria-sort"), bas[1].className]).toEqual(["vt-hucre b-aktif", "ascending", "vt-hucre vt-sag"]);
  const hucreler = [...container.querySelectorAll(".vt-satir")[1].children].map((h) => h.className);
  expect(hucreler).toEqual(["vt-hucre", "vt-hucre vt-sag pos"]);
  expect(container.querySelector(".vt-satir")!.className).toBe("vt-satir mono ek");
  fireEvent.doubleClick(container.querySelectorAll(".vt-satir")[1]);
  expect(cift).toHaveBeenCalledWith(1);
});

test("a cell whose content reaches past its padding widens its column for good; a left column's bare text gives way with an ellipsis", () => {
  // jsdom has no layout: a figure <b data-en> is as wide as it says, every other box 0 (cells 600 wide).
  const kutu = vi.spyOn(Element.prototype, "getBoundingClientRect").mockImplementation(function (this: Element) {
    const en = Number((this as HTMLElement).dataset?.en ?? 0);
    return { left: 0, top: 0, right: en, bottom: en ? 10 : 0, width: en, height: en ? 10 : 0, x: 0, y: 0, toJSON: () => ({}) };
  });
  const k2 = createColumnHelper<Satir>();
  const kol = [
    k2.accessor("kod", { header: "SEMBOL", cell: (c) => c.getValue() }),
    k2.accessor("fiyat", { header: "FİYAT", cell: (c) => <b data-en={c.getValue()}>{c.getValue()}</b>, meta: { sag: true } }),
  ];
  const veri = (fiyat: number) => [{ kod: "UZUN ADLI BİR SEMBOL", fiyat: 100 }, { kod: "B", fiyat }];
  const ciz = (fiyat: number, izgara = "1fr 0.8fr") => <VeriTablo veri={veri(fiyat)} kolonlar={kol} izgara={izgara} />;
  const { container, rerender } = render(ciz(700));
  const sablon = () => (container.querySelector(".vt-bas") as HTMLElement).style.gridTemplateColumns;
  expect(sablon()).toBe("1fr minmax(700px, 0.8fr)");
  expect([...container.querySelectorAll(".vt-satir .vt-hucre:first-child > *")].map((e) => e.className)).toEqual(["vt-metin", "vt-metin"]);
  // narrower values keep the width; a wider one widens it further
  rerender(ciz(300));
  expect(sablon()).toBe("1fr minmax(700px, 0.8fr)");
  rerender(ciz(900));
  expect(sablon()).toBe("1fr minmax(900px, 0.8fr)");
  // other tracks start afresh, and take the least width the same way
  rerender(ciz(300, "1fr 62px"));
  expect(sablon()).toBe("1fr 62px");
  rerender(ciz(650, "1fr 62px"));
  expect(sablon()).toBe("1fr minmax(650px, 62px)");
  kutu.mockRestore();
});

test("a cell that ends its text in an ellipsis shows the whole text as tooltip on hover, and drops it once the text fits", () => {
  const k2 = createColumnHelper<Satir>();
  const kol = [k2.accessor("kod", { header: "KAYNAK", cell: (c) => <span className="kaynak" style={{ textOverflow: "ellipsis" }}>{c.getValue()}</span> })];
  let tasiyor = true;
  const en = vi.spyOn(HTMLElement.prototype, "scrollWidth", "get").mockImplementation(function (this: HTMLElement) {
    return this.classList.contains("kaynak") && tasiyor ? 900 : 0;
  });
  const { container } = render(<VeriTablo veri={[{ kod: "13F · İçeriden · Katalizör", fiyat: 1 }]} kolonlar={kol} izgara="1fr" />);
  const hucre = container.querySelector(".vt-satir .vt-hucre") as HTMLElement;
  fireEvent.mouseOver(container.querySelector(".kaynak")!);
  expect(hucre.title).toBe("13F · İçeriden · Katalizör");
  tasiyor = false;
  fireEvent.mouseOver(hucre);
  expect(hucre.hasAttribute("title")).toBe(false);
  en.mockRestore();
});
