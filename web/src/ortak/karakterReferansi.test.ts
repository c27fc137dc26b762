import { describe, expect, test } from "vitest";
import { referanslariCoz, TEMEL_ADLAR } from "./karakterReferansi";

describe("referanslariCoz", () => {
  test.each([
    ["AT&amp;T", "AT&T"],
    ["AT&AMP;T &Amp;", "AT&T &"],
    ["&foo; &amp", "&foo; &amp"],
    ["TL&#8217;ye &#x2019; &#X2019;", "TL’ye ’ ’"],
    ["a&nbsp;b", "a b"],
    ["&lt;script&gt;", "<script>"],
    ["&amp;lt;", "&lt;"],
    ["&#65;&#x41;&#0065;", "AAA"],
    ["&#12ab;", "\u000C"],
    // numbers naming no character stay as sent
    ["&#x; &#abc; &#0; &#x0; &#x110000; &#1114112; &#99999999999999999999;", "&#x; &#abc; &#0; &#x0; &#x110000; &#1114112; &#99999999999999999999;"],
    ["&#; &; & ;", "&#; &; & ;"],
    ["&#x10FFFF;", "\u{10FFFF}"],
  ])("%j", (girdi, beklenen) => {
    expect(referanslariCoz(girdi)).toBe(beklenen);
  });

  test("extra names extend the table; a name not in it is left alone", () => {
    const ekli = { ...TEMEL_ADLAR, lira: "₺" };
    expect(referanslariCoz("10&lira; &percnt;", ekli)).toBe("10₺ &percnt;");
    expect(referanslariCoz("10&lira;")).toBe("10&lira;");
    expect(referanslariCoz("&constructor; &toString;")).toBe("&constructor; &toString;");
  });

  test.each([[null], [undefined], [12], [{}], [["a"]]])("%j gives an empty text", (v) => {
    expect(referanslariCoz(v)).toBe("");
  });
});
