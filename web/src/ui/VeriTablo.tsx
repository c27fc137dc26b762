import { useEffect, useLayoutEffect, useReducer, useRef, useState, type HTMLAttributes, type MouseEvent, type ReactNode } from "react";
import {
  createColumnHelper,
  getCoreRowModel,
  useReactTable,
  type ColumnDef,
  type ColumnDefTemplate,
  type RowData,
} from "@tanstack/react-table";
import { useVirtualizer } from "@tanstack/react-virtual";
import { FlasIsareti } from "./FlasIsareti";
import { enAzIzgara, kisaltmaIpucu, tasanGenislikler } from "./izgaraGenisligi";
import { enAzKaydirma, sayfaBoyu, useKlavyeSecimi } from "./useKlavyeSecimi";

declare module "@tanstack/react-table" {
  // eslint-disable-next-line @typescript-eslint/no-unused-vars
  interface ColumnMeta<TData extends RowData, TValue> {
    /** Right-aligned column. */
    sag?: boolean;
    /** Column shows the flash marker. */
    flas?: boolean;
    /** Extra class of a body cell (a tone such as "pos"). */
    hucreSinifi?: (satir: TData) => string | undefined;
  }
}

export { createColumnHelper };
export type { ColumnDef };

export interface VeriTabloOzellikleri<T> {
  veri: readonly T[];
  // Column value types differ per column; the table kit's own helper types them.
  // eslint-disable-next-line @typescript-eslint/no-explicit-any
  kolonlar: ColumnDef<T, any>[];
  izgara: string;
  satirYuksekligi?: number;
  seciliIndex?: number | null;
  onSatirSec?: (index: number) => void;
  /** A click on a row, after `onSatirSec` (opening the row); keys never call it. */
  onTikla?: (index: number) => void;
  satirAnahtar?: (satir: T, index: number) => string | number;
  flasYon?: (satir: T, kolonId: string) => number;
  flasAnahtar?: (satir: T) => string | number;
  etiket?: string;
  /** The grid is a focusable box: ArrowDown/ArrowUp call `onSatirSec`, stopping at the ends. */
  odaklanabilir?: boolean;
  /** With `odaklanabilir`: PageUp/PageDown by one page, Home and End. */
  sayfaTuslari?: boolean;
  /** With `odaklanabilir`: Enter on the selected row. */
  onEnter?: (index: number) => void;
  /** With `odaklanabilir`: further keys with the selected index; true when handled. */
  onTus?: (tus: string, index: number | null) => boolean;
  onCiftTik?: (index: number) => void;
  /** Scrolls the selected row into view by the least movement when the selection changes (default: `odaklanabilir`). */
  seciliGorunur?: boolean;
  /** Extra attributes of a header cell (a sort handler, aria-sort, a class). */
  basOzellikleri?: (kolonId: string) => HTMLAttributes<HTMLDivElement>;
  /** Extra class of every body row. */
  satirSinifi?: string;
}

const BOS_DIZI: never[] = [];
const BOS_ENLER: number[] = [];

/**
 * A header or cell template, called rather than mounted as a component: screens build their
 * columns anew on every render, and a template mounted as a component of a new type each time
 * would draw its elements anew (a sort button loses the focus it just had).
 */
function sablon<P extends object>(t: ColumnDefTemplate<P> | undefined, p: P): ReactNode {
  return typeof t === "function" ? t(p) : (t ?? null);
}

/** A body cell's content: a bare text of a left-aligned column in a box that ends it in an ellipsis. */
function hucreIcerigi(icerik: ReactNode, sag: boolean | undefined): ReactNode {
  return !sag && (typeof icerik === "string" || typeof icerik === "number")
    ? <span className="vt-metin">{icerik}</span>
    : icerik;
}

/** Hover: a cell whose text ends in an ellipsis shows its whole text as tooltip. */
function ipucuVer(e: MouseEvent<HTMLDivElement>) {
  const hucre = (e.target as Element).closest?.(".vt-hucre");
  if (hucre instanceof HTMLElement && e.currentTarget.contains(hucre)) kisaltmaIpucu(hucre);
}

/**
 * The columns' least widths: a column whose cells show content past their padding grows to fit it,
 * and keeps that width while the track list stays the same (as rows scroll in and values change),
 * so the grid scrolls sideways rather than cut a figure. Measured after every render, before paint,
 * and again when web fonts finish loading.
 */
function useEnAzGenislikler(izgara: string, ic: { current: HTMLDivElement | null }): string {
  const [enAz, setEnAz] = useState<{ izgara: string; enler: number[] }>({ izgara, enler: BOS_ENLER });
  const [, yenidenOlc] = useReducer((n: number) => n + 1, 0);
  const enler = enAz.izgara === izgara ? enAz.enler : BOS_ENLER;
  useLayoutEffect(() => {
    const kok = ic.current;
    if (!kok) return;
    const gerekli = tasanGenislikler(kok.querySelectorAll(":scope > .vt-bas, :scope > .vt-govde > .vt-satir"));
    if (gerekli.length === 0) return;
    const yeni = enler.slice();
    let degisti = false;
    gerekli.forEach((g, i) => {
      if (g !== undefined && g > (yeni[i] ?? 0) + 0.5) {
        yeni[i] = Math.ceil(g);
        degisti = true;
      }
    });
    if (degisti) setEnAz({ izgara, enler: yeni });
  });
  useEffect(() => {
    const yaziTipleri = typeof document !== "undefined" ? document.fonts : undefined;
    if (!yaziTipleri?.addEventListener) return;
    yaziTipleri.addEventListener("loadingdone", yenidenOlc);
    return () => yaziTipleri.removeEventListener("loadingdone", yenidenOlc);
  }, []);
  return enAzIzgara(izgara, enler);
}

