import type { useStockDetail } from "../../cekirdek/veri/sorgular";
import { BosDurum } from "../../ui/BosDurum";
import { SorguDurumu } from "../../ui/SorguDurumu";
import { hicAlanYok, kayitOku, sonlu } from "../../cekirdek/veri/okuyucu";
import Istatistik from "../../ui/Istatistik";
import { Bolum, Cetvel, Defter, Hukum, type DefterSatiri } from "../../ui/bloklar";
import { kesirYuzde, kompaktTutar, para, sayi } from "./bicim";
import { dalioTonu, degerlemeFarki, hukumBasligi } from "./genel";

type Kayit = Record<string, unknown>;

export interface GenelSekmesiOzellikleri {
  borsa: string;
  sembol: string;
  detay: ReturnType<typeof useStockDetail>;
}

const var_ = (v: unknown) => v !== null && v !== undefined;
const metinYaDa = (v: unknown) => (typeof v === "string" && v !== "" ? v : sonlu(v) ? String(v) : null);

const MODEL_ALANLARI = ["damodaran_skor", "damodaran_etiket", "dalio_risk_skor", "dalio_risk_etiket", "kalite_skor",
  "kaldirac_skor", "goreceli_skor", "goreceli_yorum", "borc_dongu_faz"];

// Every field the tab reads; the volume counts only above 0 (the normaliser fills in 0).
const GENEL_ALANLARI = [
  "morvekScore", "morvek_etiket", "upside_pct", "marketCap", "pe", "pb", "beta", "high52w", "low52w", "bookValue",
  "icsel_deger", "beklenen_deger", "future_fk", "future_pddd", "roic", "wacc", "roic_wacc_farki", "ev_ebitda", "ps_orani",
  "cari_oran", "borc_ozkaynak", "borc_ebitda", "faiz_karsilama", "net_borc", "favok", "ttm_hasilat", "ttm_ebitda",
  "ttm_faaliyet_kari", "ttm_serbest_ncf", ...MODEL_ALANLARI, "financials", "sector", "ceo", "employees", "founded", "website",
];

/** A detail answer with nothing for this tab (a non-JSON body reads as an empty record). */
export function genelBosMu(veri: unknown): boolean {
  const d = kayitOku(veri);
  return hicAlanYok(d, GENEL_ALANLARI) && !(d !== null && sonlu(d.volume) && d.volume > 0);
}

export default function GenelSekmesi({ borsa, sembol, detay }: GenelSekmesiOzellikleri) {
  return (
    <SorguDurumu
      sorgu={detay}
      iskelet={{ satir: 10, kolonlar: [170, 90] }}
      hata={{ baslik: "Hisse verisi alınamadı" }}
      bos={<BosDurum ikon="hisse" baslik="Bu sembol için veri yok" alt="Sembolü kontrol edip tekrar deneyin." />}
      bosMu={genelBosMu}
      hataOnce
    >
      {(veri) => <GenelIcerik borsa={borsa} sembol={sembol} d={veri as Kayit} />}
    </SorguDurumu>
  );
}

