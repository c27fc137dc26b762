import { describe, expect, test, vi } from "vitest";
import {
  baytMetni,
  CIKIS_HATASI,
  cihazEtiketi,
  cihazlariOku,
  cihazYolu,
  cikisAkisi,
  guncellemeHatasiSinifla,
  indirmeMetni,
  kalanSureRozeti,
  piyasaEtiketi,
  zamanDamgasiOku,
} from "./veri";

const ADRES = "quorvin.example/indir";
const sinifi = (e: unknown, asama: "kontrol" | "kurulum" = "kurulum") => {
  const { mesaj } = guncellemeHatasiSinifla(e, asama, ADRES);
  if (mesaj.includes("dijital imzası")) return "imza";
  if (mesaj.includes("bağlanılamadı")) return "baglanti";
  if (mesaj.includes("zamanında")) return "zaman";
  if (mesaj.includes("okunamadı")) return "yayin";
  if (mesaj.includes("yazılamadı")) return "yazma";
  if (mesaj.includes("kayboldu")) return "kayip";
  return "diger";
};

describe("update error classifier", () => {
  // The native updater's own failure texts, each in the class it is meant for.
  test.each([
    ["imza dogrulanamadi: guncelleme imza anahtari bos", "imza"],
    ["imza dogrulanamadi: paket imzayla eslesmiyor", "imza"],
    ["imza anahtar kimligi eslesmiyor (imza 0A404B, anahtar 12)", "imza"],
    ["imza dosyasi bozuk: satirlar eksik", "imza"],
    ["guncelleme sunucusuna baglanilamadi (network)", "baglanti"],
    ["guncelleme sunucusu bulunamadi (dns error)", "baglanti"],
    ["guncelleme sunucusuyla baglanti koptu (connection closed)", "baglanti"],
    ["guncelleme sunucusuyla guvenli baglanti kurulamadi (tls)", "baglanti"],
    ["guncelleme sunucusuna baglanilamadi (proxy)", "baglanti"],
    ["guncelleme sunucusu zamaninda yanit vermedi (timed out)", "zaman"],
    ["guncelleme indirilemedi: status code 404", "yayin"],
    ["guncelleme indirilemedi: status code 503", "yayin"],
    ["latest.json okunamadi: gecersiz json", "yayin"],
    ["latest.json icinde bu platform icin paket yok: linux-x86_64", "yayin"],
    ["guncelleme dosyasi yazilamadi (permission denied)", "yazma"],
    ["guncelleme dosyasi yazilamadi (no space)", "yazma"],
    ["guncelleme kurulamadi (permission denied)", "yazma"],
    ["bekleyen guncelleme yok", "kayip"],
    ["Once updater.kontrol() cagrilmali — bekleyen guncelleme yok.", "kayip"],
    ["guncelleme kurulamadi: yeni surum denemede calismadi", "diger"],
    ["guncelleme kurulamadi: yeni surum denemede kapanmadi", "diger"],
    ["guncelleme adresi izinli degil", "diger"],
  ])("%s → %s", (metin, sinif) => {
    expect(sinifi(new Error(metin))).toBe(sinif);
  });

  test("the first class wins, in any letter case", () => {
    expect(sinifi("error sending request: operation timed out")).toBe("baglanti");
    expect(sinifi("operation timed out")).toBe("zaman");
    expect(sinifi("Could Not Fetch A Valid Release JSON")).toBe("yayin");
    expect(sinifi("signature mismatch at 404")).toBe("imza");
  });

  test("unknown texts fall back per stage; the raw text is kept, an empty one is not", () => {
    expect(guncellemeHatasiSinifla(new Error(" bilinmiyor "), "kontrol", ADRES)).toEqual({
      mesaj: "Güncelleme denetlenemedi. Nedeni belirlenemedi; bağlantınızı denetleyip tekrar deneyin.",
      ham: "bilinmiyor",
    });
    expect(guncellemeHatasiSinifla(null, "kurulum", ADRES)).toEqual({
      mesaj: `Güncelleme kurulamadı. Paketi ${ADRES} adresinden elle indirip kurabilirsiniz.`,
      ham: null,
    });
    expect(guncellemeHatasiSinifla({ toString: () => "x" }, "kontrol", ADRES).ham).toBe("x");
    expect(guncellemeHatasiSinifla("kontrol() cagrilmali", "kurulum", ADRES).mesaj).toBe(
      'Güncelleme bilgisi kayboldu. Önce "Güncelleme denetle" düğmesine basın.',
    );
  });
});

