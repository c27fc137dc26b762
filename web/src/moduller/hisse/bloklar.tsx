// Display blocks of the stock screen's tabs.
import type { ReactNode } from "react";
import { trSayi } from "../../ortak/trSayi";

export function Bolum({ ad, children }: { ad: string; children?: ReactNode }) {
  return (
    <section className="hs-bolum">
      <div className="hs-bolum-bas">
        <span className="hs-bolum-cubuk" aria-hidden="true" />
        <h3 className="hs-bolum-ad">{ad}</h3>
      </div>
      {children}
    </section>
  );
}

export interface DefterSatiri {
  etiket: string;
  deger: ReactNode | null;
  ton?: string;
}

export function Defter({ satirlar }: { satirlar: readonly DefterSatiri[] }) {
  const dolu = satirlar.filter((s) => s.deger !== null && s.deger !== undefined);
  if (dolu.length === 0) return null;
  return (
    <div className="hs-defter">
      {dolu.map((s) => (
        <div className="hs-satir" key={s.etiket}>
          <span className="hs-satir-et">{s.etiket}</span>
          <span className={s.ton ? `hs-satir-dg ${s.ton}` : "hs-satir-dg"}>{s.deger}</span>
        </div>
      ))}
    </div>
  );
}

export interface CetvelOzellikleri {
  etiket: string;
  deger: unknown;
  max?: number;
  not?: string | null;
  ton?: string;
  ondalik?: number;
}

export function Cetvel({ etiket, deger, max = 100, not, ton, ondalik = 1 }: CetvelOzellikleri) {
  const sayi = typeof deger === "number" && Number.isFinite(deger) ? deger : null;
  if (sayi === null && !not) return null;
  const oran = sayi === null ? 0 : Math.min(1, Math.max(0, sayi / max));
  return (
    <div className="hs-cetvel">
      <div className="hs-cetvel-bas">
        <span className="hs-cetvel-et">{etiket}</span>
        <span className="hs-cetvel-dg mono">
          {sayi !== null ? `${trSayi(sayi, ondalik)} / ${max}` : not}
        </span>
      </div>
      {sayi !== null && (
        <>
          <div className="hs-cetvel-iz">
            {[0, 25, 50, 75, 100].map((c) => (
              <span key={c} className="hs-cetvel-cizik" style={{ left: `${c}%` }} />
            ))}
            <span className={`hs-cetvel-im ${ton ?? "hs-cetvel-vurgu"}`} style={{ left: `${oran * 100}%` }} />
          </div>
          {not && <div className="hs-cetvel-not">{not}</div>}
        </>
      )}
    </div>
  );
}

export function Hukum({ metin, kunye }: { metin: ReactNode; kunye: readonly (string | null | undefined)[] }) {
  const ogeler = kunye.filter((k): k is string => typeof k === "string" && k !== "");
  return (
    <div className="hs-hukum">
      <div className="hs-hukum-metin">{metin}</div>
      {ogeler.length > 0 && <div className="hs-hukum-kunye">{ogeler.join(" · ")}</div>}
    </div>
  );
}

export function Metrik({ deger, birim, ton, not }: { deger: ReactNode; birim?: ReactNode; ton?: string; not?: ReactNode }) {
  return (
    <div className="hs-metrik">
      <span className={ton ? `hs-metrik-sayi ${ton}` : "hs-metrik-sayi"}>{deger}</span>
      {birim && <span className="hs-metrik-birim">{birim}</span>}
      {not && <span className="hs-metrik-not">{not}</span>}
    </div>
  );
}
