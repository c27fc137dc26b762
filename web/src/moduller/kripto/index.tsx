import "./index.css";
import { useMemo, useState } from "react";
import { useCryptoMovers } from "../../cekirdek/veri/sorgular";
import type { CryptoMover } from "../../cekirdek/veri/normalizasyon";
import Panel from "../../ui/Panel";
import Rozet from "../../ui/Rozet";
import TazelikRozeti from "../../ui/TazelikRozeti";
import Istatistik from "../../ui/Istatistik";
import HataDurum from "../../ui/HataDurum";
import { BosDurum } from "../../ui/BosDurum";
import { Iskelet } from "../../ui/Iskelet";
import VeriTablo, { createColumnHelper } from "../../ui/VeriTablo";
import { useKlavyeSecimi } from "../../ui/useKlavyeSecimi";
import { degisimMetni, degisimTonu, fiyatMetni, hacimMetni, yedekSonraki, type AkisDurumu, type KriptoSatiri } from "./akis";
import { useKriptoAkisi } from "./useKriptoAkisi";

const NOT = "Gerçek zamanlı veri: Binance. Gösterim amaçlıdır; yatırım tavsiyesi değildir.";

const k = createColumnHelper<KriptoSatiri>();
const kolonlar = [
  k.accessor("temel", {
    header: "SEMBOL",
    cell: (c) => (
      <>
        <b className="kripto-temel">{c.getValue()}</b>
        <span className="kripto-usdt">/USDT</span>
      </>
    ),
  }),
  k.accessor("fiyat", { header: "SON $", cell: (c) => fiyatMetni(c.getValue()), meta: { sag: true, flas: true } }),
  k.accessor("degisimYuzde", {
    header: "24s %",
    cell: (c) => degisimMetni(c.getValue()),
    meta: { sag: true, flas: true, hucreSinifi: (s) => degisimTonu(s.degisimYuzde) },
  }),
  k.accessor("yuksek", { header: "24s Y", cell: (c) => fiyatMetni(c.getValue()), meta: { sag: true } }),
  k.accessor("dusuk", { header: "24s D", cell: (c) => fiyatMetni(c.getValue()), meta: { sag: true } }),
  k.accessor("hacim", { header: "24s HACİM", cell: (c) => hacimMetni(c.getValue()), meta: { sag: true } }),
];

const flasYon = (s: KriptoSatiri) => s.yon;
const flasAnahtar = (s: KriptoSatiri) => s.tik;
const satirAnahtar = (s: KriptoSatiri) => s.parite;

export function BaglantiRozeti({ durum }: { durum: AkisDurumu }) {
  if (durum === "canli") return <Rozet ton="pos">CANLI</Rozet>;
  if (durum === "koptu") return <Rozet ton="neg">KOPTU</Rozet>;
  return <Rozet ton="warn">BAĞLANIYOR</Rozet>;
}

/** The fall-back follows the status: on at "koptu", off at "canli", unchanged while connecting. */
function useYedek(durum: AkisDurumu): boolean {
  const [iz, setIz] = useState({ durum, yedek: yedekSonraki(false, durum) });
  if (iz.durum !== durum) {
    const yedek = yedekSonraki(iz.yedek, durum);
    setIz({ durum, yedek });
    return yedek;
  }
  return iz.yedek;
}

export function YedekListe({ liste }: { liste: readonly CryptoMover[] }) {
  if (liste.length === 0) return null;
  return (
    <div className="kripto-yedek">
      <div className="kripto-yedek-bas">
        <span>YEDEK KAYNAK · QUORVIN SUNUCUSU</span>
        <span className="kripto-yedek-not">{liste.length} parite · canlı akış değil, sunucunun anlık görüntüsü</span>
      </div>
      <ul className="kripto-yedek-liste">
        {liste.map((m, i) => (
          <li key={`${m.ticker}#${i}`} className="kripto-yedek-satir mono">
            <span>{m.ticker}</span>
            <span>{fiyatMetni(m.price)} $</span>
            <span className={degisimTonu(m.change_pct)}>{degisimMetni(m.change_pct)}</span>
          </li>
        ))}
      </ul>
    </div>
  );
}

