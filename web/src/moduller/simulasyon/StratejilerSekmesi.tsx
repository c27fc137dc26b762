import { useMemo, useState } from "react";
import { useBacktest, useBacktestOzet, useBacktestRecommended } from "../../cekirdek/veri/sorgular";
import { BosDurum } from "../../ui/BosDurum";
import { Istatistik } from "../../ui/Istatistik";
import { Rozet } from "../../ui/Rozet";
import { SorguDurumu } from "../../ui/SorguDurumu";
import VeriTablo, { createColumnHelper } from "../../ui/VeriTablo";
import { ariaSiralama, siraliSatirlar, tiklaTersCevir } from "../../ui/siralama";
import { trSayi } from "../../ui/sayi";
import {
  backtestSatirlari, btDeger, btIlkYon, btOzeti, isabetBul, stratejiAdi, stratejiSonucu,
  type BacktestStrateji, type BtSiralamaAnahtari,
} from "./backtest";
import { isaretSinifi, isaretliYuzde, oranNiteligi, paraKisa, paraTam, piyasaEtiketi, sayiMetni, yuzdeMetni, YOK } from "./bicim";
import { Deger, SiraHucresi, siraBasligi, tabloYuksekligi, type Siralama, type Yon } from "./ortak";

export type Kaynak = "onerilen" | "tumu";

const ONERILEN_IZGARA = "42px minmax(200px, 1.9fr) 76px 84px 92px 72px 76px 78px 72px 100px";
const HAM_IZGARA = "42px minmax(220px, 2fr) 76px 88px 76px 80px 78px 84px 86px";
const k = createColumnHelper<BacktestStrateji>();
const abs = (v: number | null) => (v === null ? null : Math.abs(v));

interface SiralamaDurumu {
  onerilen: BtSiralamaAnahtari;
  ham: BtSiralamaAnahtari;
  yon: Yon;
}

export default function StratejilerSekmesi({ tutar, pazar, kaynak }: { tutar: number; pazar: string; kaynak: Kaynak }) {
  const onerilen = useBacktestRecommended<unknown>(pazar);
  const ham = useBacktest<unknown>(pazar);
  const ozet = useBacktestOzet(pazar);
  const [siralama, setSiralama] = useState<SiralamaDurumu>({ onerilen: "cagr_pct", ham: "cagr_pct", yon: -1 });
  const [secili, setSecili] = useState<string | null>(null);
  const sorgu = kaynak === "onerilen" ? onerilen : ham;
  const liste = kaynak === "onerilen" ? "onerilen" : "ham";

  const sirala = (kolon: BtSiralamaAnahtari) =>
    setSiralama((d) => {
      const y = tiklaTersCevir({ kolon: d[liste], yon: d.yon }, kolon, btIlkYon);
      return { ...d, [liste]: y.kolon, yon: y.yon };
    });

  return (
    <SorguDurumu
      sorgu={sorgu}
      iskelet={{ satir: 10, kolonlar: [40, 220, 56, 76, 88, 64, 68, 70, 64, 92] }}
      hata={{ alt: "Backtest sonuçları alınamadı." }}
      bosMu={(v) => backtestSatirlari(v).length === 0}
      bos={
        <BosDurum
          ikon="arastirma"
          baslik="Backtest sonucu yok"
          alt={`${piyasaEtiketi(pazar)} için yayınlanmış strateji backtest'i bulunamadı.`}
        />
      }
    >
      {(v) => (
        <Stratejiler
          satirlar={backtestSatirlari(v)}
          kaynak={kaynak}
          tutar={tutar}
          siralama={{ kolon: siralama[liste], yon: siralama.yon }}
          onSirala={sirala}
          secili={secili}
          onSec={setSecili}
          hitRates={ozet.data}
        />
      )}
    </SorguDurumu>
  );
}

interface StratejilerOzellikleri {
  satirlar: BacktestStrateji[];
  kaynak: Kaynak;
  tutar: number;
  siralama: Siralama<BtSiralamaAnahtari>;
  onSirala: (k: BtSiralamaAnahtari) => void;
  secili: string | null;
  onSec: (isim: string | null) => void;
  hitRates: unknown;
}

