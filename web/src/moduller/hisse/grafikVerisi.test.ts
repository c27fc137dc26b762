import { describe, expect, it } from "vitest";
import { etkinModBul, grafikVerisi, okumaOgeleri } from "./grafikVerisi";
import { okumaSayisi } from "./grafik";

const yanit = {
  dates: ["2024-01-01", "2024-01-02", "2024-01-03"],
  open: [10, 11, 12], high: [12, 13, 14], low: [9, 10, 11], close: [11, 12, 13], volume: [1500, 0, 2_000_000],
};

describe("chart readout", () => {
  it("reads the Heikin-Ashi bar only while Heikin-Ashi is what is drawn", () => {
    const v = grafikVerisi(yanit);
    const kapanis = (mod: Parameters<typeof okumaOgeleri>[1]) => okumaOgeleri(v, mod, false, false, null).find((o) => o.etiket === "K")!.deger;
    expect(kapanis("mum")).toBe("13,00");
    expect(kapanis("heikin")).toBe("12,50");
    // a close-only answer draws a line whatever was chosen, so the plain bars are read
    expect(kapanis(etkinModBul("heikin", true, v.mumlar.length))).toBe("13,00");
    expect(etkinModBul("heikin", true, 0)).toBe("heikin");
    expect(etkinModBul("mum", false, 3)).toBe("mum");
  });

  it("follows the crosshair's bar, falls back to the last and lists the indicators that are on", () => {
    const v = grafikVerisi(yanit);
    const o = okumaOgeleri(v, "mum", true, true, Date.UTC(2024, 0, 2) / 1000);
    expect(o.map((x) => `${x.etiket}=${x.deger}`)).toEqual([
      "=02.01.24", "A=11,00", "Y=13,00", "D=10,00", "K=12,00", "H=—", "RSI=—", "MACD=—", "SİN=—",
    ]);
    expect(okumaOgeleri(v, "mum", false, false, 12345)[0].deger).toBe("03.01.24");
    expect(okumaOgeleri(grafikVerisi({}), "mum", true, true, null)).toEqual([]);
  });

  it("reads RSI, MACD and signal at the crosshair's own bar", () => {
    const n = 60;
    const kapanis = Array.from({ length: n }, (_, i) => 100 + 10 * Math.sin(i / 3) + i);
    const v = grafikVerisi({ dates: Array.from({ length: n }, (_, i) => new Date(Date.UTC(2024, 0, 1 + i)).toISOString()), close: kapanis });
    for (const i of [14, 33, 47, n - 1]) {
      const t = v.mumlar[i].time;
      const oku = (etiket: string) => okumaOgeleri(v, "mum", true, true, t).find((o) => o.etiket === etiket)!.deger;
      const beklenen = (l: { time: number; value: number }[]) => okumaSayisi(l.find((p) => p.time === t)?.value);
      expect([oku("RSI"), oku("MACD"), oku("SİN")]).toEqual([beklenen(v.rsi), beklenen(v.macd.macd), beklenen(v.macd.sinyal)]);
    }
    expect(okumaOgeleri(v, "mum", false, true, v.mumlar[14].time).find((o) => o.etiket === "SİN")!.deger).toBe("—");
  });
});
