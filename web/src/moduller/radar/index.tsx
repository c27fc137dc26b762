import "./index.css";
import { useMemo, useRef, useState } from "react";
import { useNavigate } from "react-router";
import { useRadar, useRadarPaper } from "../../cekirdek/veri/sorgular";
import { hisseYolu } from "../../ortak/kodlar";
import { BosDurum } from "../../ui/BosDurum";
import { Istatistik } from "../../ui/Istatistik";
import { Panel } from "../../ui/Panel";
import { Rozet } from "../../ui/Rozet";
import { Sekmeler } from "../../ui/Sekmeler";
import { SorguDurumu } from "../../ui/SorguDurumu";
import { TazelikRozeti } from "../../ui/TazelikRozeti";
import VeriTablo, { createColumnHelper } from "../../ui/VeriTablo";
import { Cizgi, Grafik, YatayCizgi } from "../../ui/grafik/Grafik";
import { useKlavyeSecimi } from "../../ui/useKlavyeSecimi";
import {
  fonAdiKisalt, isaretliYuzde, izlenenFonlar, kagitTakipOku, kayitGenc, radarTarihi, rutbe, satisMi, sayi, seyirGrafigi, sinyaller,
  YOK, type KagitTakip as KagitVerisi, type Metin, type RadarSinyali,
} from "./veri";

type Sekme = "sinyaller" | "kagit";

const SEKMELER = [
  { anahtar: "sinyaller", etiket: "Sinyaller" },
  { anahtar: "kagit", etiket: "Kağıt Takip" },
];
const IZGARA = "40px minmax(78px, 0.9fr) 62px 96px 52px 66px 78px 86px minmax(150px, 1.4fr) 92px";
const POZ_IZGARA = "minmax(90px, 1.2fr) 84px 84px 84px 84px 92px";

function M({ m }: { m: Metin }) {
  return m.sinif ? <span className={m.sinif}>{m.metin}</span> : <>{m.metin}</>;
}

export default function RadarEkrani() {
  const [sekme, setSekme] = useState<Sekme>("sinyaller");
  const radar = useRadar<unknown>(sekme === "sinyaller");
  const adet = sinyaller(radar.data).length;
  const alt = adet > 0 ? `${adet} sinyal · 13F + içeriden alım + katalizör` : "Akıllı Para Radarı · 13F + içeriden alım + katalizör";
  return (
    <div className="rd">
      <Panel baslik="Radar" alt={alt} aksiyon={<TazelikRozeti dakika={15} etiket="ABD" />}>
        <div className="rd-ic">
          <Sekmeler sekmeler={SEKMELER} aktif={sekme} onDegis={(s) => setSekme(s as Sekme)} />
          <div className="rd-gorunum">{sekme === "sinyaller" ? <RadarSinyalleri sorgu={radar} /> : <KagitTakip />}</div>
          <p className="rd-not">
            İzleme listesidir; yatırım tavsiyesi değildir. Kurumsal 13F bildirimleri çeyreklik ve gecikmeli yayımlanır; fiyat türevi veriler gecikmeli olabilir.
          </p>
        </div>
      </Panel>
    </div>
  );
}

function RadarSinyalleri({ sorgu }: { sorgu: ReturnType<typeof useRadar<unknown>> }) {
  return (
    <SorguDurumu
      sorgu={sorgu}
      iskelet={{ satir: 12, kolonlar: [52, 84, 56, 92, 48, 56, 68, 72, 140] }}
      hata={{ alt: "Radar sinyalleri alınamadı." }}
      bosMu={(d) => sinyaller(d).length === 0}
      bos={
        <BosDurum
          ikon="radar"
          baslik="Sinyal yok"
          alt="Şu an radar eşiğini geçen hisse bulunmuyor. Yeni 13F dönemi ya da içeriden alım bildirimi geldiğinde liste dolar."
        />
      }
    >
      {(d) => <SinyalListesi yanit={d} />}
    </SorguDurumu>
  );
}

const k = createColumnHelper<RadarSinyali>();

