export interface TazelikRozetiOzellikleri {
  /** Delay of the source in minutes; 0 or less is live. */
  dakika: number;
  etiket?: string;
}

export function tazelikMetni(dakika: number, etiket?: string): string {
  const metin = dakika <= 0 ? "Canlı" : `${dakika} dk gecikmeli`;
  return etiket ? `${etiket} · ${metin}` : metin;
}

export default function TazelikRozeti({ dakika, etiket }: TazelikRozetiOzellikleri) {
  const canli = dakika <= 0;
  return (
    <span className={canli ? "tazelik tazelik-canli" : "tazelik"} title="Veri tazeliği">
      <span className="tazelik-nokta" aria-hidden="true" />
      {tazelikMetni(dakika, etiket)}
    </span>
  );
}

export { TazelikRozeti };
