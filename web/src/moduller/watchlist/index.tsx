import "./index.css";
import { useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { useNavigate } from "react-router";
import { useAddToWatchlist, useRemoveFromWatchlist, useWatchlist } from "../../cekirdek/veri/sorgular";
import type { StockRow } from "../../cekirdek/veri/normalizasyon";
import TazelikRozeti from "../../ui/TazelikRozeti";
import HataDurum from "../../ui/HataDurum";
import { BosDurum } from "../../ui/BosDurum";
import { Iskelet } from "../../ui/Iskelet";
import { OnayCubugu } from "../../ui/OnayCubugu";
import { hataMesaji } from "../../ui/SorguDurumu";
import VeriTablo, { createColumnHelper, type ColumnDef } from "../../ui/VeriTablo";
import { ariaSiralama } from "../../ui/siralama";
import { YOK } from "../../ui/sayi";
import { hisseYolu, sembolBuyuk } from "../../ortak/kodlar";
import { useOturumKontrolu } from "../../ortak/useOturumKontrolu";
import SembolAramaKutusu from "../../ortak/SembolAramaKutusu";
import { useTopluFiyat, type FiyatKaydi } from "../../ortak/topluFiyat";
import {
  birimIsareti, degisimMetni, farkMetni, fiyatMetni, gunFarki, izlemeOzeti, kalemler, listedeMi, satirAnahtari,
  satirlariKur, siraliSatirlar, sonrakiSiralama, SIRASIZ, tarihMetni, ton,
  type IzlemeSatiri, type Kolon, type Siralama, type WatchlistItem,
} from "./veri";

const ISKELET_KOLONLARI = [110, 84, 76, 76, 90, 70, 70];
// Each column keeps room for its header and values; the sum (610px) is the table's least width in index.css.
const IZGARA = "minmax(96px, 1.15fr) minmax(84px, 1fr) minmax(80px, 0.9fr) minmax(80px, 0.9fr) minmax(100px, 1fr) minmax(64px, 0.8fr) minmax(76px, 0.8fr) 30px";
const DIP = "Veriler bilgilendirme amaçlıdır; yatırım tavsiyesi değildir. BIST verileri 15 dk gecikmelidir. Toplu fiyat ucu hacim döndürmediği için hacim kolonu yoktur — hacim ve derinlik için hisse detayına bakın.";

const mesaj = hataMesaji;

/** Rows with tick directions; cached per input so a second run of the memo gives the same rows. */
function useIzlemeSatirlari(
  liste: readonly WatchlistItem[],
  fiyatBul: (borsa: string, sembol: string) => FiyatKaydi | undefined,
  guncellendi: number | null,
): IzlemeSatiri[] {
  const durum = useRef<{ bellek: Map<string, { fiyat: number; sayac: number }>; liste?: unknown; zaman?: unknown; sonuc: IzlemeSatiri[] }>({ bellek: new Map(), sonuc: [] });
  const bulRef = useRef(fiyatBul);
  bulRef.current = fiyatBul;
  return useMemo(() => {
    const d = durum.current;
    if (d.liste === liste && d.zaman === guncellendi) return d.sonuc;
    d.liste = liste;
    d.zaman = guncellendi;
    d.sonuc = satirlariKur(d.bellek, liste, bulRef.current);
    return d.sonuc;
  }, [liste, guncellendi]);
}

export default function IzlemeListesiEkrani() {
  const navigate = useNavigate();
  const { oturumVar, kontrolBitti } = useOturumKontrolu();
  const izleme = useWatchlist();
  const ekle = useAddToWatchlist();
  const kaldir = useRemoveFromWatchlist();
  const liste = useMemo(() => kalemler(izleme.data), [izleme.data]);
  const fiyat = useTopluFiyat(liste);
  const satirlar = useIzlemeSatirlari(liste, fiyat.fiyatBul, fiyat.guncellendi);
  const [siralama, setSiralama] = useState<Siralama>(SIRASIZ);
  const sirali = useMemo(() => siraliSatirlar(satirlar, siralama), [satirlar, siralama]);
  const ozet = useMemo(() => izlemeOzeti(satirlar), [satirlar]);
  const [onay, setOnay] = useState<WatchlistItem | null>(null);

  const hisseAc = (k: WatchlistItem) => navigate(hisseYolu(k.exchange, k.symbol));
  const piyasalaraGit = (
    <button type="button" className="durum-dugme" onClick={() => navigate("/piyasalar")}>Piyasalar&apos;a git</button>
  );

  const durum = !kontrolBitti ? "kontrol"
    : !oturumVar ? "oturum-gerekli"
    : izleme.isPending ? "yukleniyor"
    : izleme.isError ? "hata"
    : liste.length === 0 ? "bos"
    : "veri";

  const sor = (k: WatchlistItem) => {
    kaldir.reset();
    setOnay(k);
  };

  let govde;
  switch (durum) {
    case "kontrol":
    case "yukleniyor":
      govde = <Iskelet satir={10} kolonlar={ISKELET_KOLONLARI} />;
      break;
    case "oturum-gerekli":
      govde = (
        <BosDurum
          ikon="watchlist"
          baslik="Oturum gerekli"
          alt="İzleme listesi hesabınıza bağlıdır; kayıtlı sembollerinizi görmek ve yeni sembol eklemek için giriş yapmalısınız. Fiyatları girişsiz izlemek için Piyasalar modülünü kullanabilirsiniz."
          aksiyon={piyasalaraGit}
        />
      );
      break;
    case "hata":
      govde = <HataDurum baslik="İzleme listesi alınamadı" alt={mesaj(izleme.error, "")} onTekrarDene={() => void izleme.refetch()} />;
      break;
    case "bos":
      govde = (
        <BosDurum
          ikon="watchlist"
          baslik="İzleme listeniz boş"
          alt="Yukarıdaki arama kutusuna bir sembol yazın (ör. THYAO) ve listeye ekleyin. Piyasalar modülünden de sembol seçebilirsiniz."
          aksiyon={piyasalaraGit}
        />
      );
      break;
    default:
      govde = (
        <IzlemeTablosu
          satirlar={sirali}
          siralama={siralama}
          onSirala={(k) => setSiralama((d) => sonrakiSiralama(d, k))}
          onAc={hisseAc}
          onKaldir={sor}
        />
      );
  }

  const guncellemeSaati = fiyat.guncellendi !== null
    ? new Date(fiyat.guncellendi).toLocaleTimeString("tr-TR", { hour: "2-digit", minute: "2-digit" })
    : null;
  const ozetGoster = liste.length > 0 && !izleme.isPending;

  return (
    <div className="izl">
      <div className="izl-arac">
        <IzlemeArama
          oturumVar={oturumVar}
          liste={liste}
          onEkle={(s) => ekle.mutate({ symbol: sembolBuyuk(s.symbol), exchange: s.exchange })}
        />
        {ekle.isError && <span className="izl-hata">{mesaj(ekle.error, "Sembol eklenemedi.")}</span>}
        {ekle.isPending && <span className="izl-bilgi">ekleniyor…</span>}
        <div className="izl-arac-sag">
          {liste.length > 0 && (
            <span className="izl-bilgi">{`${liste.length} sembol · ${ozet.borsaSayisi} borsa`}</span>
          )}
          {guncellemeSaati && <span className="izl-bilgi">{`${guncellemeSaati} güncellendi`}</span>}
          <TazelikRozeti dakika={15} etiket="Fiyat" />
        </div>
      </div>
      {ozetGoster && (
        <div className="izl-ozet">
          <span className="pos">{`↑ ${ozet.yukselen} yükselen`}</span>
          <span className="izl-ayrac" />
          <span className="neg">{`↓ ${ozet.dusen} düşen`}</span>
          {ozet.fiyatsiz > 0 && (
            <>
              <span className="izl-ayrac" />
              <span className="izl-sonuk">{`${ozet.fiyatsiz} sembolün fiyatı yok`}</span>
            </>
          )}
          {fiyat.yukleniyor && (
            <>
              <span className="izl-ayrac" />
              <span className="izl-sonuk">fiyatlar yükleniyor…</span>
            </>
          )}
          <span className="izl-ipucu">Enter / çift tık: detay · Del: kaldır · başlığa tık: sırala</span>
        </div>
      )}
      {fiyat.hataliBorsalar.length > 0 && (
        <div className="izl-uyari" role="status">
          <span>
            {`${fiyat.hataliBorsalar.map((b) => b.toUpperCase()).join(", ")} fiyatları alınamadı. Liste kayıtları gösteriliyor, fiyat kolonları eksik olabilir.`}
          </span>
          <button type="button" className="izl-dugme" onClick={fiyat.yenile}>Fiyatları tekrar dene</button>
        </div>
      )}
      <div className="izl-tablo">{govde}</div>
      {onay && (
        <OnayCubugu
          sinif="izl-onay"
          etiket="Kaldırma onayı"
          vazgecOnce
          metin={<><b className="mono">{onay.symbol}</b> izleme listesinden kaldırılsın mı?</>}
          hata={kaldir.isError ? mesaj(kaldir.error, "Kaldırılamadı.") : null}
          onayEtiketi="Kaldır"
          calisiyorEtiketi="Kaldırılıyor…"
          calisiyor={kaldir.isPending}
          onVazgec={() => {
            kaldir.reset();
            setOnay(null);
          }}
          onOnayla={() => kaldir.mutate(onay.symbol, { onSuccess: () => setOnay(null) })}
        />
      )}
      <div className="izl-dip">{DIP}</div>
    </div>
  );
}

const ARAMA_SINIFLARI = {
  sar: "izl-ara-sar", giris: "izl-ara-giris", liste: "izl-oneri", bilgi: "izl-oneri-bilgi", sonuc: "izl-oneri-satir",
  sembol: "izl-oneri-sembol", borsa: "izl-oneri-borsa", ad: "izl-oneri-ad", eylem: "izl-oneri-eylem", kapali: "izl-oneri-ekli",
};

function IzlemeArama({ oturumVar, liste, onEkle }: {
  oturumVar: boolean;
  liste: readonly WatchlistItem[];
  onEkle: (s: StockRow) => void;
}) {
  return (
    <SembolAramaKutusu
      siniflar={ARAMA_SINIFLARI}
      ikon
      yerTutucu={oturumVar ? "Sembol ekle — ara ve Enter…" : "Sembol eklemek için giriş gerekli"}
      ipucu={oturumVar ? undefined : "İzleme listesine sembol eklemek için giriş yapın"}
      etiket="İzleme listesine sembol ekle"
      devreDisi={!oturumVar}
      hataMetni="Arama başarısız."
      uygunMu={(s) => oturumVar && !listedeMi(liste, s.exchange, s.symbol)}
      sonucEki={(s) => (listedeMi(liste, s.exchange, s.symbol) ? "EKLİ" : "EKLE")}
      onSec={onEkle}
    />
  );
}

const SIRALI_KOLONLAR: { id: Kolon; baslik: string; sag: boolean }[] = [
  { id: "sembol", baslik: "SEMBOL", sag: false },
  { id: "son", baslik: "SON", sag: true },
  { id: "degisim", baslik: "DEĞİŞİM %", sag: true },
  { id: "fark", baslik: "GÜN FARKI", sag: true },
  { id: "onceki", baslik: "ÖNC. KAPANIŞ", sag: true },
  { id: "alarm", baslik: "ALARM", sag: true },
  { id: "eklendi", baslik: "EKLENDİ", sag: true },
];

function FiyatHucre({ deger, birim }: { deger: number | null | undefined; birim: string }) {
  if (typeof deger !== "number" || !Number.isFinite(deger)) return <span className="izl-sonuk">—</span>;
  const isaret = birimIsareti(birim);
  return (
    <>
      {fiyatMetni(deger)}
      {isaret && <span className="izl-para">{isaret}</span>}
    </>
  );
}

type HucreTanimi = {
  hucre: (s: IzlemeSatiri) => ReactNode;
  renk?: (s: IzlemeSatiri) => string | undefined;
  flas?: boolean;
};

function IzlemeTablosu({ satirlar, siralama, onSirala, onAc, onKaldir }: {
  satirlar: IzlemeSatiri[];
  siralama: Siralama;
  onSirala: (k: Kolon) => void;
  onAc: (k: WatchlistItem) => void;
  onKaldir: (k: WatchlistItem) => void;
}) {
  const [secim, setSecim] = useState(0);
  const adet = satirlar.length;
  const secili = adet === 0 ? 0 : Math.min(secim, adet - 1);
  useEffect(() => {
    if (secim !== secili) setSecim(secili);
  }, [secim, secili]);
  // The cells call the latest handlers: new columns would remount every cell on each refresh.
  const eylemler = useRef({ onAc, onKaldir });
  eylemler.current = { onAc, onKaldir };

  const kolonlar = useMemo(() => {
    const ok = (id: Kolon) => (siralama.kolon === id ? (siralama.yon === 1 ? " ↑" : " ↓") : "");
    const hucreler: Record<Kolon, HucreTanimi> = {
      sembol: {
        hucre: (s) => (
          <>
            <button
              type="button"
              className="izl-sembol"
              title={s.kalem.notes ? `${s.kalem.symbol} — ${s.kalem.notes}` : `${s.kalem.symbol} detayı`}
              onClick={(e) => {
                e.stopPropagation();
                eylemler.current.onAc(s.kalem);
              }}
            >
              {s.kalem.symbol}
            </button>
            <span className="izl-borsa">{s.kalem.exchange.toUpperCase()}</span>
          </>
        ),
      },
      son: { flas: true, hucre: (s) => <FiyatHucre deger={s.fiyat?.fiyat} birim={s.fiyat?.birim ?? ""} /> },
      degisim: { flas: true, renk: (s) => ton(s.fiyat?.degisim), hucre: (s) => degisimMetni(s.fiyat?.degisim) },
      fark: { renk: (s) => ton(gunFarki(s.fiyat)), hucre: (s) => farkMetni(gunFarki(s.fiyat)) },
      onceki: { hucre: (s) => fiyatMetni(s.fiyat?.oncekiKapanis) },
      alarm: {
        hucre: (s) => (typeof s.kalem.alert_price === "number" && Number.isFinite(s.kalem.alert_price)
          ? fiyatMetni(s.kalem.alert_price)
          : <span className="izl-sonuk">{YOK}</span>),
      },
      eklendi: { hucre: (s) => <span className="izl-sonuk">{tarihMetni(s.kalem.added_at)}</span> },
    };
    const k = createColumnHelper<IzlemeSatiri>();
    const tanimlar: ColumnDef<IzlemeSatiri, unknown>[] = SIRALI_KOLONLAR.map((c) => {
      const h = hucreler[c.id];
      return k.display({
        id: c.id,
        header: () => `${c.baslik}${ok(c.id)}`,
        cell: (x) => h.hucre(x.row.original),
        meta: { sag: c.sag, flas: h.flas, hucreSinifi: h.renk },
      });
    });
    tanimlar.push(k.display({
      id: "kaldir",
      header: () => "",
      cell: (x) => (
        <button
          type="button"
          className="izl-kaldir"
          title="Listeden kaldır"
          aria-label={`${x.row.original.kalem.symbol} listeden kaldır`}
          onClick={(e) => {
            e.stopPropagation();
            eylemler.current.onKaldir(x.row.original.kalem);
          }}
        >
          ×
        </button>
      ),
    }));
    return tanimlar;
  }, [siralama]);

  const ac = (i: number) => {
    const s = satirlar[i];
    if (s) onAc(s.kalem);
  };

  return (
    <VeriTablo
      veri={satirlar}
      kolonlar={kolonlar}
      izgara={IZGARA}
      etiket="İzleme listesi"
      satirAnahtar={(s) => satirAnahtari(s.kalem)}
      seciliIndex={adet > 0 ? secili : null}
      onSatirSec={setSecim}
      flasYon={(s) => s.yon}
      flasAnahtar={(s) => s.flas}
      odaklanabilir
      sayfaTuslari
      onEnter={ac}
      onCiftTik={ac}
      onTus={(tus, i) => {
        if ((tus !== "Delete" && tus !== "Backspace") || i === null) return false;
        const s = satirlar[i];
        if (s) onKaldir(s.kalem);
        return true;
      }}
      basOzellikleri={(id) => {
        if (id === "kaldir") return {};
        const aktif = siralama.kolon === id;
        return {
          className: aktif ? "izl-bas-sirali izl-bas-aktif" : "izl-bas-sirali",
          title: "Sıralamak için tıklayın",
          "aria-sort": ariaSiralama(siralama, id),
          onClick: () => onSirala(id as Kolon),
        };
      }}
    />
  );
}
