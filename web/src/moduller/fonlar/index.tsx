import "./index.css";
import { useMemo, useRef, useState, type KeyboardEvent } from "react";
import { useFunds } from "../../cekirdek/veri/sorgular";
import { BosDurum } from "../../ui/BosDurum";
import HataDurum from "../../ui/HataDurum";
import { Iskelet } from "../../ui/Iskelet";
import Istatistik from "../../ui/Istatistik";
import Panel from "../../ui/Panel";
import { SiraBasligi } from "../../ui/SiraBasligi";
import TazelikRozeti from "../../ui/TazelikRozeti";
import { VeriTablo, createColumnHelper } from "../../ui/VeriTablo";
import { trSayi } from "../../ui/sayi";
import { ariaSiralama, siraliSatirlar, tiklaTersCevir, type Siralama } from "../../ui/siralama";
import { useKlavyeSecimi } from "../../ui/useKlavyeSecimi";
import {
  donemler,
  fonlariOku,
  fonSuz,
  getiriCubuklari,
  riskSinifi,
  secenekler,
  sira,
  tutarMetni,
  yuzdeMetni,
  type DonemAlani,
  type Fund,
} from "./veri";

type Kolon = "code" | "title" | "kurum" | "kategori" | "risk" | DonemAlani | "nav";
const METIN_KOLONLARI: readonly Kolon[] = ["code", "title", "kurum", "kategori"];
const ilkYon = (k: Kolon) => (METIN_KOLONLARI.includes(k) ? 1 : -1);
const anahtar = (f: Fund, k: Kolon) => (METIN_KOLONLARI.includes(k) ? (f[k] as string) || null : (f[k] as number | null));

const IZGARA = "46px 82px minmax(150px, 1.5fr) minmax(104px, 1.1fr) minmax(88px, 0.8fr) 62px 66px 66px 66px 66px 70px 98px";
const GETIRI_IPUCU = "Geçmiş dönem getirisi — gelecek performans garantisi değildir. Sıralamak için tıklayın.";
const tonu = (v: number | null) => (v === null ? "fn-yok" : v > 0 ? "pos" : v < 0 ? "neg" : undefined);

function Yuzde({ v }: { v: number | null }) {
  return <span className={tonu(v)}>{yuzdeMetni(v)}</span>;
}

function RiskGostergesi({ risk }: { risk: number | null }) {
  const r = riskSinifi(risk);
  if (r === null) return <span className="fn-yok">—</span>;
  return (
    <span className="fn-risk" title={`TEFAS risk değeri ${r}/7`}>
      <span className="fn-risk-sayi">{r}</span>
      <span className="fn-risk-cubuklar" aria-hidden="true">
        {Array.from({ length: 7 }, (_, i) => (
          <span key={i} className={i < r ? "fn-risk-cubuk fn-risk-dolu" : "fn-risk-cubuk"} />
        ))}
      </span>
    </span>
  );
}

function Ayrinti({ f, onKapat }: { f: Fund; onKapat: () => void }) {
  const risk = riskSinifi(f.risk, 1);
  const cubuklar = getiriCubuklari(f);
  return (
    <section className="fn-ayrinti" aria-label={`${f.code} fon ayrıntısı`}>
      <header className="fn-ayrinti-bas">
        <span className="fn-ayrinti-kod mono">{f.code}</span>
        <span className="fn-ayrinti-ad">{f.title || f.kurum || "—"}</span>
        <button type="button" className="fn-dugme" onClick={onKapat}>
          Kapat
        </button>
      </header>
      <div className="fn-ayrinti-govde">
        <div className="fn-ayrinti-sol">
          <dl className="fn-anahtarlar">
            {(
              [
                ["Kurum", f.kurum],
                ["Kategori", f.kategori],
                ["Tür", f.kind],
              ] as const
            ).map(([e, d]) => (
              <div key={e} className="fn-anahtar">
                <dt>{e}</dt>
                <dd title={d || undefined}>{d || "—"}</dd>
              </div>
            ))}
          </dl>
          <div className="fn-karolar">
            <Istatistik etiket="Fon büyüklüğü" deger={tutarMetni(f.nav)} alt={f.nav !== null ? "₺" : undefined} />
            <Istatistik
              etiket="Yatırımcı"
              deger={f.investors !== null ? trSayi(f.investors, 0) : "—"}
              alt={f.investors !== null ? "kişi" : undefined}
            />
            <Istatistik etiket="Risk sınıfı" deger={risk !== null ? `${risk}/7` : "—"} alt="TEFAS ölçeği" />
          </div>
        </div>
        <div className="fn-ayrinti-sag">
          <div className="fn-getiri-bas">
            <span>Dönem getirileri</span>
            <span>Geçmiş performans</span>
          </div>
          {donemler.map((d, i) => {
            const c = cubuklar[i]!;
            return (
              <div key={d.alan} className="fn-getiri">
                <span className="fn-getiri-etiket mono">{d.uzun}</span>
                <span className="fn-iz">
                  <span className="fn-iz-orta" />
                  {c.yon !== 0 && (
                    <span
                      className={c.yon > 0 ? "fn-iz-dolu fn-iz-pos" : "fn-iz-dolu fn-iz-neg"}
                      style={c.yon > 0 ? { left: "50%", width: `${c.genislik}%` } : { right: "50%", width: `${c.genislik}%` }}
                    />
                  )}
                </span>
                <span className="fn-getiri-deger mono">
                  <Yuzde v={f[d.alan]} />
                </span>
              </div>
            );
          })}
          <p className="fn-getiri-not">Kaynak: TEFAS. Geçmiş getiri gelecek performansın garantisi değildir.</p>
        </div>
      </div>
    </section>
  );
}

