import { describe, expect, it } from "vitest";
import { alarmlariIncele, bellekKur, bildirimKur, BELLEK_SINIRI } from "./bildirim";
import type { Alarm } from "./veri";

const alarm = (id: number, tetik: boolean, ek: Partial<Alarm> = {}): Alarm => ({
  id, ticker: `S${id}`, market: "bist", target_price: 100, condition: "above", note: null, is_active: true,
  triggered_at: tetik ? "2026-12-17T10:00:00Z" : null, ...ek,
});

type Adim = { liste: Alarm[]; bildirilen: number[]; yazilan: number[] | null };

// Each case: the stored value, then successive lists with what is notified and written.
const durumlar: { ad: string; saklanan: unknown; adimlar: Adim[] }[] = [
  {
    ad: "first run with fired alerts: recorded silently, the next fire is notified",
    saklanan: null,
    adimlar: [
      { liste: [alarm(1, true), alarm(2, false)], bildirilen: [], yazilan: [1] },
      { liste: [alarm(1, true), alarm(2, true)], bildirilen: [2], yazilan: [1, 2] },
    ],
  },
  {
    ad: "first run without fired alerts: the baseline is written and the first fire is notified",
    saklanan: null,
    adimlar: [
      { liste: [alarm(1, false)], bildirilen: [], yazilan: [] },
      { liste: [alarm(1, false)], bildirilen: [], yazilan: null },
      { liste: [alarm(1, true)], bildirilen: [1], yazilan: [1] },
    ],
  },
  {
    ad: "an unreadable stored value counts as a first run",
    saklanan: "bozuk",
    adimlar: [
      { liste: [alarm(7, true)], bildirilen: [], yazilan: [7] },
      { liste: [alarm(7, true), alarm(8, true)], bildirilen: [8], yazilan: [7, 8] },
    ],
  },
  {
    ad: "a stored array: non-numbers ignored, stored ids never notified again",
    saklanan: [3, "4", null, 5],
    adimlar: [
      { liste: [alarm(3, true), alarm(4, true), alarm(5, true)], bildirilen: [4], yazilan: [3, 5, 4] },
    ],
  },
  {
    ad: "the same list twice notifies once",
    saklanan: [],
    adimlar: [
      { liste: [alarm(1, true)], bildirilen: [1], yazilan: [1] },
      { liste: [alarm(1, true)], bildirilen: [], yazilan: null },
    ],
  },
  {
    ad: "an id that comes twice in one list is one alert",
    saklanan: [],
    adimlar: [{ liste: [alarm(1, true), alarm(1, true)], bildirilen: [1], yazilan: [1] }],
  },
];

describe("alert examination over successive lists", () => {
  it.each(durumlar)("$ad", ({ saklanan, adimlar }) => {
    const b = bellekKur(saklanan);
    for (const adim of adimlar) {
      const s = alarmlariIncele(b, adim.liste);
      expect(s.bildirilecek.map((a) => a.id)).toEqual(adim.bildirilen);
      expect(s.yaz).toEqual(adim.yazilan);
    }
  });

  it("a deleted and re-listed fired id is not notified again within the session", () => {
    const b = bellekKur([]);
    alarmlariIncele(b, [alarm(1, true)]);
    b.kume.delete(1); // even if the stored memory lost it
    expect(alarmlariIncele(b, [alarm(1, true)]).bildirilecek).toEqual([]);
  });

  it("stores only the newest 300 ids while the memory keeps them all", () => {
    const b = bellekKur(Array.from({ length: BELLEK_SINIRI }, (_, i) => i + 1));
    const s = alarmlariIncele(b, [alarm(1000, true)]);
    expect(s.yaz).toHaveLength(BELLEK_SINIRI);
    expect(s.yaz![0]).toBe(2);
    expect(s.yaz![BELLEK_SINIRI - 1]).toBe(1000);
    expect(b.kume.has(1)).toBe(true);
  });
});

describe("notification texts", () => {
  it("names one alert with its condition, target and market", () => {
    expect(bildirimKur([alarm(1, true, { ticker: "THYAO", market: "bist ", target_price: 312.5 })])).toEqual({
      baslik: "Alarm tetiklendi — THYAO",
      govde: "THYAO hedefin üstüne çıktı. Hedef: 312,50 (BIST)",
    });
    expect(bildirimKur([alarm(1, true, { ticker: "SISE", condition: "below", target_price: 1234 })]).govde)
      .toBe("SISE hedefin altına indi. Hedef: 1.234,00 (BIST)");
  });

  it("counts a batch and names the first four", () => {
    const alti = [1, 2, 3, 4, 5, 6].map((i) => alarm(i, true));
    expect(bildirimKur(alti)).toEqual({ baslik: "6 alarm tetiklendi", govde: "S1, S2, S3, S4 +2 daha" });
    expect(bildirimKur(alti.slice(0, 2)).govde).toBe("S1, S2");
  });
});
