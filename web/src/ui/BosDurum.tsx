import type { ReactNode } from "react";
import { Ikon } from "./Ikon";
import { verildi } from "./verildi";

export interface BosDurumOzellikleri {
  baslik?: ReactNode;
  alt?: ReactNode;
  ikon?: string;
  aksiyon?: ReactNode;
}

export function BosDurum({ baslik, alt, ikon, aksiyon }: BosDurumOzellikleri) {
  return (
    <div className="durum-orta">
      <div className="durum-kutu">
        {ikon ? <Ikon ad={ikon} boyut={28} className="durum-ikon" /> : null}
        <div className="durum-baslik">{baslik}</div>
        {verildi(alt) && <div className="durum-alt">{alt}</div>}
        {verildi(aksiyon) && <div className="durum-eylem">{aksiyon}</div>}
      </div>
    </div>
  );
}

export default BosDurum;
