import "./SembolAramaKutusu.css";
import type { KeyboardEvent, ReactNode } from "react";
import type { StockRow } from "../cekirdek/veri/normalizasyon";
import { CanliDurum } from "../ui/CanliDurum";
import { Ikon } from "../ui/Ikon";
import { useSembolArama } from "./useSembolArama";

/** Parts of the box that a screen may give classes of its own (for its layout and its tests). */
export type AramaParcasi = "sar" | "acik" | "giris" | "liste" | "bilgi" | "sonuc" | "sembol" | "borsa" | "ad" | "eylem" | "kapali";

export interface SembolAramaKutusuOzellikleri {
  /** Called with the picked result (never one without a symbol). */
  onSec: (sonuc: StockRow) => void;
  /** Screen prefix: adds `<onek>-ara`, `-ara-acik`, `-ara-giris`, `-ara-liste`, `-ara-bilgi`, `-ara-sonuc`, `-ara-sembol`, `-ara-borsa`, `-ara-ad`. */
  onek?: string;
  /** Further classes per part, added to the prefix classes. */
  siniflar?: Partial<Record<AramaParcasi, string>>;
  /** Extra class of the wrapper. */
  sinif?: string;
  yerTutucu?: string;
  /** Accessible label of the field (default "Sembol ara"). */
  etiket?: string;
  /** Tooltip of the field. */
  ipucu?: string;
  devreDisi?: boolean;
  /** A search icon inside the field. */
  ikon?: boolean;
  /** Results that may be picked; the others are listed as unavailable and Enter skips them. */
  uygunMu?: (sonuc: StockRow) => boolean;
  /** A trailing cell per result (e.g. "EKLE" / "EKLİ"). */
  sonucEki?: (sonuc: StockRow, uygun: boolean) => ReactNode;
  /** Shown in the list when the search fails (default: nothing, the list reads "Sonuç yok"). */
  hataMetni?: string;
}

/**
 * Search box that picks a stock: Enter takes the first pickable result of the text in the box,
 * a press on a result takes that one, Escape clears. At most eight results; results without a symbol
 * never show.
 */
export default function SembolAramaKutusu({
  onSec, onek, siniflar = {}, sinif, yerTutucu = "Sembol ara…", etiket = "Sembol ara", ipucu, devreDisi,
  ikon, uygunMu, sonucEki, hataMetni,
}: SembolAramaKutusuOzellikleri) {
  const a = useSembolArama();
  const bilgi = a.bilgi(hataMetni);
  const sn = (parca: AramaParcasi, ...ek: (string | false | undefined)[]) =>
    [`sak-${parca}`, onek ? `${onek}-ara${parca === "sar" ? "" : `-${parca}`}` : "", siniflar[parca], ...ek].filter(Boolean).join(" ");
  const uygun = (s: StockRow) => !uygunMu || uygunMu(s);
  const sec = (s: StockRow) => {
    if (!uygun(s)) return;
    a.temizle();
    onSec(s);
  };
  const tus = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === "Enter") {
      const ilk = a.listeAcik ? a.sonuclar.find(uygun) : undefined;
      e.preventDefault();
      if (ilk) sec(ilk);
    } else if (e.key === "Escape") {
      a.temizle();
    }
  };
  return (
    <div className={[sn("sar", ikon && "sak-ikonlu"), sinif, a.acik ? sn("acik") : ""].filter(Boolean).join(" ")}>
      {ikon && <Ikon ad="ara" boyut={13} className="sak-ikon" />}
      <input
        className={sn("giris")}
        placeholder={yerTutucu}
        title={ipucu}
        aria-label={etiket}
        disabled={devreDisi}
        spellCheck={false}
        autoCapitalize="characters"
        autoComplete="off"
        {...a.girdi}
        onKeyDown={tus}
      />
      {/* the list's line is read out by the status; in the list it is only shown */}
      <CanliDurum metin={a.durum(hataMetni)} />
      {a.listeAcik && (
        <div className={sn("liste")} role="listbox" aria-label="Arama sonuçları">
          {bilgi !== null ? (
            <div className={sn("bilgi")} aria-hidden="true">{bilgi}</div>
          ) : (
            a.sonuclar.map((s) => {
              const u = uygun(s);
              return (
                <div
                  key={`${s.exchange}:${s.symbol}`}
                  role="option"
                  aria-selected={false}
                  aria-disabled={uygunMu ? !u : undefined}
                  className={sn("sonuc", sonucEki && "sak-sonuc-ekli", !u && sn("kapali"))}
                  onMouseDown={(e) => {
                    e.preventDefault();
                    sec(s);
                  }}
                >
                  <span className={sn("sembol", "mono")}>{s.symbol}</span>
                  <span className={sn("borsa", "mono")}>{s.exchange.toUpperCase()}</span>
                  <span className={sn("ad")}>{s.name}</span>
                  {sonucEki && <span className={sn("eylem")}>{sonucEki(s, u)}</span>}
                </div>
              );
            })
          )}
        </div>
      )}
    </div>
  );
}

export { SembolAramaKutusu };
