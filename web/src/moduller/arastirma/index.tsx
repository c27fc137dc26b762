import "./index.css";
import { useMemo, useRef, useState } from "react";
import { useNavigate } from "react-router";
import { useLiveSignals, useStrategyDiscovery } from "../../cekirdek/veri/sorgular";
import { hisseYolu } from "../../ortak/kodlar";
import { BosDurum } from "../../ui/BosDurum";
import { Istatistik } from "../../ui/Istatistik";
import { Panel } from "../../ui/Panel";
import { Rozet } from "../../ui/Rozet";
import { Sekmeler } from "../../ui/Sekmeler";
import { SiraBasligi } from "../../ui/SiraBasligi";
import { SorguDurumu } from "../../ui/SorguDurumu";
import { TazelikRozeti } from "../../ui/TazelikRozeti";
import VeriTablo, { createColumnHelper } from "../../ui/VeriTablo";
import { Cizgi, Grafik, YatayCizgi } from "../../ui/grafik/Grafik";
import { ariaSiralama } from "../../ui/siralama";
import { useKlavyeSecimi } from "../../ui/useKlavyeSecimi";
import { useForwardTest } from "./sorgular";
import {
  adaySirala, adaylar, canliSinyalOku, dusus, hazirSayisi, isaretliYuzde, izlemeAdaylari, izlemeGrafigi, kapiSuzgecleri, kararOku,
  ozkaynakGrafigi, pazarEtiketi, pazarSekmeleri, pencereOku, puan, sayi, seciliIndeks, sonrakiSiralama, suz,
  type AdaySiralamaAnahtari, type AdaySiralamasi, type AdayStrateji, type CanliSinyal, type CizgiGrafik, type IzlemeAdayi, type Metin,
} from "./veri";

type YanSekme = "aday" | "izleme" | "sinyal";

const IZGARA = "34px minmax(160px, 1.7fr) 78px 78px 76px 74px 94px 62px 108px";
const k = createColumnHelper<AdayStrateji>();

function M({ m }: { m: Metin }) {
  return m.sinif ? <span className={m.sinif}>{m.metin}</span> : <>{m.metin}</>;
}

