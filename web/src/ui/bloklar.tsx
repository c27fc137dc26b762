// Display blocks of the screens: a titled section, a ledger of label/value rows, a 0..max gauge, a verdict and a large figure.
import "./bloklar.css";
import type { ReactNode } from "react";
import { trSayi } from "./sayi";

export function Bolum({ ad, children }: { ad: string; children?: ReactNode }) {
  return (
    <section className="bl-bolum">
      <div className="bl-bolum-bas">
        <span className="bl-bolum-cubuk" aria-hidden="true" />
        <h3 className="bl-bolum-ad">{ad}</h3>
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
    <div className="bl-defter">
      {dolu.map((s) => (
        <div className="bl-satir" key={s.etiket}>
          <span className="bl-satir-et">{s.etiket}</span>
          <span className={s.ton ? `bl-satir-dg ${s.ton}` : "bl-satir-dg"}>{s.deger}</span>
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
    <div className="bl-cetvel">
      <div className="bl-cetvel-bas">
        <span className="bl-cetvel-et">{etiket}</span>
        <span className="bl-cetvel-dg mono">
          {sayi !== null ? `${trSayi(sayi, ondalik)} / ${max}` : not}
        </span>
      </div>
      {sayi !== null && (
        <>
          <div className="bl-cetvel-iz">
            {[0, 25, 50, 75, 100].map((c) => (
              <span key={c} className="bl-cetvel-cizik" style={{ left: `${c}%` }} />
            ))}
            <span className={`bl-cetvel-im ${ton ?? "bl-cetvel-vurgu"}`} style={{ left: `${oran * 100}%` }} />
          </div>
          {not && <div className="bl-cetvel-not">{not}</div>}
        </>
      )}
    </div>
  );
}

export function Hukum({ metin, kunye }: { metin: ReactNode; kunye: readonly (string | null | undefined)[] }) {
  const ogeler = kunye.filter((k): k is string => typeof k === "string" && k !== "");
  return (
    <div className="bl-hukum">
      <div className="bl-hukum-metin">{metin}</div>
      {ogeler.length > 0 && <div className="bl-hukum-kunye">{ogeler.join(" · ")}</div>}
    </div>
  );
}

export function Metrik({ deger, birim, ton, not }: { deger: ReactNode; birim?: ReactNode; ton?: string; not?: ReactNode }) {
  return (
    <div className="bl-metrik">
      <span className={ton ? `bl-metrik-sayi ${ton}` : "bl-metrik-sayi"}>{deger}</span>
      {birim && <span className="bl-metrik-birim">{birim}</span>}
      {not && <span className="bl-metrik-not">{not}</span>}
    </div>
  );
}
