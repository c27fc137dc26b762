import "./index.css";
import { useMemo, useState } from "react";
import { useKarne } from "../../cekirdek/veri/sorgular";
import { ApiError } from "../../cekirdek/api/istemci";
import Panel from "../../ui/Panel";
import Sekmeler from "../../ui/Sekmeler";
import Rozet from "../../ui/Rozet";
import Istatistik from "../../ui/Istatistik";
import { BosDurum } from "../../ui/BosDurum";
import { SorguDurumu } from "../../ui/SorguDurumu";
import { kayitMi } from "../../cekirdek/veri/okuyucu";
import { trSayi } from "../../ui/sayi";
import {
  agirlikDolu, agirlikMetni, enYuksekIc, etkinUfuk, gozlemMetni, hukumCumlesi, icMetni, karneBorsalari, karneMetrikleri,
  kisaAd, kunye, pozitifGunMetni, servisMetni, tMetni, ufukEtiketi, ufukGunu, ufuklar, ufukSirasi, type KarneMetrigi,
} from "./veri";

const DIP = "IC (bilgi katsayısı) geçmiş dönemin ölçümüdür; gelecek getiri taahhüdü içermez. Karne bir yatırım tavsiyesi değil, skor motorunun kendi isabet raporudur.";

const BASLIKLAR: [string, string | undefined][] = [
  ["METRİK", undefined],
  ["IC", "Kesitsel Spearman bilgi katsayısı"],
  ["t", "Newey-West düzeltmeli t istatistiği"],
  ["POZİTİF GÜN", "IC'nin pozitif çıktığı gün oranı"],
  ["GÖZLEM", "Ölçüme giren gün sayısı"],
  ["AĞIRLIK", "Bileşik skordaki ağırlık"],
];

const isaretSinifi = (v: number | null) => (v === null ? "kr-bos" : v > 0 ? "pos" : v < 0 ? "neg" : "");

export default function KarneEkrani() {
  const [borsa, setBorsa] = useState<string>("bist");
  const [ufuk, setUfuk] = useState("aylik");
  const sorgu = useKarne<unknown>(borsa);
  const sekme = karneBorsalari.find((b) => b.anahtar === borsa) ?? karneBorsalari[0];
  const veri = sorgu.data;
  const sira = useMemo(() => ufukSirasi(veri), [veri]);
  const etkin = etkinUfuk(veri, ufuk);
  const satirlar = useMemo(() => (etkin === null ? [] : karneMetrikleri(ufuklar(veri)[etkin])), [veri, etkin]);
  const yok404 = sorgu.error instanceof ApiError && sorgu.error.status === 404;

  return (
    <div className="kr">
      <Panel baslik="Skor Karnesi" alt="Metriklerin geçmiş isabet ölçümü ve skordaki ağırlığı">
        <div className="kr-ic">
          <Sekmeler sekmeler={karneBorsalari} aktif={borsa} onDegis={setBorsa} />
          {veri !== undefined && sira.length > 0 && (
            <div className="kr-ufuklar" role="group" aria-label="Ufuk">
              {sira.map((u) => (
                <button
                  key={u}
                  type="button"
                  className={u === etkin ? "kr-ufuk kr-ufuk-aktif" : "kr-ufuk"}
                  aria-pressed={u === etkin}
                  onClick={() => setUfuk(u)}
                >
                  {ufukEtiketi(u)}
                </button>
              ))}
            </div>
          )}
          <div className="kr-govde">
            {yok404 ? (
              <BosDurum
                ikon="skorlar"
                baslik="Bu borsa için karne hesaplanmadı"
                alt={`${sekme.etiket} için henüz isabet ölçümü üretilmemiş. Karne, yeterli tarihçe ve skor geçmişi biriktiğinde oluşur.`}
              />
            ) : (
              <SorguDurumu
                sorgu={sorgu}
                iskelet={{ satir: 6, kolonlar: [180, 80, 70, 80, 70, 90] }}
                hata={{ baslik: "Karne alınamadı" }}
                bosMu={() => satirlar.length === 0}
                bos={<BosDurum ikon="skorlar" baslik="Ölçüm satırı yok" alt="Uç bu ufuk için metrik tablosu döndürmedi." />}
              >
                {() => <KarneGovdesi veri={veri} satirlar={satirlar} borsaEtiketi={sekme.etiket} ufuk={etkin} />}
              </SorguDurumu>
            )}
          </div>
          <div className="kr-dip">{DIP}</div>
        </div>
      </Panel>
    </div>
  );
}