function Stratejiler({ satirlar, kaynak, tutar, siralama, onSirala, secili, onSec, hitRates }: StratejilerOzellikleri) {
  const sirali = useMemo(() => siraliSatirlar(satirlar, siralama, btDeger), [satirlar, siralama]);
  const o = btOzeti(satirlar, tutar);
  const bas = (etiket: string, kolon: BtSiralamaAnahtari) => siraBasligi(etiket, kolon, siralama, onSirala);
  const onerilen = kaynak === "onerilen";
  const seciliIndex = onerilen && secili !== null ? sirali.findIndex((s) => s.isim === secili) : -1;
  const seciliSatir = seciliIndex >= 0 ? sirali[seciliIndex] : null;

  const cagr = k.display({
    id: "cagr_pct", header: bas("CAGR", "cagr_pct"), meta: { sag: true },
    cell: (c) => <Deger metin={isaretliYuzde(c.row.original.cagr_pct)} sinif={isaretSinifi(c.row.original.cagr_pct)} />,
  });
  const sharpe = k.display({ id: "sharpe", header: bas("SHARPE", "sharpe"), meta: { sag: true }, cell: (c) => <Deger metin={sayiMetni(c.row.original.sharpe, 2)} /> });
  const maxDd = k.display({
    id: "max_dd_pct", header: bas("MAX DD", "max_dd_pct"), meta: { sag: true },
    cell: (c) => <Deger metin={yuzdeMetni(abs(c.row.original.max_dd_pct), 0)} sinif="neg" />,
  });
  const tut = k.display({
    id: "tut", header: "TUT",
    cell: (c) => (c.row.original.holding ? <span className="sm-tut" title={c.row.original.holding}>{c.row.original.holding}</span> : <Deger metin={YOK} />),
  });
  const kolonlar = onerilen
    ? [
      k.display({ id: "sira", header: "#", cell: (c) => <SiraHucresi i={c.row.index} /> }),
      k.display({
        id: "ad", header: "STRATEJİ",
        cell: (c) => <span className="sm-ad" title={c.row.original.filterLabel || undefined}>{stratejiAdi(c.row.original.isim)}</span>,
      }),
      tut,
      cagr,
      k.display({
        id: "toplam_getiri_pct", header: bas("TOPLAM", "toplam_getiri_pct"), meta: { sag: true },
        cell: (c) => <Deger metin={isaretliYuzde(c.row.original.toplam_getiri_pct, 0)} sinif={isaretSinifi(c.row.original.toplam_getiri_pct)} />,
      }),
      sharpe,
      k.display({ id: "sortino", header: bas("SORTINO", "sortino"), meta: { sag: true }, cell: (c) => <Deger metin={sayiMetni(c.row.original.sortino, 2)} /> }),
      maxDd,
      k.display({ id: "robustluk", header: bas("ROBUST", "robustluk"), meta: { sag: true }, cell: (c) => <Deger metin={sayiMetni(c.row.original.robustluk, 1)} /> }),
      k.display({
        id: "sonuc", header: "SONUÇ", meta: { sag: true },
        cell: (c) => {
          const v = stratejiSonucu(c.row.original, tutar);
          return <Deger metin={paraKisa(v)} sinif={v === null ? undefined : v >= tutar ? "pos" : "neg"} />;
        },
      }),
    ]
    : [
      k.display({ id: "sira", header: "#", cell: (c) => <SiraHucresi i={c.row.index} hepsiSonuk /> }),
      k.display({ id: "ad", header: "STRATEJİ", cell: (c) => <span className="sm-ad">{stratejiAdi(c.row.original.isim)}</span> }),
      tut,
      cagr,
      sharpe,
      maxDd,
      k.display({ id: "win_rate_pct", header: bas("İSABET", "win_rate_pct"), meta: { sag: true }, cell: (c) => <Deger metin={yuzdeMetni(c.row.original.win_rate_pct, 0)} /> }),
      k.display({
        id: "alpha_pct", header: bas("ALFA", "alpha_pct"), meta: { sag: true },
        cell: (c) => <Deger metin={isaretliYuzde(c.row.original.alpha_pct)} sinif={isaretSinifi(c.row.original.alpha_pct)} />,
      }),
      k.display({ id: "hisse", header: "ORT. HİSSE", meta: { sag: true }, cell: (c) => <Deger metin={sayiMetni(c.row.original.avg_n_hisse, 1)} /> }),
    ];

  return (
    <div className="sm-sekme">
      <div className="sm-ozet">
        <Istatistik etiket="Strateji" deger={trSayi(o.adet, 0)} alt={onerilen ? "optimize edilmiş" : "ham tarama"} />
        <Istatistik etiket="Pozitif" deger={`${o.pozitif} / ${o.adet}`} alt="CAGR sıfırın üstünde" ton={o.pozitif > o.adet / 2 ? "pos" : undefined} />
        <Istatistik etiket="En iyi CAGR" deger={isaretliYuzde(o.enIyi)} alt="geçmiş dönem, yıllık" ton={o.enIyi === null || o.enIyi >= 0 ? "pos" : "neg"} />
        <Istatistik etiket="Ortanca CAGR" deger={isaretliYuzde(o.ortanca)} alt="listenin ortası" />
        <Istatistik etiket="En iyi sonuç" deger={paraKisa(o.enIyiSonuc)} alt={`${paraTam(tutar)} başlangıç`} />
      </div>
      <div className="sm-tablo" style={{ height: tabloYuksekligi(sirali.length) }}>
        <VeriTablo
          key={kaynak}
          veri={sirali}
          kolonlar={kolonlar}
          izgara={onerilen ? ONERILEN_IZGARA : HAM_IZGARA}
          etiket={onerilen ? "Önerilen stratejiler" : "Tüm backtest stratejileri"}
          satirAnahtar={(s, i) => `${s.isim}#${i}`}
          seciliIndex={seciliIndex >= 0 ? seciliIndex : null}
          onSatirSec={onerilen ? (i) => onSec(sirali[i]?.isim ?? null) : undefined}
          basOzellikleri={(id) => ({ "aria-sort": ariaSiralama(siralama, id) })}
        />
      </div>
      {onerilen && (seciliSatir ? (
        <StratejiKunyesi s={seciliSatir} tutar={tutar} isabet={isabetBul(seciliSatir, hitRates)} onKapat={() => onSec(null)} />
      ) : (
        <div className="sm-ipucu">Strateji künyesi için bir satır seçin.</div>
      ))}
    </div>
  );
}