export default function FonlarEkrani() {
  const sorgu = useFunds();
  const fonlar = useMemo(() => fonlariOku(sorgu.data), [sorgu.data]);
  const [arama, setArama] = useState("");
  const [kurum, setKurum] = useState("");
  const [kategori, setKategori] = useState("");
  const [siralama, setSiralama] = useState<Siralama<Kolon>>({ kolon: "perf_1y", yon: -1 });
  const [secili, setSecili] = useState<string | null>(null);
  const kutu = useRef<HTMLDivElement>(null);

  const kurumlar = useMemo(() => secenekler(fonlar, "kurum"), [fonlar]);
  const kategoriler = useMemo(() => secenekler(fonlar, "kategori"), [fonlar]);
  const suzulmus = useMemo(() => fonSuz(fonlar, { arama, kurum, kategori }), [fonlar, arama, kurum, kategori]);
  const satirlar = useMemo(() => siraliSatirlar(suzulmus, siralama, anahtar), [suzulmus, siralama]);
  const seciliIndex = secili === null ? -1 : satirlar.findIndex((f) => f.code === secili);
  const seciliFon = seciliIndex >= 0 ? satirlar[seciliIndex]! : null;
  const suzgecVar = arama !== "" || kurum !== "" || kategori !== "";
  const temizle = () => {
    setArama("");
    setKurum("");
    setKategori("");
  };
  const sirala = (k: string) => setSiralama((d) => tiklaTersCevir(d, k as Kolon, ilkYon));

  const tus = useKlavyeSecimi({
    adet: satirlar.length,
    secili: seciliIndex >= 0 ? seciliIndex : null,
    onSec: (i) => setSecili(satirlar[i]?.code ?? null),
    onTus: (t) => {
      if (t !== "Escape") return false;
      setSecili(null);
      return true;
    },
  });
  const kutuTusu = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.key === "Escape" && satirlar.length === 0) {
      setSecili(null);
      return;
    }
    tus(e);
  };

  const k = createColumnHelper<Fund>();
  const bas = (etiket: string, kolon: Kolon, ipucu?: string) => () => (
    <SiraBasligi etiket={etiket} kolon={kolon} siralama={siralama} onSirala={sirala} ipucu={ipucu} />
  );
  const kolonlar = [
    k.display({ id: "rutbe", header: "#", cell: (c) => <span className="fn-yok">{sira(c.row.index)}</span> }),
    k.accessor("code", { header: bas("KOD", "code"), cell: (c) => <span className="fn-kod">{c.getValue()}</span> }),
    k.accessor("title", {
      header: bas("FON ADI", "title"),
      cell: (c) => <span className="fn-kes" title={c.getValue() || undefined}>{c.getValue() || "—"}</span>,
    }),
    ...(["kurum", "kategori"] as const).map((alan) =>
      k.accessor(alan, {
        header: bas(alan === "kurum" ? "KURUM" : "KATEGORİ", alan),
        cell: (c) => <span className="fn-kes fn-soluk" title={c.getValue() || undefined}>{c.getValue() || "—"}</span>,
      }),
    ),
    k.accessor("risk", {
      header: bas("RİSK", "risk", "TEFAS risk değeri (1–7). Sıralamak için tıklayın."),
      cell: (c) => <RiskGostergesi risk={c.getValue()} />,
      meta: { sag: true },
    }),
    ...donemler.map((d) =>
      k.accessor(d.alan, { header: bas(d.kisa, d.alan, GETIRI_IPUCU), cell: (c) => <Yuzde v={c.getValue()} />, meta: { sag: true } }),
    ),
    k.accessor("nav", {
      header: bas("BÜYÜKLÜK ₺", "nav", "Fon toplam büyüklüğü. Sıralamak için tıklayın."),
      cell: (c) => <span className={c.getValue() === null ? "fn-yok" : undefined}>{tutarMetni(c.getValue())}</span>,
      meta: { sag: true },
    }),
  ];

  const yuklu = sorgu.data !== undefined && !(sorgu.isError && fonlar.length === 0);
  let govde;
  if (sorgu.isPending) {
    govde = <Iskelet satir={14} kolonlar={[34, 56, 140, 92, 76, 44, 48, 48, 48, 48, 52, 72]} />;
  } else if (sorgu.isError && fonlar.length === 0) {
    govde = <HataDurum baslik="Fon listesi alınamadı" alt="TEFAS fon verisine şu an ulaşılamıyor." onTekrarDene={() => void sorgu.refetch()} />;
  } else if (fonlar.length === 0) {
    govde = <BosDurum ikon="fonlar" baslik="Fon verisi yok" alt="TEFAS fon evreni şu an boş görünüyor. Daha sonra tekrar deneyin." />;
  } else if (satirlar.length === 0) {
    govde = (
      <BosDurum
        ikon="fonlar"
        baslik="Süzgece uyan fon yok"
        alt="Arama ya da kurum/kategori seçimini değiştirin."
        aksiyon={
          <button type="button" className="durum-dugme" onClick={temizle}>
            Süzgeçleri temizle
          </button>
        }
      />
    );
  } else {
    govde = (
      <div
        className="fn-tablo"
        ref={kutu}
        tabIndex={0}
        role="region"
        aria-label="Fon tablosu — ok tuşlarıyla gezin, Esc ile seçimi kapat"
        onKeyDown={kutuTusu}
      >
        <VeriTablo
          veri={satirlar}
          kolonlar={kolonlar}
          izgara={IZGARA}
          etiket="TEFAS fon tablosu"
          satirAnahtar={(f) => f.code}
          seciliIndex={seciliIndex >= 0 ? seciliIndex : null}
          onSatirSec={(i) => {
            setSecili(satirlar[i]?.code ?? null);
            kutu.current?.focus();
          }}
          seciliGorunur
          basOzellikleri={(id) => (id === "rutbe" ? {} : { "aria-sort": ariaSiralama(siralama, id) })}
        />
      </div>
    );
  }

  return (
    <div className="fn">
      <Panel
        baslik="Fonlar"
        alt={yuklu && fonlar.length > 0 ? `${trSayi(fonlar.length, 0)} TEFAS fonu` : "TEFAS fon evreni"}
        aksiyon={<TazelikRozeti dakika={1440} etiket="TEFAS" />}
      >
        <div className="fn-cerceve">
          {fonlar.length > 0 && (
            <>
              <div className="fn-suzgec">
                <input
                  className="fn-ara mono"
                  type="search"
                  value={arama}
                  placeholder="Kod, fon adı veya kurum…"
                  aria-label="Fon ara"
                  spellCheck={false}
                  onChange={(e) => setArama(e.target.value)}
                  onKeyDown={(e) => {
                    if (e.key === "Escape") {
                      e.preventDefault();
                      e.stopPropagation();
                      setArama("");
                    }
                  }}
                />
                <select className="fn-secim" aria-label="Kuruma göre süz" value={kurum} onChange={(e) => setKurum(e.target.value)}>
                  <option value="">Tüm kurumlar</option>
                  {kurumlar.map((x) => (
                    <option key={x} value={x}>
                      {x}
                    </option>
                  ))}
                </select>
                <select
                  className="fn-secim"
                  aria-label="Kategoriye göre süz"
                  value={kategori}
                  onChange={(e) => setKategori(e.target.value)}
                >
                  <option value="">Tüm kategoriler</option>
                  {kategoriler.map((x) => (
                    <option key={x} value={x}>
                      {x}
                    </option>
                  ))}
                </select>
                {suzgecVar && (
                  <button type="button" className="fn-dugme" onClick={temizle}>
                    Temizle
                  </button>
                )}
                <span className="fn-sayac mono">
                  {satirlar.length} / {fonlar.length} FON
                </span>
              </div>
              <p className="fn-not">1H · 1A · 3A · 6A · 1Y kolonları geçmiş dönem getirisidir; gelecek performansın göstergesi değildir.</p>
            </>
          )}
          <div className="fn-govde">{govde}</div>
          {seciliFon && satirlar.length > 0 && <Ayrinti f={seciliFon} onKapat={() => setSecili(null)} />}
          <p className="fn-dipnot">
            Fon verileri TEFAS kaynaklıdır ve bir önceki iş gününe ait olabilir. Bilgilendirme amaçlıdır; yatırım tavsiyesi değildir.
          </p>
        </div>
      </Panel>
    </div>
  );
}
