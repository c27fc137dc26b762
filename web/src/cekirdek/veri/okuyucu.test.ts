import { expect, test } from "vitest";
import { alanOku, hicAlanYok, kayitListesi, kayitMi, kayitOku, listeOku, metinOku, sayiOku, sonlu } from "./okuyucu";

const ornekler: [string, unknown][] = [
  ["text", "12"], ["empty text", ""], ["number", 1.5], ["zero", 0], ["NaN", Number.NaN], ["Infinity", -Infinity],
  ["null", null], ["undefined", undefined], ["list", [1]], ["record", { a: 1 }], ["null prototype", Object.create(null)],
  ["date", new Date(0)], ["boolean", true],
];

test.each(ornekler)("each reader accepts only its own kind: %s", (ad, v) => {
  const tur = typeof v === "string" ? "metin"
    : typeof v === "number" && Number.isFinite(v) ? "sayi"
    : Array.isArray(v) ? "liste"
    : ad === "record" || ad === "null prototype" ? "kayit"
    : "yok";
  expect(metinOku(v)).toBe(tur === "metin" ? v : null);
  expect(sayiOku(v)).toBe(tur === "sayi" ? v : null);
  expect(sonlu(v)).toBe(tur === "sayi");
  expect(listeOku(v)).toEqual(tur === "liste" ? v : []);
  expect(kayitOku(v)).toBe(tur === "kayit" ? v : null);
  expect(kayitMi(v)).toBe(tur === "kayit");
});

test("a list of records keeps only the plain objects", () => {
  expect(kayitListesi([{ a: 1 }, null, [2], "x", { b: 2 }, new Date(0)])).toEqual([{ a: 1 }, { b: 2 }]);
  expect(kayitListesi({ a: 1 })).toEqual([]);
});

test("alanOku takes the first alias the reader accepts", () => {
  const k = { price: "12", last: 11.5, fiyat: 10 };
  expect(alanOku(k, ["price", "last", "fiyat"], sayiOku)).toBe(11.5);
  expect(alanOku(k, ["price"], metinOku)).toBe("12");
  expect(alanOku(k, ["yok"], sayiOku)).toBeNull();
  expect(alanOku([k], ["last"], sayiOku)).toBeNull();
});

test.each<[string, unknown, boolean]>([
  ["an empty record", {}, true],
  ["a record with other fields only", { error: "x" }, true],
  ["null fields", { price: null, pe: undefined }, true],
  ["one field present", { price: null, pe: 0 }, false],
  ["a text body", "<html>", true],
  ["a list", [{ price: 1 }], true],
])("hicAlanYok: %s", (_, v, bos) => {
  expect(hicAlanYok(v, ["price", "pe"])).toBe(bos);
});
