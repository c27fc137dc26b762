// Switches that tests use to make the service misbehave, settable by env at start and at run time.
import { HttpHatasi } from "./yanit.mjs";

const VARSAYILAN = Object.freeze({
  hata5xx: 0, // n > 0: the next n requests fail; true: every request fails
  hata5xx_durum: 503,
  yavas_ms: 0, // every answer waits this long
  bozuk_govde: false, // n > 0 or true: JSON answers carry a body that does not parse
  html_yanit: false, // n > 0 or true: successful answers come as an HTML page (text/html)
  nan_degerler: false, // n > 0 or true: JSON objects carry NaN and -Infinity values (not valid JSON)
  bos_yanit: false, // n > 0 or true: successful POST and DELETE answers carry no body
  bos_yanit_durum: 204, // their status: 204, or 200 / 201 with an empty JSON-typed body
  token_suresi_doldu: false, // every session token answers 401 while set
  sabit_saat: null, // the service's clock: epoch ms or an ISO text; null follows the real clock
  fiyat_virgullu: false, // /api/prices sends fiyat and degisim as texts with a decimal comma
  bulten_zararli: false, // the newsletter archive starts with an issue of hostile markup (slug "zararli-sayi")
  akis_kapali: false, // the ticker stream refuses connections and drops the open ones
  akis_aralik_ms: 1000, // the ticker stream sends every asked pair this often
  yol_filtresi: null, // the fault switches act only on paths that begin with this text
  guncelleme: null, // {paket, imza, surum, notlar}: the package that /desktop/latest.json offers
  paket_parca_ms: 0, // the update package goes out in 64 KiB pieces this many ms apart
});


export class Ayarlar {
  constructor(durum, baslangic = {}) {
    this.durum = durum;
    this.baslangic = baslangic;
    this.deger = { ...VARSAYILAN };
    this.uygula(baslangic);
  }

  /** Merges switch values; an unknown name or a value of the wrong kind is a 400. */
  uygula(yeni) {
    if (yeni === null || typeof yeni !== "object" || Array.isArray(yeni)) throw new HttpHatasi(400, "Ayar gövdesi bir nesne olmalı.");
    const sonraki = { ...this.deger };
    for (const [ad, deger] of Object.entries(yeni)) {
      if (!(ad in VARSAYILAN)) throw new HttpHatasi(400, `Bilinmeyen ayar: ${ad}. Geçerli ayarlar: ${Object.keys(VARSAYILAN).join(", ")}`);
      sonraki[ad] = denetle(ad, deger);
    }
    this.deger = sonraki;
    return this.gorunum();
  }

  sifirla() {
    this.deger = { ...VARSAYILAN };
    this.uygula(this.baslangic);
    return this.gorunum();
  }

  gorunum() {
    return { ...this.deger, simdi: new Date(this.simdi()).toISOString() };
  }

  simdi() {
    const s = this.deger.sabit_saat;
    return s === null ? Date.now() : typeof s === "number" ? s : Date.parse(s);
  }

  /** The faults that apply to one request; counted switches are used up here. */
  aksaklik(yol, yontem = "GET") {
    const d = this.deger;
    if (d.yol_filtresi && !yol.startsWith(d.yol_filtresi)) return null;
    const sonuc = { gecikme: d.yavas_ms, hata: 0, govde: null, bos_durum: d.bos_yanit_durum };
    if (tuket(this, "hata5xx")) sonuc.hata = d.hata5xx_durum;
    else if ((yontem === "POST" || yontem === "DELETE") && tuket(this, "bos_yanit")) sonuc.govde = "bos";
    else if (tuket(this, "bozuk_govde")) sonuc.govde = "bozuk";
    else if (tuket(this, "html_yanit")) sonuc.govde = "html";
    else if (tuket(this, "nan_degerler")) sonuc.govde = "nan";
    return sonuc;
  }

