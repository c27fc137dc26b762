import { useEffect, type KeyboardEvent, type RefObject } from "react";

/** One page of a list: the visible height in rows, minus one, at least 1; ten rows before it is measured. */
export function sayfaBoyu(yukseklik: number | undefined, satir: number): number {
  const h = yukseklik && yukseklik > 0 ? yukseklik : satir * 10;
  return Math.max(1, Math.floor(h / satir) - 1);
}

export interface SecimTuslari {
  /** PageUp/PageDown move by this many rows; without it they are not handled. */
  sayfa?: number;
  /** Home and End go to the first and the last row. */
  uclar?: boolean;
}

/**
 * The selected index after a movement key, or null when the key is not a movement key
 * (or the list is empty). Without a selection the start is before the first row for the
 * keys that move down and after the last for the keys that move up. Clamped, no wrapping.
 */
export function secimTusu(tus: string, secili: number | null | undefined, adet: number, t: SecimTuslari = {}): number | null {
  if (adet <= 0) return null;
  const var_ = secili !== null && secili !== undefined && secili >= 0 && secili < adet;
  const asagi = var_ ? secili : -1;
  const yukari = var_ ? secili : adet;
  const sinir = (i: number) => Math.max(0, Math.min(adet - 1, i));
  switch (tus) {
    case "ArrowDown": return sinir(asagi + 1);
    case "ArrowUp": return sinir(yukari - 1);
    case "PageDown": return t.sayfa ? sinir(asagi + t.sayfa) : null;
    case "PageUp": return t.sayfa ? sinir(yukari - t.sayfa) : null;
    case "Home": return t.uclar ? 0 : null;
    case "End": return t.uclar ? adet - 1 : null;
    default: return null;
  }
}

/**
 * The scroll position that brings the span [ust, alt) into a window of `gorunur` pixels
 * with the least movement; `ortu` pixels at the top are covered (a sticky header).
 */
export function enAzKaydirma(kaydirma: number, gorunur: number, ust: number, alt: number, ortu = 0): number {
  if (ust - ortu < kaydirma) return Math.max(0, ust - ortu);
  if (alt > kaydirma + gorunur) return alt - gorunur;
  return kaydirma;
}

export interface KlavyeSecimiAyari {
  adet: number;
  secili: number | null | undefined;
  onSec: (index: number) => void;
  /** Enter with a selection (default suppressed only when given). */
  onEnter?: (index: number) => void;
  /** Rows of one page for PageUp/PageDown (a function so it is measured at the key press). */
  sayfa?: () => number;
  /** Home and End. */
  uclar?: boolean;
  /** Further keys of the screen, called with the selection; return true when handled. */
  onTus?: (tus: string, secili: number | null) => boolean;
  /** Keys pressed on controls inside the box (a button in a row) are left alone (default true). */
  yalnizKutu?: boolean;
}

/**
 * Keyboard selection of a focusable box (grid or list): ArrowDown/ArrowUp one row,
 * stopping at the ends; optional pages and ends; Enter calls back. Returns the box's
 * onKeyDown. Keys it handles have their default suppressed; others pass through.
 */
export function useKlavyeSecimi(a: KlavyeSecimiAyari): (e: KeyboardEvent<HTMLElement>) => void {
  return (e) => {
    if ((a.yalnizKutu ?? true) && e.target !== e.currentTarget) return;
    if (a.adet <= 0) return;
    const secili = a.secili !== null && a.secili !== undefined && a.secili >= 0 && a.secili < a.adet ? a.secili : null;
    if (e.key === "Enter") {
      if (a.onEnter && secili !== null) {
        e.preventDefault();
        a.onEnter(secili);
      }
      return;
    }
    const yeni = secimTusu(e.key, secili, a.adet, { sayfa: a.sayfa?.(), uclar: a.uclar });
    if (yeni !== null) {
      e.preventDefault();
      if (yeni !== secili) a.onSec(yeni);
      return;
    }
    if (a.onTus && a.onTus(e.key, secili)) e.preventDefault();
  };
}

/**
 * Keeps the selected element of a plain (not virtualised) list in view with the least
 * movement whenever the selection or the shown list changes (`liste`: the list, or anything
 * that is new when it is, so a filter that keeps the index still brings the row into view).
 * The element is the box's descendant marked aria-selected="true".
 */
export function useSeciliGorunur(kutu: RefObject<HTMLElement | null>, secili: number | null | undefined, ortu = 0, liste?: unknown): void {
  useEffect(() => {
    const k = kutu.current;
    if (!k || secili === null || secili === undefined) return;
    const el = k.querySelector<HTMLElement>('[aria-selected="true"]');
    if (!el) return;
    const kr = k.getBoundingClientRect();
    const er = el.getBoundingClientRect();
    const ust = er.top - kr.top + k.scrollTop;
    const yeni = enAzKaydirma(k.scrollTop, k.clientHeight, ust, ust + er.height, ortu);
    if (yeni !== k.scrollTop) k.scrollTop = yeni;
  }, [kutu, secili, ortu, liste]);
}
