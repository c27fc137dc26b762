import "./index.css";
import { useMemo, useRef, useState, type ReactNode } from "react";
import { useNavigate } from "react-router";
import { useScoreHistory } from "../../cekirdek/veri/sorgular";
import { hisseYolu } from "../../ortak/kodlar";
import Panel from "../../ui/Panel";
import Sekmeler from "../../ui/Sekmeler";
import TazelikRozeti from "../../ui/TazelikRozeti";
import Istatistik from "../../ui/Istatistik";
import { BosDurum } from "../../ui/BosDurum";
import { SorguDurumu } from "../../ui/SorguDurumu";
import { SiraBasligi } from "../../ui/SiraBasligi";
import { Kivilcim } from "../../ui/grafik/Grafik";
import { useKlavyeSecimi } from "../../ui/useKlavyeSecimi";
import VeriTablo, { createColumnHelper } from "../../ui/VeriTablo";
import { useSkorlarSatir } from "./sorgu";
import {
  isaretliYuzde, kavroSerisi, rutbe, sayiMetni, siraTikla, skorSirala, sonDeger, tarihAraligi, yonSinifi,
  type SayiAlani, type SiraAnahtari, type SkorSatiri, type SkorSiralamasi,
} from "./veri";

export const skorBorsalari = [
  { anahtar: "bist", etiket: "BIST" },
  { anahtar: "us", etiket: "ABD" },
  { anahtar: "kase", etiket: "KASE" },
  { anahtar: "egx", etiket: "EGX" },
  { anahtar: "dse", etiket: "DSE" },
  { anahtar: "tadawul", etiket: "TADAWUL" },
  { anahtar: "dfm", etiket: "DFM" },
  { anahtar: "lse", etiket: "LSE" },
] as const;

const IZGARA = "44px minmax(120px, 1.4fr) 82px 74px 74px 82px 68px 84px 98px 88px";
const DIP = "Skorlar geçmiş finansal veriye dayalı analiz çıktısıdır; yatırım tavsiyesi değildir. Fiyatlar gecikmeli olabilir.";

/** A row with its position in the current order. */
interface SiraliSatir {
  satir: SkorSatiri;
  sira: number;
}

const bos = () => <span className="sk-bos">—</span>;
const sayi = (v: number | null, ondalik: number, sinif?: string): ReactNode =>
  v === null ? bos() : <span className={sinif}>{sayiMetni(v, ondalik)}</span>;
const yuzde = (v: number | null, ondalik: number): ReactNode =>
  v === null ? bos() : <span className={yonSinifi(v)}>{isaretliYuzde(v, ondalik)}</span>;

const SAYI_KOLONLARI: [SayiAlani, string, (v: number | null) => ReactNode][] = [
  ["quorvin", "QUORVIN", (v) => sayi(v, 1, "sk-quorvin")],
  ["dalio", "DALIO", (v) => sayi(v, 1)],
  ["piotroski", "PIOTR.", (v) => sayi(v, 0)],
  ["damodaran", "DAMOD.", (v) => sayi(v, 1)],
  ["fk", "F/K", (v) => sayi(v, 1)],
  ["upside", "UPSIDE", (v) => yuzde(v, 1)],
  ["fiyat", "FİYAT", (v) => sayi(v, 2)],
  ["degisim", "DEĞİŞİM", (v) => yuzde(v, 2)],
];

const k = createColumnHelper<SiraliSatir>();

function kolonlar(siralama: SkorSiralamasi, sirala: (kolon: SiraAnahtari) => void) {
  const baslik = (kolon: SiraAnahtari, etiket: string) => () => (
    <SiraBasligi etiket={etiket} kolon={kolon} siralama={siralama} onSirala={() => sirala(kolon)} aktifSinif="sk-bas-aktif" />
  );
  return [
    k.display({
      id: "rutbe",
      header: "#",
      cell: (c) => <span className={c.row.original.sira < 3 ? "sk-rutbe-top" : "sk-rutbe"}>{rutbe(c.row.original.sira)}</span>,
    }),
    k.display({
      id: "sembol",
      header: baslik("sembol", "SEMBOL"),
      cell: (c) => {
        const s = c.row.original.satir;
        return (
          <span className="sk-sembol">
            {s.sembol}
            {s.quorvinEtiket !== undefined && <span className="sk-etiket">{s.quorvinEtiket}</span>}
          </span>
        );
      },
    }),
    ...SAYI_KOLONLARI.map(([alan, etiket, hucre]) =>
      k.display({ id: alan, header: baslik(alan, etiket), cell: (c) => hucre(c.row.original.satir[alan]), meta: { sag: true } }),
    ),
  ];
}

