import { useRef } from "react";
import {
  createColumnHelper,
  flexRender,
  getCoreRowModel,
  useReactTable,
  type ColumnDef,
  type RowData,
} from "@tanstack/react-table";
import { useVirtualizer } from "@tanstack/react-virtual";
import { FlasIsareti } from "./FlasIsareti";

declare module "@tanstack/react-table" {
  // eslint-disable-next-line @typescript-eslint/no-unused-vars
  interface ColumnMeta<TData extends RowData, TValue> {
    /** Right-aligned column. */
    sag?: boolean;
    /** Column shows the flash marker. */
    flas?: boolean;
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
  satirAnahtar?: (satir: T, index: number) => string | number;
  flasYon?: (satir: T, kolonId: string) => number;
  flasAnahtar?: (satir: T) => string | number;
  etiket?: string;
}

const BOS_DIZI: never[] = [];

export default function VeriTablo<T>({
  veri,
  kolonlar,
  izgara,
  satirYuksekligi = 28,
  seciliIndex,
  onSatirSec,
  satirAnahtar,
  flasYon,
  flasAnahtar,
  etiket,
}: VeriTabloOzellikleri<T>) {
  const sarici = useRef<HTMLDivElement>(null);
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
  const izgaraStili = { gridTemplateColumns: izgara };

  return (
    <div className="vt">
      <div className="vt-sar" ref={sarici} role="grid" aria-label={etiket} aria-rowcount={satirlar.length}>
        {tablo.getHeaderGroups().map((grup) => (
          <div className="vt-bas" role="row" key={grup.id} style={izgaraStili}>
            {grup.headers.map((h) => (
              <div
                key={h.id}
                role="columnheader"
                className={h.column.columnDef.meta?.sag ? "vt-hucre vt-sag" : "vt-hucre"}
              >
                {h.isPlaceholder ? null : flexRender(h.column.columnDef.header, h.getContext())}
              </div>
            ))}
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
                className={secili ? "vt-satir mono vt-satir-sec" : "vt-satir mono"}
                style={{ ...izgaraStili, height: `${sv.size}px`, transform: `translateY(${sv.start}px)` }}
                onClick={onSatirSec ? () => onSatirSec(sv.index) : undefined}
              >
                {satir.getVisibleCells().map((hucre) => {
                  const meta = hucre.column.columnDef.meta;
                  const d = meta?.flas && flasYon ? flasYon(satir.original, hucre.column.id) : 0;
                  return (
                    <div key={hucre.id} role="gridcell" className={meta?.sag ? "vt-hucre vt-sag" : "vt-hucre"}>
                      {flexRender(hucre.column.columnDef.cell, hucre.getContext())}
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
  );
}

export { VeriTablo };
