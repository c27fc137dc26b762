import { describe, expect, test } from "vitest";
import { utcZamanOku, zamanAyristir } from "./zamanOku";

const utc = (s: string) => Date.parse(s);

describe("utcZamanOku", () => {
  test.each([
    ["2025-03-05T10:00:00", utc("2025-03-05T10:00:00Z")],
    ["2025-03-05 10:00", utc("2025-03-05T10:00:00Z")],
    ["2025-03-05T10:00:00Z", utc("2025-03-05T10:00:00Z")],
    ["2025-03-05T10:00:00z", utc("2025-03-05T10:00:00Z")],
    ["2025-03-05T13:00:00+03:00", utc("2025-03-05T10:00:00Z")],
    ["2025-03-05T13:00:00+0300", utc("2025-03-05T10:00:00Z")],
    ["2025-03-05T07:30:00-0230", utc("2025-03-05T10:00:00Z")],
    ["2025-03-05T10:00:00.250Z", utc("2025-03-05T10:00:00.250Z")],
    ["2025-03-05", utc("2025-03-05T00:00:00Z")],
    [" 2024-02-29T23:59:59Z ", utc("2024-02-29T23:59:59Z")],
  ])("%j", (girdi, beklenen) => {
    expect(utcZamanOku(girdi)).toBe(beklenen);
  });

  test.each([
    ["2025-02-29"], ["2025-13-01"], ["2025-00-10"], ["2025-03-05T24:00"], ["2025-03-05T10:60"],
    ["5 Mart 2025"], ["Wed, 05 Mar 2025 10:00:00 GMT"], ["2025/03/05"], ["1741168800000"], [""], ["2025-03-05T10"],
    ["2025-03-05T10:00+25:00"], [null], [1741168800000],
  ])("%j is unreadable", (girdi) => {
    expect(utcZamanOku(girdi)).toBeNull();
  });
});

test("a reading keeps whether a time and a zone were named", () => {
  expect(zamanAyristir("2025-03-05")).toEqual({ yil: 2025, ay: 3, gun: 5 });
  expect(zamanAyristir("2025-03-05T08:00")).toEqual({ yil: 2025, ay: 3, gun: 5, saat: { s: 8, d: 0, sn: 0, ms: 0 } });
  expect(zamanAyristir("2025-03-05T08:00-01:30")?.dilim).toBe(-90);
});
