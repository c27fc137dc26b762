import "./index.css";
import { useEffect, useMemo, useRef, useState } from "react";
import { useNavigate } from "react-router";
import { useQuery } from "@tanstack/react-query";
import { useAddToWatchlist, useRemoveFromWatchlist, useStockDetail, useWatchlist } from "../../cekirdek/veri/sorgular";
import { queryKeys } from "../../cekirdek/veri/anahtarlar";
import { fetchTicker, type StockRow } from "../../cekirdek/veri/normalizasyon";
import { useOturumStore } from "../../cekirdek/api/oturum";
import { usePanelYolu } from "../../ortak/panelBaglami";
import Rozet from "../../ui/Rozet";
import TazelikRozeti from "../../ui/TazelikRozeti";
import Sekmeler from "../../ui/Sekmeler";
import { BosDurum } from "../../ui/BosDurum";
import { Ikon } from "../../ui/Ikon";
import { hisseYolu, sembolBuyuk } from "../../ortak/kodlar";
import { gunlukDegisim, paraIsareti, sayi, tazelikDakikasi } from "./bicim";
import { hisseRotasiCoz, ilkSecim, sonHisseYaz, type Secim } from "./rota";
import HisseArama from "./HisseArama";
import HisseGrafigi from "./HisseGrafigi";
import GenelSekmesi from "./GenelSekmesi";
import ModelKarti from "./sekmeler/ModelKarti";
import AnalistSekmesi from "./sekmeler/AnalistSekmesi";
import FinansallarSekmesi from "./sekmeler/FinansallarSekmesi";

export const hisseSekmeleri = [
  { anahtar: "genel", etiket: "Genel" },
  { anahtar: "quorvin", etiket: "Quorvin Skoru" },
  { anahtar: "dcf", etiket: "DCF" },
  { anahtar: "dalio", etiket: "Dalio" },
  { anahtar: "graham", etiket: "Graham" },
  { anahtar: "piotroski", etiket: "Piotroski" },
  { anahtar: "analist", etiket: "Analist" },
  { anahtar: "finansal", etiket: "Finansallar" },
] as const;

const DIP = "Veriler bilgilendirme amaçlıdır; yatırım tavsiyesi değildir. Model çıktıları geçmiş finansal verilere dayanır, gelecek getiri taahhüdü içermez.";

/** The first present value of the raw change fields, then the ticker row's; known only when finite. */
export function gunlukDegisimBul(detay: Record<string, unknown> | undefined, tickerSatiri: StockRow | undefined): number | null {
  for (const v of [detay?.degisim, detay?.yuzde_degisim, tickerSatiri?.change]) {
    if (v === null || v === undefined) continue;
    return typeof v === "number" && Number.isFinite(v) ? v : null;
  }
  return null;
}

