import { yol } from "../../cekirdek/veri/adres";
import { tablodan } from "../../cekirdek/veri/okuyucu";
import { utcZamanOku } from "../../ortak/zamanOku";

// Addresses of the maker's web site.
export const webSitesiAdresi: string = __SITE_URL__.replace(/\/+$/, "");
export const semasiz = (adres: string) => adres.replace(/^[a-z][a-z0-9+.-]*:\/\//i, "");
export const siteAlanAdi = semasiz(webSitesiAdresi);
export const indirmeSayfasiAdresi = `${siteAlanAdi}/indir`;
export const hesapSayfasiAdresi = `${webSitesiAdresi}/auth/profile`;
/** The download page is named without scheme in texts and opened with https. */
export const indirmeSayfasiUrl = `https://${indirmeSayfasiAdresi}`;

export const baglantilar: readonly { etiket: string; url: string; aciklama: string }[] = [
  { etiket: "Quorvin web", url: webSitesiAdresi, aciklama: siteAlanAdi },
  { etiket: "Kullanım kılavuzu", url: `${webSitesiAdresi}/kilavuz`, aciklama: "/kilavuz" },
  { etiket: "KVKK aydınlatma metni", url: `${webSitesiAdresi}/kvkk`, aciklama: "/kvkk" },
  { etiket: "Gizlilik politikası", url: `${webSitesiAdresi}/privacy`, aciklama: "/privacy" },
  { etiket: "Kullanım şartları", url: `${webSitesiAdresi}/terms`, aciklama: "/terms" },
];

// Updater failures

export type GuncellemeAsamasi = "kontrol" | "kurulum";

export interface GuncellemeHatasi {
  mesaj: string;
  ham: string | null;
}

export function hataMetni(e: unknown): string {
  if (e == null) return "";
  if (e instanceof Error) return e.message.trim();
  if (typeof e === "string") return e.trim();
  return String(e).trim();
}

const SINIFLAR: readonly { kelimeler: readonly string[]; mesaj: (adres: string) => string }[] = [
  {
    kelimeler: ["signature", "imza", "minisign", "verify", "untrusted comment"],
    mesaj: (adres) =>
      `Güncelleme paketinin dijital imzası doğrulanamadı. Güvenlik gereği kurulum durduruldu. Paketi ${adres} adresinden elle indirin; sorun sürerse bize bildirin.`,
  },
  {
    kelimeler: [
      "error sending request",
      "network",
      "dns error",
      "failed to lookup",
      "connection refused",
      "connection reset",
      "connection closed",
      "certificate",
      "tls",
      "proxy",
    ],
    mesaj: () =>
      "Güncelleme sunucusuna bağlanılamadı. İnternet bağlantınızı (ve varsa güvenlik duvarı / vekil sunucu ayarlarınızı) denetleyip tekrar deneyin.",
  },
  {
    kelimeler: ["timed out", "timeout", "zaman aşımı"],
    mesaj: () => "Güncelleme sunucusu zamanında yanıt vermedi. Birkaç dakika sonra tekrar deneyin.",
  },
  {
    kelimeler: [
      "could not fetch a valid release",
      "404",
      "not found",
      "status code",
      "error decoding response body",
      "expected value",
      "invalid type",
      "json",
    ],
    mesaj: () =>
      "Güncelleme bilgisi sunucudan okunamadı (yayın dosyası bulunamadı ya da bozuk). Bu bizim tarafımızdaki geçici bir durum olabilir; daha sonra tekrar deneyin.",
  },
  {
    kelimeler: ["permission denied", "access is denied", "os error 5", "no space"],
    mesaj: () =>
      "Güncelleme dosyası bilgisayara yazılamadı (izin ya da disk alanı sorunu). Uygulamayı kapatıp tekrar açın; sorun sürerse paketi elle kurun.",
  },
  {
    kelimeler: ["bekleyen guncelleme yok", "kontrol() cagrilmali"],
    mesaj: () => 'Güncelleme bilgisi kayboldu. Önce "Güncelleme denetle" düğmesine basın.',
  },
];

/** Turns an updater failure into what to do, keeping the raw text as a technical detail. */
export function guncellemeHatasiSinifla(
  e: unknown,
  asama: GuncellemeAsamasi,
  adres: string = indirmeSayfasiAdresi,
): GuncellemeHatasi {
  const ham = hataMetni(e);
  const kucuk = ham.toLowerCase();
  const sinif = SINIFLAR.find((s) => s.kelimeler.some((k) => kucuk.includes(k)));
  const mesaj = sinif
    ? sinif.mesaj(adres)
    : asama === "kontrol"
      ? "Güncelleme denetlenemedi. Nedeni belirlenemedi; bağlantınızı denetleyip tekrar deneyin."
      : `Güncelleme kurulamadı. Paketi ${adres} adresinden elle indirip kurabilirsiniz.`;
  return { mesaj, ham: ham || null };
}

export function baytMetni(n: number): string {
  if (!Number.isFinite(n) || n < 0) return "—";
  if (n < 1024) return `${Math.round(n)} B`;
  if (n < 1024 * 1024) return `${Math.round(n / 1024)} KB`;
  return `${(n / (1024 * 1024)).toFixed(1)} MB`;
}

export interface IndirmeIlerlemesi {
  inenBayt: number;
  toplamBayt: number | null;
  yuzde: number | null;
}

export function indirmeMetni(i: IndirmeIlerlemesi): string {
  if (i.yuzde === null || i.toplamBayt === null) {
    return i.inenBayt > 0 ? `İndiriliyor — ${baytMetni(i.inenBayt)}` : "İndiriliyor…";
  }
  return `İndiriliyor — %${i.yuzde} (${baytMetni(i.inenBayt)} / ${baytMetni(i.toplamBayt)})`;
}

// Dates

/** A date-time text read by its own forms, the same in every engine; without a zone it is UTC. */
export function zamanDamgasiOku(v: unknown): Date | null {
  const ms = utcZamanOku(v);
  return ms === null ? null : new Date(ms);
}

const tarihBicimi = new Intl.DateTimeFormat("tr-TR", { day: "2-digit", month: "short", year: "numeric" });
const tarihSaatBicimi = new Intl.DateTimeFormat("tr-TR", {
  day: "2-digit",
  month: "short",
  year: "numeric",
  hour: "2-digit",
  minute: "2-digit",
});

export function tarihSaatMetni(d: Date | null, saatli = false): string {
  if (!d) return "—";
  return (saatli ? tarihSaatBicimi : tarihBicimi).format(d);
}

export function kalanGun(d: Date | null, simdi: number = Date.now()): number | null {
  if (!d) return null;
  return Math.ceil((d.getTime() - simdi) / 86_400_000);
}

export function kalanSureRozeti(expires: unknown, simdi: number = Date.now()): { metin: string; ton: "neg" | "warn" | "notr" } | null {
  const gun = kalanGun(zamanDamgasiOku(expires), simdi);
  if (gun === null) return null;
  if (gun <= 0) return { metin: "SÜRESİ DOLDU", ton: "neg" };
  return { metin: `${gun} GÜN`, ton: gun <= 3 ? "warn" : "notr" };
}

// Profile and devices

const PIYASALAR: Record<string, string> = {
  bist: "BIST",
  us: "ABD",
  crypto: "Kripto",
  kase: "Kazakistan",
  egx: "Mısır",
  tadawul: "Suudi Arabistan",
  dse: "Bangladeş",
};

export function piyasaEtiketi(kod: unknown): string {
  if (typeof kod !== "string" || kod === "") return "—";
  return tablodan(PIYASALAR, kod) ?? kod;
}

export interface DeviceSession {
  id: string | number | null;
  device_name: string | null;
  created_at: unknown;
  expires_at: unknown;
  current: boolean;
}

/** The sessions of `/api/tokens`: a bare array or `{tokens: [...]}`; anything else is none. */
export function cihazlariOku(yanit: unknown): DeviceSession[] {
  const liste = Array.isArray(yanit)
    ? yanit
    : typeof yanit === "object" && yanit !== null && Array.isArray((yanit as { tokens?: unknown }).tokens)
      ? (yanit as { tokens: unknown[] }).tokens
      : [];
  return liste
    .filter((g): g is Record<string, unknown> => typeof g === "object" && g !== null && !Array.isArray(g))
    .map((g) => ({
      id: typeof g.id === "string" || (typeof g.id === "number" && Number.isFinite(g.id)) ? g.id : null,
      device_name: typeof g.device_name === "string" && g.device_name !== "" ? g.device_name : null,
      created_at: g.created_at,
      expires_at: g.expires_at,
      current: g.current === true,
    }));
}

const CIHAZLAR: Record<string, string> = {
  desktop_win: "Masaüstü — Windows",
  mobile_app: "Mobil uygulama",
  web: "Web tarayıcı",
};

export function cihazEtiketi(ad: string | null): string {
  if (!ad) return "Adsız cihaz";
  return tablodan(CIHAZLAR, ad) ?? ad;
}

/** The revocation path; the id is one encoded path segment. */
export const cihazYolu = (id: string | number) => yol("/api/tokens", id);

// Signing this device out

export type CikisAsama = "bos" | "onay" | "calisiyor";

export const CIKIS_HATASI = "Sunucuya ulaşılamadı: oturum anahtarı sunucuda iptal EDİLEMEDİ.";

export interface CikisAdimlari {
  /** Revokes this device's token at the service; true when that worked. */
  sunucudaCikis(): Promise<boolean>;
  /** Forgets the token here and clears the cache; its failure changes nothing. */
  yerelCikis(): Promise<unknown>;
}

/** Server first, then the local sign-out; the error text (empty on success) and whether to reload. */
export async function cikisAkisi(a: CikisAdimlari): Promise<{ hata: string; yenile: boolean }> {
  let sunucu = false;
  try {
    sunucu = await a.sunucudaCikis();
  } catch {
    sunucu = false;
  }
  try {
    await a.yerelCikis();
  } catch {
    // the local sign-out always ends signed out
  }
  return { hata: sunucu ? "" : CIKIS_HATASI, yenile: sunucu };
}
