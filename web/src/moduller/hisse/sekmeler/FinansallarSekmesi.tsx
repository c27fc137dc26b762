import "./sekmeler.css";
import { useMemo } from "react";
import { useFundamentals } from "../../../cekirdek/veri/sorgular";
import { BosDurum } from "../../../ui/BosDurum";
import Rozet from "../../../ui/Rozet";
import { SorguDurumu } from "../../../ui/SorguDurumu";
import VeriTablo, { createColumnHelper } from "../../../ui/VeriTablo";
import { finansalIsaret, finansalSatirlar, type FinansalSatir } from "../analist";
import { kayitMi } from "../../../cekirdek/veri/okuyucu";
import { doluMetin } from "../modeller";

const k = createColumnHelper<FinansalSatir>();
const kolonlar = [
  k.accessor("bolum", { header: "BÖLÜM", cell: (c) => (c.row.original.bolumYaz ? c.getValue() : "") }),
  k.accessor("kalem", { header: "KALEM", cell: (c) => c.getValue() }),
  k.accessor("deger", { header: "DEĞER", cell: (c) => c.getValue(), meta: { sag: true } }),
];

export default function FinansallarSekmesi({ borsa, sembol }: { borsa: string; sembol: string }) {
  const sorgu = useFundamentals(borsa, sembol);
  const satirlar = useMemo(() => finansalSatirlar(sorgu.data, finansalIsaret(sorgu.data, borsa)), [sorgu.data, borsa]);
  const y = kayitMi(sorgu.data) ? sorgu.data : {};
  const kaynak = doluMetin(y.source);
  const donem = doluMetin(y.period);
  return (
    <div className="hsk-govde hsk-finansal">
      <SorguDurumu
        sorgu={sorgu}
        iskelet={{ satir: 14, kolonlar: [110, 150, 90] }}
        hata={{ baslik: "Finansal veriler alınamadı" }}
        bosMu={() => satirlar.length === 0}
        bos={<BosDurum ikon="arastirma" baslik="Bu hisse için finansal kalem bulunamadı" alt="Veri sağlayıcı bu sembol için bilanço/gelir tablosu döndürmüyor." />}
      >
        {() => (
          <>
            {(kaynak || donem) && (
              <div className="hsk-kunye">
                {kaynak && <Rozet>Kaynak: {kaynak.toUpperCase()}</Rozet>}
                {donem && <Rozet>Dönem: {donem}</Rozet>}
              </div>
            )}
            <div className="hsk-tablo">
              <VeriTablo
                veri={satirlar}
                kolonlar={kolonlar}
                izgara="150px 1fr 160px"
                satirAnahtar={(s) => `${s.bolum}-${s.kalem}`}
                etiket={`${sembol} temel finansallar`}
              />
            </div>
          </>
        )}
      </SorguDurumu>
    </div>
  );
}