function SinyalListesi({ yanit }: { yanit: unknown }) {
  const navigate = useNavigate();
  const liste = useMemo(() => sinyaller(yanit), [yanit]);
  const fonlar = izlenenFonlar(yanit);
  const tarih = radarTarihi(yanit);
  const beyan = typeof yanit === "object" && yanit !== null && typeof (yanit as { disclaimer?: unknown }).disclaimer === "string"
    ? (yanit as { disclaimer: string }).disclaimer : "";
  const [secili, setSecili] = useState<string | null>(null);
  const kutu = useRef<HTMLDivElement>(null);
  const indeks = secili === null ? -1 : liste.findIndex((s) => s.ticker === secili);
  const ac = (s: RadarSinyali) => navigate(hisseYolu("us", s.ticker));
  const tus = useKlavyeSecimi({
    adet: liste.length,
    secili: indeks >= 0 ? indeks : null,
    onSec: (i) => setSecili(liste[i].ticker),
    onEnter: (i) => ac(liste[i]),
  });

  const kolonlar = [
    k.display({ id: "sira", header: "#", cell: (c) => <span className={c.row.index < 3 ? "rd-rutbe-top" : "rd-rutbe"}>{rutbe(c.row.index)}</span> }),
    k.display({ id: "sembol", header: "SEMBOL", cell: (c) => <b className="rd-sembol">{c.row.original.ticker}</b> }),
    k.display({ id: "skor", header: "SKOR", meta: { sag: true }, cell: (c) => <span className="rd-skor"><M m={sayi(c.row.original.skor)} /></span> }),
    k.display({
      id: "tur", header: "SİNYAL",
      cell: (c) => <span className={`rd-sinyal-${c.row.original.tur.ton}`}>{c.row.original.tur.etiket}</span>,
    }),
    k.display({ id: "fon", header: "FON", meta: { sag: true }, cell: (c) => <M m={pozitifSayi(c.row.original.fonSayisi)} /> }),
    k.display({ id: "ic", header: "İÇ.ALIM", meta: { sag: true }, cell: (c) => <M m={pozitifSayi(c.row.original.iceridenAlim)} /> }),
    k.display({
      id: "bilanco", header: "BİLANÇO", meta: { sag: true },
      cell: (c) => c.row.original.bilancoGun === null
        ? <span className="rd-bos">{YOK}</span>
        : <span title="Bilançoya kalan gün">{`${sayi(c.row.original.bilancoGun).metin} gün`}</span>,
    }),
    k.display({ id: "momentum", header: "MOMENTUM", meta: { sag: true }, cell: (c) => <M m={isaretliYuzde(c.row.original.momentum, 1)} /> }),
    k.display({
      id: "kaynak", header: "KAYNAK",
      cell: (c) => c.row.original.kaynaklar.length ? <span className="rd-kaynak">{c.row.original.kaynaklar.join(" · ")}</span> : <span className="rd-bos">{YOK}</span>,
    }),
    k.display({ id: "tarih", header: "TARİH", meta: { sag: true }, cell: () => (tarih ? <span className="rd-soluk">{tarih}</span> : <span className="rd-bos">{YOK}</span>) }),
  ];

  const seciliSinyal = indeks >= 0 ? liste[indeks] : null;
  return (
    <div className="rd-sinyaller">
      {fonlar.length > 0 && (
        <div className="rd-fonlar">
          <span className="rd-fonlar-bas">{`İZLENEN FON · ${fonlar.length}`}</span>
          {fonlar.map((f, i) => <span key={`${f.ad}#${i}`} className="rd-cip" title={f.ipucu}>{fonAdiKisalt(f.ad, 24)}</span>)}
        </div>
      )}
      <div
        className="rd-tablo"
        ref={kutu}
        tabIndex={0}
        aria-label="Radar sinyal listesi — ok tuşlarıyla gezin, Enter ile hisse detayı"
        onKeyDown={tus}
      >
        <VeriTablo
          veri={liste}
          kolonlar={kolonlar}
          izgara={IZGARA}
          etiket="Radar sinyal listesi"
          satirAnahtar={(s, i) => `${s.ticker}#${i}`}
          seciliIndex={indeks >= 0 ? indeks : null}
          seciliGorunur
          onSatirSec={(i) => {
            setSecili(liste[i].ticker);
            kutu.current?.focus();
          }}
        />
      </div>
      {seciliSinyal && <SinyalAyrintisi s={seciliSinyal} tarih={tarih} onAc={() => ac(seciliSinyal)} />}
      {beyan && <div className="rd-kaynak-not">{beyan}</div>}
    </div>
  );
}

