import { KlavyeTablosu, type TabloKolonu } from "../../ortak/KlavyeTablosu";

export type PiyasaKolonu<T> = TabloKolonu<T>;

export interface PiyasaTablosuOzellikleri<T> {
  veri: readonly T[];
  kolonlar: readonly PiyasaKolonu<T>[];
  izgara: string;
  anahtar: (satir: T) => string;
  satirYuksekligi?: number;
  flasYon?: (satir: T) => number;
  flasAnahtar?: (satir: T) => string | number;
  onAktif?: (satir: T) => void;
  etiket: string;
}

/** The market grid: keyboard-driven, a click or Enter opens the row. */
export default function PiyasaTablosu<T>(p: PiyasaTablosuOzellikleri<T>) {
  return (
    <KlavyeTablosu
      {...p}
      tiklaAc
      satirSinifi={p.onAktif ? "piy-satir-acilir" : undefined}
    />
  );
}
