import type { KeyboardEvent } from "react";
import type { useSembolArama } from "../../ortak/useSembolArama";
import { CanliDurum } from "../../ui/CanliDurum";
import { enterSecimi, type AramaSonucu } from "./veri";

/**
 * The screen's search box over the screen's search state (a quick pick empties it too).
 * Enter takes the first result only when the results belong to the text now in the box;
 * otherwise it screens the typed text itself. Taking a symbol empties the box.
 */
export default function IslamiArama({ a, onAl: al }: { a: ReturnType<typeof useSembolArama>; onAl: (s: AramaSonucu) => void }) {
  const bilgi = a.bilgi();
  const tus = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === "Enter") {
      e.preventDefault();
      const s = enterSecimi(a.metin, a.sorgu, a.sonuclar);
      if (s) al(s);
    } else if (e.key === "Escape") {
      a.temizle();
    }
  };
  return (
    <div className="isl-ara">
      <input
        className="isl-ara-giris mono"
        placeholder="Sembol ara…"
        aria-label="Taranacak sembolü ara"
        spellCheck={false}
        autoCapitalize="characters"
        autoComplete="off"
        {...a.girdi}
        onKeyDown={tus}
      />
      {/* the list's line is read out by the status; in the list it is only shown */}
      <CanliDurum metin={a.durum()} />
      {a.listeAcik && (
        <div className="isl-ara-liste" role="listbox" aria-label="Arama sonuçları">
          {bilgi !== null ? (
            <div className="isl-ara-bilgi" aria-hidden="true">{bilgi}</div>
          ) : (
            a.sonuclar.map((s, i) => (
              <div
                key={`${s.exchange}:${s.symbol}#${i}`}
                role="option"
                aria-selected={false}
                className="isl-ara-sonuc"
                onMouseDown={(e) => {
                  e.preventDefault();
                  al({ symbol: s.symbol, exchange: s.exchange, name: s.name });
                }}
              >
                <span className="isl-ara-sembol mono">{s.symbol}</span>
                <span className="isl-ara-borsa mono">{String(s.exchange ?? "").toUpperCase()}</span>
                <span className="isl-ara-ad">{s.name}</span>
              </div>
            ))
          )}
        </div>
      )}
    </div>
  );
}