export default function VeriTablo<T>({
  veri,
  kolonlar,
  izgara,
  satirYuksekligi = 28,
  seciliIndex,
  onSatirSec,
  onTikla,
  satirAnahtar,
  flasYon,
  flasAnahtar,
  etiket,
  odaklanabilir,
  sayfaTuslari,
  onEnter,
  onTus,
  onCiftTik,
  seciliGorunur,
  basOzellikleri,
  satirSinifi,
}: VeriTabloOzellikleri<T>) {
  const sarici = useRef<HTMLDivElement>(null);
  const bas = useRef<HTMLDivElement>(null);
  const ic = useRef<HTMLDivElement>(null);
  const tablo = useReactTable<T>({
    // The kit only reads the rows.
    data: (veri as T[]) ?? BOS_DIZI,
    columns: kolonlar,
    getCoreRowModel: getCoreRowModel(),
  });
  const satirlar = tablo.getRowModel().rows;
  const sanal = useVirtualizer({
    count: satirlar.length,
    getScrollElement: () => sarici.current,
    estimateSize: () => satirYuksekligi,
    overscan: 12,
  });
  const izgaraStili = { gridTemplateColumns: useEnAzGenislikler(izgara, ic) };

  const tus = useKlavyeSecimi({
    adet: satirlar.length,
    secili: seciliIndex,
    onSec: (i) => onSatirSec?.(i),
    onEnter,
    sayfa: sayfaTuslari ? () => sayfaBoyu(sarici.current?.clientHeight, satirYuksekligi) : undefined,
    uclar: sayfaTuslari,
    onTus,
  });

  const kaydir = seciliGorunur ?? !!odaklanabilir;
  useEffect(() => {
    const k = sarici.current;
    if (!kaydir || !k || seciliIndex === null || seciliIndex === undefined) return;
    if (seciliIndex < 0 || seciliIndex >= satirlar.length) return;
    // The sticky header covers the top of the scroller; the body starts below it.
    const ortu = bas.current?.offsetHeight || satirYuksekligi;
    const ust = ortu + seciliIndex * satirYuksekligi;
    const yeni = enAzKaydirma(k.scrollTop, k.clientHeight, ust, ust + satirYuksekligi, ortu);
    if (yeni !== k.scrollTop) k.scrollTop = yeni;
    // Only a change of the selection scrolls.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [seciliIndex, kaydir]);

  const satirTaban = satirSinifi ? `vt-satir mono ${satirSinifi}` : "vt-satir mono";

  return (
    <div className="vt">
      <div
        className="vt-sar"
        ref={sarici}
        role="grid"
        aria-label={etiket}
        aria-rowcount={satirlar.length}
        tabIndex={odaklanabilir ? 0 : undefined}
        onKeyDown={odaklanabilir ? tus : undefined}
        onMouseOver={ipucuVer}
      >
        <div className="vt-ic" ref={ic}>
          {tablo.getHeaderGroups().map((grup) => (
            <div className="vt-bas" role="row" key={grup.id} style={izgaraStili} ref={bas}>
              {grup.headers.map((h) => {
                const ek = basOzellikleri?.(h.column.id) ?? {};
                const taban = h.column.columnDef.meta?.sag ? "vt-hucre vt-sag" : "vt-hucre";
                return (
                  <div key={h.id} role="columnheader" {...ek} className={ek.className ? `${taban} ${ek.className}` : taban}>
                    {h.isPlaceholder ? null : sablon(h.column.columnDef.header, h.getContext())}
                  </div>
                );
              })}
            </div>
          ))}
          <div className="vt-govde" style={{ height: `${sanal.getTotalSize()}px` }}>
            {sanal.getVirtualItems().map((sv) => {
              const satir = satirlar[sv.index];
              if (!satir) return null;
              const secili = seciliIndex === sv.index;
              return (
                <div
                  key={satirAnahtar ? satirAnahtar(satir.original, sv.index) : sv.index}
                  role="row"
                  aria-selected={secili}
                  aria-rowindex={sv.index + 1}
                  className={secili ? `${satirTaban} vt-satir-sec` : satirTaban}
                  style={{ ...izgaraStili, height: `${sv.size}px`, transform: `translateY(${sv.start}px)` }}
                  onClick={onSatirSec || onTikla ? () => {
                    onSatirSec?.(sv.index);
                    onTikla?.(sv.index);
                  } : undefined}
                  onDoubleClick={onCiftTik ? () => onCiftTik(sv.index) : undefined}
                >
                  {satir.getVisibleCells().map((hucre) => {
                    const meta = hucre.column.columnDef.meta;
                    const d = meta?.flas && flasYon ? flasYon(satir.original, hucre.column.id) : 0;
                    const ton = meta?.hucreSinifi?.(satir.original);
                    const taban = meta?.sag ? "vt-hucre vt-sag" : "vt-hucre";
                    return (
                      <div key={hucre.id} role="gridcell" className={ton ? `${taban} ${ton}` : taban}>
                        {hucreIcerigi(sablon(hucre.column.columnDef.cell, hucre.getContext()), meta?.sag)}
                        <FlasIsareti yon={d} anahtar={flasAnahtar ? flasAnahtar(satir.original) : 0} />
                      </div>
                    );
                  })}
                </div>
              );
            })}
          </div>
        </div>
      </div>
    </div>
  );
}

export { VeriTablo };
