import { describe, expect, it } from "vitest";
import { etkinGenislik, genislikIzinli, gostergeIpucu, gostergeUygun, grafikNotu, okumaHacmi, okumaTarihi, sonTarihMetni } from "./grafik";

describe("bar widths", () => {
  it("falls back to days while the period is too short and brings the choice back later", () => {
    expect(etkinGenislik("1wk", "1A")).toBe("1d");
    expect(genislikIzinli("1wk", "1A")).toBe(false);
    expect(etkinGenislik("1wk", "3A")).toBe("1wk");
    expect(etkinGenislik("1mo", "6A")).toBe("1d");
    expect(etkinGenislik("1mo", "1Y")).toBe("1mo");
    expect(etkinGenislik("1mo", "TM")).toBe("1mo");
  });
});

describe("indicator switches", () => {
  it.each([
    ["bollinger", 19, false], ["bollinger", 20, true],
    ["rsi", 14, false], ["rsi", 15, true],
    ["macd", 33, false], ["macd", 34, true],
  ] as const)("%s with %i bars: %s", (ad, n, uygun) => expect(gostergeUygun(ad, n)).toBe(uygun));

  it("names the bar count and the need when unavailable", () => {
    expect(gostergeIpucu("bollinger", 19)).toBe("Bu seçimde 19 bar var; gösterge en az 20 bar ister. Daha uzun bir dönem ya da daha dar bir mum genişliği seçin.");
    expect(gostergeIpucu("macd", 40)).toBe("MACD (12/26/9) — alt panel; çubuklar MACD ile sinyal farkı");
  });
});

describe("notes and readout", () => {
  it("joins the applicable notes", () => {
    expect(grafikNotu({ stale: true, lastDate: "2024-03-05T00:00:00", interval: "1wk", barSayisi: 3, zorunluCizgi: true, etkinGenislik: "1d" }))
      .toBe("Kaynak güncel değil — son bar 05.03.2024. Bu kaynakta açılış/yüksek/düşük yok; kapanış çizgisi gösteriliyor. Sunucu Hafta genişliğinde bar döndürdü.");
    expect(grafikNotu({ stale: true, lastDate: null, interval: "1d", barSayisi: 0, zorunluCizgi: false, etkinGenislik: "1d" })).toBe("");
    expect(grafikNotu({ stale: false, lastDate: null, interval: "2h", barSayisi: 4, zorunluCizgi: false, etkinGenislik: "1d" })).toBe("Sunucu 2h genişliğinde bar döndürdü.");
    expect(sonTarihMetni("dün")).toBe("dün");
    expect(sonTarihMetni(5)).toBe("—");
  });

  it.each([
    [0, "—"], [Number.NaN, "—"], [999.6, "1000"], [1500, "1.5K"], [2.25e6, "2.3M"], [3e9, "3.0B"], [1.2e12, "1.2T"],
  ])("volume %d → %s", (v, m) => expect(okumaHacmi(v)).toBe(m));

  it("shows the bar's UTC day, as the axis does", () => {
    // 2024-01-04T21:00Z is already 5 January in Istanbul, but the axis shows the 4th
    expect(okumaTarihi(Date.parse("2024-01-05T00:00:00+03:00") / 1000)).toBe("04.01.24");
    expect(okumaTarihi(Date.UTC(2024, 0, 5) / 1000)).toBe("05.01.24");
  });
});
