// The agenda's data: date keys, buckets, filters, counts and the texts of a row.
import type { AgendaEvent, AgendaType } from "../../cekirdek/veri/normalizasyon";
import { tablodan } from "../../cekirdek/veri/okuyucu";
import { trSayi } from "../../ui/sayi";
import { aramaBicimi } from "../../ui/siralama";

export type { AgendaEvent, AgendaType };

export interface OlayTuru {
  tur: AgendaType;
  etiket: string;
  kisa: string;
  ton: "accent" | "pos" | "warn" | "notr";
  tik: string;
  aciklama: string;
}

export const olayTurleri: readonly OlayTuru[] = [
  { tur: "earnings", etiket: "Bilanço", kisa: "BİLANÇO", ton: "accent", tik: "aj-tik-bilanco", aciklama: "Finansal sonuç açıklaması" },
  { tur: "dividend", etiket: "Temettü", kisa: "TEMETTÜ", ton: "pos", tik: "aj-tik-temettu", aciklama: "Temettü hak düşüş tarihi (ex-date)" },
  { tur: "ipo", etiket: "Halka arz", kisa: "HALKA ARZ", ton: "warn", tik: "aj-tik-ipo", aciklama: "Halka arz işlem başlangıcı" },
  { tur: "split", etiket: "Bölünme", kisa: "BÖLÜNME", ton: "notr", tik: "aj-tik-bolunme", aciklama: "Hisse bölünmesi" },
];

const turTablosu = new Map(olayTurleri.map((t) => [t.tur, t]));

/** The type's row; an unknown type reads as earnings, the first of the table. */
export function olayTuru(tur: string): OlayTuru {
  return turTablosu.get(tur as AgendaType) ?? olayTurleri[0];
}

const PIYASA_ADLARI: Readonly<Record<string, string>> = {
  bist: "BIST", us: "ABD", tadawul: "Tadawul", dfm: "DFM", egx: "Mısır", qse: "QSE", lse: "LSE",
  xetra: "Xetra", moex: "MOEX", kase: "KASE", dse: "DSE", cse: "CSE", ase: "ASE", crypto: "Kripto",
};

export const piyasaKodu = (market: unknown) => (typeof market === "string" ? market.trim().toLowerCase() : "");

export function ajandaPiyasaAdi(market: unknown): string {
  const kod = piyasaKodu(market);
  if (!kod) return "—";
  return tablodan(PIYASA_ADLARI, kod) ?? kod.toUpperCase();
}

// ------------------------------------------------------------------ dates

const GUN_DESENI = /^\d{4}-\d{2}-\d{2}/;

/** The first ten characters of the trimmed text when they read YYYY-MM-DD, else "". */
export function tarihAnahtari(tarih: unknown): string {
  if (typeof tarih !== "string") return "";
  const t = tarih.trim();
  return GUN_DESENI.test(t) ? t.slice(0, 10) : "";
}

const iki = (n: number) => String(n).padStart(2, "0");

/** Today's local calendar date as YYYY-MM-DD. */
export function bugunAnahtari(simdi: Date = new Date()): string {
  return `${simdi.getFullYear()}-${iki(simdi.getMonth() + 1)}-${iki(simdi.getDate())}`;
}

export function gunAnahtari(yil: number, ay0: number, gun: number): string {
  return `${String(yil).padStart(4, "0")}-${iki(ay0 + 1)}-${iki(gun)}`;
}

const TAM_GUN = /^(\d{4})-(\d{2})-(\d{2})$/;

/** Noon UTC of a valid key (non-zero year, month 1..12, day 1..31), else null. */
function ogle(anahtar: string): number | null {
  const m = TAM_GUN.exec(anahtar);
  if (!m) return null;
  const [y, a, g] = [Number(m[1]), Number(m[2]), Number(m[3])];
  if (y === 0 || a < 1 || a > 12 || g < 1 || g > 31) return null;
  const d = new Date(0);
  d.setUTCFullYear(y, a - 1, g);
  d.setUTCHours(12);
  return d.getTime();
}

/** Whole days from `bugun` to `olay` (negative when the event lies before), or null. */
export function gunFarki(bugun: string, olay: string): number | null {
  const a = ogle(bugun);
  const b = ogle(olay);
  if (a === null || b === null) return null;
  return Math.round((b - a) / 86_400_000);
}

