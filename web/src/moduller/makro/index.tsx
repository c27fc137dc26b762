import "./index.css";
import { useMemo, useState, type ReactNode } from "react";
import { useMacro, useRiskIndicators } from "../../cekirdek/veri/sorgular";
import Sekmeler from "../../ui/Sekmeler";
import Rozet from "../../ui/Rozet";
import TazelikRozeti from "../../ui/TazelikRozeti";
import { BosDurum } from "../../ui/BosDurum";
import { SorguDurumu, sorguHali } from "../../ui/SorguDurumu";
import VeriTablo, { createColumnHelper } from "../../ui/VeriTablo";
import { Defter } from "../../ui/bloklar";
import {
  borcDongusu, cekimSaati, cetvelYuzdesi, degerMetni, degisimMetni, doluSayisi, hukumMetni, isaretTonu, makroPazarlari,
  makroSatirlari, ortamSatirlari, pazarEtiketi, skorTonu, UST_KAYNAKLAR, VARSAYILAN_KAYNAK, varsayilanSecim,
  type BorcDongusu, type MakroSatiri, type OrtamSatiri, type Secim, type Tablo,
} from "./veri";

const IZGARA = "minmax(150px, 1.7fr) minmax(90px, 0.9fr) minmax(80px, 0.9fr) minmax(96px, 1fr) minmax(124px, 1.1fr)";
const ISKELET_KOLONLARI = [150, 70, 70, 90, 80];
const DIP =
  "Servis üst kaynakları: " + UST_KAYNAKLAR + ". Satır bazında kaynak/dönem dönmediğinde alan “" + VARSAYILAN_KAYNAK +
  "” ya da “—” olarak bırakılır, tahmin edilmez. Makro seriler resmî yayın takvimine bağlıdır ve geriye dönük revize edilebilir; piyasa göstergeleri gecikmelidir. Bilgilendirme amaçlıdır, yatırım tavsiyesi değildir.";

const mk = createColumnHelper<MakroSatiri>();
const makroKolonlari = [
  mk.accessor("ad", { header: "GÖSTERGE" }),
  mk.accessor("deger", {
    header: "DEĞER",
    cell: (c) => {
      const s = c.row.original;
      return degerMetni(s.deger, s.ondalik, s.birim, s.isaretli);
    },
    meta: { sag: true, hucreSinifi: (s) => (s.isaretli ? isaretTonu(s.deger) : undefined) },
  }),
  mk.accessor("donem", { header: "DÖNEM", cell: (c) => c.getValue() || "—" }),
  mk.accessor("kaynak", {
    header: "KAYNAK",
    cell: (c) => <span title={c.getValue() || UST_KAYNAKLAR}>{c.getValue() || VARSAYILAN_KAYNAK}</span>,
  }),
  mk.accessor("guncelleme", { header: "SON GÜNCELLEME", cell: (c) => c.getValue() || "—", meta: { sag: true } }),
];

const ok = createColumnHelper<OrtamSatiri>();
const ortamKolonlari = [
  ok.accessor("ad", { header: "GÖSTERGE" }),
  ok.accessor("deger", {
    header: "DEĞER",
    cell: (c) => {
      const s = c.row.original;
      return degerMetni(s.deger, s.ondalik, s.birim);
    },
    meta: { sag: true },
  }),
  ok.accessor("degisim", {
    header: "DEĞİŞİM %",
    cell: (c) => degisimMetni(c.getValue()),
    meta: { sag: true, hucreSinifi: (s) => isaretTonu(s.degisim) },
  }),
  ok.accessor("bant", { header: "BANT" }),
  ok.display({ id: "kaynak", header: "KAYNAK", cell: () => <span title="Quorvin risk göstergeleri servisi">{VARSAYILAN_KAYNAK}</span> }),
];

function Blok({ baslik, sayi, sinif, children }: { baslik: string; sayi: string | null; sinif: string; children: ReactNode }) {
  return (
    <section className={`mk-blok ${sinif}`} aria-label={baslik}>
      <div className="mk-blok-bas">
        <span className="mk-blok-ad">{baslik.toLocaleUpperCase("tr")}</span>
        {sayi !== null && <span className="mk-blok-sayi mono">{sayi}</span>}
      </div>
      <div className="mk-blok-govde">{children}</div>
    </section>
  );
}

function DonguSeridi({ d }: { d: BorcDongusu }) {
  return (
    <div className="mk-dongu">
      <span className="mk-dongu-et">BORÇ DÖNGÜSÜ</span>
      <span className="mk-dongu-faz">{d.faz || "—"}</span>
      {d.skor !== null && (
        <>
          <span className="mk-cetvel" aria-hidden="true">
            <span className="mk-cetvel-dolgu" style={{ width: `${cetvelYuzdesi(d.skor)}%` }} />
            {[25, 50, 75].map((c) => (
              <span key={c} className="mk-cetvel-cizik" style={{ left: `${c}%` }} />
            ))}
          </span>
          <span className={`mk-dongu-skor mono ${skorTonu(d.skor) ?? ""}`}>
            {Math.round(d.skor)}
            <small>/100</small>
          </span>
        </>
      )}
      {d.detay && <span className="mk-dongu-detay" title={d.detay}>{d.detay}</span>}
    </div>
  );
}

