import { afterEach, describe, expect, test, vi } from "vitest";
import { cleanup, fireEvent, render } from "@testing-library/react";
import { useRef, useState } from "react";
import { enAzKaydirma, sayfaBoyu, secimTusu, useKlavyeSecimi, useSeciliGorunur, type KlavyeSecimiAyari } from "./useKlavyeSecimi";

afterEach(cleanup);

describe("secimTusu", () => {
  test.each<[string, number | null, number, number | null]>([
    ["ArrowDown", 0, 5, 1],
    ["ArrowDown", 4, 5, 4],
    ["ArrowUp", 0, 5, 0],
    ["ArrowUp", 3, 5, 2],
    ["ArrowDown", null, 5, 0],
    ["ArrowUp", null, 5, 4],
    ["ArrowDown", 9, 5, 0],
    ["PageDown", 1, 5, 4],
    ["PageUp", 4, 5, 1],
    ["PageDown", null, 50, 2],
    ["Home", 3, 5, 0],
    ["End", 1, 5, 4],
    ["Tab", 1, 5, null],
    ["ArrowDown", null, 0, null],
  ])("%s from %j of %d → %j", (tus, secili, adet, beklenen) => {
    expect(secimTusu(tus, secili, adet, { sayfa: 3, uclar: true })).toBe(beklenen);
  });

  test.each([
    ["ArrowDown", 0, 5, 3, 1],
    ["ArrowDown", 4, 5, 3, 4],
    ["ArrowUp", 0, 5, 3, 0],
    ["PageDown", 4, 5, 3, 4],
    ["PageDown", 0, 50, 3, 3],
    ["PageUp", 2, 50, 3, 0],
    ["Home", 7, 50, 3, 0],
    ["End", 7, 50, 3, 49],
    ["Tab", 7, 50, 3, null],
    ["ArrowDown", 0, 0, 3, null],
  ])("the market grid's keys: %s from %i of %i rows (page %i) → %s", (tus, i, n, sayfa, beklenen) => {
    expect(secimTusu(tus, i, n, { sayfa, uclar: true })).toBe(beklenen);
  });

  test("pages and ends are off unless asked for", () => {
    expect(["PageDown", "PageUp", "Home", "End"].map((t) => secimTusu(t, 2, 5))).toEqual([null, null, null, null]);
  });

  test("one page is the visible rows minus one, at least one; ten rows before measuring", () => {
    expect([sayfaBoyu(280, 28), sayfaBoyu(30, 28), sayfaBoyu(0, 28), sayfaBoyu(undefined, 24)]).toEqual([9, 1, 9, 9]);
  });
});

describe("enAzKaydirma", () => {
  test.each<[string, number, number, number, number, number]>([
    ["visible: no movement", 100, 140, 168, 28, 100],
    ["below: its bottom meets the window's bottom", 0, 300, 328, 28, 48],
    ["above: its top meets the bottom of the covered strip", 200, 112, 140, 28, 84],
    ["under the sticky header counts as above", 100, 110, 138, 28, 82],
    ["never below zero", 10, 28, 56, 28, 0],
  ])("%s", (_, kaydirma, ust, alt, ortu, beklenen) => {
    expect(enAzKaydirma(kaydirma, 280, ust, alt, ortu)).toBe(beklenen);
  });
});

function Liste(p: Omit<KlavyeSecimiAyari, "secili" | "onSec"> & { ilk?: number | null; onSecildi?: (i: number) => void }) {
  const [secili, setSecili] = useState<number | null>(p.ilk ?? null);
  const tus = useKlavyeSecimi({ ...p, secili, onSec: (i) => { setSecili(i); p.onSecildi?.(i); } });
  return (
    <div data-testid="kutu" tabIndex={0} onKeyDown={tus}>
      {Array.from({ length: p.adet }, (_, i) => (
        <div key={i} aria-selected={i === secili}>{i}<button type="button">x</button></div>
      ))}
    </div>
  );
}

