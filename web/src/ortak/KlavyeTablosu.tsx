import { useEffect, useRef, useState, type HTMLAttributes, type KeyboardEvent, type ReactNode } from "react";
import { useVirtualizer } from "@tanstack/react-virtual";
import { FlasIsareti } from "../ui/FlasIsareti";

export interface TabloKolonu<T> {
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

export interface KlavyeTablosuOzellikleri<T> {
  veri: readonly T[];
  kolonlar: readonly TabloKolonu<T>[];
  izgara: string;
  anahtar: (satir: T) => string;
  etiket: string;
  satirYuksekligi?: number;
  flasYon?: (satir: T) => number;
  flasAnahtar?: (satir: T) => string | number;
  /** Enter on the selected row; with `tiklaAc` also a click. */
  onAktif?: (satir: T) => void;
  tiklaAc?: boolean;
  onCiftTik?: (satir: T) => void;
  /** Further keys of the screen; true when it acted. */
  onTus?: (tus: string, satir: T) => boolean;
  satirSinifi?: string;
  basOzellikleri?: (kolon: TabloKolonu<T>) => HTMLAttributes<HTMLDivElement>;
}

const OVERSCAN = 12;

/** One page: the visible height in rows, minus one, at least 1. */
export function sayfaBoyu(yukseklik: number | undefined, satir: number): number {
  const h = yukseklik && yukseklik > 0 ? yukseklik : satir * 10;
  return Math.max(1, Math.floor(h / satir) - 1);
}

/** Grid keys: the new selected index, or null when the key is not the grid's. */
export function tusIndeksi(tus: string, indeks: number, adet: number, sayfa: number): number | null {
  if (adet <= 0) return null;
  const sinir = (i: number) => Math.max(0, Math.min(adet - 1, i));
  switch (tus) {
    case "ArrowDown": return sinir(indeks + 1);
    case "ArrowUp": return sinir(indeks - 1);
    case "PageDown": return sinir(indeks + sayfa);
    case "PageUp": return sinir(indeks - sayfa);
    case "Home": return 0;
    case "End": return adet - 1;
    default: return null;
  }
}

/**
 * Virtualised grid that takes keyboard focus and owns its selected row.
 * Uses the shared grid classes; only the visible rows and 12 on each side exist.
 */
export function KlavyeTablosu<T>({
  veri, kolonlar, izgara, anahtar, etiket, satirYuksekligi = 28, flasYon, flasAnahtar,
  onAktif, tiklaAc, onCiftTik, onTus, satirSinifi, basOzellikleri,
}: KlavyeTablosuOzellikleri<T>) {
  const sarici = useRef<HTMLDivElement>(null);
  const [secim, setSecim] = useState(0);
  const adet = veri.length;
  const secili = adet === 0 ? 0 : Math.min(secim, adet - 1);
  // the sticky header sits above the rows inside the scroller
  const sanal = useVirtualizer({
    count: adet,
    getScrollElement: () => sarici.current,
    estimateSize: () => satirYuksekligi,
    overscan: OVERSCAN,
    scrollMargin: satirYuksekligi,
    scrollPaddingStart: satirYuksekligi,
  });

  useEffect(() => {
    if (secim !== secili) setSecim(secili);
  }, [secim, secili]);

  useEffect(() => {
    if (adet > 0) sanal.scrollToIndex(secili, { align: "auto" });
    // only a change of the selection scrolls
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [secili]);

  const tus = (e: KeyboardEvent<HTMLDivElement>) => {
    if (adet === 0 || e.target !== e.currentTarget) return;
    const satir = veri[secili];
    if (e.key === "Enter") {
      if (onAktif && satir !== undefined) {
        e.preventDefault();
        onAktif(satir);
      }
      return;
    }
    const yeni = tusIndeksi(e.key, secili, adet, sayfaBoyu(sarici.current?.clientHeight, satirYuksekligi));
    if (yeni !== null) {
      e.preventDefault();
      setSecim(yeni);
      return;
    }
    if (onTus && satir !== undefined && onTus(e.key, satir)) e.preventDefault();
  };

  const izgaraStili = { gridTemplateColumns: izgara };
  const satirTaban = `vt-satir mono${satirSinifi ? ` ${satirSinifi}` : ""}`;

  return (
    <div className="vt">
      <div
        className="vt-sar"
        ref={sarici}
        role="grid"
        tabIndex={0}
        aria-label={etiket}
        aria-rowcount={adet}
        onKeyDown={tus}
      >
        <div className="vt-bas" role="row" style={izgaraStili}>
          {kolonlar.map((k) => {
            const ek = basOzellikleri?.(k) ?? {};
            const sinif = `vt-hucre${k.sag ? " vt-sag" : ""}${ek.className ? ` ${ek.className}` : ""}`;
            return (
              <div key={k.id} role="columnheader" {...ek} className={sinif}>
                {k.baslik}
              </div>
            );
          })}
        </div>
        <div className="vt-govde" style={{ height: `${sanal.getTotalSize()}px` }}>
          {sanal.getVirtualItems().map((sv) => {
            const satir = veri[sv.index];
            if (satir === undefined) return null;
            const sec = sv.index === secili;
            const yon = flasYon ? flasYon(satir) : 0;
            return (
              <div
                key={anahtar(satir)}
                role="row"
                aria-selected={sec}
                aria-rowindex={sv.index + 1}
                className={sec ? `${satirTaban} vt-satir-sec` : satirTaban}
                style={{ ...izgaraStili, height: `${sv.size}px`, transform: `translateY(${sv.start - satirYuksekligi}px)` }}
                onClick={() => {
                  setSecim(sv.index);
                  if (tiklaAc && onAktif) onAktif(satir);
                }}
                onDoubleClick={onCiftTik ? () => onCiftTik(satir) : undefined}
              >
                {kolonlar.map((k) => {
                  const ton = k.renk?.(satir);
                  return (
                    <div
                      key={k.id}
                      role="gridcell"
                      className={`vt-hucre${k.sag ? " vt-sag" : ""}${ton ? ` ${ton}` : ""}`}
                    >
                      {k.hucre(satir)}
                      {k.flas ? <FlasIsareti yon={yon} anahtar={flasAnahtar ? flasAnahtar(satir) : 0} /> : null}
                    </div>
                  );
                })}
              </div>
            );
          })}
        </div>
      </div>
    </div>
  );
}

export default KlavyeTablosu;
