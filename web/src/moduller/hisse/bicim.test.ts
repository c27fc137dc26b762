import { describe, expect, it } from "vitest";
import { fiyat, gunlukDegisim, kesirYuzde, kompaktTutar, para, paraIsareti, sayi, skorTonu, yuzdeDeger } from "./bicim";

describe("stock screen number texts", () => {
  it.each([
    [kompaktTutar(1.5e9), "1,50B"],
    [kompaktTutar(-2.5e6), "-2,50M"],
    [kompaktTutar(950), "950,00"],
    [kompaktTutar(2.1e12), "2,10T"],
    [kompaktTutar(1234), "1,23K"],
    [kompaktTutar(Number.NaN), "—"],
    [sayi(1234.5), "1.234,50"],
    [sayi(null), "—"],
    [sayi(3.14159, 0), "3"],
    [gunlukDegisim(1.234), "+1,23%"],
    [gunlukDegisim(0), "0,00%"],
    [gunlukDegisim(-0.001), "0,00%"],
    [gunlukDegisim(-2), "-2,00%"],
    [gunlukDegisim("1"), "—"],
    [kesirYuzde(0.1234), "%12,3"],
    [yuzdeDeger(12.345, 2), "%12,35"],
    [para(1.5e9, "us"), "1,50B $"],
    [para(undefined, "us"), "—"],
    [fiyat(12, "xetra"), "12,00 €"],
  ])("%s = %s", (gercek, beklenen) => expect(gercek).toBe(beklenen));

  it("falls back to the lira sign for unknown codes as they come", () => {
    expect(paraIsareti("egx")).toBe("E£");
    expect(paraIsareti("BIST")).toBe("₺");
    expect(paraIsareti("toString")).toBe("₺");
    expect(paraIsareti("")).toBe("₺");
  });

  it("tones scores by their share of the maximum", () => {
    expect([skorTonu(65), skorTonu(64.9), skorTonu(40), skorTonu(39), skorTonu(6, 9)]).toEqual(["pos", "warn", "warn", "neg", "pos"]);
  });
});
