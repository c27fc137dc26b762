import { useMemo, useState } from "react";
import { useBacktestOzet } from "../../cekirdek/veri/sorgular";
import { BosDurum } from "../../ui/BosDurum";
import { Istatistik } from "../../ui/Istatistik";
import { SorguDurumu } from "../../ui/SorguDurumu";
import VeriTablo, { createColumnHelper } from "../../ui/VeriTablo";
import { ariaSiralama, siraliSatirlar, tiklaTersCevir } from "../../ui/siralama";
import { trSayi } from "../../ui/sayi";
import {
  faktorAdi, faktorDeger, faktorOzeti, faktorSatirlari, isabetCubugu, type FaktorSatiri, type FaktorSiralamaAnahtari,
} from "./backtest";
import { isaretSinifi, isaretliYuzde, piyasaEtiketi, sayiMetni, yuzdeMetni } from "./bicim";
import { Deger, siraBasligi, tabloYuksekligi, type Siralama } from "./ortak";

const IZGARA = "minmax(180px, 1.6fr) 96px 116px minmax(180px, 1.4fr)";
const k = createColumnHelper<FaktorSatiri>();

export default function FaktorIsabeti({ pazar }: { pazar: string }) {
  const sorgu = useBacktestOzet(pazar);
  return (
    <SorguDurumu
      sorgu={sorgu}
      iskelet={{ satir: 10, kolonlar: [180, 80, 100, 200] }}
      hata={{ alt: "Faktör isabet oranları alınamadı." }}
      bosMu={(v) => faktorSatirlari(v).length === 0}
      bos={
        <BosDurum
          ikon="skorlar"
          baslik="İsabet verisi yok"
          alt={`${piyasaEtiketi(pazar)} için yayınlanmış faktör isabet raporu bulunamadı.`}
        />
      }
    >
      {(v) => <Faktorler satirlar={faktorSatirlari(v)} />}
    </SorguDurumu>
  );
}

function Faktorler({ satirlar }: { satirlar: FaktorSatiri[] }) {
  const [siralama, setSiralama] = useState<Siralama<FaktorSiralamaAnahtari>>({ kolon: "isabet", yon: -1 });
  const sirali = useMemo(() => siraliSatirlar(satirlar, siralama, faktorDeger), [satirlar, siralama]);
  const o = faktorOzeti(satirlar);
  const sirala = (kolon: FaktorSiralamaAnahtari) => setSiralama((d) => tiklaTersCevir(d, kolon, -1));
  const bas = (etiket: string, kolon: FaktorSiralamaAnahtari) => siraBasligi(etiket, kolon, siralama, sirala);
  const kolonlar = [
    k.display({
      id: "ad", header: "FAKTÖR / SİNYAL",
      cell: (c) => <span className="sm-ad" title={c.row.original.anahtar}>{faktorAdi(c.row.original.anahtar)}</span>,
    }),
    k.display({ id: "sinyalSayisi", header: bas("SİNYAL", "sinyalSayisi"), meta: { sag: true }, cell: (c) => <Deger metin={sayiMetni(c.row.original.sinyalSayisi)} /> }),
    k.display({
      id: "ortGetiri", header: bas("ORT. GETİRİ", "ortGetiri"), meta: { sag: true },
      cell: (c) => <Deger metin={isaretliYuzde(c.row.original.ortGetiri)} sinif={isaretSinifi(c.row.original.ortGetiri)} />,
    }),
    k.display({ id: "isabet", header: bas("İSABET ORANI", "isabet"), cell: (c) => <IsabetCubugu deger={c.row.original.isabet} /> }),
  ];
  return (
    <div className="sm-sekme">
      <div className="sm-ozet">
        <Istatistik etiket="Faktör" deger={trSayi(o.adet, 0)} alt="ölçülen sinyal" />
        <Istatistik etiket="%50 üstü" deger={`${o.elliUstu} / ${o.adet}`} alt="yazı-turadan iyi" ton={o.elliUstu > o.adet / 2 ? "pos" : undefined} />
        <Istatistik etiket="En yüksek isabet" deger={yuzdeMetni(o.enYuksek, 0)} alt="tek faktör" />
        <Istatistik etiket="Ortalama isabet" deger={yuzdeMetni(o.ortalama, 0)} alt="tüm faktörler" />
        <Istatistik etiket="Toplam sinyal" deger={sayiMetni(o.toplamSinyal)} alt="geçmiş dönem" />
      </div>
      <div className="sm-tablo sm-tablo-faktor" style={{ height: tabloYuksekligi(sirali.length, 14) }}>
        <VeriTablo
          veri={sirali}
          kolonlar={kolonlar}
          izgara={IZGARA}
          etiket="Faktör isabet oranları"
          basOzellikleri={(id) => ({ "aria-sort": ariaSiralama(siralama, id) })}
          satirAnahtar={(s, i) => `${s.anahtar}#${i}`}
        />
      </div>
      <div className="sm-ipucu">
        İsabet oranı, sinyalin izleyen dönemde pozitif getiri ürettiği vakaların payıdır. %50 civarı bir oran, sinyalin tek başına ayırt edici olmadığını gösterir.
      </div>
    </div>
  );
}

function IsabetCubugu({ deger }: { deger: number | null }) {
  const c = isabetCubugu(deger);
  if (!c) return <Deger metin="—" />;
  return (
    <span className="sm-cubuk">
      <span className="sm-cubuk-iz">
        <span className={c.yesil ? "sm-cubuk-dolu sm-cubuk-yesil" : "sm-cubuk-dolu"} style={{ width: `${c.dolu}%` }} />
      </span>
      <span className="sm-cubuk-deger">{yuzdeMetni(deger, 0)}</span>
    </span>
  );
}
