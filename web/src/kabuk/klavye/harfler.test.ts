import { describe, expect, test } from "vitest";
import { harfKatla, kisayolHarfleriOlustur } from "./harfler";

describe("harfKatla", () => {
  test("folds Turkish letters of both cases and lower-cases the rest", () => {
    const girdi = ["ı", "İ", "ş", "Ş", "ğ", "Ğ", "ü", "Ü", "ö", "Ö", "ç", "Ç", "Q", "i", "I", "-"];
    expect(girdi.map(harfKatla).join("")).toBe("iissgguuooccqii-");
  });
});

describe("kisayolHarfleriOlustur", () => {
  test("falls back to the alphabet and gives no letter once all are used", () => {
    const moduller = Array.from({ length: 27 }, (_, i) => ({ yol: "gg", ad: String(i), ikon: "" }));
    const harfler = kisayolHarfleriOlustur(moduller).map((h) => h.harf);
    expect(harfler).toHaveLength(25);
    expect(harfler.join("")).toBe("abcdefhijklmnopqrstuvwxyz");
  });

  test("skips characters outside a to z and folds Turkish ones", () => {
    expect(kisayolHarfleriOlustur([{ yol: "-9çay", ad: "", ikon: "" }])[0].harf).toBe("c");
  });
});