function GostergeKunyesi({ secim, makro, ortam, pazar, makroSaati, riskSaati }: {
  secim: Secim | null;
  makro: readonly MakroSatiri[];
  ortam: readonly OrtamSatiri[];
  pazar: string;
  makroSaati: string;
  riskSaati: string;
}) {
  const m = secim?.tablo === "makro" ? makro.find((s) => s.anahtar === secim.anahtar) : undefined;
  const o = secim?.tablo === "ortam" ? ortam.find((s) => s.anahtar === secim.anahtar) : undefined;
  let icerik: ReactNode;
  if (m) {
    icerik = (
      <>
        <div className="mk-kunye-ad">{m.ad.toLocaleUpperCase("tr")}</div>
        <div className={`mk-kunye-deger mono ${m.isaretli ? (isaretTonu(m.deger) ?? "") : ""}`}>
          {degerMetni(m.deger, m.ondalik, m.birim, m.isaretli)}
        </div>
        <Defter
          satirlar={[
            { etiket: "Pazar", deger: pazarEtiketi(pazar) },
            { etiket: "Dönem", deger: m.donem || "—" },
            { etiket: "Kaynak", deger: m.kaynak || VARSAYILAN_KAYNAK },
            { etiket: "Son güncelleme", deger: m.guncelleme || "—" },
            { etiket: "Veri çekimi", deger: makroSaati },
          ]}
        />
        <Metin baslik="Tanım" metin={m.tanim} />
        <Metin baslik="Nasıl okunur" metin={m.okuma} />
        {(!m.donem || !m.guncelleme) && (
          <p className="mk-kunye-not">Bu gösterge için dönem/yayın tarihi servis yanıtında dönmedi; boş alanlar tahmin edilmez.</p>
        )}
      </>
    );
  } else if (o) {
    icerik = (
      <>
        <div className="mk-kunye-ad">{o.ad.toLocaleUpperCase("tr")}</div>
        <div className="mk-kunye-deger mono">{degerMetni(o.deger, o.ondalik, o.birim)}</div>
        <Defter
          satirlar={[
            { etiket: "Bant", deger: o.bant },
            { etiket: "Değişim", deger: degisimMetni(o.degisim, true) },
            { etiket: "Kaynak", deger: VARSAYILAN_KAYNAK },
            { etiket: "Veri çekimi", deger: riskSaati },
          ]}
        />
        <Metin baslik="Tanım" metin={o.tanim} />
        <Metin baslik="Nasıl okunur" metin={o.okuma} />
        <p className="mk-kunye-not">Piyasa fiyatlarından türetilir; gecikmeli gelir.</p>
      </>
    );
  } else {
    icerik = <BosDurum baslik="Bir gösterge seç" alt="Tablodan bir satır seçtiğinde tanımı, kaynağı ve okuma notu burada açılır." />;
  }
  return (
    <aside className="mk-yan" aria-label="Gösterge künyesi">
      <div className="mk-yan-bas">Gösterge künyesi</div>
      <div className="mk-yan-govde">{icerik}</div>
    </aside>
  );
}

function Metin({ baslik, metin }: { baslik: string; metin: string }) {
  return (
    <div className="mk-kunye-metin">
      <div className="mk-kunye-baslik">{baslik}</div>
      <p>{metin}</p>
    </div>
  );
}

