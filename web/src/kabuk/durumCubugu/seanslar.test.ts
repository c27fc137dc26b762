import { describe, expect, test } from "vitest";
import { seansAraligi, seansListesi, seanslariSirala } from "./seanslar";

describe("seanslariSirala", () => {
  test("open first, then closed, each in Turkish collation; a nameless entry sorts as empty text", () => {
    const liste = [
      { name: "İngiltere", status: "closed" },
      { name: "Irak", status: "open" },
      { code: "cuba", status: "closed" },
      { name: "Çin", status: "open" },
      { name: "Cuba", status: "open" },
      { status: "closed" },
      { name: "Irak", status: "Open" },
    ];
    expect(seanslariSirala(liste).map((s) => `${s.name ?? s.code ?? ""}:${s.status}`)).toEqual([
      "Cuba:open", "Çin:open", "Irak:open",
      ":closed", "cuba:closed", "Irak:Open", "İngiltere:closed",
    ]);
    expect(liste[0].name).toBe("İngiltere");
  });
});

describe("seansListesi", () => {
  test("keeps only text fields and record entries; a non-list is empty; no answer yet is undefined", () => {
    expect(seansListesi(undefined)).toBeUndefined();
    for (const bozuk of [null, "x", 3, [], { exchanges: "x" }, { exchanges: { a: 1 } }]) {
      expect(seansListesi(bozuk)).toEqual([]);
    }
    expect(seansListesi({ exchanges: [null, 5, { code: "bist", name: { tr: "x" }, status: "open", open: 930, close: "18:00" }] }))
      .toEqual([{ code: "bist", status: "open", close: "18:00" }]);
  });
});

test("seansAraligi joins both ends with an en dash, else shows a dash", () => {
  expect(seansAraligi({ open: "09:30", close: "16:00" })).toBe("09:30–16:00");
  expect(seansAraligi({ open: "09:30" })).toBe("—");
});
