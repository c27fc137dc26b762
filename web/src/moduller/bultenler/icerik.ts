// A newsletter issue's content text turned into typed blocks of text runs.
// Service markup is only ever read here, never handed to the page: every block
// type maps to a fixed element and every run is plain text. All passes are
// single left-to-right scans, so cost grows with the length of the text alone.
import { tablodan } from "../../cekirdek/veri/okuyucu";
import { referanslariCoz, TEMEL_ADLAR } from "../../ortak/karakterReferansi";
import { disAdres } from "../../ortak/disAdres";

export type BlokTuru = "baslik" | "altbaslik" | "paragraf" | "madde" | "alinti" | "ayrac";

export interface MetinParcasi {
  metin: string;
  kalin: boolean;
}

export interface BultenBlogu {
  tur: BlokTuru;
  parcalar: MetinParcasi[];
}

export const BULTEN_ADLARI: Readonly<Record<string, string>> = { ...TEMEL_ADLAR, lira: "₺", times: "×", percnt: "%" };

export const bultenReferanslari = (metin: unknown) => referanslariCoz(metin, BULTEN_ADLARI);

// ------------------------------------------------------------------ file links

const DOSYA_UZANTISI = /\.(?:pdf|png|jpg|jpeg|webp)$/i;
const DOSYA_BASI = /^(?:\/|https?:\/\/)/i;
const TAM_ADRES = /^https?:\/\//i;

export function dosyaBaglantisiMi(icerik: unknown): icerik is string {
  if (typeof icerik !== "string") return false;
  const t = icerik.trim();
  return t.length > 0 && t.length <= 400 && !/[\r\n]/.test(t) && DOSYA_UZANTISI.test(t) && DOSYA_BASI.test(t);
}

/** Last "/"-separated piece of the link. */
export function dosyaAdi(icerik: string): string {
  const t = icerik.trim();
  return t.slice(t.lastIndexOf("/") + 1);
}

/**
 * The file's address: a full http(s) link as it is, else the service base and the
 * path joined as text (never resolved against the base, so "//host/x.pdf" stays on
 * the service host). Null unless the result is an absolute http(s) address.
 */
export function dosyaAdresi(icerik: string, taban: string): string | null {
  const t = icerik.trim();
  const adres = TAM_ADRES.test(t) ? t : taban.replace(/\/+$/, "") + "/" + t.replace(/^\/+/, "");
  return disAdres(adres);
}

/** The web page, slug encoded; null unless it is an absolute http(s) address. */
export function webSayfasi(slug: string, taban: string): string | null {
  return disAdres(taban + "/bulletin/" + encodeURIComponent(slug));
}

// ------------------------------------------------------------------ tags

interface Etiket {
  /** Lower-cased name up to a blank, "/" or ">"; "" for comments and declarations. */
  ad: string;
  kapanis: boolean;
  bas: number;
  /** Index after the closing ">". */
  son: number;
}

const harfMi = (c: number) => (c >= 65 && c <= 90) || (c >= 97 && c <= 122);
const adSonuMu = (c: number) => c === 62 || c === 47 || c === 32 || (c >= 9 && c <= 13);

/**
 * Every tag of the text: "<", an optional "/", a letter (or "!" / "?"), up to the next ">".
 * A "<" that starts no tag is text; once no ">" follows, no further tag can exist.
 */
function etiketler(metin: string, dur?: (e: Etiket) => boolean): Etiket[] {
  const sonuc: Etiket[] = [];
  let i = 0;
  let kapa = -1;
  for (;;) {
    const lt = metin.indexOf("<", i);
    if (lt < 0) break;
    let j = lt + 1;
    const kapanis = metin.charCodeAt(j) === 47;
    if (kapanis) j++;
    const c = metin.charCodeAt(j);
    const bildirim = !kapanis && (c === 33 || c === 63);
    if (!harfMi(c) && !bildirim) {
      i = lt + 1;
      continue;
    }
    if (kapa < j) kapa = metin.indexOf(">", j);
    if (kapa < 0) break;
    let k = j;
    if (!bildirim) while (k < kapa && !adSonuMu(metin.charCodeAt(k))) k++;
    const e = { ad: bildirim ? "" : metin.slice(j, k).toLowerCase(), kapanis, bas: lt, son: kapa + 1 };
    sonuc.push(e);
    if (dur?.(e)) break;
    i = kapa + 1;
  }
  return sonuc;
}

