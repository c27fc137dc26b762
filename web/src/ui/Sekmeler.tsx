export interface Sekme {
  anahtar: string;
  etiket: string;
}

export interface SekmelerOzellikleri {
  sekmeler: readonly Sekme[];
  aktif?: string;
  onDegis: (anahtar: string) => void;
}

export default function Sekmeler({ sekmeler, aktif, onDegis }: SekmelerOzellikleri) {
  return (
    <div className="sekmeler" role="tablist">
      {sekmeler.map((s) => {
        const secili = s.anahtar === aktif;
        return (
          <button
            key={s.anahtar}
            type="button"
            role="tab"
            aria-selected={secili}
            className={secili ? "sekme sekme-aktif" : "sekme"}
            onClick={() => onDegis(s.anahtar)}
          >
            {s.etiket}
          </button>
        );
      })}
    </div>
  );
}

export { Sekmeler };