export default function ArastirmaEkrani() {
  const navigate = useNavigate();
  const [pazar, setPazar] = useState("bist");
  const [suzgec, setSuzgec] = useState("hepsi");
  const [siralama, setSiralama] = useState<AdaySiralamasi>({ kolon: "robustluk", yon: -1 });
  const [secili, setSecili] = useState<string | null>(null);
  const [yan, setYan] = useState<YanSekme>("aday");

  const kesif = useStrategyDiscovery<unknown>(pazar);
  const sinyal = useLiveSignals<unknown>(pazar);
  const izleme = useForwardTest(pazar);

  const tum = useMemo(() => adaylar(kesif.data), [kesif.data]);
  const liste = useMemo(() => adaySirala(suz(tum, suzgec), siralama), [tum, suzgec, siralama]);
  const pencere = pencereOku(kesif.data);
  const etiket = pazarEtiketi(pazar);
  const seciliAday = tum.find((a) => a.kimlik === secili && liste.includes(a)) ?? null;
  const hazir = hazirSayisi(izleme.data);
  const alimSayisi = sinyal.data !== undefined ? canliSinyalOku(sinyal.data).alimlar.length : 0;
  const hisseAc = (sembol: string) => navigate(hisseYolu(pazar, sembol));

  const sekmeler = [
    { anahtar: "aday", etiket: "Aday" },
    { anahtar: "izleme", etiket: hazir ? `İzleme (${hazir})` : "İzleme" },
    { anahtar: "sinyal", etiket: alimSayisi > 0 ? `Sinyal (${alimSayisi})` : "Sinyal" },
  ];

  return (
    <div className="ar">
      <Panel baslik="Araştırma" alt={`Quorvin Research · ${liste.length} aday`} aksiyon={<TazelikRozeti dakika={15} etiket={etiket} />}>
        <div className="ar-ic">
          <Sekmeler
            sekmeler={pazarSekmeleri}
            aktif={pazar}
            onDegis={(p) => {
              setPazar(p);
              setSecili(null);
            }}
          />
          <div className="ar-cerceve">
            <p>
              Bu ekran bir <b>araştırma tezgâhıdır</b>. Listelenen stratejiler aynı geçmiş veri üzerinde denenmiş <b>adaylardır</b> — kanıt
              değildir; en iyi görünen sonuç seçim yanlılığı taşır.
            </p>
            <p>
              <b>İzleme</b> sekmesi backtest değildir: kaydın başladığı günden itibaren ileriye doğru biriken gerçek gözlemdir. Hiçbir satır
              yatırım tavsiyesi değildir.
            </p>
            {pencere.cokluTestUyarisi && <p className="ar-cerceve-backend">{pencere.cokluTestUyarisi}</p>}
          </div>
          <div className="ar-serit istatistik-seridi">
            <Istatistik etiket="Pencere" deger={`${pencere.baslangic || "—"} – ${pencere.bitis || "—"}`} />
            <Istatistik etiket="Evren" deger={<M m={pencere.evren === null ? sayi(null) : { metin: `${sayi(pencere.evren).metin} hisse` }} />} />
            <Istatistik etiket="İşlem günü" deger={<M m={sayi(pencere.islemGunu)} />} />
            <Istatistik etiket="Denenen konfig" deger={<M m={sayi(pencere.denenen)} />} />
            <Istatistik etiket="Yeterli işlemli" deger={<M m={sayi(pencere.yeterli)} />} />
            <Istatistik etiket="İleriye izlenen" deger={<M m={sayi(hazir)} />} />
          </div>
          <div className="ar-govde">
            <div className="ar-liste">
              <div className="ar-suzgec" role="group" aria-label="Sinyal kapısına göre süz">
                {kapiSuzgecleri.map((s) => (
                  <button
                    key={s.anahtar}
                    type="button"
                    className={s.anahtar === suzgec ? "ar-filtre ar-filtre-aktif" : "ar-filtre"}
                    aria-pressed={s.anahtar === suzgec}
                    onClick={() => setSuzgec(s.anahtar)}
                  >
                    {s.etiket}
                  </button>
                ))}
              </div>
              <SorguDurumu
                sorgu={kesif}
                iskelet={{ satir: 12, kolonlar: [40, 180, 70, 70, 70, 60, 80, 56, 100] }}
                hata={{ alt: "Strateji keşfi alınamadı." }}
                bosMu={() => tum.length === 0}
                bos={
                  <BosDurum
                    ikon="arastirma"
                    baslik="Aday listesi yok"
                    alt={pencere.uyari || `${etiket} için henüz keşif koşusu tamamlanmadı.`}
                  />
                }
              >
                {() =>
                  liste.length === 0 ? (
                    <BosDurum baslik="Süzgeç sonuç vermedi" alt="Seçili sinyal kapısında aday yok; süzgeci genişletin." />
                  ) : (
                    <AdayTablosu
                      liste={liste}
                      siralama={siralama}
                      onSirala={(kolon) => setSiralama((d) => sonrakiSiralama(d, kolon))}
                      secili={secili}
                      onSec={(kimlik) => {
                        setSecili(kimlik);
                        setYan("aday");
                      }}
                      onOk={() => setYan("aday")}
                    />
                  )
                }
              </SorguDurumu>
            </div>
            <aside className="ar-ray" aria-label="Aday ayrıntısı ve izleme">
              <Sekmeler sekmeler={sekmeler} aktif={yan} onDegis={(s) => setYan(s as YanSekme)} />
              <div className="ar-ray-govde">
                {yan === "aday" && <AdayAyrintisi aday={seciliAday} pencere={pencere} />}
                {yan === "izleme" && (
                  <SorguDurumu
                    sorgu={izleme}
                    iskelet={{ satir: 4, kolonlar: [120, 80, 80] }}
                    hata={{ alt: "İzleme serileri alınamadı." }}
                    bosMu={(d) => izlemeAdaylari(d).length === 0}
                    bos={
                      <BosDurum
                        ikon="radar"
                        baslik="İzleme birikiyor"
                        alt={beyanOku(izleme.data) || "Kayıt henüz başlamadı; her gün bir nokta eklenir."}
                      />
                    }
                  >
                    {(d) => <Izleme yanit={d} />}
                  </SorguDurumu>
                )}
                {yan === "sinyal" && (
                  <SorguDurumu
                    sorgu={sinyal}
                    iskelet={{ satir: 5, kolonlar: [100, 60, 60] }}
                    hata={{ alt: "Canlı sinyaller alınamadı." }}
                    bosMu={(d) => !canliSinyalOku(d).hazir}
                    bos={
                      <BosDurum
                        ikon="skorlar"
                        baslik="Canlı sinyal yok"
                        alt={canliSinyalOku(sinyal.data).beyan || "Bu pazar için henüz araştırma koşusu tamamlanmadı."}
                      />
                    }
                  >
                    {(d) => <CanliSinyaller s={canliSinyalOku(d)} pazarEtiketi={etiket} onAc={hisseAc} />}
                  </SorguDurumu>
                )}
              </div>
            </aside>
          </div>
          <p className="ar-not">
            Araştırma çıktısı geçmiş veriye dayalı simülasyondur; gelecekteki getiriyi göstermez ve yatırım tavsiyesi değildir. Fiyatlar gecikmeli olabilir.
          </p>
        </div>
      </Panel>
    </div>
  );
}

