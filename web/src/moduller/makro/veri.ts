import { kayitMi, sonlu, type Kayit } from "../../cekirdek/veri/okuyucu";
import { trSayi } from "../../ui/sayi";

export const makroPazarlari = [
  { anahtar: "bist", etiket: "BIST" },
  { anahtar: "us", etiket: "ABD" },
  { anahtar: "xetra", etiket: "XETRA" },
  { anahtar: "lse", etiket: "LSE" },
  { anahtar: "tadawul", etiket: "TADAWUL" },
  { anahtar: "moex", etiket: "MOEX" },
] as const;

export function pazarEtiketi(pazar: string): string {
  return makroPazarlari.find((p) => p.anahtar === pazar)?.etiket ?? pazar.toUpperCase();
}

export const VARSAYILAN_KAYNAK = "QUORVIN·API";
export const UST_KAYNAKLAR = "IMF · Dünya Bankası · Yahoo Finance";

/** A record that is not an object counts as an empty one. */
export const kayitYoksaBos = (v: unknown): Kayit => (kayitMi(v) ? v : {});

/**
 * A finite number, or a text that, with its first comma turned into a point, begins with a
 * readable number (the rest is ignored); anything else is missing (null).
 */
export function degerOku(v: unknown): number | null {
  if (typeof v === "number") return sonlu(v) ? v : null;
  if (typeof v !== "string") return null;
  const m = /^\s*[+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?/.exec(v.replace(",", "."));
  if (!m) return null;
  const n = Number(m[0]);
  return Number.isFinite(n) ? n : null;
}

/** Metadata: a trimmed text, or a finite number written as digits; anything else is empty. */
export function metaMetni(v: unknown): string {
  if (typeof v === "string") return v.trim();
  if (sonlu(v)) return String(v);
  return "";
}

function ilkDolu(kayit: Kayit, anahtarlar: readonly string[]): string {
  for (const a of anahtarlar) {
    const m = metaMetni(kayit[a]);
    if (m) return m;
  }
  return "";
}

/** A text that begins with a year-month-day date shows as day.month.year; other texts as they are. */
export function tarihMetni(m: string): string {
  const t = /^(\d{4})-(\d{2})-(\d{2})/.exec(m);
  return t ? `${t[3]}.${t[2]}.${t[1]}` : m;
}

export interface Kunye {
  donem: string;
  kaynak: string;
  guncelleme: string;
}

export function kunyeBul(kayit: Kayit, k: string): Kunye {
  const kk = k.replace(/_pct$/, "");
  const ikili = (...sonekler: string[]) => sonekler.flatMap((s) => [k + s, kk + s]);
  return {
    donem: ilkDolu(kayit, [...ikili("_period", "_donem", "_year", "_quarter"), "period", "donem"]),
    kaynak: ilkDolu(kayit, [...ikili("_source", "_kaynak"), "source", "kaynak"]),
    guncelleme: tarihMetni(
      ilkDolu(kayit, [
        ...ikili("_date", "_as_of", "_asof", "_updated", "_last_updated"),
        "as_of", "asof", "updated_at", "last_updated", "guncelleme",
      ]),
    ),
  };
}

interface Tanim {
  anahtar: string;
  ad: string;
  birim: string;
  ondalik: number;
  tanim: string;
  okuma: string;
}

export interface MakroTanimi extends Tanim {
  isaretli: boolean;
}

export const makroGostergeleri: readonly MakroTanimi[] = [
  {
    anahtar: "inflation_pct", ad: "Enflasyon (yıllık)", birim: "%", ondalik: 1, isaretli: false,
    tanim: "Tüketici fiyatlarının bir önceki yılın aynı ayına göre değişimi (TÜFE). Resmî istatistik kurumunun yayın takvimine bağlıdır, anlık bir seri değildir.",
    okuma: "Faiz kararlarının ana girdisidir. Nominal getiriler bu oranın altında kaldığında satın alma gücü korunmamış olur.",
  },
  {
    anahtar: "policy_rate_pct", ad: "Politika faizi", birim: "%", ondalik: 1, isaretli: false,
    tanim: "Merkez bankasının temel gösterge faizi; para politikasının duruşunu belirleyen orandır.",
    okuma: "Enflasyonun üzerindeki politika faizi sıkı, altındaki gevşek duruş anlamına gelir. Değişimi tüm varlık sınıflarının iskonto oranını etkiler.",
  },
  {
    anahtar: "bond_10y_pct", ad: "10 yıllık tahvil", birim: "%", ondalik: 2, isaretli: false,
    tanim: "Devletin 10 yıl vadeli borçlanma faizi. Piyasada fiyatlanır; politika faizinden bağımsız hareket edebilir.",
    okuma: "Uzun vadeli enflasyon ve risk beklentisinin toplandığı yerdir. Hisse değerlemesinde risksiz getiri çapası olarak kullanılır.",
  },
  {
    anahtar: "real_rate_pct", ad: "Reel faiz", birim: "%", ondalik: 1, isaretli: true,
    tanim: "Enflasyondan arındırılmış faiz. Servis tarafından hesaplanıp gönderilir; bu ekranda yeniden hesaplanmaz.",
    okuma: "Negatif reel faiz nakit tutmayı cezalandırır. Pozitif ve yükselen reel faiz ise borçlanma maliyetini artırıp risk iştahını baskılar.",
  },
  {
    anahtar: "gdp_growth_pct", ad: "GSYİH büyüme", birim: "%", ondalik: 1, isaretli: true,
    tanim: "Gayrisafi yurt içi hasılanın reel büyüme oranı. Çeyreklik/yıllık yayınlanır, geriye dönük revize edilebilir.",
    okuma: "Şirket kârlarının arka planındaki talep koşulunu özetler. Yavaşlayan büyüme döngüsel sektörlerde kâr baskısıyla birlikte görülür.",
  },
  {
    anahtar: "m2_growth_pct", ad: "M2 para arzı büyümesi", birim: "%", ondalik: 1, isaretli: true,
    tanim: "Geniş tanımlı para arzının (M2) büyüme hızı; ekonomideki likidite genişlemesinin ölçüsüdür.",
    okuma: "Hızlı M2 genişlemesi enflasyon ve varlık fiyatı baskısıyla; daralması likidite sıkışıklığıyla ilişkilendirilir.",
  },
  {
    anahtar: "debt_to_gdp_pct", ad: "Kamu borcu / GSYİH", birim: "%", ondalik: 1, isaretli: false,
    tanim: "Kamu borç stokunun millî gelire oranı. Ülkenin borç taşıma kapasitesinin en yaygın göstergesidir.",
    okuma: "Yüksek oran, faiz yükünün bütçeyi sıkıştırma riskini artırır. Tek başına değil, faiz-büyüme farkıyla birlikte okunur.",
  },
  {
    anahtar: "current_account_gdp_pct", ad: "Cari denge / GSYİH", birim: "%", ondalik: 1, isaretli: true,
    tanim: "Cari işlemler dengesinin millî gelire oranı. Eksi değer dış finansman ihtiyacına işaret eder.",
    okuma: "Kalıcı açık, kur ve dış borçlanma maliyetine duyarlılığı yükseltir. Fazla veren ekonomilerde bu duyarlılık düşüktür.",
  },
  {
    anahtar: "budget_balance_gdp_pct", ad: "Bütçe dengesi / GSYİH", birim: "%", ondalik: 1, isaretli: true,
    tanim: "Merkezî yönetim bütçe dengesinin millî gelire oranı. Eksi değer bütçe açığıdır.",
    okuma: "Genişleyen açık borçlanma ihtiyacını ve tahvil arzını artırır; uzun vadeli faizler üzerinde yukarı yönlü baskı yaratabilir.",
  },
];

export const ortamGostergeleri: readonly Tanim[] = [
  {
    anahtar: "vix", ad: "VIX oynaklık endeksi", birim: "", ondalik: 2,
    tanim: "S&P 500 opsiyonlarından türetilen 30 günlük beklenen oynaklık. Piyasa fiyatlarından hesaplanır, gecikmeli gelir.",
    okuma: "Yaygın kabul gören bantlar: 20 altı sakin, 20–30 tedirgin, 30 üstü yüksek oynaklık rejimi. Seviye kadar yönü de anlamlıdır.",
  },
  {
    anahtar: "fear_greed", ad: "Korku & açgözlülük", birim: "", ondalik: 0,
    tanim: "Momentum, oynaklık ve talep göstergelerini 0–100 aralığında birleştiren duyarlılık endeksi.",
    okuma: "Bantlar: 0–25 aşırı korku, 26–45 korku, 46–55 nötr, 56–75 açgözlülük, 76–100 aşırı açgözlülük. Duyarlılık ölçer, yön tahmini vermez.",
  },
  {
    anahtar: "dxy", ad: "Dolar endeksi (DXY)", birim: "", ondalik: 2,
    tanim: "ABD dolarının altı büyük para birimine karşı ağırlıklı değeri. Piyasa fiyatıdır, gecikmeli gelir.",
    okuma: "Güçlenen dolar, gelişen piyasa varlıkları ve dolar cinsi emtia için tarihsel olarak sıkılaştırıcı bir arka plandır.",
  },
  {
    anahtar: "btc_dominance", ad: "BTC dominansı", birim: "%", ondalik: 1,
    tanim: "Bitcoin piyasa değerinin toplam kripto piyasa değerine oranı.",
    okuma: "Yükselen dominans sermayenin kripto içinde Bitcoin’e yoğunlaştığını, düşen dominans ise altcoinlere dağıldığını gösterir.",
  },
];

export interface MakroSatiri extends MakroTanimi, Kunye {
  deger: number | null;
}

export interface OrtamSatiri extends Tanim {
  deger: number | null;
  degisim: number | null;
  bant: string;
}

export function makroSatirlari(makro: unknown): MakroSatiri[] {
  const k = kayitYoksaBos(makro);
  return makroGostergeleri.map((t) => ({ ...t, deger: degerOku(k[t.anahtar]), ...kunyeBul(k, t.anahtar) }));
}

export function vixBandi(v: number): string {
  if (v >= 30) return "Yüksek oynaklık";
  if (v >= 20) return "Tedirgin";
  return "Sakin";
}

export function korkuBandi(v: number): string {
  if (v <= 25) return "Aşırı korku";
  if (v <= 45) return "Korku";
  if (v <= 55) return "Nötr";
  if (v <= 75) return "Açgözlülük";
  return "Aşırı açgözlülük";
}

/** The four environment rows; an indicator record that is not an object counts as missing. */
export function ortamSatirlari(risk: unknown): OrtamSatiri[] {
  const r = kayitYoksaBos(risk);
  return ortamGostergeleri.map((t) => {
    const g = kayitYoksaBos(r[t.anahtar]);
    let deger: number | null;
    let degisim: number | null = null;
    if (t.anahtar === "btc_dominance") {
      const d = degerOku(g.btc_dominance);
      deger = d !== null && d > 0 ? d : null;
    } else {
      deger = degerOku(g.value);
      if (t.anahtar === "fear_greed" && deger === 0) deger = null;
      degisim = degerOku(g.change_pct);
    }
    const bant = deger === null ? "—" : t.anahtar === "vix" ? vixBandi(deger) : t.anahtar === "fear_greed" ? korkuBandi(deger) : "—";
    return { ...t, deger, degisim, bant };
  });
}

export const doluSayisi = (l: readonly { deger: number | null }[]) => l.filter((s) => s.deger !== null).length;

/** The value with its decimals and unit; "+" before a positive value when signed; "—" when missing. */
export function degerMetni(v: number | null, ondalik: number, birim: string, isaretli = false): string {
  if (v === null) return "—";
  return `${isaretli && v > 0 ? "+" : ""}${trSayi(v, ondalik)}${birim}`;
}

export function isaretTonu(v: number | null): "pos" | "neg" | undefined {
  if (v === null) return undefined;
  return v > 0 ? "pos" : v < 0 ? "neg" : undefined;
}

/** A change with two decimals and "+" before positive values; `yuzde` adds "%". */
export function degisimMetni(v: number | null, yuzde = false): string {
  if (v === null) return "—";
  return `${v > 0 ? "+" : ""}${trSayi(v, 2)}${yuzde ? "%" : ""}`;
}

export interface BorcDongusu {
  faz: string;
  skor: number | null;
  detay: string;
}

export function borcDongusu(makro: unknown): BorcDongusu | null {
  const k = kayitYoksaBos(makro);
  const faz = typeof k.debt_cycle_phase === "string" ? k.debt_cycle_phase.trim() : "";
  const skor = sonlu(k.debt_cycle_score) ? k.debt_cycle_score : null;
  if (!faz && skor === null) return null;
  return { faz, skor, detay: typeof k.debt_cycle_detail === "string" ? k.debt_cycle_detail : "" };
}

export function skorTonu(skor: number): "pos" | "neg" | undefined {
  return skor >= 66 ? "pos" : skor < 33 ? "neg" : undefined;
}

export const cetvelYuzdesi = (skor: number) => Math.max(0, Math.min(100, skor));

export function hukumMetni(etiket: string, dolu: number, dongu: BorcDongusu | null): string {
  let m = `${etiket} için 9 göstergeden ${dolu} tanesi dolu.`;
  if (dongu && dongu.skor !== null && dongu.faz) m += ` Borç döngüsü ${Math.round(dongu.skor)}/100 — ${dongu.faz}.`;
  return m;
}

const saatBicimi = new Intl.DateTimeFormat("tr-TR", { hour: "2-digit", minute: "2-digit" });

/** Hours and minutes of the moment an answer arrived; "—" before any. */
export function cekimSaati(ms: number): string {
  return ms > 0 ? saatBicimi.format(ms) : "—";
}

export type Tablo = "makro" | "ortam";

export interface Secim {
  tablo: Tablo;
  anahtar: string;
}

/** While nothing is selected: the first macro row with a value, else the first macro row. */
export function varsayilanSecim(satirlar: readonly MakroSatiri[]): Secim | null {
  const s = satirlar.find((x) => x.deger !== null) ?? satirlar[0];
  return s ? { tablo: "makro", anahtar: s.anahtar } : null;
}
