import type { ReactNode } from "react";

export function AyarBolumu({ baslik, alt, aksiyon, children }: { baslik: string; alt?: ReactNode; aksiyon?: ReactNode; children?: ReactNode }) {
  return (
    <section className="ay-bolum" aria-label={baslik}>
      <header className="ay-bolum-bas">
        <span className="ay-bolum-tik" aria-hidden="true" />
        <span className="ay-bolum-baslik">{baslik}</span>
        {alt !== undefined && alt !== null && alt !== "" && <span className="ay-bolum-alt">{alt}</span>}
        {aksiyon && <span className="ay-bolum-aksiyon">{aksiyon}</span>}
      </header>
      <div className="ay-bolum-govde">{children}</div>
    </section>
  );
}

export function AyarSatiri({ etiket, children, duz }: { etiket: string; children?: ReactNode; duz?: boolean }) {
  return (
    <div className="ay-satir">
      <span className="ay-satir-etiket">{etiket}</span>
      <span className={duz ? "ay-satir-deger" : "ay-satir-deger mono"}>{children}</span>
    </div>
  );
}
