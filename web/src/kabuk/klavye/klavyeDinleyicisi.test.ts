import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { CHORD_SURESI_MS, klavyeDinleyicisiKur } from "./klavyeDinleyicisi";

const harfler = [
  { harf: "p", yol: "piyasalar", ad: "Piyasalar", ikon: "piyasalar" },
  { harf: "i", yol: "simulasyon", ad: "Simülasyon", ikon: "simulasyon" },
  { harf: "c", yol: "haberler", ad: "Haberler", ikon: "haberler" },
];

let konum = "/hisse";
let haritaAcik = false;
const git = vi.fn((yol: string) => { konum = yol; });
const eylem = vi.fn();
const chordGoster = vi.fn();
let kaldir: () => void;

function bas(key: string, ek: KeyboardEventInit = {}, hedef: EventTarget = window) {
  const olay = new KeyboardEvent("keydown", { key, cancelable: true, bubbles: true, ...ek });
  hedef.dispatchEvent(olay);
  return olay.defaultPrevented;
}

beforeEach(() => {
  vi.useFakeTimers();
  konum = "/hisse";
  haritaAcik = false;
  git.mockClear(); eylem.mockClear(); chordGoster.mockClear();
  kaldir = klavyeDinleyicisiKur(window, {
    harfler, haritaAcik: () => haritaAcik, konum: () => konum, git, eylem, chordGoster,
  });
});
afterEach(() => { kaldir(); vi.useRealTimers(); });

describe("the frame's key handler", () => {
  test("g then a letter navigates; the same module again does nothing", () => {
    expect(bas("g")).toBe(true);
    expect(chordGoster).toHaveBeenLastCalledWith(true);
    expect(bas("p")).toBe(true);
    expect(git).toHaveBeenCalledWith("/piyasalar");
    expect(chordGoster).toHaveBeenLastCalledWith(false);
    bas("g"); bas("p");
    expect(git).toHaveBeenCalledTimes(1);
  });

  test("Turkish letters fold to their chord letter (G then Ç opens haberler, G then İ simulasyon)", () => {
    bas("G"); bas("Ç");
    bas("g"); bas("İ");
    expect(git.mock.calls).toEqual([["/haberler"], ["/simulasyon"]]);
  });

  test("a lone modifier keeps the chord; Escape or an unknown letter ends it without navigating", () => {
    bas("g"); bas("Shift");
    bas("P", { shiftKey: true });
    expect(git).toHaveBeenCalledWith("/piyasalar");
    git.mockClear();
    bas("g"); expect(bas("Escape")).toBe(true);
    bas("x"); bas("g"); bas("x"); bas("Enter");
    expect(git).not.toHaveBeenCalled();
  });

  test("g then Ctrl+K ends the chord and opens the palette", () => {
    bas("g");
    bas("k", { ctrlKey: true });
    expect(eylem).toHaveBeenCalledWith("palet");
    bas("p");
    expect(git).not.toHaveBeenCalled();
  });

  test("the chord times out after 1600 ms; a later letter is ordinary and a second g starts anew", () => {
    bas("g");
    vi.advanceTimersByTime(CHORD_SURESI_MS - 1);
    expect(chordGoster).toHaveBeenLastCalledWith(true);
    vi.advanceTimersByTime(1);
    expect(chordGoster).toHaveBeenLastCalledWith(false);
    expect(bas("p")).toBe(false);
    expect(git).not.toHaveBeenCalled();
    bas("g"); bas("p");
    expect(git).toHaveBeenCalledWith("/piyasalar");
  });

  test("g in a text field types the letter; Ctrl chords still act there", () => {
    const girdi = document.createElement("input");
    document.body.append(girdi);
    expect(bas("g", {}, girdi)).toBe(false);
    expect(chordGoster).not.toHaveBeenCalled();
    expect(bas("\\", { ctrlKey: true }, girdi)).toBe(true);
    expect(eylem).toHaveBeenCalledWith("bolme");
    girdi.remove();
  });

  test("g while the shortcut map is open does nothing; ? asks for the map; Ctrl+Alt+K nothing", () => {
    haritaAcik = true;
    expect(bas("g")).toBe(false);
    expect(chordGoster).not.toHaveBeenCalled();
    expect(bas("?")).toBe(true);
    expect(bas("k", { ctrlKey: true, altKey: true })).toBe(false);
    expect(eylem.mock.calls).toEqual([["yardim"]]);
  });

  test("removing the handler cancels a pending chord", () => {
    bas("g");
    kaldir();
    vi.advanceTimersByTime(CHORD_SURESI_MS * 2);
    bas("p");
    expect(git).not.toHaveBeenCalled();
    expect(chordGoster).toHaveBeenCalledTimes(1);
  });
});