const HTML_ADLARI = new Set(["p", "div", "h1", "h2", "h3", "h4", "h5", "h6", "ul", "ol", "li", "br", "strong", "b", "em", "table", "section", "span"]);

const BLOK_TURLERI: Readonly<Record<string, BlokTuru>> = {
  h1: "baslik", h2: "baslik",
  h3: "altbaslik", h4: "altbaslik", h5: "altbaslik", h6: "altbaslik",
  li: "madde", blockquote: "alinti", p: "paragraf",
};
const blokAdiMi = (ad: string) => tablodan(BLOK_TURLERI, ad) !== undefined;

export function htmlMi(metin: string): boolean {
  const et = etiketler(metin, (e) => !e.kapanis && HTML_ADLARI.has(e.ad));
  const son = et[et.length - 1];
  return son !== undefined && !son.kapanis && HTML_ADLARI.has(son.ad);
}

const GOMULU_ACILIS = /<!--|<(script|style)(?=[\s/>])/gi;

/** Removes comments, and script and style elements with their content; an unclosed one runs to the end. */
export function gomululeriAt(metin: string): string {
  const parcalar: string[] = [];
  let i = 0;
  GOMULU_ACILIS.lastIndex = 0;
  let m: RegExpExecArray | null;
  while ((m = GOMULU_ACILIS.exec(metin)) !== null) {
    parcalar.push(metin.slice(i, m.index));
    let son = -1;
    if (m[1] === undefined) {
      const k = metin.indexOf("-->", m.index + 4);
      if (k >= 0) son = k + 3;
    } else {
      const kapanis = new RegExp(`</${m[1]}(?=[\\s/>])`, "gi");
      kapanis.lastIndex = m.index + m[0].length;
      const k = kapanis.exec(metin);
      const gt = k ? metin.indexOf(">", k.index) : -1;
      if (gt >= 0) son = gt + 1;
    }
    if (son < 0) {
      i = metin.length;
      break;
    }
    i = son;
    GOMULU_ACILIS.lastIndex = son;
  }
  parcalar.push(metin.slice(i));
  return parcalar.join("");
}

const BOSLUK = /\s+/g;

function parca(ham: string, kalin: boolean): MetinParcasi | null {
  const metin = bultenReferanslari(ham).replace(BOSLUK, " ");
  return metin.trim() === "" ? null : { metin, kalin };
}

/** Runs of one element's inner text (between `bas` and `son`, tags `e[ilk..son)`). */
function icParcalar(metin: string, bas: number, son: number, et: Etiket[], ilk: number, sonEt: number): MetinParcasi[] {
  const sonuc: MetinParcasi[] = [];
  let birikim: string[] = [];
  let kalinAd: string | null = null;
  let konum = bas;
  const kes = () => {
    const p = parca(birikim.join(""), kalinAd !== null);
    if (p) sonuc.push(p);
    birikim = [];
  };
  for (let k = ilk; k < sonEt; k++) {
    const e = et[k];
    birikim.push(metin.slice(konum, e.bas));
    konum = e.son;
    if (e.ad === "br") birikim.push(" ");
    else if (kalinAd === null && !e.kapanis && (e.ad === "strong" || e.ad === "b")) {
      kes();
      kalinAd = e.ad;
    } else if (kalinAd !== null && e.kapanis && e.ad === kalinAd) {
      kes();
      kalinAd = null;
    }
  }
  birikim.push(metin.slice(konum, son));
  kes();
  return sonuc;
}