/** Monday 0 … Sunday 6 of a key (0 for an invalid one). */
export function haftaGunu(anahtar: string): number {
  const t = ogle(anahtar);
  return t === null ? 0 : (new Date(t).getUTCDay() + 6) % 7;
}

export const haftaninKalani = (bugun: string) => 6 - haftaGunu(bugun);

const TR = "tr-TR";

function ogleTarihi(anahtar: string): Date | null {
  const t = ogle(anahtar);
  return t === null ? null : new Date(t);
}

/** "05 Oca" */
export function listeTarihi(anahtar: string): string {
  const d = ogleTarihi(anahtar);
  return d ? d.toLocaleDateString(TR, { day: "2-digit", month: "short", timeZone: "UTC" }) : "";
}

/** "ÇAR": the short weekday without its first full stop, in capitals. */
export function listeGunu(anahtar: string): string {
  const d = ogleTarihi(anahtar);
  return d ? d.toLocaleDateString(TR, { weekday: "short", timeZone: "UTC" }).replace(".", "").toLocaleUpperCase(TR) : "";
}

/** "5 Mart 2026 Perşembe" */
export function uzunTarih(anahtar: string): string {
  const d = ogleTarihi(anahtar);
  return d ? d.toLocaleDateString(TR, { day: "numeric", month: "long", year: "numeric", weekday: "long", timeZone: "UTC" }) : "";
}

// ------------------------------------------------------------------ buckets

export type KovaAnahtari = "gecmis" | "bugun" | "yarin" | "buHafta" | "gelecekHafta" | "ilerisi";

export const kovalar: readonly { anahtar: KovaAnahtari; baslik: string }[] = [
  { anahtar: "gecmis", baslik: "Geçmiş" },
  { anahtar: "bugun", baslik: "Bugün" },
  { anahtar: "yarin", baslik: "Yarın" },
  { anahtar: "buHafta", baslik: "Bu haftanın kalanı" },
  { anahtar: "gelecekHafta", baslik: "Gelecek hafta" },
  { anahtar: "ilerisi", baslik: "İlerisi" },
];

export function kovaBelirle(d: number | null, w: number): KovaAnahtari {
  if (d === null) return "ilerisi";
  if (d < 0) return "gecmis";
  if (d === 0) return "bugun";
  if (d === 1) return "yarin";
  if (d <= w) return "buHafta";
  if (d <= w + 7) return "gelecekHafta";
  return "ilerisi";
}

export interface TarihliOlay {
  olay: AgendaEvent;
  anahtar: string;
}

/** Events whose date gives a key, in the order they come. */
export function tarihliOlaylar(olaylar: readonly AgendaEvent[] | undefined): TarihliOlay[] {
  const sonuc: TarihliOlay[] = [];
  for (const olay of olaylar ?? []) {
    const anahtar = tarihAnahtari(olay?.date);
    if (anahtar) sonuc.push({ olay, anahtar });
  }
  return sonuc;
}

export interface KovaGrubu {
  anahtar: KovaAnahtari;
  baslik: string;
  /** Indices into the visible list, in its order. */
  satirlar: number[];
}

export function kovalaraAyir(gorunen: readonly TarihliOlay[], bugun: string): KovaGrubu[] {
  const w = haftaninKalani(bugun);
  const gruplar = new Map<KovaAnahtari, number[]>();
  gorunen.forEach((o, i) => {
    const k = kovaBelirle(gunFarki(bugun, o.anahtar), w);
    const g = gruplar.get(k);
    if (g) g.push(i);
    else gruplar.set(k, [i]);
  });
  return kovalar.filter((k) => gruplar.has(k.anahtar)).map((k) => ({ ...k, satirlar: gruplar.get(k.anahtar)! }));
}

// ------------------------------------------------------------------ filters and counts

export const GORUNUR_SINIR = 600;
export const UFUKLAR = [30, 60, 90, 180] as const;

export interface AjandaFiltresi {
  tur: AgendaType | "all";
  piyasa: string;
  arama: string;
}

export function ajandaSuz(tarihli: readonly TarihliOlay[], f: AjandaFiltresi): TarihliOlay[] {
  const aranan = aramaBicimi(f.arama.trim());
  return tarihli.filter(({ olay }) => {
    if (f.tur !== "all" && olay.type !== f.tur) return false;
    if (f.piyasa !== "all" && piyasaKodu(olay.market) !== f.piyasa) return false;
    if (!aranan) return true;
    return aramaBicimi(`${olay.ticker ?? ""} ${olay.companyName ?? ""}`).includes(aranan);
  });
}

