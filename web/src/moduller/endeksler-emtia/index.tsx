import "./index.css";
import { useMemo, useRef, useState, type MouseEvent, type ReactNode } from "react";
import { useGlobalIndices, useGoldForex } from "../../cekirdek/veri/sorgular";
import Panel from "../../ui/Panel";
import TazelikRozeti from "../../ui/TazelikRozeti";
import Istatistik from "../../ui/Istatistik";
import { BosDurum } from "../../ui/BosDurum";
import { SorguDurumu, sorguHali } from "../../ui/SorguDurumu";
import VeriTablo, { createColumnHelper } from "../../ui/VeriTablo";
import { SiraBasligi } from "../../ui/SiraBasligi";
import { ariaSiralama, tiklaTersCevir, type Siralama } from "../../ui/siralama";
import { useKlavyeSecimi } from "../../ui/useKlavyeSecimi";
import { useFlasIzi, type FlasSatir } from "../../ortak/useFlasIzi";
import {
  bolgeSayilari, degisimMetni, degisimTonu, endeksleriOku, endeksleriSirala, endeksOzeti, grupSayilari, kalemleriOku,
  kalemleriSirala, seviyeMetni, turetilmisCaprazlar,
  type Bolge, type Endeks, type EndeksAlani, type Grup, type Kalem, type KalemAlani,
} from "./veri";

const ENDEKS_DIP = "Son seviye verileri gecikmelidir. Bilgilendirme amaçlıdır; yatırım tavsiyesi değildir.";
const KALEM_DIP =
  "Besleme yalnız seviye döndürür; günlük değişim alanı olmadığı için değişim kolonu gösterilmez — yön yalnız oturum içi güncellemede hücre flaşıyla belirir. Bilgilendirme amaçlıdır; yatırım tavsiyesi değildir.";

const saatBicimi = new Intl.DateTimeFormat("tr-TR", { hour: "2-digit", minute: "2-digit", second: "2-digit" });
const alimMetni = (ms: number) => `son alım ${ms > 0 ? saatBicimi.format(ms) : "—"}`;
const buyuk = (s: string) => s.toLocaleUpperCase("tr");

const flasYon = <T,>(s: FlasSatir<T>) => s.yon;
const flasAnahtar = <T,>(s: FlasSatir<T>) => s.flas;

function Baslik<K extends string>({ metin, kolon, siralama, onSirala }: { metin: string; kolon: K; siralama: Siralama<K>; onSirala: (k: K) => void }) {
  return (
    <SiraBasligi
      etiket={metin}
      kolon={kolon}
      siralama={siralama}
      onSirala={(k) => onSirala(k as K)}
      ipucu={`${metin} — sırala`}
      ariaEtiket={`${metin} kolonuna göre sırala`}
      oklar={{ azalan: "▼", artan: "▲" }}
    />
  );
}

interface PanelBasi {
  sorgu: { dataUpdatedAt: number; isFetching: boolean; refetch: () => unknown };
  sayi: string | null;
  tazelik: string;
}

function BasAksiyonu({ sorgu, sayi, tazelik }: PanelBasi) {
  return (
    <span className="ee-aksiyon">
      {sayi !== null && <span className="ee-sayi mono">{sayi}</span>}
      <button type="button" className="ee-yenile" disabled={sorgu.isFetching} onClick={() => void sorgu.refetch()}>
        {sorgu.isFetching ? "ALINIYOR" : "YENİLE"}
      </button>
      <TazelikRozeti dakika={15} etiket={tazelik} />
    </span>
  );
}

function Suzgec<T extends string>({ etiket, toplam, secenekler, secili, onSec }: {
  etiket: string;
  toplam: number;
  secenekler: { ad: T; adet: number }[];
  secili: T | null;
  onSec: (s: T | null) => void;
}) {
  const dugme = (ad: T | null, metin: string, adet: number) => (
    <button
      key={ad ?? ""}
      type="button"
      className={secili === ad ? "ee-suzgec-dugme ee-suzgec-aktif" : "ee-suzgec-dugme"}
      aria-pressed={secili === ad}
      onClick={() => onSec(ad)}
    >
      {metin} <span className="ee-suzgec-adet">{adet}</span>
    </button>
  );
  return (
    <div className="ee-suzgec" role="group" aria-label={etiket}>
      {dugme(null, "TÜMÜ", toplam)}
      {secenekler.map((s) => dugme(s.ad, buyuk(s.ad), s.adet))}
    </div>
  );
}