const pozitifSayi = (v: number | null): Metin => (v !== null && v > 0 ? sayi(v) : { metin: YOK, sinif: "rd-bos" });

function SinyalAyrintisi({ s, tarih, onAc }: { s: RadarSinyali; tarih: string; onAc: () => void }) {
  return (
    <section className="rd-ayrinti" aria-label={`${s.ticker} sinyal ayrıntısı`}>
      <header className="rd-ayrinti-bas">
        <b className="rd-sembol">{s.ticker}</b>
        <Rozet ton={s.tur.ton}>{s.tur.etiket}</Rozet>
        <span className="rd-soluk mono">{`RADAR ${sayi(s.skor).metin}`}</span>
        {tarih && <span className="rd-soluk mono tarih">{tarih}</span>}
        <button type="button" className="rd-dugme" onClick={onAc}>Hisse detayı →</button>
      </header>
      <div className="rd-ayrinti-govde">
        <p>{s.gerekce || "Bu sinyal için metin gerekçe kaydı yok."}</p>
        {s.fonlar.length > 0 && (
          <div className="rd-fonlar rd-fonlar-ic">
            <span className="rd-fonlar-bas">POZİSYON BİLDİREN FONLAR</span>
            {s.fonlar.map((f, i) => <span key={`${f}#${i}`} className="rd-cip" title={f}>{fonAdiKisalt(f, 30)}</span>)}
          </div>
        )}
      </div>
    </section>
  );
}

function KagitTakip() {
  const sorgu = useRadarPaper<unknown>(true);
  return (
    <SorguDurumu
      sorgu={sorgu}
      iskelet={{ satir: 10, kolonlar: [110, 80, 80, 80, 80, 88] }}
      hata={{ alt: "Kağıt takip verisi alınamadı." }}
      bosMu={(d) => kagitTakipOku(d) === null}
      bos={<BosDurum ikon="radar" baslik="Kağıt takip verisi yok" alt="Takip portföyü henüz oluşturulmamış." />}
    >
      {(d) => <KagitGorunumu k={kagitTakipOku(d)!} />}
    </SorguDurumu>
  );
}

const isaretTonu = (v: number | null) => (v === null || v === 0 ? undefined : v > 0 ? "pos" : "neg");
const kp = createColumnHelper<KagitVerisi["pozisyonlar"][number]>();