export default function MakroEkrani() {
  const [pazar, setPazar] = useState("bist");
  const [secim, setSecim] = useState<Secim | null>(null);
  const makro = useMacro(pazar);
  const risk = useRiskIndicators();

  const makroSatir = useMemo(() => makroSatirlari(makro.data), [makro.data]);
  const ortamSatir = useMemo(() => ortamSatirlari(risk.data), [risk.data]);
  const dongu = useMemo(() => borcDongusu(makro.data), [makro.data]);
  const makroDolu = doluSayisi(makroSatir);
  const ortamDolu = doluSayisi(ortamSatir);
  const etiket = pazarEtiketi(pazar);

  // nothing selected: take the first row with a value (or the first) as soon as the rows show
  let etkin = secim;
  if (etkin === null) {
    etkin = varsayilanSecim(makroSatir);
    if (etkin) setSecim(etkin);
  }

  // a failed refetch shows the block's error view even with an earlier answer held
  const makroHali = sorguHali(makro, { bosMu: () => makroDolu === 0, hataOnce: true });
  const riskHali = sorguHali(risk, { bosMu: () => ortamDolu === 0, hataOnce: true });
  const yenileniyor = makro.isFetching || risk.isFetching;
  const hukumVar = makroHali === "veri";

  const indeks = (tablo: Tablo, anahtarlar: readonly { anahtar: string }[]): number | null => {
    const i =
      etkin?.tablo === tablo ? anahtarlar.findIndex((s) => s.anahtar === etkin!.anahtar) : -1;
    return i < 0 ? null : i;
  };
  // focusing a table whose rows hold no selection selects its first row
  const odak = (tablo: Tablo, ilk: string | undefined) => () => {
    if (ilk !== undefined && etkin?.tablo !== tablo) setSecim({ tablo, anahtar: ilk });
  };

  return (
    <div className="mod-makro">
      <div className="mk-ust">
        <Sekmeler
          sekmeler={makroPazarlari}
          aktif={pazar}
          onDegis={(p) => {
            if (p === pazar) return;
            setPazar(p);
            setSecim(null);
          }}
        />
        <div className="mk-ust-sag">
          <Rozet ton="warn" baslik="Makro seriler resmî yayın takvimine bağlıdır">MAKRO · YAYIN TAKVİMİ</Rozet>
          <TazelikRozeti dakika={15} etiket="Piyasa göst." />
          <button
            type="button"
            className="mk-yenile"
            disabled={yenileniyor}
            onClick={() => {
              void makro.refetch();
              void risk.refetch();
            }}
          >
            {yenileniyor ? "YENİLENİYOR…" : "YENİLE"}
          </button>
        </div>
      </div>
      {hukumVar && (
        <div className="mk-hukum">
          <span>{hukumMetni(etiket, makroDolu, dongu)}</span>
          <span className="mk-hukum-sag">
            <span>Yatırım tavsiyesi değildir.</span>
            <span className="mono">{etiket} · ÇEKİM {cekimSaati(makro.dataUpdatedAt)}</span>
          </span>
        </div>
      )}
      <div className="mk-govde">
        <div className="mk-ana">
          {dongu && <DonguSeridi d={dongu} />}
          <Blok baslik="Makro göstergeler" sinif="mk-makro" sayi={makroHali === "yukleniyor" || makroHali === "hata" ? null : `${makroDolu}/9 DOLU`}>
            <SorguDurumu
              sorgu={makro}
              hataOnce
              iskelet={{ satir: 9, kolonlar: ISKELET_KOLONLARI }}
              hata={{ baslik: "Makro göstergeler alınamadı" }}
              bosMu={() => makroDolu === 0}
              bos={
                <BosDurum
                  ikon="makro"
                  baslik={`${etiket} için makro gösterge dönmedi`}
                  alt="Bu pazar için servis henüz veri yayımlamıyor olabilir. Başka bir pazar seçebilirsin."
                />
              }
            >
              {() => (
                <div className="mk-tablo" onFocus={odak("makro", makroSatir[0]?.anahtar)}>
                  <VeriTablo
                    veri={makroSatir}
                    kolonlar={makroKolonlari}
                    izgara={IZGARA}
                    etiket={`${etiket} makro göstergeleri`}
                    satirAnahtar={(s) => s.anahtar}
                    seciliIndex={indeks("makro", makroSatir)}
                    onSatirSec={(i) => setSecim({ tablo: "makro", anahtar: makroSatir[i]!.anahtar })}
                    odaklanabilir
                  />
                </div>
              )}
            </SorguDurumu>
          </Blok>
          <Blok baslik="Piyasa ortamı" sinif="mk-ortam" sayi={riskHali === "yukleniyor" || riskHali === "hata" ? null : `${ortamDolu}/4 DOLU`}>
            <SorguDurumu
              sorgu={risk}
              hataOnce
              iskelet={{ satir: 4, kolonlar: ISKELET_KOLONLARI }}
              hata={{ baslik: "Risk göstergeleri alınamadı" }}
              bosMu={() => ortamDolu === 0}
              bos={<BosDurum baslik="Piyasa ortamı verisi yok" alt="Risk göstergeleri servisi şu an değer döndürmedi." />}
            >
              {() => (
                <div className="mk-tablo" onFocus={odak("ortam", ortamSatir[0]?.anahtar)}>
                  <VeriTablo
                    veri={ortamSatir}
                    kolonlar={ortamKolonlari}
                    izgara={IZGARA}
                    etiket="Piyasa ortamı göstergeleri"
                    satirAnahtar={(s) => s.anahtar}
                    seciliIndex={indeks("ortam", ortamSatir)}
                    onSatirSec={(i) => setSecim({ tablo: "ortam", anahtar: ortamSatir[i]!.anahtar })}
                    odaklanabilir
                  />
                </div>
              )}
            </SorguDurumu>
          </Blok>
        </div>
        <GostergeKunyesi
          secim={etkin}
          makro={makroSatir}
          ortam={ortamSatir}
          pazar={pazar}
          makroSaati={cekimSaati(makro.dataUpdatedAt)}
          riskSaati={cekimSaati(risk.dataUpdatedAt)}
        />
      </div>
      <div className="mk-dip mono">{DIP}</div>
    </div>
  );
}
