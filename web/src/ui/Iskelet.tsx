export interface IskeletOzellikleri {
  satir?: number;
  /** Block widths in pixels, one per column. */
  kolonlar?: readonly number[];
}

const VARSAYILAN_KOLONLAR = [120, 72, 72, 120] as const;

export function Iskelet({ satir = 8, kolonlar = VARSAYILAN_KOLONLAR }: IskeletOzellikleri) {
  const adet = Number.isFinite(satir) && satir > 0 ? Math.floor(satir) : 0;
  return (
    <div className="iskelet" aria-busy="true" aria-label="Yükleniyor">
      {Array.from({ length: adet }, (_, i) => (
        <div className="iskelet-satir" key={i}>
          {kolonlar.map((g, j) => (
            <span className="iskelet-blok" key={j} style={{ width: `${g}px` }} />
          ))}
        </div>
      ))}
    </div>
  );
}

export default Iskelet;
