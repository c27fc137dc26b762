import "./sekmeler.css";
import type { ReactNode } from "react";
import type { UseQueryResult } from "@tanstack/react-query";
import { BosDurum } from "../../../ui/BosDurum";
import { SorguDurumu } from "../../../ui/SorguDurumu";
import { Bolum, Cetvel, Defter, Hukum, Metrik } from "../../../ui/bloklar";
import { modelKarti, modelKredileri, type Kart } from "../modeller";
import { useHisseDalio, useHisseDcf, useHisseGraham, useHisseMorvek, useHissePiotroski } from "../modelSorgulari";

export interface ModelKartiOzellikleri {
  model: string;
  borsa: string;
  sembol: string;
}

/** A model card's states: skeleton, error with a retry, no output, or the card. */
export function ModelDurumu({ durum, bos, children }: { durum: UseQueryResult<unknown>; bos: boolean; children: ReactNode }) {
  return (
    <SorguDurumu
      sorgu={durum}
      iskelet={{ satir: 6, kolonlar: [190, 90] }}
      hata={{ baslik: "Analiz alınamadı" }}
      bosMu={() => bos}
      bos={
        <BosDurum
          ikon="skorlar"
          baslik="Bu hisse için model çıktısı yok"
          alt="Model, gerekli finansal kalemler eksik olduğunda hesaplanmaz. Sahte bir değer üretmiyoruz."
        />
      }
    >
      {() => children}
    </SorguDurumu>
  );
}

function KartGovdesi({ kart, kredi, borsa, sembol }: { kart: Kart; kredi: string; borsa: string; sembol: string }) {
  const { figur } = kart;
  const not = figur?.vurgu ? (
    <>
      {figur.not} <span className={figur.vurgu.ton}>{figur.vurgu.metin}</span>
    </>
  ) : figur?.not;
  return (
    <div className="hsk-akis">
      {kart.hukum !== null && <Hukum metin={kart.hukum} kunye={[sembol, borsa.toUpperCase(), kredi]} />}
      {figur && <Metrik deger={figur.deger} birim={figur.birim} ton={figur.ton} not={not} />}
      {kart.bolum !== null && (
        <Bolum ad={kart.bolum}>
          {kart.cubuklar.map((c) => <Cetvel key={c.anahtar} etiket={c.etiket} deger={c.deger} ton={c.ton} />)}
          <Defter satirlar={kart.satirlar} />
        </Bolum>
      )}
    </div>
  );
}

function ModelGovdesi({ model, durum, borsa, sembol }: ModelKartiOzellikleri & { durum: UseQueryResult<unknown> }) {
  const kart = durum.data === undefined ? null : modelKarti(model, durum.data, borsa);
  return (
    <ModelDurumu durum={durum} bos={kart?.bos ?? false}>
      {kart && <KartGovdesi kart={kart} kredi={modelKredileri[model] ?? modelKredileri.piotroski} borsa={borsa} sembol={sembol} />}
    </ModelDurumu>
  );
}

function SkorKarti(p: ModelKartiOzellikleri) {
  return <ModelGovdesi {...p} durum={useHisseMorvek(p.borsa, p.sembol)} />;
}
function DcfKarti(p: ModelKartiOzellikleri) {
  return <ModelGovdesi {...p} durum={useHisseDcf(p.borsa, p.sembol)} />;
}
function DalioKarti(p: ModelKartiOzellikleri) {
  return <ModelGovdesi {...p} durum={useHisseDalio(p.borsa, p.sembol)} />;
}
function GrahamKarti(p: ModelKartiOzellikleri) {
  return <ModelGovdesi {...p} durum={useHisseGraham(p.borsa, p.sembol)} />;
}
function PiotroskiKarti(p: ModelKartiOzellikleri) {
  return <ModelGovdesi {...p} durum={useHissePiotroski(p.borsa, p.sembol)} />;
}

/** The card of the active tab; each card has its own query, so only the mounted one fetches. */
export default function ModelKarti(p: ModelKartiOzellikleri) {
  const Bilesen =
    p.model === "quorvin" ? SkorKarti
      : p.model === "dcf" ? DcfKarti
        : p.model === "dalio" ? DalioKarti
          : p.model === "graham" ? GrahamKarti
            : PiotroskiKarti;
  return (
    <div className="hsk-govde">
      <Bilesen key={p.model} {...p} />
    </div>
  );
}
