import "./sekmeler.css";
import { useMemo } from "react";
import { useAnalyst, useInsider, useShortInterest } from "../../../cekirdek/veri/sorgular";
import { useOturumStore } from "../../../cekirdek/api/oturum";
import { BosDurum } from "../../../ui/BosDurum";
import Rozet from "../../../ui/Rozet";
import { SorguDurumu } from "../../../ui/SorguDurumu";
import { Bolum, Defter, Hukum } from "../../../ui/bloklar";
import {
  acigaSatis, dagilimEtiketi, hedefBandi, iceridenIslemler, konsensus,
  type Dagilim, type HedefBandiVerisi,
} from "../analist";

export interface AnalistSekmesiOzellikleri {
  borsa: string;
  sembol: string;
  /** The detail's price when finite and above 0. */
  fiyat: number | null;
}

export default function AnalistSekmesi({ borsa, sembol, fiyat }: AnalistSekmesiOzellikleri) {
  return (
    <div className="hsk-govde">
      <div className="hsk-akis">
        <Bolum ad="Analist konsensüsü">
          <KonsensusBolumu borsa={borsa} sembol={sembol} fiyat={fiyat} />
        </Bolum>
        <Bolum ad="İçeriden işlemler">
          <IceridenBolumu sembol={sembol} />
        </Bolum>
        <Bolum ad="Açığa satış">
          <AcigaSatisBolumu borsa={borsa} sembol={sembol} />
        </Bolum>
      </div>
    </div>
  );
}

function KonsensusBolumu({ borsa, sembol, fiyat }: AnalistSekmesiOzellikleri) {
  const sorgu = useAnalyst(sembol);
  const k = useMemo(() => konsensus(sorgu.data, borsa, fiyat), [sorgu.data, borsa, fiyat]);
  const bant = useMemo(() => hedefBandi(sorgu.data, fiyat, borsa), [sorgu.data, fiyat, borsa]);
  return (
    <SorguDurumu
      sorgu={sorgu}
      iskelet={{ satir: 5, kolonlar: [190, 90] }}
      hata={{ baslik: "Konsensüs alınamadı" }}
      bosMu={() => k.bos}
      bos={<BosDurum ikon="skorlar" baslik="Bu sembol için konsensüs yok" alt="Kapsanan analist bulunmuyor. Sahte bir hedef fiyat üretmiyoruz." />}
    >
      {() => (
        <div className="hsk-konsensus">
          {k.hukum !== null && <Hukum metin={k.hukum} kunye={[sembol, borsa.toUpperCase(), "ANALİST KONSENSÜSÜ"]} />}
          {k.bayat && (
            <div className="hsk-bayat">
              <Rozet ton="warn">BAYAT</Rozet>
              <span>Uç bu kaydı güncel sağlayıcıdan tazeleyemedi; gösterilen değerler önbellekten geliyor.</span>
            </div>
          )}
          <Defter satirlar={k.satirlar} />
          {bant && <HedefBandi bant={bant} />}
          {k.dagilimlar.length > 0 && (
            <div className="hsk-dagilimlar">
              {k.dagilimlar.map((d, i) => <TavsiyeDagilimi key={i} dagilim={d} />)}
            </div>
          )}
          <p className="hsk-not">{k.not}</p>
        </div>
      )}
    </SorguDurumu>
  );
}

export function HedefBandi({ bant }: { bant: HedefBandiVerisi }) {
  const yuzde = (v: number) => `${v * 100}%`;
  return (
    <div className="hsk-bant">
      <div className="hsk-bant-iz">
        {bant.ortalama !== null && <span className="hsk-bant-cizik" style={{ left: yuzde(bant.ortalama) }} title="Ortalama hedef" />}
        {bant.medyan !== null && <span className="hsk-bant-cizik hsk-bant-medyan" style={{ left: yuzde(bant.medyan) }} title="Medyan hedef" />}
        {bant.fiyat !== null && <span className="hsk-bant-fiyat" style={{ left: yuzde(bant.fiyat) }} title="Güncel fiyat" />}
      </div>
      <div className="hsk-bant-alt mono">
        <span>{bant.solMetin}</span>
        <span className="hsk-bant-orta">{bant.ortaMetin}</span>
        <span>{bant.sagMetin}</span>
      </div>
    </div>
  );
}

