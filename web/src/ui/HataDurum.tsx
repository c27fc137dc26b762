import type { ReactNode } from "react";
import { Ikon } from "./Ikon";
import { kitMetinleri } from "./metinler";
import { verildi } from "./verildi";

export interface HataDurumOzellikleri {
  baslik?: ReactNode;
  alt?: ReactNode;
  onTekrarDene?: (() => void) | null;
}

export default function HataDurum({ baslik, alt, onTekrarDene }: HataDurumOzellikleri) {
  return (
    <div className="durum-orta durum-hata">
      <div className="durum-kutu">
        <Ikon ad="uyari" boyut={28} className="durum-ikon" />
        <div className="durum-baslik">{verildi(baslik) ? baslik : kitMetinleri.hata}</div>
        {verildi(alt) && <div className="durum-alt">{alt}</div>}
        {onTekrarDene && (
          <div className="durum-eylem">
            <button type="button" className="durum-dugme" onClick={() => onTekrarDene()}>
              {kitMetinleri.tekrarDene}
            </button>
          </div>
        )}
      </div>
    </div>
  );
}

export { HataDurum };
