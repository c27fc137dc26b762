import "./SiraBasligi.css";
import type { ReactNode } from "react";
import type { Siralama } from "./siralama";

export interface SiraBasligiOzellikleri {
  etiket: ReactNode;
  /** Column id of this header. */
  kolon: string;
  siralama: Siralama;
  onSirala: (kolon: string) => void;
  /** Tooltip (default "Sırala"). */
  ipucu?: string;
  /** Extra class, and the class added while this column is the sorted one. */
  sinif?: string;
  aktifSinif?: string;
  /** The marks after the active label (default "▾" descending, "▴" ascending). */
  oklar?: { azalan: string; artan: string };
  /** Accessible label of the button. */
  ariaEtiket?: string;
}

/** Sortable header: a button titled "Sırala"; the active one shows "▾" descending or "▴" ascending after its label. */
export function SiraBasligi({ etiket, kolon, siralama, onSirala, ipucu = "Sırala", sinif, aktifSinif, oklar, ariaEtiket }: SiraBasligiOzellikleri) {
  const aktif = siralama.kolon === kolon;
  const siniflar = ["sr-bas", sinif, aktif ? "sr-bas-aktif" : "", aktif ? aktifSinif : ""].filter(Boolean).join(" ");
  return (
    <button type="button" className={siniflar} title={ipucu} aria-label={ariaEtiket} onClick={() => onSirala(kolon)}>
      {etiket}
      {aktif && <span className="sr-ok">{siralama.yon === -1 ? (oklar?.azalan ?? "▾") : (oklar?.artan ?? "▴")}</span>}
    </button>
  );
}

export default SiraBasligi;