const beyanOku = (d: unknown): string =>
  typeof d === "object" && d !== null && typeof (d as { beyan?: unknown }).beyan === "string" ? (d as { beyan: string }).beyan : "";

interface AdayTablosuOzellikleri {
  liste: AdayStrateji[];
  siralama: AdaySiralamasi;
  onSirala: (k: AdaySiralamaAnahtari) => void;
  secili: string | null;
  onSec: (kimlik: string) => void;
  /** An arrow key in the box, also at either end of the list. */
  onOk: () => void;
}

function AdayTablosu({ liste, siralama, onSirala, secili, onSec, onOk }: AdayTablosuOzellikleri) {
  const kutu = useRef<HTMLDivElement>(null);
  const indeks = seciliIndeks(liste, secili);
  const tus = useKlavyeSecimi({
    adet: liste.length,
    secili: indeks >= 0 ? indeks : null,
    onSec: (i) => onSec(liste[i].kimlik),
  });
  const bas = (etiket: string, kolon: AdaySiralamaAnahtari) => () => (
    <SiraBasligi etiket={etiket} kolon={kolon} siralama={siralama} onSirala={(c) => onSirala(c as AdaySiralamaAnahtari)} />
  );
  const sayiKolonu = (id: AdaySiralamaAnahtari, etiket: string, metin: (a: AdayStrateji) => Metin, vurgu?: string) =>
    k.display({
      id, header: bas(etiket, id), meta: { sag: true, hucreSinifi: vurgu ? () => vurgu : undefined },
      cell: (c) => <M m={metin(c.row.original)} />,
    });
  const kolonlar = [
    k.display({ id: "sira", header: "#", cell: (c) => <span className="ar-sira">{String(c.row.index + 1).padStart(2, "0")}</span> }),
    k.display({
      id: "ad", header: bas("STRATEJİ", "ad"),
      cell: (c) => (
        <span className="ar-ad">
          {c.row.original.ad}
          {c.row.original.tip && <span className="ar-tip">{c.row.original.tip}</span>}
        </span>
      ),
    }),
    sayiKolonu("robustluk", "ROBUST.", (a) => sayi(a.robustluk, 2), "ar-robust"),
    sayiKolonu("alfa_pct", "ALFA", (a) => puan(a.alfa_pct)),
    sayiKolonu("getiri_pct", "GETİRİ", (a) => isaretliYuzde(a.getiri_pct)),
    sayiKolonu("sharpe", "SHARPE", (a) => sayi(a.sharpe, 2)),
    sayiKolonu("max_drawdown_pct", "MAX DÜŞÜŞ", (a) => dusus(a.max_drawdown_pct)),
    sayiKolonu("islem_sayisi", "İŞLEM", (a) => sayi(a.islem_sayisi)),
    k.display({
      id: "karar", header: "DEĞERLENDİRME",
      cell: (c) => {
        const kr = kararOku(c.row.original.karar);
        return <Rozet ton={kr.ton} baslik={c.row.original.karar || undefined}>{kr.etiket}</Rozet>;
      },
    }),
  ];
  return (
    <div
      className="ar-tablo"
      ref={kutu}
      tabIndex={0}
      aria-label="Aday strateji tablosu — ok tuşlarıyla gezin"
      onKeyDown={(e) => {
        if ((e.key === "ArrowDown" || e.key === "ArrowUp") && e.target === e.currentTarget && liste.length > 0) onOk();
        tus(e);
      }}
    >
      <VeriTablo
        veri={liste}
        kolonlar={kolonlar}
        izgara={IZGARA}
        etiket="Aday strateji tablosu"
        satirAnahtar={(a, i) => `${a.kimlik}#${i}`}
        seciliIndex={indeks >= 0 ? indeks : null}
        seciliGorunur
        onSatirSec={(i) => {
          onSec(liste[i].kimlik);
          kutu.current?.focus();
        }}
        basOzellikleri={(id) => ({ "aria-sort": ariaSiralama(siralama, id) })}
      />
    </div>
  );
}