describe("progress texts", () => {
  test.each([
    [-1, "—"],
    [Number.NaN, "—"],
    [800, "800 B"],
    [2048, "2 KB"],
    [13_107_200, "12.5 MB"],
  ])("%j bytes read %s", (n, m) => {
    expect(baytMetni(n)).toBe(m);
  });

  test("known size, unknown size, nothing yet", () => {
    expect(indirmeMetni({ inenBayt: 13_107_200, toplamBayt: 52_428_800, yuzde: 25 })).toBe("İndiriliyor — %25 (12.5 MB / 50.0 MB)");
    expect(indirmeMetni({ inenBayt: 800, toplamBayt: null, yuzde: null })).toBe("İndiriliyor — 800 B");
    expect(indirmeMetni({ inenBayt: 0, toplamBayt: null, yuzde: null })).toBe("İndiriliyor…");
  });
});

describe("devices", () => {
  const simdi = Date.parse("2026-12-10T12:00:00Z");

  test("a bare array and {tokens} list the same; other shapes list nothing", () => {
    const liste = [{ id: "a/b", device_name: "tablet", current: true }, { id: 7, device_name: "" }, null, 3];
    expect(cihazlariOku(liste)).toEqual(cihazlariOku({ tokens: liste }));
    expect(cihazlariOku(liste).map((c) => [c.id, c.device_name, c.current])).toEqual([
      ["a/b", "tablet", true],
      [7, null, false],
    ]);
    for (const y of [null, {}, { tokens: {} }, "x"]) expect(cihazlariOku(y)).toEqual([]);
  });

  test("labels", () => {
    expect([cihazEtiketi("desktop_win"), cihazEtiketi("tablet"), cihazEtiketi(null)]).toEqual([
      "Masaüstü — Windows",
      "tablet",
      "Adsız cihaz",
    ]);
    expect([piyasaEtiketi("tadawul"), piyasaEtiketi("xyz"), piyasaEtiketi(undefined)]).toEqual(["Suudi Arabistan", "xyz", "—"]);
    for (const kod of ["constructor", "__proto__", "toString"]) expect([piyasaEtiketi(kod), cihazEtiketi(kod)]).toEqual([kod, kod]);
  });

  test("the id is one encoded path segment", () => {
    expect(cihazYolu("a/b ç?")).toBe("/api/tokens/a%2Fb%20%C3%A7%3F");
    expect(cihazYolu(12)).toBe("/api/tokens/12");
  });

  // Read by the forms themselves, so every engine gives the same answer (WebKit refuses a bare date with "Z").
  test.each([
    ["2026-12-10T12:00:00", "2026-12-10T12:00:00.000Z"],
    [" 2026-12-10 12:00 ", "2026-12-10T12:00:00.000Z"],
    ["2026-12-10", "2026-12-10T00:00:00.000Z"],
    ["2026-12-10T12:00:00.123456", "2026-12-10T12:00:00.123Z"],
    ["2026-12-10T12:00:00+03:00", "2026-12-10T09:00:00.000Z"],
    ["2026-12-10T12:00:00-0530", "2026-12-10T17:30:00.000Z"],
    ["2026-12-10T12:00:00z", "2026-12-10T12:00:00.000Z"],
    ["2026-02-30", null],
    ["2026-12-10T24:00:00", null],
    ["12/10/2026", null],
    ["Dec 10 2026", null],
    ["yarın", null],
    ["", null],
    [null, null],
    [5, null],
  ])("time text %j reads as %s", (t, beklenen) => {
    expect(zamanDamgasiOku(t)?.toISOString() ?? null).toBe(beklenen);
  });

  test.each([
    ["2026-12-12T16:48:00", { metin: "3 GÜN", ton: "warn" }],
    ["2026-12-20T12:00:00Z", { metin: "10 GÜN", ton: "notr" }],
    ["2026-12-10T11:00:00", { metin: "SÜRESİ DOLDU", ton: "neg" }],
    ["bozuk", null],
  ])("expiry %s gives %j", (t, beklenen) => {
    expect(kalanSureRozeti(t, simdi)).toEqual(beklenen);
  });
});

describe("signing this device out", () => {
  test("service first, then the local sign-out; reload only when the service revoked the token", async () => {
    const sira: string[] = [];
    const yerelCikis = vi.fn(async () => void sira.push("yerel"));
    const iyi = await cikisAkisi({ sunucudaCikis: async () => (sira.push("sunucu"), true), yerelCikis });
    expect(sira).toEqual(["sunucu", "yerel"]);
    expect(iyi).toEqual({ hata: "", yenile: true });

    for (const sunucudaCikis of [async () => false, async () => Promise.reject(new Error("ağ"))]) {
      expect(await cikisAkisi({ sunucudaCikis, yerelCikis })).toEqual({ hata: CIKIS_HATASI, yenile: false });
    }
    expect(yerelCikis).toHaveBeenCalledTimes(3);
  });

  test("a failing local sign-out does not stop the flow", async () => {
    const r = await cikisAkisi({ sunucudaCikis: async () => true, yerelCikis: async () => Promise.reject(new Error("x")) });
    expect(r).toEqual({ hata: "", yenile: true });
  });
});
