import type { KeyboardEvent } from "react";
import type { StockRow } from "../cekirdek/veri/normalizasyon";
import { useSembolArama } from "./useSembolArama";

export interface SembolAramaKutusuOzellikleri {
  /** Class prefix of the screen's own style sheet ("piy", "hs"). */
  onek: string;
  /** Extra classes of the wrapper; `acik` is added while the list is open. */
  sinif?: string;
  onSec: (sonuc: StockRow) => void;
}

/**
 * Search box that opens a stock: Enter takes the first listed result, a press on
 * a result takes that one, Escape clears. At most eight results are listed.
 */
export default function SembolAramaKutusu({ onek, sinif, onSec }: SembolAramaKutusuOzellikleri) {
  const a = useSembolArama();
  const sec = (s: StockRow) => {
    a.temizle();
    onSec(s);
  };
  const tus = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === "Enter") {
      const ilk = a.acik && a.sorgu ? a.sonuclar[0] : undefined;
      if (ilk) {
        e.preventDefault();
        sec(ilk);
      }
    } else if (e.key === "Escape") {
      a.temizle();
    }
  };
  const siniflar = [`${onek}-ara`, sinif, a.acik ? `${onek}-ara-acik` : ""].filter(Boolean).join(" ");
  return (
    <div className={siniflar}>
      <input
        className={`${onek}-ara-giris`}
        placeholder="Sembol ara…"
        aria-label="Sembol ara"
        spellCheck={false}
        autoCapitalize="characters"
        autoComplete="off"
        {...a.girdi}
        onKeyDown={tus}
      />
      {a.acik && a.sorgu !== "" && (
        <div className={`${onek}-ara-liste`} role="listbox" aria-label="Arama sonuçları">
          {a.arama.isLoading ? (
            <div className={`${onek}-ara-bilgi`}>Aranıyor…</div>
          ) : a.sonuclar.length === 0 ? (
            <div className={`${onek}-ara-bilgi`}>Sonuç yok</div>
          ) : (
            a.sonuclar.map((s) => (
              <div
                key={`${s.exchange}:${s.symbol}`}
                role="option"
                aria-selected={false}
                className={`${onek}-ara-sonuc`}
                onMouseDown={(e) => {
                  e.preventDefault();
                  sec(s);
                }}
              >
                <span className={`${onek}-ara-sembol mono`}>{s.symbol}</span>
                <span className={`${onek}-ara-borsa mono`}>{s.exchange.toUpperCase()}</span>
                <span className={`${onek}-ara-ad`}>{s.name}</span>
              </div>
            ))
          )}
        </div>
      )}
    </div>
  );
}