function CizgiCizimi({ g, etiket }: { g: CizgiGrafik; etiket: string }) {
  const x = (dizi: number[]) => dizi.map((v, i) => [i, v] as const);
  return (
    <Grafik etiket={etiket} xAlan={[0, Math.max(1, g.strateji.length - 1)]} yAlan={g.yAlan} yukseklik={g.H} kutu={{ genislik: 100, yukseklik: g.H }} sinif="ar-grafik">
      <YatayCizgi y={g.taban} />
      {g.endeks && <Cizgi noktalar={x(g.endeks)} ton="sonuk" kesikli />}
      <Cizgi noktalar={x(g.strateji)} />
    </Grafik>
  );
}

function AdayAyrintisi({ aday: a, pencere }: { aday: AdayStrateji | null; pencere: ReturnType<typeof pencereOku> }) {
  if (!a) {
    return <BosDurum ikon="arastirma" baslik="Aday seçilmedi" alt="Soldaki tablodan bir strateji seçin; ölçümleri burada açılır." />;
  }
  const kr = kararOku(a.karar);
  const egri = ozkaynakGrafigi(a.egri);
  const kazanan = sayi(a.kazanan_pct, 1);
  const tutma = sayi(a.ort_tutma_gun, 1);
  return (
    <div className="ar-aday">
      <div className="ar-aday-bas">
        <span className="ar-aday-ad">{a.ad}</span>
        <Rozet ton={kr.ton} baslik={a.karar || undefined}>{kr.etiket}</Rozet>
      </div>
      <div className="ar-cipler">
        {a.tip && <span className="ar-cip">{a.tip}</span>}
        {a.kapi && <span className="ar-cip">{a.kapi}</span>}
        {a.skorKapili && <span className="ar-cip">Quorvin skor kapısı</span>}
      </div>
      <div className="ar-blok">
        <div className="ar-blok-bas">
          <span>ÖZKAYNAK EĞRİSİ</span>
          <span className="mono">
            <span className="tarih">{pencere.baslangic || "—"}</span> – <span className="tarih">{pencere.bitis || "—"}</span>
          </span>
        </div>
        {egri ? <CizgiCizimi g={egri} etiket="Aday stratejinin özkaynak eğrisi" /> : <p className="ar-kucuk">Eğri için yeterli nokta yok.</p>}
        <p className="ar-kucuk">
          Taban çizgisi = pencere başı (1,00). Eğri geçmişe dönük simülasyondur; işlem maliyeti dahil, ileriye dönük gözlem değildir.
        </p>
      </div>
      <div className="ar-karolar">
        <Istatistik etiket="Alfa" deger={<M m={puan(a.alfa_pct)} />} />
        <Istatistik etiket="Robustluk" deger={<M m={sayi(a.robustluk, 2)} />} />
        <Istatistik etiket="Getiri" deger={<M m={isaretliYuzde(a.getiri_pct)} />} />
        <Istatistik etiket="Endeks" deger={<M m={isaretliYuzde(a.benchmark_pct)} />} />
        <Istatistik etiket="Sharpe" deger={<M m={sayi(a.sharpe, 2)} />} />
        <Istatistik etiket="Max düşüş" deger={<M m={dusus(a.max_drawdown_pct)} />} />
        <Istatistik etiket="İşlem" deger={<M m={sayi(a.islem_sayisi)} />} />
        <Istatistik etiket="Kazanan" deger={<M m={a.kazanan_pct === null ? kazanan : { metin: `${kazanan.metin}%` }} />} />
        <Istatistik etiket="Ort. tutma" deger={<M m={a.ort_tutma_gun === null ? tutma : { metin: `${tutma.metin} gün` }} />} />
      </div>
      {a.karar && (
        <div className="ar-blok">
          <div className="ar-blok-bas"><span>ÖLÇÜM NOTU</span></div>
          <p className="ar-metin">{a.karar}</p>
        </div>
      )}
      <p className="ar-kucuk">
        Bu satır aynı geçmiş pencerede denenen konfigürasyonlar arasından seçildi; seçim yanlılığı taşır. Dışörneklem ve ileriye dönük izleme
        olmadan “çalışıyor” denemez.
      </p>
    </div>
  );
}