function Serit({ satirlar }: { satirlar: readonly KriptoSatiri[] }) {
  const btc = satirlar.find((s) => s.temel === "BTC");
  let yukselen = 0;
  let dusen = 0;
  for (const s of satirlar) {
    if (s.fiyat === 0) continue;
    if (s.degisimYuzde > 0) yukselen++;
    else if (s.degisimYuzde < 0) dusen++;
  }
  const btcFiyat = btc ? fiyatMetni(btc.fiyat) : "—";
  return (
    <div className="kripto-serit">
      <Istatistik
        etiket="BTC / USDT"
        deger={btcFiyat === "—" ? "—" : `${btcFiyat} $`}
        alt={btc ? degisimMetni(btc.degisimYuzde) : undefined}
        ton={btc && btc.degisimYuzde >= 0 ? "pos" : "neg"}
      />
      <Istatistik etiket="Yükselen" deger={yukselen} ton="pos" />
      <Istatistik etiket="Düşen" deger={dusen} ton="neg" />
      <Istatistik etiket="İzlenen parite" deger={satirlar.length} />
    </div>
  );
}

export default function KriptoEkrani() {
  const { satirlar, durum, yenidenBagla } = useKriptoAkisi();
  const yedek = useYedek(durum);
  const movers = useCryptoMovers(yedek);
  const yedekListe = useMemo(() => (yedek ? (movers.data?.all ?? []) : []), [yedek, movers.data]);
  const [secili, setSecili] = useState(0);
  const seciliIndex = satirlar.length === 0 ? null : Math.min(secili, satirlar.length - 1);

  const tus = useKlavyeSecimi({ adet: satirlar.length, secili: seciliIndex, onSec: setSecili });

  let govde;
  if (satirlar.length === 0 && yedek) {
    govde = (
      <>
        <HataDurum
          baslik="Binance akışına bağlanılamadı"
          alt="Bazı ağlar Binance akışını engelliyor. Bağlantını kontrol edip yeniden deneyebilirsin; bu arada aşağıda sunucudan gelen dar kapsamlı görüntü var."
          onTekrarDene={yenidenBagla}
        />
        <YedekListe liste={yedekListe} />
      </>
    );
  } else if (satirlar.length === 0 && durum === "baglaniyor") {
    govde = <Iskelet satir={12} kolonlar={[120, 80, 70, 80, 80, 90]} />;
  } else if (satirlar.length === 0) {
    govde = <BosDurum ikon="kripto" baslik="Görüntülenecek parite yok" />;
  } else {
    govde = (
      <>
        <Serit satirlar={satirlar} />
        <div className="kripto-tablo" tabIndex={0} aria-label="Kripto ticker tablosu — yukarı/aşağı ok ile gezin" onKeyDown={tus}>
          <VeriTablo
            veri={satirlar}
            kolonlar={kolonlar}
            izgara="1.5fr 1.1fr 1fr 1.1fr 1.1fr 1.2fr"
            etiket="Kripto pariteleri"
            satirAnahtar={satirAnahtar}
            seciliIndex={seciliIndex}
            onSatirSec={setSecili}
            seciliGorunur
            flasYon={flasYon}
            flasAnahtar={flasAnahtar}
          />
        </div>
        <div className="kripto-not">{NOT}</div>
      </>
    );
  }

  return (
    <div className="mod-kripto">
      <Panel
        baslik="KRIPTO"
        alt="Binance · anlık akış"
        aksiyon={
          <span className="kripto-rozetler">
            <BaglantiRozeti durum={durum} />
            {yedek ? <TazelikRozeti dakika={1} etiket="Quorvin sunucusu" /> : <TazelikRozeti dakika={0} etiket="Binance" />}
          </span>
        }
      >
        <div className="kripto-kok">{govde}</div>
      </Panel>
    </div>
  );
}