const LISTE_ADLARI = new Set(["ul", "ol"]);

/**
 * Where each item (by its index in `et`) ends when it is left open, that is when no closing
 * tag of its own comes before the next item or the end of its list: at the next item, the end
 * of its list or the next block, whichever comes first (`et.length` when none). Null for a
 * closed item. Tags inside nested lists are passed over. One pass: at most one item of each
 * list depth is still undecided.
 */
function acikMaddeSonlari(et: readonly Etiket[]): Map<number, number | null> {
  const sonuc = new Map<number, number | null>();
  const bekleyen: ({ k: number; ilkBlok: number } | undefined)[] = [];
  let derinlik = 0;
  const karar = (son: number | null) => {
    const b = bekleyen[derinlik];
    if (!b) return;
    sonuc.set(b.k, son === null || b.ilkBlok < 0 ? son : b.ilkBlok);
    bekleyen[derinlik] = undefined;
  };
  for (let j = 0; j < et.length; j++) {
    const e = et[j];
    if (LISTE_ADLARI.has(e.ad)) {
      if (!e.kapanis) derinlik++;
      else {
        karar(j);
        if (derinlik > 0) derinlik--;
      }
    } else if (e.ad === "li") {
      karar(e.kapanis ? null : j);
      if (!e.kapanis) bekleyen[derinlik] = { k: j, ilkBlok: -1 };
    } else {
      const b = bekleyen[derinlik];
      if (b && b.ilkBlok < 0 && !e.kapanis && blokAdiMi(e.ad)) b.ilkBlok = j;
    }
  }
  for (const b of bekleyen) if (b) sonuc.set(b.k, b.ilkBlok < 0 ? et.length : b.ilkBlok);
  return sonuc;
}

function htmlBloklari(ham: string): BultenBlogu[] {
  const metin = gomululeriAt(ham);
  const et = etiketler(metin);
  const bloklar: BultenBlogu[] = [];
  const acikSonlar = acikMaddeSonlari(et);
  let blokVar = false;
  for (let k = 0; k < et.length; k++) {
    const e = et[k];
    if (e.kapanis || !blokAdiMi(e.ad)) continue;
    blokVar = true;
    const acikSon = acikSonlar.get(k) ?? null;
    let kapanis = acikSon ?? k + 1;
    if (acikSon === null) while (kapanis < et.length && !(et[kapanis].kapanis && et[kapanis].ad === e.ad)) kapanis++;
    const icSon = kapanis < et.length ? et[kapanis].bas : metin.length;
    const parcalar = icParcalar(metin, e.son, icSon, et, k + 1, kapanis);
    if (parcalar.length > 0) bloklar.push({ tur: BLOK_TURLERI[e.ad], parcalar });
    // An open item's end is the next tag to read; a closing tag is passed over.
    k = acikSon === null ? kapanis : kapanis - 1;
  }
  if (blokVar) return bloklar;

  // No block elements at all: one plain paragraph per line.
  const duz: string[] = [];
  let konum = 0;
  for (const e of et) {
    duz.push(metin.slice(konum, e.bas));
    if (e.ad === "br") duz.push("\n");
    konum = e.son;
  }
  duz.push(metin.slice(konum));
  const sonuc: BultenBlogu[] = [];
  for (const satir of duz.join("").split(/\r\n|\r|\n/)) {
    const t = bultenReferanslari(satir).replace(BOSLUK, " ").trim();
    if (t) sonuc.push({ tur: "paragraf", parcalar: [{ metin: t, kalin: false }] });
  }
  return sonuc;
}

// ------------------------------------------------------------------ light markup

const bosMu = (c: string | undefined) => c === undefined || /\s/.test(c);

