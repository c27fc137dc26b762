import type { ReactNode } from "react";
import { verildi } from "./verildi";

export interface IstatistikOzellikleri {
  etiket?: ReactNode;
  deger?: ReactNode;
  alt?: ReactNode;
  /** `pos`, `neg`, `warn`, `accent`, `notr` or a tone of the screen's own sheet. */
  ton?: string;
}

export default function Istatistik({ etiket, deger, alt, ton }: IstatistikOzellikleri) {
  return (
    <div className="istatistik">
      <div className="istatistik-etiket">{etiket}</div>
      <div className={ton ? `istatistik-deger ${ton}` : "istatistik-deger"}>{deger}</div>
      {verildi(alt) && <div className="istatistik-alt">{alt}</div>}
    </div>
  );
}

export { Istatistik };
