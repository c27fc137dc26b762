import "./index.css";
import { useMemo, useState } from "react";
import { useNavigate } from "react-router";
import { useGlobalIndices, useGoldForex, useTicker } from "../../cekirdek/veri/sorgular";
import type { StockRow } from "../../cekirdek/veri/normalizasyon";
import Sekmeler from "../../ui/Sekmeler";
import TazelikRozeti from "../../ui/TazelikRozeti";
import Rozet from "../../ui/Rozet";
import { BosDurum } from "../../ui/BosDurum";
import { SorguDurumu, type SorguBilgisi } from "../../ui/SorguDurumu";
import { hisseYolu } from "../../ortak/kodlar";
import { useFlasIzi, type FlasSatir } from "../../ortak/useFlasIzi";
import SembolAramaKutusu from "../../ortak/SembolAramaKutusu";
import PiyasaTablosu, { type PiyasaKolonu } from "./PiyasaTablosu";
import {
  altinKalemleri, degerMetni, degisimMetni, degisimTonu, endeksler, fiyatMetni, hacimMetni, hareketliler,
  hisseIzgarasi, piyasaDegeriMetni, piyasaSekmeleri, pozitifVar, satirBorsasi,
  type AltinKalemi, type EndeksKaydi, type Hareketli, type PiyasaSekmesi,
} from "./veri";

const DIP = "Veriler bilgilendirme amaçlıdır; yatırım tavsiyesi değildir. BIST verileri 15 dk gecikmelidir.";


const yonu = <T,>(s: FlasSatir<T>) => s.yon;
const flasi = <T,>(s: FlasSatir<T>) => s.flas;

export default function PiyasalarEkrani() {
  const navigate = useNavigate();
  const [sekme, setSekme] = useState<PiyasaSekmesi>("bist");
  const tickerBorsasi = sekme === "us" ? "us" : "bist";
  const ticker = useTicker(tickerBorsasi);
  const global = useGlobalIndices();
  const altin = useGoldForex();

  const hisseAc = (borsa: string, sembol: string) => navigate(hisseYolu(borsa, sembol));

  const tickerListesi = ticker.data;
  const endeksListesi = useMemo(() => (global.data === undefined ? undefined : endeksler(global.data)), [global.data]);
  const altinListesi = useMemo(() => (altin.data === undefined ? undefined : altinKalemleri(altin.data)), [altin.data]);

  const hisseSatirlari = useFlasIzi(tickerListesi, tickerBorsasi, (s: StockRow) => s.symbol, (s) => s.price);
  const endeksSatirlari = useFlasIzi(endeksListesi, "global", (s: EndeksKaydi) => s.name, (s) => s.value);
  const altinSatirlari = useFlasIzi(altinListesi, "altin", (s: AltinKalemi) => s.kod, (s) => s.deger);

  const aktifSorgu = sekme === "global" ? global : sekme === "altin" ? altin : ticker;
  const hazir = !aktifSorgu.isPending && !aktifSorgu.isError;

  const hisseKolonlari = useMemo(() => {
    const l = tickerListesi ?? [];
    const hacimVar = pozitifVar(l, (s) => s.volume);
    const degerVar = pozitifVar(l, (s) => s.marketCap);
    const kolonlar: PiyasaKolonu<FlasSatir<StockRow>>[] = [
      { id: "sembol", baslik: "SEMBOL", hucre: (s) => s.veri.symbol },
      { id: "son", baslik: "SON", sag: true, flas: true, hucre: (s) => fiyatMetni(s.veri.price) },
      { id: "degisim", baslik: "DEĞİŞİM %", sag: true, flas: true, renk: (s) => degisimTonu(s.veri.change), hucre: (s) => degisimMetni(s.veri.change) },
    ];
    if (hacimVar) kolonlar.push({ id: "hacim", baslik: "HACİM", sag: true, hucre: (s) => hacimMetni(s.veri.volume) });
    if (degerVar) kolonlar.push({ id: "deger", baslik: "PİYASA DEĞ.", sag: true, hucre: (s) => piyasaDegeriMetni(s.veri.marketCap) });
    return { kolonlar, izgara: hisseIzgarasi(hacimVar, degerVar) };
  }, [tickerListesi]);

  const hareket = useMemo(() => {
    if (sekme === "altin") return null;
    if (sekme === "global") return hareketliler((endeksListesi ?? []).map((e) => ({ etiket: e.name, deg: e.change })));
    return hareketliler((tickerListesi ?? []).map((s) => ({
      etiket: s.symbol, deg: s.change, ex: satirBorsasi(s, tickerBorsasi), sym: s.symbol,
    })));
  }, [sekme, endeksListesi, tickerListesi, tickerBorsasi]);

  const satirSayisi = sekme === "global" ? endeksSatirlari.length : sekme === "altin" ? altinSatirlari.length : hisseSatirlari.length;
  const hisseSekmesi = sekme === "bist" || sekme === "us";
  const sekmeEtiketi = piyasaSekmeleri.find((s) => s.anahtar === sekme)!.etiket;

  let tablo;
  if (hisseSekmesi) {
    tablo = (
      <PiyasaTablosu
        key={tickerBorsasi}
        veri={hisseSatirlari}
        kolonlar={hisseKolonlari.kolonlar}
        izgara={hisseKolonlari.izgara}
        anahtar={(s) => s.veri.symbol}
        flasYon={yonu}
        flasAnahtar={flasi}
        onAktif={(s) => hisseAc(satirBorsasi(s.veri, tickerBorsasi), s.veri.symbol)}
        etiket={`${sekme.toUpperCase()} hisseleri`}
      />
    );
  } else if (sekme === "global") {
    tablo = (
      <PiyasaTablosu
        key="global"
        veri={endeksSatirlari}
        kolonlar={ENDEKS_KOLONLARI}
        izgara="2fr 1fr 1fr"
        anahtar={(s) => s.veri.name}
        flasYon={yonu}
        flasAnahtar={flasi}
        etiket="Global endeksler"
      />
    );
  } else {
    tablo = (
      <PiyasaTablosu
        key="altin"
        veri={altinSatirlari}
        kolonlar={ALTIN_KOLONLARI}
        izgara="2fr 1fr"
        anahtar={(s) => s.veri.kod}
        flasYon={yonu}
        flasAnahtar={flasi}
        etiket="Altın ve döviz"
      />
    );
  }
  const govde = (
    <SorguDurumu
      sorgu={aktifSorgu as SorguBilgisi<unknown>}
      iskelet={{ satir: 12, kolonlar: hisseSekmesi ? [110, 80, 80, 110] : sekme === "global" ? [160, 90, 80] : [160, 90] }}
      hata={{ baslik: "Piyasa verisi alınamadı" }}
      hataOnce
      bos={<BosDurum ikon="piyasalar" baslik="Bu sekmede veri yok" alt="Daha sonra tekrar deneyin." />}
      bosMu={() => satirSayisi === 0}
    >
      {() => tablo}
    </SorguDurumu>
  );

  const hareketGoster = hazir && hareket !== null && (hareket.yuk.length > 0 || hareket.dus.length > 0);

  return (
    <div className="piy">
      <div className="piy-ust">
        <Sekmeler sekmeler={piyasaSekmeleri} aktif={sekme} onDegis={(a) => setSekme(a as PiyasaSekmesi)} />
        <div className="piy-ust-sag">
          <span className="piy-sayi">
            {hazir ? `${satirSayisi} kayıt${hisseSekmesi && satirSayisi > 0 ? " · satıra tıklayın: detay" : ""}` : ""}
          </span>
          <TazelikRozeti dakika={15} etiket={sekmeEtiketi} />
          <SembolAramaKutusu onek="piy" onSec={(s) => hisseAc(s.exchange, s.symbol)} />
        </div>
      </div>
      {hareketGoster && (
        <div className="piy-movers">
          <HareketliGrubu baslik="Yükselen" ton="pos" liste={hareket.yuk} onSec={hisseAc} />
          <HareketliGrubu baslik="Düşen" ton="neg" liste={hareket.dus} onSec={hisseAc} />
        </div>
      )}
      <div className="piy-tablo">{govde}</div>
      <div className="piy-dip">{DIP}</div>
    </div>
  );
}