export interface PiyasaCipi {
  kod: string;
  sayi: number;
}

export function piyasaCipleri(tarihli: readonly TarihliOlay[]): PiyasaCipi[] {
  const sayim = new Map<string, number>();
  for (const { olay } of tarihli) {
    const kod = piyasaKodu(olay.market);
    if (kod) sayim.set(kod, (sayim.get(kod) ?? 0) + 1);
  }
  return [...sayim]
    .map(([kod, sayi]) => ({ kod, sayi }))
    .sort((a, b) => b.sayi - a.sayi || (a.kod < b.kod ? -1 : a.kod > b.kod ? 1 : 0));
}

export interface AjandaSayimi {
  tur: Record<AgendaType, number>;
  gorunen: number;
  bugun: number;
  buHafta: number;
  eslesen: number;
  /** Matching events beyond the visible cap (0 when none). */
  tasan: number;
}

export function ajandaSayimi(tarihli: readonly TarihliOlay[], eslesen: number, gorunen: readonly TarihliOlay[], bugun: string): AjandaSayimi {
  const tur: Record<AgendaType, number> = { earnings: 0, dividend: 0, ipo: 0, split: 0 };
  for (const { olay } of tarihli) if (olay.type in tur) tur[olay.type]++;
  const w = haftaninKalani(bugun);
  let bugunSayi = 0;
  let hafta = 0;
  for (const o of gorunen) {
    if (o.anahtar === bugun) bugunSayi++;
    const d = gunFarki(bugun, o.anahtar);
    if (d !== null && d >= 0 && d <= w) hafta++;
  }
  return { tur, gorunen: gorunen.length, bugun: bugunSayi, buHafta: hafta, eslesen, tasan: eslesen > gorunen.length ? eslesen : 0 };
}

/** Visible events per date key. */
export function gunSayimlari(gorunen: readonly TarihliOlay[]): Map<string, number> {
  const m = new Map<string, number>();
  for (const o of gorunen) m.set(o.anahtar, (m.get(o.anahtar) ?? 0) + 1);
  return m;
}

/** The first visible event dated today or later, or null. */
export function bugundenSonraki(gorunen: readonly TarihliOlay[], bugun: string): number | null {
  const i = gorunen.findIndex((o) => o.anahtar >= bugun);
  return i < 0 ? null : i;
}

export function gununIlki(gorunen: readonly TarihliOlay[], anahtar: string): number | null {
  const i = gorunen.findIndex((o) => o.anahtar === anahtar);
  return i < 0 ? null : i;
}

// ------------------------------------------------------------------ row texts

export function olayAdi(olay: AgendaEvent): string {
  const ad = typeof olay.companyName === "string" ? olay.companyName.trim() : "";
  return ad || olayTuru(olay.type).aciklama;
}

const sonlu = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v);
const paraEki = (c: unknown) => (typeof c === "string" && c.trim() ? " " + c.trim() : "");
const oranParcasi = (n: number) => (Number.isInteger(n) ? trSayi(n, 0) : trSayi(n, 2));

/** The reported value of a row, or "" when there is none. */
export function olayDegeri(olay: AgendaEvent): string {
  switch (olay.type) {
    case "earnings":
      return sonlu(olay.epsEst) ? `HBK bekl. ${trSayi(olay.epsEst, 2)}` : "";
    case "dividend": {
      const t = olay.dividendAmt;
      return sonlu(t) && t > 0 ? trSayi(t, t < 1 ? 4 : 2) + paraEki(olay.currency) : "";
    }
    case "ipo":
      return sonlu(olay.ipoPrice) ? trSayi(olay.ipoPrice, 2) + paraEki(olay.currency) : "";
    case "split": {
      const { splitNum: p, splitDen: q } = olay;
      if (!sonlu(p) || !sonlu(q) || p <= 0 || q <= 0) return "";
      return `${oranParcasi(p)}:${oranParcasi(q)}${p < q ? " ters" : ""}`;
    }
    default:
      return "";
  }
}

/** "bugün", "yarın", "dün", "12 gün sonra", "3 gün önce", or "" for an invalid key. */
export function goreliGun(bugun: string, anahtar: string): string {
  const d = gunFarki(bugun, anahtar);
  if (d === null) return "";
  if (d === 0) return "bugün";
  if (d === 1) return "yarın";
  if (d === -1) return "dün";
  return d > 0 ? `${d} gün sonra` : `${-d} gün önce`;
}
