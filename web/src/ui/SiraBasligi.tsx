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
}

/** Sortable header: a button titled "Sırala"; the active one shows "▾" descending or "▴" ascending after its label. */
export function SiraBasligi({ etiket, kolon, siralama, onSirala, ipucu = "Sırala", sinif, aktifSinif }: SiraBasligiOzellikleri) {
  const aktif = siralama.kolon === kolon;
  const siniflar = ["sr-bas", sinif, aktif ? "sr-bas-aktif" : "", aktif ? aktifSinif : ""].filter(Boolean).join(" ");
  return (
    <button type="button" className={siniflar} title={ipucu} onClick={() => onSirala(kolon)}>
      {etiket}
      {aktif && <span className="sr-ok">{siralama.yon === -1 ? "▾" : "▴"}</span>}
    </button>
  );
}

export default SiraBasligi;