  /** Start values from the environment and the command line. */
  static ortamdan(env, arg = {}) {
    const ayar = {};
    const json = arg.ayar ?? env.ORNEK_AYAR;
    if (json) Object.assign(ayar, JSON.parse(json));
    for (const ad of Object.keys(VARSAYILAN)) {
      const metin = env[`ORNEK_${ad.toUpperCase()}`];
      if (metin === undefined || ad === "guncelleme") continue;
      ayar[ad] = metinCoz(metin);
    }
    const paket = arg.paket ?? env.ORNEK_GUNCELLEME_PAKETI;
    if (paket) {
      ayar.guncelleme = {
        paket,
        imza: arg.imza ?? env.ORNEK_GUNCELLEME_IMZASI ?? `${paket}.minisig`,
        surum: arg.surum ?? env.ORNEK_GUNCELLEME_SURUMU ?? "0.2.4",
        notlar: arg.notlar ?? env.ORNEK_GUNCELLEME_NOTLARI ?? "",
      };
    }
    return ayar;
  }
}

function tuket(ayarlar, ad) {
  const v = ayarlar.deger[ad];
  if (v === true) return true;
  if (typeof v === "number" && v > 0) {
    ayarlar.deger = { ...ayarlar.deger, [ad]: v - 1 };
    return true;
  }
  return false;
}

function metinCoz(metin) {
  if (metin === "true") return true;
  if (metin === "false") return false;
  if (metin === "null" || metin === "") return null;
  if (/^-?\d+(\.\d+)?$/.test(metin)) return Number(metin);
  return metin;
}

function denetle(ad, deger) {
  const hata = (ne) => new HttpHatasi(400, `${ad}: ${ne} bekleniyor.`);
  switch (ad) {
    case "hata5xx":
    case "bozuk_govde":
    case "html_yanit":
    case "nan_degerler":
    case "bos_yanit":
      if (deger === true || deger === false) return deger;
      if (Number.isInteger(deger) && deger >= 0) return deger;
      throw hata("true, false ya da 0 veya daha büyük bir tam sayı");
    case "hata5xx_durum":
      if (Number.isInteger(deger) && deger >= 500 && deger <= 599) return deger;
      throw hata("500 ile 599 arasında bir durum kodu");
    case "bos_yanit_durum":
      if (deger === 200 || deger === 201 || deger === 204) return deger;
      throw hata("204, 200 ya da 201");
    case "yavas_ms":
    case "paket_parca_ms":
      if (typeof deger === "number" && deger >= 0 && Number.isFinite(deger)) return deger;
      throw hata("0 veya daha büyük bir sayı");
    case "token_suresi_doldu":
    case "fiyat_virgullu":
    case "bulten_zararli":
    case "akis_kapali":
      if (typeof deger === "boolean") return deger;
      throw hata("true ya da false");
    case "akis_aralik_ms":
      if (Number.isInteger(deger) && deger >= 20 && deger <= 60_000) return deger;
      throw hata("20 ile 60000 arasında bir tam sayı");
    case "sabit_saat":
      if (deger === null || (typeof deger === "number" && Number.isFinite(deger))) return deger;
      if (typeof deger === "string" && Number.isFinite(Date.parse(deger))) return deger;
      throw hata("null, epoch milisaniyesi ya da ISO tarih");
    case "yol_filtresi":
      if (deger === null || (typeof deger === "string" && deger.startsWith("/"))) return deger || null;
      throw hata("null ya da / ile başlayan bir yol");
    case "guncelleme":
      if (deger === null) return null;
      if (typeof deger === "object" && typeof deger.paket === "string" && deger.paket) {
        return { paket: deger.paket, imza: deger.imza ?? `${deger.paket}.minisig`, surum: String(deger.surum ?? "0.2.4"), notlar: String(deger.notlar ?? "") };
      }
      throw hata("null ya da {paket, imza, surum, notlar}");
  }
  return deger;
}

