import { useEffect, useMemo, useState, type ReactNode } from "react";
import VeriTablo, { createColumnHelper, type ColumnDef } from "../../ui/VeriTablo";

export interface PiyasaKolonu<T> {
  id: string;
  baslik: ReactNode;
  /** Right-aligned. */
  sag?: boolean;
  /** The cell carries the flash marker. */
  flas?: boolean;
  /** Tone class added to the cell. */
  renk?: (satir: T) => string | undefined;
  hucre: (satir: T) => ReactNode;
}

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

/**
 * The market grid: the shared grid as a focusable box that owns its selected row
 * (0 at mount, kept inside the rows); arrows, pages and ends move it; Enter or a click opens the row.
 */
export default function PiyasaTablosu<T>({
  veri, kolonlar, izgara, anahtar, satirYuksekligi = 28, flasYon, flasAnahtar, onAktif, etiket,
}: PiyasaTablosuOzellikleri<T>) {
  const [secim, setSecim] = useState(0);
  const adet = veri.length;
  const secili = adet === 0 ? 0 : Math.min(secim, adet - 1);
  useEffect(() => {
    if (secim !== secili) setSecim(secili);
  }, [secim, secili]);

  const tanimlar = useMemo(() => {
    const k = createColumnHelper<T>();
    return kolonlar.map((c): ColumnDef<T, unknown> => k.display({
      id: c.id,
      header: () => c.baslik,
      cell: (h) => c.hucre(h.row.original),
      meta: { sag: c.sag, flas: c.flas, hucreSinifi: c.renk },
    }));
  }, [kolonlar]);

  const ac = onAktif ? (i: number) => {
    const satir = veri[i];
    if (satir !== undefined) onAktif(satir);
  } : undefined;

  return (
    <VeriTablo
      veri={veri}
      kolonlar={tanimlar}
      izgara={izgara}
      satirYuksekligi={satirYuksekligi}
      seciliIndex={adet > 0 ? secili : null}
      onSatirSec={setSecim}
      onTikla={ac}
      satirAnahtar={anahtar}
      flasYon={flasYon ? (s) => flasYon(s) : undefined}
      flasAnahtar={flasAnahtar}
      etiket={etiket}
      odaklanabilir
      sayfaTuslari
      onEnter={ac}
      satirSinifi={onAktif ? "piy-satir-acilir" : undefined}
    />
  );
}