export function TavsiyeDagilimi({ dagilim }: { dagilim: Dagilim }) {
  const dolu = dagilim.siniflar.filter((s) => s.adet > 0);
  return (
    <div className="hsk-dagilim">
      <div className="hsk-dagilim-bas">
        <span>{dagilim.donem}</span>
        <span className="mono">{dagilim.toplam} analist</span>
      </div>
      <div className="hsk-serit" role="img" aria-label={dagilimEtiketi(dagilim)}>
        {dolu.map((s) => (
          <span key={s.anahtar} style={{ width: `${s.pay * 100}%`, background: s.renk }} title={`${s.etiket}: ${s.adet}`} />
        ))}
      </div>
      <div className="hsk-lejant">
        {dolu.map((s) => (
          <span key={s.anahtar} className="hsk-lejant-oge">
            <span className="hsk-nokta" style={{ background: s.renk }} aria-hidden="true" />
            {s.etiket} {s.adet}
          </span>
        ))}
      </div>
    </div>
  );
}

function IceridenBolumu({ sembol }: { sembol: string }) {
  const oturumVar = useOturumStore((s) => s.oturumVar);
  const sorgu = useInsider(sembol);
  const islemler = useMemo(() => iceridenIslemler(sorgu.data), [sorgu.data]);
  return (
    <SorguDurumu
      sorgu={sorgu}
      oturum={{ oturumVar, kontrolBitti: true }}
      oturumYok={<BosDurum ikon="radar" baslik="Oturum gerekli" alt="İçeriden işlem bildirimleri hesabınıza bağlıdır; görmek için giriş yapmalısınız." />}
      iskelet={{ satir: 4, kolonlar: [160, 80, 80] }}
      hata={{ baslik: "İçeriden işlemler alınamadı" }}
      bosMu={() => islemler.length === 0}
      bos={<BosDurum ikon="radar" baslik="Bildirilmiş işlem yok" alt="Bu sembol için kayıtlı içeriden alım/satım bildirimi bulunmuyor." />}
    >
      {() => (
        <div className="hsk-islemler">
          {islemler.map((t, i) => (
            <div className="hsk-islem" key={i}>
              <span className="hsk-islem-kisi" title={t.ad ?? undefined}>{t.kisi}</span>
              <span className="hsk-islem-tarih mono tarih">{t.tarih ?? ""}</span>
              <span className={t.ton ? `hsk-islem-adet mono ${t.ton}` : "hsk-islem-adet mono"}>{t.degisim}</span>
            </div>
          ))}
        </div>
      )}
    </SorguDurumu>
  );
}

function AcigaSatisBolumu({ borsa, sembol }: { borsa: string; sembol: string }) {
  const oturumVar = useOturumStore((s) => s.oturumVar);
  const sorgu = useShortInterest(borsa, sembol);
  const a = useMemo(() => acigaSatis(sorgu.data), [sorgu.data]);
  return (
    <SorguDurumu
      sorgu={sorgu}
      oturum={{ oturumVar, kontrolBitti: true }}
      oturumYok={<BosDurum ikon="skorlar" baslik="Oturum gerekli" alt="Açığa satış istatistikleri hesabınıza bağlıdır; görmek için giriş yapmalısınız." />}
      iskelet={{ satir: 4, kolonlar: [190, 90] }}
      hata={{ baslik: "Açığa satış verisi alınamadı" }}
      bosMu={() => a === null}
      bos={<BosDurum ikon="skorlar" baslik="Açığa satış verisi yok" alt="Bu borsa/sembol için açığa satış istatistiği yayımlanmıyor." />}
    >
      {() => (
        <>
          <Defter satirlar={a?.satirlar ?? []} />
          {a?.kaynak && <p className="hsk-not">Kaynak: {a.kaynak}</p>}
        </>
      )}
    </SorguDurumu>
  );
}