function KagitGorunumu({ k: v }: { k: KagitVerisi }) {
  const m = v.metrikler;
  const ilk = v.gecmis[0]?.tarih;
  const son = v.gecmis[v.gecmis.length - 1]?.tarih;
  const pozKolonlari = [
    kp.display({ id: "sembol", header: "SEMBOL", cell: (c) => <b className="rd-sembol">{c.row.original.ticker}</b> }),
    kp.display({
      id: "agirlik", header: "AĞIRLIK", meta: { sag: true },
      cell: (c) => (c.row.original.agirlik === null ? <span className="rd-bos">{YOK}</span> : `%${sayi(c.row.original.agirlik, 1).metin}`),
    }),
    kp.display({ id: "giris", header: "GİRİŞ", meta: { sag: true }, cell: (c) => <M m={sayi(c.row.original.giris, 2)} /> }),
    kp.display({ id: "son", header: "SON", meta: { sag: true }, cell: (c) => <M m={sayi(c.row.original.son, 2)} /> }),
    kp.display({ id: "stop", header: "STOP", meta: { sag: true }, cell: (c) => <M m={sayi(c.row.original.stop, 2)} /> }),
    kp.display({ id: "kz", header: "K/Z", meta: { sag: true }, cell: (c) => <M m={isaretliYuzde(c.row.original.kz, 2)} /> }),
  ];
  return (
    <div className="rd-kagit">
      <div className="rd-metrikler">
        <Istatistik etiket="Kümülatif" deger={<M m={isaretliYuzde(m.kumulatif)} />} ton={isaretTonu(m.kumulatif)} />
        <Istatistik etiket="Endeks" deger={<M m={isaretliYuzde(m.endeks)} />} />
        <Istatistik etiket="Alfa" deger={<M m={isaretliYuzde(m.alfa)} />} ton={isaretTonu(m.alfa)} />
        <Istatistik etiket="Maks. düşüş" deger={<M m={isaretliYuzde(m.dusus, 1)} />} />
        <Istatistik etiket="Sharpe" deger={<M m={sayi(m.sharpe, 2)} />} />
        <Istatistik etiket="Süre" deger={<M m={m.gun === null ? sayi(m.gun) : { metin: `${sayi(m.gun).metin} gün` }} />} alt={v.baslangic || undefined} />
        <Istatistik etiket="Pozisyon" deger={<M m={sayi(m.pozisyon)} />} />
        <Istatistik etiket="İşlem" deger={<M m={sayi(m.islem)} />} />
      </div>
      {kayitGenc(m.gun) && (
        <div className="rd-genc">
          <Rozet ton="warn">TRACK RECORD OLUŞUYOR</Rozet>
          <span>{`Geçmiş ${sayi(m.gun).metin} gün; bu sürede hesaplanan getiri ve risk metrikleri istatistiksel olarak anlamlı değildir.`}</span>
        </div>
      )}
      <div className="rd-blok">
        <div className="rd-blok-bas">
          <span>KÜMÜLATİF SEYİR</span>
          <span className="rd-lejant">
            <span className="rd-lj rd-lj-portfoy" /> Portföy
            <span className="rd-lj rd-lj-endeks" /> Endeks
            {v.gecmis.length > 0 && <span className="mono">{`${ilk} – ${son}`}</span>}
          </span>
        </div>
        <SeyirGrafigi k={v} />
      </div>
      <div className="rd-blok">
        <div className="rd-blok-bas"><span>AÇIK POZİSYONLAR</span><span className="mono">{v.pozisyonlar.length}</span></div>
        {v.pozisyonlar.length === 0 ? (
          <p className="rd-kucuk">Açık pozisyon yok.</p>
        ) : (
          <div className="rd-poz">
            <VeriTablo
              veri={v.pozisyonlar}
              kolonlar={pozKolonlari}
              izgara={POZ_IZGARA}
              etiket="Kağıt portföy açık pozisyonları"
              satirAnahtar={(p, i) => `${p.ticker}#${i}`}
            />
          </div>
        )}
      </div>
      {v.islemler.length > 0 && (
        <div className="rd-blok">
          <div className="rd-blok-bas"><span>SON İŞLEMLER</span><span className="mono">{v.islemler.length}</span></div>
          <div className="rd-islemler">
            {v.islemler.slice(0, 12).map((t, i) => (
              <div className="rd-islem mono" key={`${t.tarih}:${t.ticker}#${i}`}>
                <span className="rd-soluk tarih">{t.tarih}</span>
                <span className={satisMi(t.eylem) ? "rd-neg" : "rd-pos"}>{t.eylem}</span>
                <b>{t.ticker}</b>
                <span>{`${sayi(t.adet).metin} × ${sayi(t.fiyat, 2).metin}`}</span>
                <span className="rd-neden" title={t.neden}>{t.neden}</span>
              </div>
            ))}
          </div>
        </div>
      )}
      {v.not && <div className="rd-kutu-not">{v.not}</div>}
      {v.beyan && <div className="rd-kaynak-not">{v.beyan}</div>}
    </div>
  );
}

function SeyirGrafigi({ k: v }: { k: KagitVerisi }) {
  const g = seyirGrafigi(v.gecmis);
  if (!g) return <p className="rd-kucuk">Seyir çizimi için yeterli gün yok (en az 2 kayıt gerekir).</p>;
  const x = (d: number[]) => d.map((y, i) => [i, y] as const);
  return (
    <Grafik
      etiket="Kağıt portföy kümülatif getirisi ve endeks karşılaştırması"
      xAlan={[0, g.portfoy.length - 1]}
      yAlan={g.yAlan}
      yukseklik={96}
      kutu={{ genislik: 100, yukseklik: 46 }}
      sinif="rd-grafik"
    >
      {g.sifir && <YatayCizgi y={0} />}
      <Cizgi noktalar={x(g.endeks)} ton="sonuk" kesikli />
      <Cizgi noktalar={x(g.portfoy)} />
    </Grafik>
  );
}
