import { useMemo, useState } from "react";
import { useSimulation } from "../../cekirdek/veri/sorgular";
import { BosDurum } from "../../ui/BosDurum";
import { Istatistik } from "../../ui/Istatistik";
import { Rozet } from "../../ui/Rozet";
import { SorguDurumu } from "../../ui/SorguDurumu";
import VeriTablo, { createColumnHelper } from "../../ui/VeriTablo";
import { Bant, Cizgi, Grafik, YatayCizgi } from "../../ui/grafik/Grafik";
import { ariaSiralama, siraliSatirlar, tiklaTersCevir } from "../../ui/siralama";
import { trSayi } from "../../ui/sayi";
import { isaretSinifi, isaretliYuzde, oranNiteligi, paraKisa, paraTam, sayiMetni, yuzdeMetni } from "./bicim";
import {
  cagrTonu, mcDeger, mcIlkYon, mcOzeti, metaSatiri, senaryoAciklamasi, senaryoSatirlari, senaryoYollari, yelpazeCiz,
  type Baz, type McSiralamaAnahtari, type SenaryoSatiri, type YuzdelikYol,
} from "./montekarlo";
import { Deger, SiraHucresi, siraBasligi, tabloYuksekligi, type Siralama } from "./ortak";

const IZGARA = "42px minmax(180px, 1.8fr) 62px 86px 92px 78px 74px 74px 68px 104px";
const k = createColumnHelper<SenaryoSatiri>();

export default function MonteCarloSekmesi({ tutar, baz }: { tutar: number; baz: Baz }) {
  const sorgu = useSimulation();
  return (
    <SorguDurumu
      sorgu={sorgu}
      iskelet={{ satir: 10, kolonlar: [40, 200, 50, 70, 80, 64, 60, 60, 56, 90] }}
      hata={{ alt: "Simülasyon senaryoları alınamadı." }}
      bosMu={(v) => senaryoSatirlari(v, baz, tutar).length === 0}
      bos={
        <BosDurum
          ikon="simulasyon"
          baslik="Senaryo yok"
          alt="Monte Carlo senaryoları henüz üretilmemiş. Senaryolar arka planda periyodik olarak hesaplanır."
        />
      }
    >
      {(yanit) => <Senaryolar yanit={yanit} tutar={tutar} baz={baz} />}
    </SorguDurumu>
  );
}