function GenelIcerik({ borsa, sembol, d }: { borsa: string; sembol: string; d: Kayit }) {
  const s = (v: unknown, ondalik = 2) => (sonlu(v) ? sayi(v, ondalik) : null);
  const p = (v: unknown) => (sonlu(v) ? para(v, borsa) : null);
  const k = (v: unknown) => (sonlu(v) ? kesirYuzde(v) : null);

  const baslik = hukumBasligi(d.morvekScore, d.morvek_etiket, d.upside_pct);
  const kutular: [string, string | null][] = [
    ["Piyasa Değeri", p(d.marketCap)],
    ["F/K", s(d.pe)],
    ["PD/DD", s(d.pb)],
    ["Beta", s(d.beta)],
    ["52H Yüksek", s(d.high52w)],
    ["52H Düşük", s(d.low52w)],
    ["Hacim", sonlu(d.volume) && d.volume > 0 ? kompaktTutar(d.volume) : null],
    ["Defter Değeri", s(d.bookValue)],
  ];
  const upside = d.upside_pct;
  const degerleme: DefterSatiri[] = [
    { etiket: "İçsel Değer", deger: s(d.icsel_deger) },
    { etiket: "Beklenen Değer", deger: s(d.beklenen_deger) },
    { etiket: "Değerleme Farkı", deger: degerlemeFarki(upside), ton: sonlu(upside) ? (upside >= 0 ? "pos" : "neg") : undefined },
    { etiket: "İleriye Dönük F/K", deger: s(d.future_fk) },
    { etiket: "İleriye Dönük PD/DD", deger: s(d.future_pddd) },
  ];
  const oranlar: DefterSatiri[] = [
    { etiket: "ROIC", deger: k(d.roic) },
    { etiket: "WACC", deger: k(d.wacc) },
    { etiket: "ROIC − WACC", deger: k(d.roic_wacc_farki) },
    { etiket: "FD/FAVÖK", deger: s(d.ev_ebitda) },
    { etiket: "PD/Satış", deger: s(d.ps_orani) },
    { etiket: "Cari Oran", deger: s(d.cari_oran) },
    { etiket: "Borç / Özkaynak", deger: s(d.borc_ozkaynak) },
    { etiket: "Borç / FAVÖK", deger: s(d.borc_ebitda) },
    { etiket: "Faiz Karşılama", deger: s(d.faiz_karsilama) },
    { etiket: "Net Borç", deger: p(d.net_borc) },
    { etiket: "FAVÖK", deger: p(d.favok) },
  ];
  const ttm: DefterSatiri[] = [
    { etiket: "Hasılat (TTM)", deger: p(d.ttm_hasilat) },
    { etiket: "FAVÖK (TTM)", deger: p(d.ttm_ebitda) },
    { etiket: "Faaliyet Kârı (TTM)", deger: p(d.ttm_faaliyet_kari) },
    { etiket: "Serbest Nakit Akışı (TTM)", deger: p(d.ttm_serbest_ncf) },
  ];
  const f: Kayit = d.financials && typeof d.financials === "object" ? (d.financials as Kayit) : {};
  const finansal: DefterSatiri[] = [
    { etiket: "Hasılat", deger: p(f.revenue) },
    { etiket: "Net Kâr", deger: p(f.netIncome) },
    { etiket: "Hisse Başı Kâr", deger: s(f.eps) },
    { etiket: "ROE", deger: k(f.roe) },
    { etiket: "ROA", deger: k(f.roa) },
    { etiket: "Borç / Özkaynak", deger: s(f.debtToEquity) },
    { etiket: "Cari Oran", deger: s(f.currentRatio) },
    { etiket: "Serbest Nakit Akışı", deger: p(f.freeCashFlow) },
  ];
  const sirket: DefterSatiri[] = [
    { etiket: "Sektör", deger: metinYaDa(d.sector) },
    { etiket: "Genel Müdür", deger: metinYaDa(d.ceo) },
    { etiket: "Çalışan Sayısı", deger: s(d.employees, 0) },
    { etiket: "Kuruluş", deger: metinYaDa(d.founded) },
    { etiket: "İnternet Sitesi", deger: metinYaDa(d.website) },
  ];
  const dolu = (l: DefterSatiri[]) => l.some((x) => x.deger !== null);
  const not = (v: unknown) => (typeof v === "string" && v !== "" ? v : null);

  return (
    <div className="his-govde his-akis">
      {baslik && <Hukum metin={baslik} kunye={[sembol, borsa.toUpperCase(), "QUORVIN SKORU"]} />}
      {kutular.some(([, v]) => v !== null) && (
        <div className="his-izgara">
          {kutular.filter(([, v]) => v !== null).map(([etiket, deger]) => (
            <Istatistik key={etiket} etiket={etiket} deger={deger} />
          ))}
        </div>
      )}
      {dolu(degerleme) && <Bolum ad="Değerleme"><Defter satirlar={degerleme} /></Bolum>}
      {dolu(oranlar) && <Bolum ad="Oranlar"><Defter satirlar={oranlar} /></Bolum>}
      {dolu(ttm) && <Bolum ad="Son 12 Ay"><Defter satirlar={ttm} /></Bolum>}
      {MODEL_ALANLARI.some((a) => var_(d[a])) && (
        <Bolum ad="Model Skorları">
          <Cetvel etiket="Damodaran (Değer)" deger={d.damodaran_skor} not={not(d.damodaran_etiket)} />
          <Cetvel etiket="Dalio (Risk)" deger={d.dalio_risk_skor} not={not(d.dalio_risk_etiket)} ton={dalioTonu(d.dalio_risk_etiket)} />
          <Cetvel etiket="Kalite" deger={d.kalite_skor} />
          <Cetvel etiket="Kaldıraç" deger={d.kaldirac_skor} />
          <Cetvel etiket="Göreceli Konum" deger={d.goreceli_skor} not={not(d.goreceli_yorum)} />
          <Defter satirlar={[{ etiket: "Borç Döngüsü Fazı", deger: metinYaDa(d.borc_dongu_faz) }]} />
        </Bolum>
      )}
      {dolu(finansal) && <Bolum ad="Finansal Özet"><Defter satirlar={finansal} /></Bolum>}
      {dolu(sirket) && <Bolum ad="Şirket"><Defter satirlar={sirket} /></Bolum>}
    </div>
  );
}