export default function SkorlarEkrani() {
  const navigate = useNavigate();
  const [borsa, setBorsa] = useState<string>("bist");
  const [siralama, setSiralama] = useState<SkorSiralamasi>({ kolon: "quorvin", yon: -1 });
  const [secili, setSecili] = useState<string | null>(null);
  const kutu = useRef<HTMLDivElement>(null);
  const sorgu = useSkorlarSatir(borsa, 200);
  const sekme = skorBorsalari.find((s) => s.anahtar === borsa) ?? skorBorsalari[0];

  const satirlar = sorgu.data;
  const sirali = useMemo<SiraliSatir[]>(
    () => (satirlar ? skorSirala(satirlar, siralama).map((satir, sira) => ({ satir, sira })) : []),
    [satirlar, siralama],
  );
  const seciliIndex = secili === null ? -1 : sirali.findIndex((s) => s.satir.sembol === secili);
  const seciliSatir = seciliIndex >= 0 ? sirali[seciliIndex].satir : null;
  const kolonListesi = useMemo(() => kolonlar(siralama, (kolon) => setSiralama((d) => siraTikla(d, kolon))), [siralama]);

  const ac = (sembol: string) => navigate(hisseYolu(borsa, sembol));
  const tus = useKlavyeSecimi({
    adet: sirali.length,
    secili: seciliIndex >= 0 ? seciliIndex : null,
    onSec: (i) => setSecili(sirali[i].satir.sembol),
    onEnter: (i) => ac(sirali[i].satir.sembol),
  });

  return (
    <div className="sk">
      <Panel
        baslik="Skorlar"
        alt={`${satirlar?.length ?? 0} hisse · Quorvin bileşik skoruna göre`}
        aksiyon={<TazelikRozeti dakika={15} etiket={sekme.etiket} />}
      >
        <div className="sk-ic">
          <Sekmeler
            sekmeler={skorBorsalari}
            aktif={borsa}
            onDegis={(b) => {
              setBorsa(b);
              setSecili(null);
            }}
          />
          <div className="sk-govde">
            <SorguDurumu
              sorgu={sorgu}
              iskelet={{ satir: 14, kolonlar: [60, 120, 60, 56, 56, 60, 50, 60, 72, 64] }}
              hata={{ alt: "Skor listesi alınamadı." }}
              bosMu={(v) => v.length === 0}
              bos={<BosDurum ikon="skorlar" baslik="Skor verisi yok" alt={`${sekme.etiket} için skorlanmış hisse bulunamadı.`} />}
            >
              {() => (
                <div
                  ref={kutu}
                  className="sk-kutu"
                  tabIndex={0}
                  aria-label="Skor liderlik tablosu — ok tuşlarıyla gezin, Enter ile detay"
                  onKeyDown={tus}
                >
                  <VeriTablo
                    veri={sirali}
                    kolonlar={kolonListesi}
                    izgara={IZGARA}
                    etiket="Skor liderlik tablosu"
                    satirAnahtar={(s) => `${s.satir.sembol}-${s.sira}`}
                    seciliIndex={seciliIndex >= 0 ? seciliIndex : null}
                    seciliGorunur
                    onSatirSec={(i) => {
                      setSecili(sirali[i].satir.sembol);
                      kutu.current?.focus({ preventScroll: true });
                    }}
                  />
                </div>
              )}
            </SorguDurumu>
          </div>
          {seciliSatir && <SkorGecmisi borsa={borsa} sembol={seciliSatir.sembol} onAc={() => ac(seciliSatir.sembol)} />}
          <div className="sk-dip">{DIP}</div>
        </div>
      </Panel>
    </div>
  );
}

function SkorGecmisi({ borsa, sembol, onAc }: { borsa: string; sembol: string; onAc: () => void }) {
  const sorgu = useScoreHistory(sembol, borsa, 180);
  return (
    <div className="sk-alt">
      <div className="sk-alt-bas">
        <span className="sk-alt-sembol">{sembol}</span>
        <span className="sk-alt-baslik">Skor tarihi · son 180 gün</span>
        <button type="button" className="sk-dugme" onClick={onAc}>Hisse detayı →</button>
      </div>
      <div className="sk-alt-govde">
        <SorguDurumu
          sorgu={sorgu}
          iskelet={{ satir: 3, kolonlar: [90, 60, 90] }}
          hata={{ alt: "Skor tarihi alınamadı." }}
          bosMu={(v) => !Array.isArray(v.history) || v.history.length === 0}
          bos={<BosDurum baslik="Skor tarihi yok" alt="Bu hisse için kayıtlı skor geçmişi bulunmuyor." />}
        >
          {(v) => {
            const g = v.history as readonly unknown[];
            const upside = sonDeger(g, "upside_pct");
            return (
              <div className="sk-gecmis">
                <div className="sk-karolar">
                  <Istatistik etiket="Quorvin" deger={sayiMetni(sonDeger(g, "kavro"), 1)} />
                  <Istatistik etiket="Dalio" deger={sayiMetni(sonDeger(g, "dalio"), 1)} />
                  <Istatistik etiket="Piotroski" deger={sayiMetni(sonDeger(g, "piotroski"), 0)} />
                  <Istatistik etiket="Damodaran" deger={sayiMetni(sonDeger(g, "damodaran"), 1)} />
                  <Istatistik etiket="F/K" deger={sayiMetni(sonDeger(g, "fk"), 1)} />
                  <Istatistik etiket="Upside" deger={isaretliYuzde(upside, 1)} ton={yonSinifi(upside)} />
                </div>
                <div className="sk-trend">
                  <div className="sk-trend-bas">
                    <span>KAVRO SKORU</span>
                    <span>{tarihAraligi(g)}</span>
                  </div>
                  <div className="sk-kivilcim">
                    <Kivilcim
                      degerler={kavroSerisi(g)}
                      etiket="KAVRO skoru trendi"
                      yukseklik={60}
                      yetersiz={<p className="sk-yetersiz">Sparkline için yeterli tarih yok.</p>}
                    />
                  </div>
                </div>
              </div>
            );
          }}
        </SorguDurumu>
      </div>
    </div>
  );
}