/** Cuts a trimmed text into runs at "**…**" and "__…__". */
export function kalinParcalar(metin: string): MetinParcasi[] {
  const sonuc: MetinParcasi[] = [];
  const ekle = (m: string, kalin: boolean) => {
    if (m) sonuc.push({ metin: m, kalin });
  };
  // Once a marker finds no closer after some point, no later opener of it can close.
  const umutsuz: Record<string, number> = {};
  let duz = 0;
  let i = 0;
  while (i < metin.length - 1) {
    const isaret = metin.slice(i, i + 2);
    if ((isaret === "**" || isaret === "__") && !bosMu(metin[i + 2]) && i + 2 < metin.length) {
      let kapanis = -1;
      if (umutsuz[isaret] === undefined || i + 3 < umutsuz[isaret]) {
        let k = metin.indexOf(isaret, i + 3);
        while (k >= 0 && bosMu(metin[k - 1])) k = metin.indexOf(isaret, k + 1);
        if (k < 0) umutsuz[isaret] = i + 3;
        kapanis = k;
      }
      if (kapanis >= 0) {
        ekle(metin.slice(duz, i), false);
        ekle(metin.slice(i + 2, kapanis), true);
        i = duz = kapanis + 2;
        continue;
      }
    }
    i++;
  }
  ekle(metin.slice(duz), false);
  return sonuc;
}

const BASLIK = /^(#{1,6})\s+(\S.*)$/;
const AYRAC = /^(?:-{3,}|\*{3,}|_{3,})$/;
const MADDE = /^(?:[-*•]|\d{1,2}[.)])\s+(\S.*)$/;
const ALINTI = /^> ?(.+)$/;

function hafifBloklar(ham: string): BultenBlogu[] {
  const satirlar = bultenReferanslari(ham.replace(/\r\n?/g, "\n")).split("\n");
  const bloklar: BultenBlogu[] = [];
  let paragraf: string[] = [];
  const blok = (tur: BlokTuru, metin: string) => {
    const parcalar = kalinParcalar(metin.trim());
    if (parcalar.length > 0) bloklar.push({ tur, parcalar });
  };
  const kapat = () => {
    const metin = paragraf.map((s) => s.trim()).filter(Boolean).join(" ");
    paragraf = [];
    if (metin) blok("paragraf", metin);
  };
  for (const ham of satirlar) {
    const satir = ham.trim();
    let m: RegExpExecArray | null;
    if (satir === "") kapat();
    else if ((m = BASLIK.exec(satir))) {
      kapat();
      blok(m[1].length <= 2 ? "baslik" : "altbaslik", m[2]);
    } else if (AYRAC.test(satir)) {
      kapat();
      bloklar.push({ tur: "ayrac", parcalar: [] });
    } else if ((m = MADDE.exec(satir))) {
      kapat();
      blok("madde", m[1]);
    } else if ((m = ALINTI.exec(satir))) {
      kapat();
      blok("alinti", m[1]);
    } else paragraf.push(satir);
  }
  kapat();
  return bloklar;
}

// ------------------------------------------------------------------ entry points

/** Blocks of an issue's content: none for no content or a file link; HTML or light markup otherwise. */
export function icerikBloklari(icerik: unknown): BultenBlogu[] {
  if (typeof icerik !== "string" || icerik.trim() === "") return [];
  if (dosyaBaglantisiMi(icerik)) return [];
  return htmlMi(icerik) ? htmlBloklari(icerik) : hafifBloklar(icerik);
}

/** Reading minutes at 200 words a minute, at least 1; 0 when there are no words. */
export function okumaSuresi(bloklar: readonly BultenBlogu[]): number {
  let kelime = 0;
  for (const b of bloklar) {
    for (const p of b.parcalar) {
      const t = p.metin.trim();
      if (t) kelime += t.split(/\s+/).length;
    }
  }
  return kelime === 0 ? 0 : Math.max(1, Math.round(kelime / 200));
}