function TabloAlani({ etiket, adet, secili, onSec, children }: { etiket: string; adet: number; secili: number; onSec: (i: number) => void; children: ReactNode }) {
  const tus = useKlavyeSecimi({ adet, secili, onSec });
  const kutu = useRef<HTMLDivElement>(null);
  // A pointer click inside (a row, or a sort header) leaves the focus on the area, so the arrow
  // keys keep moving the selection; a click from the keyboard (Enter or Space on a sort header,
  // detail 0) leaves the focus where it is.
  const tikla = (e: MouseEvent) => {
    if (e.detail > 0) kutu.current?.focus({ preventScroll: true });
  };
  return (
    <div className="ee-tablo" ref={kutu} tabIndex={0} aria-label={etiket} onKeyDown={tus} onClick={tikla}>
      {children}
    </div>
  );
}

const ek = createColumnHelper<FlasSatir<Endeks>>();

export function DunyaEndeksleri() {
  const q = useGlobalIndices();
  const liste = useMemo(() => endeksleriOku(q.data), [q.data]);
  const flaslar = useFlasIzi(liste, "endeks", (e) => e.anahtar, (e) => e.deger);
  const [bolge, setBolge] = useState<Bolge | null>(null);
  const [siralama, setSiralama] = useState<Siralama<EndeksAlani>>({ kolon: "degisim", yon: -1 });
  const [secili, setSecili] = useState(0);

  const gorunen = useMemo(() => {
    const bayrak = new Map(flaslar.map((f) => [f.veri, f]));
    const suzulmus = bolge === null ? liste : liste.filter((e) => e.bolge === bolge);
    return endeksleriSirala(suzulmus, siralama.kolon ?? "degisim", siralama.yon).map((e) => bayrak.get(e) ?? { veri: e, yon: 0, flas: 0 });
  }, [flaslar, liste, bolge, siralama]);
  const ozet = useMemo(() => endeksOzeti(gorunen.map((f) => f.veri)), [gorunen]);
  const seciliIndex = gorunen.length === 0 ? null : Math.min(secili, gorunen.length - 1);

  const sirala = (k: EndeksAlani) => setSiralama((d) => tiklaTersCevir(d, k, -1));
  const kolonlar = [
    ek.accessor((s) => s.veri.ad, { id: "ad", header: () => <Baslik metin="ENDEKS" kolon="ad" siralama={siralama} onSirala={sirala} /> }),
    ek.accessor((s) => s.veri.bolge, { id: "bolge", header: "BÖLGE" }),
    ek.accessor((s) => s.veri.deger, {
      id: "deger",
      header: () => <Baslik metin="SEVİYE" kolon="deger" siralama={siralama} onSirala={sirala} />,
      cell: (c) => seviyeMetni(c.getValue()),
      meta: { sag: true, flas: true },
    }),
    ek.accessor((s) => s.veri.degisim, {
      id: "degisim",
      header: () => <Baslik metin="DEĞİŞİM" kolon="degisim" siralama={siralama} onSirala={sirala} />,
      cell: (c) => degisimMetni(c.getValue()),
      meta: { sag: true, flas: true, hucreSinifi: (s) => degisimTonu(s.veri.degisim) },
    }),
  ];

  const hal = sorguHali(q, { bosMu: () => liste.length === 0 });
  const guclu = ozet.enGuclu;
  const zayif = ozet.enZayif;
  return (
    <Panel
      baslik="Dünya Endeksleri"
      alt={alimMetni(q.dataUpdatedAt)}
      aksiyon={<BasAksiyonu sorgu={q} sayi={hal === "yukleniyor" || hal === "hata" ? null : `${liste.length} endeks`} tazelik="Endeks" />}
    >
      <div className="ee-govde">
        <SorguDurumu
          sorgu={q}
          iskelet={{ satir: 10, kolonlar: [150, 70, 90, 70] }}
          hata={{ baslik: "Endeks verisi alınamadı" }}
          bosMu={() => liste.length === 0}
          bos={<BosDurum ikon="endeksler-emtia" baslik="Endeks verisi yok" alt="Besleme şu an kayıt döndürmüyor; daha sonra tekrar deneyin." />}
        >
          {() => (
            <>
              <div className="ee-istatistikler istatistik-seridi">
                <Istatistik etiket="Yükselen" deger={ozet.yukselen} ton="pos" />
                <Istatistik etiket="Düşen" deger={ozet.dusen} ton="neg" />
                <Istatistik
                  etiket="En güçlü"
                  deger={guclu ? degisimMetni(guclu.degisim) : "—"}
                  alt={guclu?.ad}
                  ton={guclu ? (guclu.degisim >= 0 ? "pos" : "neg") : undefined}
                />
                <Istatistik
                  etiket="En zayıf"
                  deger={zayif ? degisimMetni(zayif.degisim) : "—"}
                  alt={zayif?.ad}
                  ton={zayif ? (zayif.degisim >= 0 ? "pos" : "neg") : undefined}
                />
              </div>
              <Suzgec
                etiket="Bölge süzgeci"
                toplam={liste.length}
                secenekler={bolgeSayilari(liste).map((b) => ({ ad: b.bolge, adet: b.adet }))}
                secili={bolge}
                onSec={(b) => {
                  setBolge(b);
                  setSecili(0);
                }}
              />
              {gorunen.length === 0 ? (
                <BosDurum baslik="Bu bölgede endeks yok" alt="Süzgeci genişletin." />
              ) : (
                <TabloAlani etiket="Dünya endeksleri tablosu — yukarı/aşağı ok ile gezin" adet={gorunen.length} secili={seciliIndex ?? 0} onSec={setSecili}>
                  <VeriTablo
                    veri={gorunen}
                    kolonlar={kolonlar}
                    izgara="1.6fr 0.8fr 1fr 0.9fr"
                    etiket="Dünya endeksleri"
                    satirAnahtar={(s) => s.veri.anahtar}
                    seciliIndex={seciliIndex}
                    onSatirSec={setSecili}
                    seciliGorunur
                    flasYon={flasYon}
                    flasAnahtar={flasAnahtar}
                    basOzellikleri={(id) => (id === "bolge" ? {} : { "aria-sort": ariaSiralama(siralama, id) })}
                  />
                </TabloAlani>
              )}
              <div className="ee-dip">{ENDEKS_DIP}</div>
            </>
          )}
        </SorguDurumu>
      </div>
    </Panel>
  );
}

