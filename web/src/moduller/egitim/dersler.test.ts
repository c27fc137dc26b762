import { describe, expect, test } from "vitest";
import { dersSayisi, dizinSatirlari, kavramDersleri, kilavuzDersleri } from "./dersler";

const kodlar = (s: ReturnType<typeof dizinSatirlari>) => s.map((x) => x.ders.kod);

describe("lessons", () => {
  test("ten concepts, five guide lessons, codes unique within a tab", () => {
    expect(dersSayisi(kavramDersleri)).toBe(10);
    expect(dersSayisi(kilavuzDersleri)).toBe(5);
    for (const b of [kavramDersleri, kilavuzDersleri]) {
      const k = kodlar(dizinSatirlari(b, ""));
      expect(new Set(k).size).toBe(k.length);
    }
    expect(kodlar(dizinSatirlari(kilavuzDersleri, ""))).toEqual(["TUŞ", "MOD", "VERİ", "OTRM", "KPSM"]);
    expect(kilavuzDersleri[0]!.dersler.map((d) => d.govde.length)).toEqual([3, 3, 3, 2, 3]);
  });

  test("the sign-out lesson says what each sign-out does here", () => {
    const otrm = kilavuzDersleri[0]!.dersler.find((d) => d.kod === "OTRM")!;
    const metin = otrm.govde.join(" ");
    expect(metin).toContain("sunucuda iptal eder");
    expect(metin).toContain("yalnızca bu bilgisayardaki anahtarı siler");
    expect(metin).not.toMatch(/Windows|Credential/);
  });
});

describe("index rows", () => {
  test("all lessons with section heads when the search is empty", () => {
    const s = dizinSatirlari(kavramDersleri, " ");
    expect(s).toHaveLength(10);
    expect(s.filter((x) => x.bolumBasi).map((x) => [x.bolum, x.ders.kod])).toEqual([
      ["QUORVIN MODELLERİ", "QUOR"],
      ["TEMEL KAVRAMLAR", "F/K"],
    ]);
  });

  test.each([
    ["beta", ["BETA"]],
    ["BETA", ["BETA"]],
    ["İSTATİSTİK", ["VOL"]],
    ["sharpe", ["VOL"]],
    ["pd/dd", ["PD/DD"]],
    ["yok böyle", []],
  ])("%j on Kavramlar lists %j", (arama, beklenen) => {
    expect(kodlar(dizinSatirlari(kavramDersleri, arama))).toEqual(beklenen);
  });

  test("a match alone in its section heads that section; Turkish capitals match dotted lower case", () => {
    const [beta] = dizinSatirlari(kavramDersleri, "beta");
    expect(beta).toMatchObject({ bolum: "TEMEL KAVRAMLAR", bolumBasi: true });
    expect(kodlar(dizinSatirlari(kilavuzDersleri, "İŞLETİM"))).toEqual(["OTRM"]);
    expect(kodlar(dizinSatirlari(kilavuzDersleri, "KISAYOLLAR"))).toEqual(["TUŞ"]);
  });
});
