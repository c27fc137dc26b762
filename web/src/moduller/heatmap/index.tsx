import "./index.css";
import { useMemo, useRef, useState, type KeyboardEvent } from "react";
import { useHeatmap, useSectors } from "../../cekirdek/veri/sorgular";
import Panel from "../../ui/Panel";
import Rozet from "../../ui/Rozet";
import TazelikRozeti from "../../ui/TazelikRozeti";
import { BosDurum } from "../../ui/BosDurum";
import { SorguDurumu } from "../../ui/SorguDurumu";
import { useSeciliGorunur } from "../../ui/useKlavyeSecimi";
import {
  agirlikYuzdesi, degisimMetni, degisimTonu, hucreBoyutu, isiHaritasiBorsalari, isiSinifi, kayitlariAyikla, listeAdimi,
  ozetSay, secimiUyarla, sektorleriKur, skorHaritasi, type IsiKaydi, type Secim, type Sektor,
} from "./veri";

const saatBicimi = new Intl.DateTimeFormat("tr-TR", { hour: "2-digit", minute: "2-digit", second: "2-digit" });
const gunBicimi = new Intl.DateTimeFormat("tr-TR", { day: "2-digit", month: "2-digit" });

/** Today as two-digit day and month ("17.12"); empty when it cannot be formatted. */
function bugun(): string {
  try {
    const p = gunBicimi.formatToParts(new Date());
    const gun = p.find((x) => x.type === "day")?.value;
    const ay = p.find((x) => x.type === "month")?.value;
    return gun && ay ? `${gun}.${ay}` : "";
  } catch {
    return "";
  }
}

const ad = (k: IsiKaydi) => k.name || k.symbol;

function Degisim({ v }: { v: number }) {
  const ton = degisimTonu(v);
  return <span className={ton}>{degisimMetni(v)}</span>;
}

function Hucre({ k, referans, secili, onSec }: { k: IsiKaydi; referans: number; secili: boolean; onSec: () => void }) {
  const boyut = hucreBoyutu(k.weight, referans);
  return (
    <button
      type="button"
      className={`hm-hucre ${isiSinifi(k.change)} hm-b${boyut}`}
      data-sel={secili ? "1" : undefined}
      title={`${ad(k)} · ${degisimMetni(k.change)}`}
      onClick={onSec}
    >
      <span className="hm-hucre-sembol">{k.symbol}</span>
      <span className={["hm-hucre-degisim", degisimTonu(k.change)].filter(Boolean).join(" ")}>{degisimMetni(k.change)}</span>
    </button>
  );
}

function YanListe({ sektor, secili, referans, onSec }: { sektor: Sektor; secili: string | null; referans: number; onSec: (a: string) => void }) {
  const kutu = useRef<HTMLDivElement>(null);
  const i = sektor.hucreler.findIndex((k) => k.anahtar === secili);
  useSeciliGorunur(kutu, i < 0 ? null : i);
  const tus = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.key !== "ArrowDown" && e.key !== "ArrowUp") return;
    e.preventDefault();
    const yeni = listeAdimi(sektor, secili, e.key === "ArrowDown" ? 1 : -1);
    if (yeni !== null && yeni !== secili) onSec(yeni);
  };
  return (
    <div
      className="hm-yan-liste"
      ref={kutu}
      role="grid"
      tabIndex={0}
      aria-label={`${sektor.ad} hisseleri`}
      aria-rowcount={sektor.adet}
      onKeyDown={tus}
    >
      {sektor.hucreler.map((k, n) => (
        <div
          key={k.anahtar}
          role="row"
          aria-rowindex={n + 1}
          aria-selected={k.anahtar === secili}
          className={k.anahtar === secili ? "hm-yan-satir hm-yan-sec" : "hm-yan-satir"}
          onClick={() => onSec(k.anahtar)}
        >
          <span role="gridcell" className="hm-yan-sembol" title={ad(k)}>{k.symbol}</span>
          <span role="gridcell" className="hm-yan-degisim mono"><Degisim v={k.change} /></span>
          <span role="gridcell" className="hm-yan-agirlik" title="Piyasa ağırlığı">
            <span className="hm-yan-dolgu" style={{ width: `${agirlikYuzdesi(k.weight, referans)}%` }} />
          </span>
        </div>
      ))}
    </div>
  );
}