const kk = createColumnHelper<FlasSatir<Kalem>>();

export function AltinDovizEmtia() {
  const q = useGoldForex();
  const kalemler = useMemo(() => kalemleriOku(q.data), [q.data]);
  const caprazlar = useMemo(() => turetilmisCaprazlar(q.data), [q.data]);
  const flaslar = useFlasIzi(kalemler, "emtia", (k) => k.kod, (k) => k.deger);
  const [grup, setGrup] = useState<Grup | null>(null);
  const [siralama, setSiralama] = useState<Siralama<KalemAlani>>({ kolon: "etiket", yon: 1 });
  const [secili, setSecili] = useState(0);

  const gorunen = useMemo(() => {
    const bayrak = new Map(flaslar.map((f) => [f.veri, f]));
    const suzulmus = grup === null ? kalemler : kalemler.filter((k) => k.grup === grup);
    return kalemleriSirala(suzulmus, siralama.kolon ?? "etiket", siralama.yon).map((k) => bayrak.get(k) ?? { veri: k, yon: 0, flas: 0 });
  }, [flaslar, kalemler, grup, siralama]);
  const seciliIndex = gorunen.length === 0 ? null : Math.min(secili, gorunen.length - 1);

  const sirala = (k: KalemAlani) => setSiralama((d) => tiklaTersCevir(d, k, -1));
  const kolonlar = [
    kk.accessor((s) => s.veri.etiket, { id: "etiket", header: () => <Baslik metin="KALEM" kolon="etiket" siralama={siralama} onSirala={sirala} /> }),
    kk.accessor((s) => s.veri.grup, { id: "grup", header: "GRUP" }),
    kk.accessor((s) => s.veri.deger, {
      id: "deger",
      header: () => <Baslik metin="SON" kolon="deger" siralama={siralama} onSirala={sirala} />,
      cell: (c) => seviyeMetni(c.getValue()),
      meta: { sag: true, flas: true },
    }),
    kk.accessor((s) => s.veri.birim || "—", { id: "birim", header: "BİRİM", meta: { sag: true } }),
  ];

  const hal = sorguHali(q, { bosMu: () => kalemler.length === 0 });
  return (
    <Panel
      baslik="Altın · Döviz · Emtia"
      alt={alimMetni(q.dataUpdatedAt)}
      aksiyon={<BasAksiyonu sorgu={q} sayi={hal === "yukleniyor" || hal === "hata" ? null : `${kalemler.length} kalem`} tazelik="Kur" />}
    >
      <div className="ee-govde">
        <SorguDurumu
          sorgu={q}
          iskelet={{ satir: 8, kolonlar: [140, 80, 90, 30] }}
          hata={{ baslik: "Kur ve emtia verisi alınamadı" }}
          bosMu={() => kalemler.length === 0}
          bos={<BosDurum ikon="endeksler-emtia" baslik="Kotasyon yok" alt="Besleme şu an geçerli bir değer döndürmüyor." />}
        >
          {() => (
            <>
              <Suzgec
                etiket="Varlık grubu süzgeci"
                toplam={kalemler.length}
                secenekler={grupSayilari(kalemler).map((g) => ({ ad: g.grup, adet: g.adet }))}
                secili={grup}
                onSec={(g) => {
                  setGrup(g);
                  setSecili(0);
                }}
              />
              {gorunen.length === 0 ? (
                <BosDurum baslik="Bu grupta kalem yok" alt="Süzgeci genişletin." />
              ) : (
                <TabloAlani etiket="Altın, döviz ve emtia tablosu — yukarı/aşağı ok ile gezin" adet={gorunen.length} secili={seciliIndex ?? 0} onSec={setSecili}>
                  <VeriTablo
                    veri={gorunen}
                    kolonlar={kolonlar}
                    izgara="1.5fr 0.9fr 1fr 0.5fr"
                    etiket="Altın, döviz ve emtia kotasyonları"
                    satirAnahtar={(s) => s.veri.kod}
                    seciliIndex={seciliIndex}
                    onSatirSec={setSecili}
                    seciliGorunur
                    flasYon={flasYon}
                    flasAnahtar={flasAnahtar}
                    basOzellikleri={(id) => (id === "etiket" || id === "deger" ? { "aria-sort": ariaSiralama(siralama, id) } : {})}
                  />
                </TabloAlani>
              )}
              {caprazlar.length > 0 && (
                <div className="ee-capraz">
                  <div className="ee-capraz-bas">
                    <span>Türetilmiş çaprazlar</span>
                    <span className="ee-capraz-not">yukarıdaki kotasyonlardan hesaplandı</span>
                  </div>
                  <div className="ee-capraz-izgara">
                    {caprazlar.map((c) => (
                      <div key={c.anahtar} className="ee-capraz-kutu" title={c.aciklama}>
                        <div className="ee-capraz-etiket">{buyuk(c.etiket)}</div>
                        <div className={c.ton ? `ee-capraz-deger mono ${c.ton}` : "ee-capraz-deger mono"}>{c.deger}</div>
                      </div>
                    ))}
                  </div>
                </div>
              )}
              <div className="ee-dip">{KALEM_DIP}</div>
            </>
          )}
        </SorguDurumu>
      </div>
    </Panel>
  );
}

export default function EndekslerEmtiaEkrani() {
  return (
    <div className="mod-endeksler-emtia">
      <div className="ee-kok">
        <DunyaEndeksleri />
        <AltinDovizEmtia />
      </div>
    </div>
  );
}