function Izleme({ yanit }: { yanit: unknown }) {
  const liste = izlemeAdaylari(yanit);
  const kaydediliyor = typeof yanit === "object" && yanit !== null && (yanit as { kaydediliyor?: unknown }).kaydediliyor === true;
  const beyan = beyanOku(yanit);
  return (
    <div className="ar-izleme">
      <div className="ar-blok-bas">
        <span>KAYIT ANINDAN İTİBAREN</span>
        {kaydediliyor && <Rozet ton="warn">KAYIT SÜRÜYOR</Rozet>}
      </div>
      <p className="ar-kucuk">
        Aşağıdaki eğriler backtest değildir; her aday için izlemenin başladığı günden bugüne biriken gerçek gözlemdir. Kısa serilerden yargı çıkmaz.
      </p>
      {liste.map((a, i) => <IzlemeKarti key={`${a.ad}#${i}`} a={a} />)}
      {beyan && <p className="ar-kucuk">{beyan}</p>}
    </div>
  );
}

function IzlemeKarti({ a }: { a: IzlemeAdayi }) {
  if (!a.hazir) {
    return (
      <div className="ar-kart ar-kart-birikiyor">
        <div className="ar-kart-bas">
          <span className="ar-kart-ad">{a.ad}</span>
          <Rozet ton="warn">BİRİKİYOR</Rozet>
        </div>
        <p className="ar-kucuk">
          {a.gunSayisi !== null ? `${sayi(a.gunSayisi).metin} gün kayıt var. ` : ""}İleriye dönük yargı için henüz çok erken.
        </p>
      </div>
    );
  }
  const g = izlemeGrafigi(a.seri);
  return (
    <div className="ar-kart">
      <div className="ar-kart-bas">
        <span className="ar-kart-ad">{a.ad}</span>
        <span className="mono ar-soluk">{`${sayi(a.gunSayisi ?? 0).metin} gün`}</span>
      </div>
      {g ? <CizgiCizimi g={g} etiket="İleriye dönük izleme: strateji ve endeks getirisi" /> : <p className="ar-kucuk">İzleme serisi henüz iki günden kısa.</p>}
      <div className="ar-uclu">
        <span><M m={isaretliYuzde(a.port)} /> <small>strateji</small></span>
        <span><M m={isaretliYuzde(a.bench)} /> <small>endeks</small></span>
        <span><M m={puan(a.alfa)} /> <small>fark</small></span>
      </div>
      <p className="ar-kucuk mono">
        İzleme başlangıcı <span className="tarih">{a.inception}</span> · son nokta <span className="tarih">{a.son}</span>
      </p>
    </div>
  );
}