function StratejiKunyesi({ s, tutar, isabet, onKapat }: { s: BacktestStrateji; tutar: number; isabet: number | null; onKapat: () => void }) {
  const sonuc = stratejiSonucu(s, tutar);
  const ad = stratejiAdi(s.isim);
  const kunye: [string, string, string | undefined][] = [
    ["Tutma süresi", s.holding || YOK, undefined],
    ["Ortalama portföy", s.avg_n_hisse === null ? YOK : `${trSayi(s.avg_n_hisse, 1)} hisse`, undefined],
    ["Test edilen dönem", s.n_donem === null ? YOK : `${trSayi(s.n_donem, 0)} dönem`, undefined],
    ["Başlangıç yılı", s.start_year === null ? YOK : String(s.start_year), undefined],
    ["Dönem ortalaması", isaretliYuzde(s.ort_getiri_pct), undefined],
    ["Volatilite", yuzdeMetni(s.volatilite_pct), undefined],
    ["Endeks üstü (alfa)", isaretliYuzde(s.alpha_pct), isaretSinifi(s.alpha_pct)],
  ];
  return (
    <section className="sm-ayrinti" aria-label={`${ad} künyesi`}>
      <header className="sm-ayrinti-bas">
        <span className="sm-ayrinti-ad">{ad}</span>
        {s.filterLabel && <span className="panel-alt">{s.filterLabel}</span>}
        {isabet !== null && <Rozet ton={isabet >= 60 ? "pos" : "notr"}>{`İSABET ${yuzdeMetni(isabet, 0)}`}</Rozet>}
        <button type="button" className="sm-kapat" onClick={onKapat}>Kapat</button>
      </header>
      <div className="sm-ayrinti-govde">
        <div className="sm-karolar">
          <Istatistik
            etiket="Dönem sonu"
            deger={paraTam(sonuc)}
            alt={`${paraTam(tutar)} başlangıç`}
            ton={sonuc === null ? undefined : sonuc >= tutar ? "pos" : "neg"}
          />
          <Istatistik etiket="CAGR" deger={isaretliYuzde(s.cagr_pct)} alt="yıllık bileşik" />
          <Istatistik etiket="Toplam getiri" deger={isaretliYuzde(s.toplam_getiri_pct, 0)} alt="dönem boyunca" />
          <Istatistik etiket="Max düşüş" deger={yuzdeMetni(abs(s.max_dd_pct), 0)} alt="zirveden dibe" />
          <Istatistik etiket="Sharpe" deger={sayiMetni(s.sharpe, 2)} alt={`risk başına · ${oranNiteligi(s.sharpe)}`} />
          <Istatistik etiket="Sortino" deger={sayiMetni(s.sortino, 2)} alt={`aşağı yön riski · ${oranNiteligi(s.sortino)}`} />
          <Istatistik etiket="Calmar" deger={sayiMetni(s.calmar, 2)} alt="getiri / max düşüş" />
          <Istatistik etiket="Robustluk" deger={sayiMetni(s.robustluk, 1)} alt="parametre duyarlılığı" />
        </div>
        <div className="sm-ayrinti-sag">
          <div className="sm-blok-ad">KÜNYE</div>
          <table className="sm-kunye">
            <tbody>
              {kunye.map(([et, dg, sinif]) => (
                <tr key={et}>
                  <th>{et}</th>
                  <td className={sinif ? `mono ${sinif}` : "mono"}>{dg}</td>
                </tr>
              ))}
            </tbody>
          </table>
          <p className="sm-kucuk-not">
            Sonuç, stratejinin geçmiş dönemdeki toplam getirisinin girilen tutara uygulanmasıdır; işlem maliyeti, vergi ve likidite kısıtları dahil değildir.
          </p>
        </div>
      </div>
    </section>
  );
}
