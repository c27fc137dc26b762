import { describe, expect, test } from "vitest";
import { tusEylemi, yaziAlaniMi, type TusOlayi } from "./tusEylemi";

const tus = (key: string, ek: Partial<TusOlayi> = {}): TusOlayi => ({
  key, ctrlKey: false, metaKey: false, altKey: false, ...ek,
});

describe("tusEylemi", () => {
  test.each([
    // [key, modifiers, in text field, action]
    ["k", { ctrlKey: true }, false, "palet"],
    ["K", { ctrlKey: true }, false, "palet"],
    ["k", { metaKey: true }, false, "palet"],
    ["k", { ctrlKey: true }, true, "palet"],
    ["1", { ctrlKey: true }, true, "odakSol"],
    ["2", { ctrlKey: true }, true, "odakSag"],
    ["\\", { ctrlKey: true }, true, "bolme"],
    ["k", { ctrlKey: true, altKey: true }, false, null],
    ["3", { ctrlKey: true }, false, null],
    ["g", { ctrlKey: true }, false, null],
    ["?", {}, false, "yardim"],
    ["?", {}, true, null],
    ["g", {}, false, "chord"],
    ["G", {}, false, "chord"],
    ["g", {}, true, null],
    ["g", { altKey: true }, false, null],
    ["?", { altKey: true }, false, null],
    ["ğ", {}, false, null],
    ["k", {}, false, null],
    ["Escape", {}, false, null],
    [undefined as unknown as string, {}, false, null],
    [undefined as unknown as string, { ctrlKey: true }, false, null],
  ] as const)("%s %o in field=%s gives %s", (key, ek, alan, beklenen) => {
    expect(tusEylemi(tus(key, ek), alan)).toBe(beklenen);
  });
});

describe("yaziAlaniMi", () => {
  test("input, textarea, select and content-editable are text fields; others and non-elements are not", () => {
    const ogeler = ["input", "textarea", "select", "button", "div"].map((e) => document.createElement(e));
    expect(ogeler.map(yaziAlaniMi)).toEqual([true, true, true, false, false]);
    const duzenlenen = document.createElement("div");
    duzenlenen.setAttribute("contenteditable", "true");
    const ic = document.createElement("span");
    duzenlenen.append(ic);
    document.body.append(duzenlenen);
    expect(yaziAlaniMi(duzenlenen)).toBe(true);
    expect(yaziAlaniMi(ic)).toBe(true);
    expect(yaziAlaniMi(window)).toBe(false);
    expect(yaziAlaniMi(null)).toBe(false);
    duzenlenen.remove();
  });
});