function CanliSinyaller({ s, pazarEtiketi: etiket, onAc }: { s: CanliSinyal; pazarEtiketi: string; onAc: (sembol: string) => void }) {
  return (
    <div className="ar-sinyal">
      <div className="ar-aday-bas">
        <span className="ar-aday-ad">{s.stratejiAd}</span>
        <Rozet ton={s.rozet.ton} baslik={s.etiket || undefined}>{s.rozet.etiket}</Rozet>
      </div>
      <div className="ar-cipler">
        <span className="ar-cip">{etiket}</span>
        <span className="ar-cip tarih">{`son veri ${s.sonVeriGunu}`}</span>
      </div>
      {s.ayi && (
        <div className="ar-ayi">Endeks 200 günlük ortalamasının altında (risk-off rejimi) — strateji bugün yeni alım üretmiyor.</div>
      )}
      <div className="ar-blok">
        <div className="ar-blok-bas"><span>BUGÜNÜN ALIM SİNYALLERİ</span><span className="mono">{s.alimlar.length}</span></div>
        {s.alimlar.length === 0 ? (
          <p className="ar-kucuk">Bugün yeni alım sinyali yok.</p>
        ) : (
          s.alimlar.map((a, i) => (
            <div className="ar-satir" key={`${a.ticker}#${i}`}>
              <button type="button" className="ar-sembol" title={a.ticker} onClick={() => onAc(a.ticker)}>{a.ticker}</button>
              <span>{a.haberRiski && <span className="ar-haber" title="Son dönemde olumsuz önemli haber var">haber riski</span>}</span>
              <span className="ar-sag mono"><M m={sayi(a.skor)} /></span>
              <span className="ar-sag mono"><M m={sayi(a.fiyat, 2)} /></span>
            </div>
          ))
        )}
      </div>
      <div className="ar-blok">
        <div className="ar-blok-bas"><span>AÇIK POZİSYONLAR</span><span className="mono">{s.portfoy.length}</span></div>
        {s.portfoy.length === 0 ? (
          <p className="ar-kucuk">Strateji şu an nakitte.</p>
        ) : (
          s.portfoy.map((p, i) => (
            <div className="ar-satir" key={`${p.ticker}#${i}`}>
              <button type="button" className="ar-sembol" title={p.ticker} onClick={() => onAc(p.ticker)}>{p.ticker}</button>
              <span className="mono ar-soluk tarih" title={p.giris}>{p.giris}</span>
              <span className="ar-sag mono"><M m={sayi(p.fiyat, 2)} /></span>
              <span className="ar-sag mono"><M m={isaretliYuzde(p.getiri, 2)} /></span>
            </div>
          ))
        )}
      </div>
      {s.beyan && <p className="ar-kucuk">{s.beyan}</p>}
      {s.uyari && <p className="ar-kucuk ar-soluk">{s.uyari}</p>}
      <p className="ar-kucuk">
        Sinyaller son kapanış verisiyle üretilir; gün içi fiyat değildir. Örnek portföy simülasyonudur, yatırım tavsiyesi değildir.
      </p>
    </div>
  );
}