function KarneGovdesi({ veri, satirlar, borsaEtiketi, ufuk }: { veri: unknown; satirlar: KarneMetrigi[]; borsaEtiketi: string; ufuk: string | null }) {
  const en = enYuksekIc(satirlar);
  const gun = ufukGunu(veri, ufuk);
  const y = kayitMi(veri) ? veri : {};
  const yontem = servisMetni(y.yontem);
  const uyari = servisMetni(y.uyari);
  return (
    <>
      <div className="kr-hukum">
        <p className="kr-hukum-metin">{hukumCumlesi(satirlar)}</p>
        <div className="kr-kunye">{kunye(veri, borsaEtiketi, ufuk)}</div>
      </div>
      <div className="kr-tablo" role="table" aria-label="Metrik isabet tablosu">
        <div className="kr-satir kr-bas" role="row">
          {BASLIKLAR.map(([ad, ipucu], i) => (
            <div key={ad} role="columnheader" className={i === 0 ? "kr-hucre" : "kr-hucre kr-sag"} title={ipucu}>{ad}</div>
          ))}
        </div>
        {satirlar.map((s) => (
          <div key={s.anahtar} role="row" className={s.anlamli ? "kr-satir kr-anlamli" : "kr-satir"}>
            <div role="cell" className="kr-hucre kr-metrik">
              <span className="kr-ad" title={s.ad}>{s.ad}</span>
              {s.anlamli && <Rozet ton="accent">ANLAMLI</Rozet>}
            </div>
            <div role="cell" className={`kr-hucre kr-sag mono ${isaretSinifi(s.ic)}`}>{icMetni(s.ic)}</div>
            <div role="cell" className={`kr-hucre kr-sag mono${s.tStat === null ? " kr-bos" : ""}`}>{tMetni(s.tStat)}</div>
            <div role="cell" className={`kr-hucre kr-sag mono${s.pozitifGunPct === null ? " kr-bos" : ""}`}>{pozitifGunMetni(s.pozitifGunPct)}</div>
            <div role="cell" className={`kr-hucre kr-sag mono${s.gozlemGun === null ? " kr-bos" : ""}`}>{gozlemMetni(s.gozlemGun)}</div>
            <div role="cell" className={`kr-hucre kr-sag mono${s.agirlik === null ? " kr-bos" : ""}`}>
              {agirlikMetni(s.agirlik)}
              <span className="kr-cubuk" aria-hidden="true">
                <span style={{ width: `${agirlikDolu(s.agirlik) * 100}%` }} />
              </span>
            </div>
          </div>
        ))}
      </div>
      <div className="kr-karolar">
        <Istatistik etiket="Metrik" deger={String(satirlar.length)} />
        <Istatistik etiket="Anlamlı" deger={String(satirlar.filter((s) => s.anlamli).length)} />
        <Istatistik etiket="En yüksek IC" deger={en ? kisaAd(en.ad) : "—"} />
        <Istatistik etiket="Ufuk" deger={gun === null ? "—" : `${trSayi(gun, 0)} gün`} />
      </div>
      {(yontem || uyari) && (
        <div className="kr-yontem">
          {yontem && (
            <div className="kr-blok">
              <div className="kr-blok-baslik">YÖNTEM</div>
              <p>{yontem}</p>
            </div>
          )}
          {uyari && (
            <div className="kr-blok">
              <div className="kr-blok-baslik">UYARI</div>
              <p>{uyari}</p>
            </div>
          )}
        </div>
      )}
    </>
  );
}
