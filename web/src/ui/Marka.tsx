export interface MarkaOzellikleri {
  boyut?: number;
  yalnizAmblem?: boolean;
  /** `altin`, `metin`, `sonuk` or `devral`. */
  ton?: string;
  baslik?: string;
  className?: string;
}

// One open stroke: a ring with a tail.
const AMBLEM_YOLU = "M130 100A62 62 0 1 0 110 125L134 144";

export function markaOlculeri(boyut: number, yalnizAmblem: boolean) {
  const yaziYukseklik = Math.round(boyut * 0.8);
  return {
    cizgi: boyut <= 32 ? 26 : 19,
    yaziYukseklik,
    yaziGenislik: Math.round((yaziYukseklik * 470) / 90),
    bosluk: yalnizAmblem ? 0 : Math.max(2, Math.round((boyut * 2 * 19) / 168)),
  };
}

export function Marka({ boyut = 24, yalnizAmblem = false, ton = "devral", baslik = "Quorvin", className }: MarkaOzellikleri) {
  const o = markaOlculeri(boyut, yalnizAmblem);
  const sinif = ["marka", `marka-${ton}`, className].filter(Boolean).join(" ");
  return (
    <span className={sinif} role="img" aria-label={baslik} style={{ gap: `${o.bosluk}px` }}>
      <svg className="marka-amblem" width={boyut} height={boyut} viewBox="-10 -10 168 168" fill="none" aria-hidden="true" focusable="false">
        <path d={AMBLEM_YOLU} stroke="currentColor" strokeWidth={o.cizgi} strokeLinecap="round" strokeLinejoin="round" />
      </svg>
      {!yalnizAmblem && (
        <svg className="marka-yazi" width={o.yaziGenislik} height={o.yaziYukseklik} viewBox="0 0 470 90" aria-hidden="true" focusable="false">
          <text x="8" y="64" fill="currentColor" fontFamily="Marcellus, Georgia, serif" fontSize="62" letterSpacing="17">
            QUORVIN
          </text>
        </svg>
      )}
    </span>
  );
}

export default Marka;
