import { describe, expect, test } from "vitest";
import {
  calismaAlaniDogrula,
  calismaAlaniReducer,
  varsayilanCalismaAlani,
  yolunModulu,
  type CalismaAlani,
  type CalismaAlaniEylemi,
} from "./durum";

const tek: CalismaAlani = { ...varsayilanCalismaAlani };
const bolunmus: CalismaAlani = { bolme: true, odak: "sag", sol: "/piyasalar", sag: "/hisse/bist/THYAO", oran: 0.5 };
const kapaliSagli: CalismaAlani = { ...tek, sol: "/kripto", sag: "/haberler" };
const hisseTek: CalismaAlani = { ...tek, sol: "/hisse/bist/THYAO" };

describe("calismaAlaniReducer", () => {
  const degisir: [string, CalismaAlani, CalismaAlaniEylemi, Partial<CalismaAlani>][] = [
    ["yolAyarla trims and sets the focused left path", tek, { tur: "yolAyarla", yol: "  /hisse  " }, { sol: "/hisse" }],
    ["yolAyarla sets the focused right path", bolunmus, { tur: "yolAyarla", yol: "/kripto" }, { sag: "/kripto" }],
    ["yolAyarla takes a path naming no module", tek, { tur: "yolAyarla", yol: "/yok" }, { sol: "/yok" }],
    ["odakla sag on one panel opens the kept right path", kapaliSagli, { tur: "odakla", panel: "sag" }, { bolme: true, odak: "sag", sag: "/haberler" }],
    ["odakla sag next to the overview opens /hisse", tek, { tur: "odakla", panel: "sag" }, { bolme: true, odak: "sag", sag: "/hisse" }],
    ["odakla sag next to a stock opens /piyasalar", hisseTek, { tur: "odakla", panel: "sag" }, { bolme: true, odak: "sag", sag: "/piyasalar" }],
    ["odakla sol in a split", bolunmus, { tur: "odakla", panel: "sol" }, { odak: "sol" }],
    ["bolmeAcKapa closes keeping the focused right panel, swapping paths", bolunmus, { tur: "bolmeAcKapa" }, { bolme: false, odak: "sol", sol: "/hisse/bist/THYAO", sag: "/piyasalar" }],
    ["bolmeAcKapa opens like odakla sag", kapaliSagli, { tur: "bolmeAcKapa" }, { bolme: true, odak: "sag", sag: "/haberler" }],
    ["panelKapat sol keeps the right panel and moves its path left", bolunmus, { tur: "panelKapat", panel: "sol" }, { bolme: false, odak: "sol", sol: "/hisse/bist/THYAO", sag: "/piyasalar" }],
    ["panelKapat sag keeps both paths", { ...bolunmus, odak: "sol" }, { tur: "panelKapat", panel: "sag" }, { bolme: false, odak: "sol", sol: "/piyasalar", sag: "/hisse/bist/THYAO" }],
    ["sagdaAc opens a path on the right", tek, { tur: "sagdaAc", yol: " /piyasalar " }, { bolme: true, odak: "sag", sag: "/piyasalar" }],
    ["oranAyarla clamps high", tek, { tur: "oranAyarla", oran: 2 }, { oran: 0.75 }],
    ["oranAyarla clamps low", tek, { tur: "oranAyarla", oran: 0.1 }, { oran: 0.25 }],
    ["oranAyarla non-finite is 0.5", { ...tek, oran: 0.3 }, { tur: "oranAyarla", oran: Number.NaN }, { oran: 0.5 }],
  ];
  test.each(degisir)("%s", (_, durum, eylem, beklenen) => {
    const once = structuredClone(durum);
    const sonuc = calismaAlaniReducer(durum, eylem);
    expect(sonuc).toEqual({ ...durum, ...beklenen });
    expect(durum).toEqual(once);
  });

  const ayni: [string, CalismaAlani, CalismaAlaniEylemi][] = [
    ["yolAyarla empty", tek, { tur: "yolAyarla", yol: "   " }],
    ["yolAyarla /", tek, { tur: "yolAyarla", yol: "/" }],
    ["yolAyarla the focused path", bolunmus, { tur: "yolAyarla", yol: "/hisse/bist/THYAO" }],
    ["odakla the focused panel", bolunmus, { tur: "odakla", panel: "sag" }],
    ["odakla sol on one panel", tek, { tur: "odakla", panel: "sol" }],
    ["panelKapat on one panel", tek, { tur: "panelKapat", panel: "sag" }],
    ["sagdaAc empty", tek, { tur: "sagdaAc", yol: " " }],
    ["oranAyarla equal", tek, { tur: "oranAyarla", oran: 0.5 }],
    ["oranAyarla clamped to the current value", { ...tek, oran: 0.75 }, { tur: "oranAyarla", oran: 9 }],
    ["unknown action", tek, { tur: "boyle" } as unknown as CalismaAlaniEylemi],
  ];
  test.each(ayni)("%s returns the same object", (_, durum, eylem) => {
    expect(calismaAlaniReducer(durum, eylem)).toBe(durum);
  });

  test("closing the left panel then toggling brings the closed path back on the right, focused", () => {
    const kapali = calismaAlaniReducer(bolunmus, { tur: "panelKapat", panel: "sol" });
    expect(calismaAlaniReducer(kapali, { tur: "bolmeAcKapa" })).toEqual({
      bolme: true, odak: "sag", sol: "/hisse/bist/THYAO", sag: "/piyasalar", oran: 0.5,
    });
  });

  test("geriYukle replaces the state", () => {
    expect(calismaAlaniReducer(tek, { tur: "geriYukle", durum: bolunmus })).toBe(bolunmus);
  });
});

describe("calismaAlaniDogrula", () => {
  test.each([
    ["null", null, undefined],
    ["a text", "x", undefined],
    ["a number", 3, undefined],
    ["a list", [], undefined],
    ["an empty record", {}, varsayilanCalismaAlani],
    ["a full valid record", bolunmus, bolunmus],
    ["split with a right path naming no module", { ...bolunmus, sag: "/yok" }, { ...tek }],
    ["bolme only when exactly true", { ...bolunmus, bolme: "true" }, { ...bolunmus, bolme: false, odak: "sol" }],
    ["odak sag needs a split", { ...kapaliSagli, odak: "sag" }, kapaliSagli],
    ["wrong types give the defaults", { sol: 5, sag: { a: 1 }, bolme: 1, odak: ["sag"], oran: null, fazla: 1 }, tek],
    ["oran true or an empty text", { oran: true, sag: "" }, tek],
    ["oran 2", { oran: 2 }, { ...tek, oran: 0.75 }],
    ["oran 0.1", { oran: 0.1 }, { ...tek, oran: 0.25 }],
    ["oran as numeric text", { oran: "0.6" }, { ...tek, oran: 0.6 }],
    ["oran a text that is no number", { oran: "yarım" }, { ...tek, oran: 0.5 }],
    ["oran a symbol-like object", { oran: { valueOf() { throw new Error("x"); } } }, { ...tek, oran: 0.5 }],
    ["left path naming no module", { sol: "/yok/1" }, tek],
  ])("%s", (_, deger, beklenen) => {
    expect(calismaAlaniDogrula(deger)).toEqual(beklenen);
  });
});

test.each([
  ["/hisse/bist/THYAO", "hisse"],
  ["//piyasalar?x=1", "piyasalar"],
  ["/kripto#a/b", "kripto"],
  ["?q=/hisse", ""],
  ["/", ""],
  ["", ""],
])("yolunModulu(%j) is %j", (yol, modul) => {
  expect(yolunModulu(yol)).toBe(modul);
});
