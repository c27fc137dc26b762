import type { ReactNode } from "react";
import { verildi } from "./verildi";

export interface PanelOzellikleri {
  baslik?: ReactNode;
  alt?: ReactNode;
  aksiyon?: ReactNode;
  children?: ReactNode;
}

export default function Panel({ baslik, alt, aksiyon, children }: PanelOzellikleri) {
  const basVar = verildi(baslik) || verildi(alt) || verildi(aksiyon);
  return (
    <section className="panel">
      {basVar && (
        <header className="panel-bas">
          {verildi(baslik) && <div className="panel-baslik">{baslik}</div>}
          {verildi(alt) && <div className="panel-alt">{alt}</div>}
          {verildi(aksiyon) && <div className="panel-bas-sag">{aksiyon}</div>}
        </header>
      )}
      <div className="panel-govde">{children}</div>
    </section>
  );
}

export { Panel };
