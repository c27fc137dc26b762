import { describe, expect, it } from "vitest";
import { dalioTonu, degerlemeFarki, hukumBasligi } from "./genel";

describe("overview texts", () => {
  it.each([
    [72.4, " GÜÇLÜ AL ", 18.2, "Quorvin 72/100 — güçlü al, değerleme farkı +%18"],
    [72.6, "", null, "Quorvin 73/100"],
    [null, "İYİ", -4.6, "iyi, değerleme farkı -%5"],
    [null, "  ", null, null],
  ])("%s %j %s", (skor, etiket, upside, beklenen) => expect(hukumBasligi(skor, etiket, upside)).toBe(beklenen));

  it("tones the Dalio label by Turkish lower case", () => {
    expect([dalioTonu("Düşük risk"), dalioTonu("YÜKSEK"), dalioTonu("DUSUK"), dalioTonu("Orta"), dalioTonu(null)]).toEqual(["pos", "neg", "pos", "warn", undefined]);
  });

  it("signs the valuation gap", () => {
    expect([degerlemeFarki(0), degerlemeFarki(-3.25), degerlemeFarki(-0.04), degerlemeFarki("x")]).toEqual(["+0,0%", "-3,3%", "-0,0%", null]);
  });
});