function Senaryolar({ yanit, tutar, baz }: { yanit: unknown; tutar: number; baz: Baz }) {
  const satirlar = useMemo(() => senaryoSatirlari(yanit, baz, tutar), [yanit, baz, tutar]);
  const [siralama, setSiralama] = useState<Siralama<McSiralamaAnahtari>>({ kolon: "cagr", yon: -1 });
  const [secili, setSecili] = useState<string | null>(null);
  const sirali = useMemo(() => siraliSatirlar(satirlar, siralama, mcDeger), [satirlar, siralama]);
  const ozet = mcOzeti(satirlar);
  const seciliIndex = secili === null ? -1 : sirali.findIndex((s) => s.anahtar === secili);
  const seciliSatir = seciliIndex >= 0 ? sirali[seciliIndex] : null;

  const sirala = (kolon: McSiralamaAnahtari) => setSiralama((d) => tiklaTersCevir(d, kolon, mcIlkYon));
  const bas = (etiket: string, kolon: McSiralamaAnahtari) => siraBasligi(etiket, kolon, siralama, sirala);
  const kolonlar = [
    k.display({ id: "sira", header: "#", cell: (c) => <SiraHucresi i={c.row.index} /> }),
    k.display({
      id: "ad",
      header: "SENARYO",
      cell: ({ row: { original: s } }) => (
        <span className="sm-ad" title={s.aciklama || undefined}>
          {s.ad}
          {s.bazDustu && <span className="sm-baz-notu">altın bazlı</span>}
        </span>
      ),
    }),
    k.display({ id: "hisse", header: "HİSSE", meta: { sag: true }, cell: (c) => <Deger metin={sayiMetni(c.row.original.hisseSayisi)} /> }),
    k.display({
      id: "cagr", header: bas("CAGR", "cagr"), meta: { sag: true },
      cell: (c) => <Deger metin={isaretliYuzde(c.row.original.cagr)} sinif={isaretSinifi(c.row.original.cagr)} />,
    }),
    k.display({
      id: "toplam", header: bas("TOPLAM", "toplam"), meta: { sag: true },
      cell: (c) => <Deger metin={isaretliYuzde(c.row.original.toplam, 0)} sinif={isaretSinifi(c.row.original.toplam)} />,
    }),
    k.display({
      id: "maxDd", header: bas("MAX DD", "maxDd"), meta: { sag: true },
      cell: (c) => <Deger metin={yuzdeMetni(abs(c.row.original.maxDd), 0)} sinif="neg" />,
    }),
    k.display({ id: "sharpe", header: bas("SHARPE", "sharpe"), meta: { sag: true }, cell: (c) => <Deger metin={sayiMetni(c.row.original.sharpe, 2)} /> }),
    k.display({ id: "isabet", header: bas("İSABET", "isabet"), meta: { sag: true }, cell: (c) => <Deger metin={yuzdeMetni(c.row.original.isabet, 0)} /> }),
    k.display({ id: "ceyrek", header: "ÇEYREK", meta: { sag: true }, cell: (c) => <Deger metin={sayiMetni(c.row.original.ceyrek)} /> }),
    k.display({
      id: "sonuc", header: bas("SONUÇ", "sonuc"), meta: { sag: true },
      cell: ({ row: { original: s } }) => <Deger metin={paraKisa(s.sonuc)} sinif={s.sonuc === null ? undefined : s.sonuc >= tutar ? "pos" : "neg"} />,
    }),
  ];

  return (
    <div className="sm-sekme">
      <div className="sm-ozet">
        <Istatistik etiket="Senaryo" deger={trSayi(ozet.adet, 0)} alt="simüle edilen kurgu" />
        <Istatistik
          etiket="Pozitif"
          deger={`${ozet.pozitif} / ${ozet.adet}`}
          alt="CAGR sıfırın üstünde"
          ton={ozet.pozitif > ozet.adet / 2 ? "pos" : undefined}
        />
        <Istatistik etiket="En iyi CAGR" deger={isaretliYuzde(ozet.enIyi)} alt="geçmiş dönem, yıllık" ton={cagrTonu(ozet.enIyi)} />
        <Istatistik etiket="En zayıf CAGR" deger={isaretliYuzde(ozet.enZayif)} alt="geçmiş dönem, yıllık" ton={cagrTonu(ozet.enZayif)} />
        <Istatistik etiket="Ortanca sonuç" deger={paraKisa(ozet.ortanca)} alt={`${paraTam(tutar)} başlangıç`} />
      </div>
      <div className="sm-tablo" style={{ height: tabloYuksekligi(sirali.length) }}>
        <VeriTablo
          veri={sirali}
          kolonlar={kolonlar}
          izgara={IZGARA}
          etiket="Monte Carlo senaryoları"
          satirAnahtar={(s, i) => `${s.anahtar}#${i}`}
          seciliIndex={seciliIndex >= 0 ? seciliIndex : null}
          onSatirSec={(i) => setSecili(sirali[i]?.anahtar ?? null)}
          basOzellikleri={(id) => ({ "aria-sort": ariaSiralama(siralama, id) })}
        />
      </div>
      {seciliSatir ? (
        <SenaryoAyrintisi satir={seciliSatir} yanit={yanit} tutar={tutar} onKapat={() => setSecili(null)} />
      ) : (
        <div className="sm-ipucu">Yol dağılımı ve strateji filtreleri için bir senaryo satırı seçin.</div>
      )}
    </div>
  );
}

const abs = (v: number | null) => (v === null ? null : Math.abs(v));