export default function HisseEkrani() {
  const navigate = useNavigate();
  // Our own panel's path: a stock screen in the other panel never follows the focused one.
  const panelYolu = usePanelYolu();
  const rota = useMemo(() => hisseRotasiCoz(panelYolu), [panelYolu]);
  const [secim, setSecim] = useState<Secim>(() => ilkSecim(rota));
  const derin = useRef(rota.derin).current;
  const [sekme, setSekme] = useState<string>("genel");
  const [periyot, setPeriyot] = useState("1A");

  useEffect(() => {
    const { borsa, sembol } = rota;
    if (borsa && sembol) setSecim((s) => (s.borsa === borsa && s.sembol === sembol ? s : { borsa, sembol }));
  }, [rota]);

  useEffect(() => {
    if (secim.sembol) sonHisseYaz(secim);
  }, [secim]);

  const sec = (borsa: string, sembolHam: string) => {
    const sembol = sembolBuyuk(sembolHam);
    if (!sembol) return;
    const b = borsa.toLowerCase();
    setSecim({ borsa: b, sembol });
    // a deep location always follows the pick, so the route never pulls the selection back
    if (derin || rota.derin) navigate(hisseYolu(b, sembol));
  };

  const { borsa, sembol } = secim;
  const detay = useStockDetail(sembol, borsa);
  const ticker = useQuery({ queryKey: queryKeys.ticker(borsa), queryFn: () => fetchTicker(borsa), enabled: false });
  const tickerSatiri = useMemo(() => ticker.data?.find((r) => r.symbol === sembol), [ticker.data, sembol]);
  const dakika = tazelikDakikasi(borsa);

  if (!sembol) {
    return (
      <div className="his">
        <div className="his-ust">
          <div className="his-kimlik">
            <div className="his-sembol">HİSSE</div>
            <div className="his-unvan">Sembol seçin</div>
          </div>
          <div className="his-ust-sag his-ust-sag-genis">
            <HisseArama onSec={sec} genis />
          </div>
        </div>
        <BosDurum
          ikon="hisse"
          baslik="Bir sembol arayın"
          alt="Sembol veya şirket adı yazın; piyasalar ekranındaki bir satırı açtığınızda da bu ekran o hisseyle gelir."
        />
      </div>
    );
  }

  const d = detay.data as Record<string, unknown> | undefined;
  const unvan = detay.isPending ? "Yükleniyor…" : typeof d?.name === "string" && d.name !== "" ? d.name : "—";
  const fiyat = typeof d?.price === "number" && Number.isFinite(d.price) && d.price > 0 ? d.price : null;
  const degisim = gunlukDegisimBul(d, tickerSatiri);
  const aktifSekme = hisseSekmeleri.find((s) => s.anahtar === sekme) ?? hisseSekmeleri[0];

  return (
    <div className="his">
      <div className="his-ust">
        <div className="his-kimlik">
          <div className="his-sembol-sar">
            <span className="his-sembol">{sembol}</span>
            <Rozet ton="accent">{borsa.toUpperCase()}</Rozet>
          </div>
          <div className="his-unvan" title={unvan}>{unvan}</div>
        </div>
        <div className="his-fiyat">
          <div className="his-fiyat-satir">
            <span className="his-fiyat-sayi">{fiyat === null ? "—" : sayi(fiyat, 2)}</span>
            <span className="his-para">{paraIsareti(borsa)}</span>
            {degisim !== null && (
              <span className={`his-degisim${degisim > 0 ? " pos" : degisim < 0 ? " neg" : ""}`}>{gunlukDegisim(degisim)}</span>
            )}
          </div>
          <div className="his-fiyat-alt">{degisim === null ? "Günlük değişim verisi yok" : "Günlük değişim"}</div>
        </div>
        <div className="his-ust-sag">
          <TazelikRozeti dakika={dakika} etiket={borsa.toUpperCase()} />
          <IzlemeDugmesi borsa={borsa} sembol={sembol} />
          <HisseArama onSec={sec} />
        </div>
      </div>
      <HisseGrafigi borsa={borsa} sembol={sembol} periyot={periyot} onPeriyot={setPeriyot} />
      <div className="his-alt">
        <Sekmeler sekmeler={hisseSekmeleri} aktif={aktifSekme.anahtar} onDegis={setSekme} />
        {aktifSekme.anahtar === "genel" ? (
          <GenelSekmesi borsa={borsa} sembol={sembol} detay={detay} />
        ) : aktifSekme.anahtar === "analist" ? (
          <AnalistSekmesi borsa={borsa} sembol={sembol} fiyat={fiyat} />
        ) : aktifSekme.anahtar === "finansal" ? (
          <FinansallarSekmesi borsa={borsa} sembol={sembol} />
        ) : (
          <ModelKarti model={aktifSekme.anahtar} borsa={borsa} sembol={sembol} />
        )}
      </div>
      <div className="his-dip">
        {dakika > 0 ? `${DIP} ${borsa.toUpperCase()} fiyatları ${dakika} dk gecikmelidir.` : DIP}
      </div>
    </div>
  );
}

function IzlemeDugmesi({ borsa, sembol }: { borsa: string; sembol: string }) {
  const oturumVar = useOturumStore((s) => s.oturumVar);
  const liste = useWatchlist();
  const ekle = useAddToWatchlist();
  const kaldir = useRemoveFromWatchlist();
  const izlemede = Array.isArray(liste.data) && liste.data.some((k) => k && k.symbol === sembol);
  const bekliyor = ekle.isPending || kaldir.isPending;
  return (
    <button
      type="button"
      className={izlemede ? "his-dugme his-dugme-aktif" : "his-dugme"}
      aria-pressed={izlemede}
      disabled={!oturumVar || bekliyor}
      title={oturumVar ? undefined : "İzleme listesi için giriş yapın"}
      onClick={() => {
        if (!oturumVar || !sembol) return;
        if (izlemede) kaldir.mutate(sembol);
        else ekle.mutate({ symbol: sembol, exchange: borsa });
      }}
    >
      <Ikon ad="watchlist" boyut={14} />
      {izlemede ? "İzlemede" : "İzlemeye al"}
    </button>
  );
}