describe("useKlavyeSecimi", () => {
  const secili = (c: HTMLElement) => c.querySelector('[aria-selected="true"]')?.textContent?.replace("x", "") ?? null;

  test("arrows move one row and stop at the ends; handled keys suppress the default", () => {
    const { container, getByTestId } = render(<Liste adet={3} />);
    const kutu = getByTestId("kutu");
    expect(fireEvent.keyDown(kutu, { key: "ArrowUp" })).toBe(false);
    expect(secili(container)).toBe("2");
    fireEvent.keyDown(kutu, { key: "ArrowDown" });
    expect(secili(container)).toBe("2");
    fireEvent.keyDown(kutu, { key: "ArrowUp" });
    fireEvent.keyDown(kutu, { key: "ArrowUp" });
    fireEvent.keyDown(kutu, { key: "ArrowUp" });
    expect(secili(container)).toBe("0");
    expect(fireEvent.keyDown(kutu, { key: "a" })).toBe(true);
  });

  test("Enter calls back with the selection, and only with one", () => {
    const enter = vi.fn();
    const { getByTestId, unmount } = render(<Liste adet={3} onEnter={enter} />);
    expect(fireEvent.keyDown(getByTestId("kutu"), { key: "Enter" })).toBe(true);
    expect(enter).not.toHaveBeenCalled();
    unmount();
    const r = render(<Liste adet={3} ilk={1} onEnter={enter} />);
    expect(fireEvent.keyDown(r.getByTestId("kutu"), { key: "Enter" })).toBe(false);
    expect(enter).toHaveBeenCalledWith(1);
  });

  test("extra keys get the selection; keys on a control inside and keys of an empty list are left alone", () => {
    const onTus = vi.fn(() => true);
    const sec = vi.fn();
    const { getByTestId, getAllByRole, rerender } = render(<Liste adet={2} ilk={1} onTus={onTus} onSecildi={sec} />);
    expect(fireEvent.keyDown(getByTestId("kutu"), { key: "Delete" })).toBe(false);
    expect(onTus).toHaveBeenCalledWith("Delete", 1);
    fireEvent.keyDown(getAllByRole("button")[0], { key: "ArrowDown" });
    expect(sec).not.toHaveBeenCalled();
    rerender(<Liste adet={0} onTus={onTus} />);
    expect(fireEvent.keyDown(getByTestId("kutu"), { key: "Delete" })).toBe(true);
    expect(onTus).toHaveBeenCalledTimes(1);
  });
});

describe("useSeciliGorunur", () => {
  afterEach(() => vi.restoreAllMocks());
  // A box 200 px high over rows of 20 px; the layout jsdom lacks is read from each row's offset.
  function Liste({ satirlar, secili }: { satirlar: readonly string[]; secili: number }) {
    const kutu = useRef<HTMLDivElement>(null);
    useSeciliGorunur(kutu, secili, 0, satirlar);
    return (
      <div ref={kutu} data-testid="kutu">
        {satirlar.map((s, i) => <div key={s} data-ust={i * 20} aria-selected={i === secili}>{s}</div>)}
      </div>
    );
  }
  const satirlar = (on: string) => Array.from({ length: 100 }, (_, i) => `${on}${i}`);

  test("the selected row is brought into view when the list changes and the index stays", () => {
    vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (this: HTMLElement) {
      const kutu = this.parentElement;
      const ust = this.dataset.ust === undefined || !kutu ? 0 : Number(this.dataset.ust) - kutu.scrollTop;
      return { top: ust, height: 20, bottom: ust + 20, left: 0, right: 0, width: 0, x: 0, y: ust, toJSON: () => ({}) };
    });
    vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockReturnValue(200);
    const { getByTestId, rerender } = render(<Liste satirlar={satirlar("a")} secili={60} />);
    const kutu = getByTestId("kutu");
    expect(kutu.scrollTop).toBe(1020);
    rerender(<Liste satirlar={satirlar("a")} secili={3} />);
    expect(kutu.scrollTop).toBe(60);
    kutu.scrollTop = 1500;
    rerender(<Liste satirlar={satirlar("b")} secili={3} />);
    expect(kutu.scrollTop).toBe(60);
  });
});