function SenaryoAyrintisi({ satir: s, yanit, tutar, onKapat }: { satir: SenaryoSatiri; yanit: unknown; tutar: number; onKapat: () => void }) {
  const yollar = senaryoYollari(yanit, s.anahtar);
  const aciklama = senaryoAciklamasi(yanit, s.anahtar);
  const meta = metaSatiri(s, trSayi);
  const sonucTonu = s.sonuc === null ? undefined : s.sonuc >= tutar ? "pos" : "neg";
  return (
    <section className="sm-ayrinti" aria-label={`${s.ad} ayrıntısı`}>
      <header className="sm-ayrinti-bas">
        <span className="sm-ayrinti-ad">{s.ad}</span>
        {s.dagilim && <span className="panel-alt">{s.dagilim}</span>}
        {s.bazDustu && <Rozet ton="warn">ALTIN BAZLI</Rozet>}
        <button type="button" className="sm-kapat" onClick={onKapat}>Kapat</button>
      </header>
      <div className="sm-ayrinti-govde">
        <div className="sm-karolar">
          <Istatistik etiket="Dönem sonu" deger={paraTam(s.sonuc)} alt={`${paraTam(tutar)} başlangıç`} ton={sonucTonu} />
          <Istatistik etiket="Toplam getiri" deger={isaretliYuzde(s.toplam, 0)} alt="dönem boyunca" />
          <Istatistik etiket="CAGR" deger={isaretliYuzde(s.cagr)} alt="yıllık bileşik" />
          <Istatistik etiket="Max düşüş" deger={yuzdeMetni(abs(s.maxDd), 0)} alt="zirveden dibe" />
          <Istatistik etiket="Sharpe" deger={sayiMetni(s.sharpe, 2)} alt={`risk başına getiri · ${oranNiteligi(s.sharpe)}`} />
          <Istatistik etiket="İsabet" deger={yuzdeMetni(s.isabet, 0)} alt="kazandıran dönem payı" />
        </div>
        <div className="sm-ayrinti-sag">
          {yollar.length > 0 ? (
            <>
              <div className="sm-blok-bas">
                <span className="sm-blok-ad">YOL DAĞILIMI</span>
                <span className="sm-blok-ek">{`${paraTam(tutar)} başlangıç · kümülatif çarpan`}</span>
              </div>
              <YuzdelikYelpazesi yollar={yollar} tutar={tutar} />
              <YuzdelikTablosu yollar={yollar} tutar={tutar} />
              <p className="sm-kucuk-not">Yüzdelikler simülasyon dağılımının geçmiş kesitidir; dağılım gelecek sonucu göstermez.</p>
            </>
          ) : (
            <p className="sm-kucuk-not">Bu senaryo için yüzdelik yol verisi yayınlanmamış.</p>
          )}
          {(aciklama || s.aciklama) && (
            <div className="sm-strateji">
              <div className="sm-blok-ad">STRATEJİ</div>
              {(aciklama?.aciklama || s.aciklama) && <p>{aciklama?.aciklama || s.aciklama}</p>}
              {aciklama?.strateji && <p>{aciklama.strateji}</p>}
              {aciklama && aciklama.filtreler.length > 0 && (
                <ul className="sm-filtreler">
                  {aciklama.filtreler.map((f, i) => <li key={`${f}#${i}`}>{f}</li>)}
                </ul>
              )}
            </div>
          )}
          {meta && <div className="sm-meta mono">{meta}</div>}
        </div>
      </div>
    </section>
  );
}

function YuzdelikYelpazesi({ yollar, tutar }: { yollar: readonly YuzdelikYol[]; tutar: number }) {
  const y = yelpazeCiz(yollar, tutar);
  if (!y) return null;
  const orta = y.cizgiler.find((c) => c.orta);
  return (
    <div className="sm-yelpaze">
      <div className="sm-yelpaze-satir">
        <Grafik etiket="Monte Carlo yüzdelik dağılım yolları" xAlan={[0, 1]} yAlan={y.yAlan} yukseklik={132} sinif="sm-yelpaze-cizim">
          {y.dis && <Bant alt={y.dis.alt} ust={y.dis.ust} sinif="sm-bant-dis" />}
          {y.ic && <Bant alt={y.ic.alt} ust={y.ic.ust} sinif="sm-bant-ic" />}
          <YatayCizgi y={1} kesikli />
          {y.cizgiler.filter((c) => !c.orta).map((c) => <Cizgi key={c.anahtar} noktalar={c.noktalar} ton="sonuk" sinif="sm-yol" />)}
          {orta && <Cizgi noktalar={orta.noktalar} ton="accent" sinif="sm-yol-orta" />}
        </Grafik>
        <div className="sm-yelpaze-etiket mono">
          <span>{y.ustEtiket}</span>
          <span>{y.altEtiket}</span>
        </div>
      </div>
      <div className="sm-yelpaze-alt mono">
        <span>Dönem başı</span>
        <span className="sm-efsane">
          <span className="sm-efsane-oge"><span className="sm-sw sm-sw-bant" />{` ${fmtP(y.efsane.altP)}–${fmtP(y.efsane.ustP)}. yüzdelik`}</span>
          <span className="sm-efsane-oge"><span className="sm-sw sm-sw-orta" />{` ${fmtP(y.efsane.ortaP)}. yüzdelik`}</span>
          <span className="sm-efsane-oge"><span className="sm-sw sm-sw-basabas" /> başabaş</span>
        </span>
        <span>Dönem sonu</span>
      </div>
    </div>
  );
}

const fmtP = (p: number) => trSayi(p, 0, 2);

function YuzdelikTablosu({ yollar, tutar }: { yollar: readonly YuzdelikYol[]; tutar: number }) {
  return (
    <table className="sm-ytablo mono">
      <thead>
        <tr><th>YÜZDELİK</th><th>ÇARPAN</th><th>DÖNEM SONU</th><th>GETİRİ</th></tr>
      </thead>
      <tbody>
        {yollar.map((y) => {
          const getiri = (y.son - 1) * 100;
          return (
            <tr key={y.anahtar}>
              <td>{`${fmtP(y.p)}. yüzdelik`}</td>
              <td>{`${trSayi(y.son, 2)}×`}</td>
              <td>{paraTam(tutar * y.son)}</td>
              <td className={isaretSinifi(getiri)}>{isaretliYuzde(getiri, 0)}</td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}