export default function IsiHaritasiEkrani() {
  const [borsa, setBorsa] = useState<string>("bist");
  const [secim, setSecim] = useState<Secim>({ sektor: null, anahtar: null });
  const harita = useHeatmap(borsa);
  const skor = useSectors(borsa);

  const { kayitlar, referans } = useMemo(() => kayitlariAyikla(harita.data), [harita.data]);
  const skorlar = useMemo(() => skorHaritasi(skor.data), [skor.data]);
  const sektorler = useMemo(() => sektorleriKur(kayitlar, skorlar), [kayitlar, skorlar]);
  const ozet = useMemo(() => ozetSay(kayitlar), [kayitlar]);

  // the selection follows the sectors as soon as they change; an exchange still loading has
  // no answer yet, so a sector of the same name on the next exchange stays selected
  const [gorulen, setGorulen] = useState<Sektor[] | null>(null);
  let etkin = secim;
  if (harita.data !== undefined && gorulen !== sektorler) {
    etkin = secimiUyarla(secim, sektorler);
    setGorulen(sektorler);
    if (etkin !== secim) setSecim(etkin);
  }

  const sekme = isiHaritasiBorsalari.find((b) => b.anahtar === borsa)!;
  const seciliSektor = sektorler.find((s) => s.ad === etkin.sektor) ?? null;
  const sec = (sektor: string, anahtar: string) => setSecim({ sektor, anahtar });

  const aksiyon = (
    <span className="hm-aksiyon">
      {harita.dataUpdatedAt > 0 && <span className="hm-alim mono"><span className="hm-alim-on">son alım </span>{saatBicimi.format(harita.dataUpdatedAt)}</span>}
      {borsa === "bist" ? (
        <TazelikRozeti dakika={15} etiket="BIST" />
      ) : (
        <Rozet ton="warn" baslik="Veri tazeliği">{sekme.etiket} · GECİKMELİ</Rozet>
      )}
      <button type="button" className="hm-yenile" disabled={harita.isFetching} onClick={() => void harita.refetch()}>
        {harita.isFetching ? "YENİLENİYOR…" : "YENİLE"}
      </button>
    </span>
  );

  return (
    <div className="mod-heatmap">
      <Panel baslik="Isı Haritası" aksiyon={aksiyon}>
        <div className="hm-root">
          <div className="hm-arac" role="tablist" aria-label="Borsa seçici">
            {isiHaritasiBorsalari.map((b) => (
              <button
                key={b.anahtar}
                type="button"
                role="tab"
                aria-selected={b.anahtar === borsa}
                className={b.anahtar === borsa ? "hm-borsa hm-borsa-aktif" : "hm-borsa"}
                onClick={() => setBorsa(b.anahtar)}
              >
                {b.etiket}
              </button>
            ))}
          </div>
          <SorguDurumu
            sorgu={harita}
            iskelet={{ satir: 10, kolonlar: [80, 56, 56, 80, 56] }}
            hata={{ baslik: "Isı haritası yüklenemedi", alt: "Veri sağlayıcıya ulaşılamadı. Bağlantını denetleyip yeniden dene." }}
            bosMu={() => kayitlar.length === 0}
            bos={
              <BosDurum
                ikon="heatmap"
                baslik="Bu borsa için ısı haritası verisi yok"
                alt="Farklı bir borsa seçebilir ya da daha sonra yeniden deneyebilirsin."
              />
            }
          >
            {() => (
              <>
                <div className="hm-hukum">
                  <span>
                    <b>{ozet.toplam}</b> hisseden <b className="pos">{ozet.yukselen}</b> yükselişte, <b className="neg">{ozet.dusen}</b> düşüşte.
                  </span>
                  <span className="hm-hukum-sag">
                    <span>Yatırım tavsiyesi değildir.</span>
                    <span className="hm-damga mono">{sekme.etiket} · {sektorler.length} SEKTÖR · {bugun()}</span>
                  </span>
                </div>
                <div className="hm-govde">
                  <div className="hm-ana">
                    {sektorler.map((s) => (
                      <section key={s.ad} className="hm-sektor" aria-label={s.ad}>
                        <div className="hm-sektor-bas">
                          <span className="hm-sektor-ad">{s.ad.toLocaleUpperCase("tr")}</span>
                          <span className="hm-sektor-adet mono">{s.adet}</span>
                          <span className="hm-sektor-cizgi" />
                          <span className="hm-sektor-ort mono"><Degisim v={s.ortDegisim} /></span>
                        </div>
                        <div className="hm-izgara">
                          {s.hucreler.map((k) => (
                            <Hucre key={k.anahtar} k={k} referans={referans} secili={k.anahtar === etkin.anahtar} onSec={() => sec(s.ad, k.anahtar)} />
                          ))}
                        </div>
                      </section>
                    ))}
                  </div>
                  <aside className="hm-yan" aria-label="Sektör detayı">
                    {seciliSektor ? (
                      <>
                        <div className="hm-yan-bas">
                          <div className="hm-yan-ad">{seciliSektor.ad}</div>
                          <div className="hm-yan-bilgi mono">
                            <span>{seciliSektor.adet} hisse</span>
                            <span>ort. <Degisim v={seciliSektor.ortDegisim} /></span>
                            {seciliSektor.ortSkor !== null && <span>skor {Math.round(seciliSektor.ortSkor)}</span>}
                          </div>
                        </div>
                        <YanListe
                          key={seciliSektor.ad}
                          sektor={seciliSektor}
                          secili={etkin.anahtar}
                          referans={referans}
                          onSec={(a) => sec(seciliSektor.ad, a)}
                        />
                      </>
                    ) : (
                      <BosDurum baslik="Bir hücre seç" alt="Sektör detayını görmek için ısı haritasından bir hisse seç." />
                    )}
                  </aside>
                </div>
              </>
            )}
          </SorguDurumu>
        </div>
      </Panel>
    </div>
  );
}
