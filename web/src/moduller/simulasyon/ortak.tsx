// Pieces shared by the three tabs: sortable headers, dim dashes, tiles.
import type { ReactNode } from "react";
import { SiraBasligi } from "../../ui/SiraBasligi";
import type { Siralama, Yon } from "../../ui/siralama";
import { YOK } from "./bicim";

export type { Siralama, Yon };

/** A value text; the dash of a missing value is dim. */
export function Deger({ metin, sinif }: { metin: string; sinif?: string }) {
  if (metin === YOK) return <span className="sm-bos">{YOK}</span>;
  return sinif ? <span className={sinif}>{metin}</span> : <>{metin}</>;
}

export function siraBasligi<K extends string>(etiket: string, kolon: K, siralama: Siralama<K>, onSirala: (k: K) => void): () => ReactNode {
  return function Baslik() {
    return <SiraBasligi etiket={etiket} kolon={kolon} siralama={siralama} onSirala={(k) => onSirala(k as K)} />;
  };
}

/** Position cell: two digits; the first three in accent unless all are dim. */
export function SiraHucresi({ i, hepsiSonuk }: { i: number; hepsiSonuk?: boolean }) {
  const metin = String(i + 1).padStart(2, "0");
  return <span className={!hepsiSonuk && i < 3 ? "sm-sira-ust" : "sm-sira"}>{metin}</span>;
}

/** Row height of the tables; the table box shows up to `enCok` rows before it scrolls. */
export const tabloYuksekligi = (adet: number, enCok = 12) => Math.min(Math.max(adet, 1), enCok) * 28 + 30;