const ENDEKS_KOLONLARI: PiyasaKolonu<FlasSatir<EndeksKaydi>>[] = [
  { id: "ad", baslik: "ENDEKS", hucre: (s) => s.veri.name },
  { id: "deger", baslik: "DEĞER", sag: true, flas: true, hucre: (s) => degerMetni(s.veri.value) },
  { id: "degisim", baslik: "DEĞİŞİM %", sag: true, flas: true, renk: (s) => degisimTonu(s.veri.change), hucre: (s) => degisimMetni(s.veri.change) },
];

const ALTIN_KOLONLARI: PiyasaKolonu<FlasSatir<AltinKalemi>>[] = [
  { id: "kalem", baslik: "KALEM", hucre: (s) => s.veri.etiket },
  { id: "deger", baslik: "DEĞER", sag: true, flas: true, hucre: (s) => degerMetni(s.veri.deger) },
];

function HareketliGrubu({ baslik, ton, liste, onSec }: {
  baslik: string; ton: "pos" | "neg"; liste: Hareketli[]; onSec: (borsa: string, sembol: string) => void;
}) {
  if (liste.length === 0) return null;
  return (
    <div className="piy-mv-grup">
      <Rozet ton={ton}>{baslik}</Rozet>
      {liste.map((h, i) => {
        const ic = (
          <>
            <span className="piy-mv-ad">{h.etiket}</span>
            <span className={`piy-mv-deg ${ton}`}>{degisimMetni(h.deg)}</span>
          </>
        );
        return h.ex && h.sym ? (
          <button key={`${h.etiket}-${i}`} type="button" className="piy-mv" title={`${h.etiket} → detay`} onClick={() => onSec(h.ex!, h.sym!)}>
            {ic}
          </button>
        ) : (
          <span key={`${h.etiket}-${i}`} className="piy-mv piy-mv-bilgi" title={h.etiket}>{ic}</span>
        );
      })}
    </div>
  );
}
