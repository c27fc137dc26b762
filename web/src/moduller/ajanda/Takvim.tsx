import { HAFTA_GUNLERI, ayBasligi, takvimAyi } from "./takvim";

export interface AjandaTakvimiOzellikleri {
  yil: number;
  ay: number;
  sayimlar: ReadonlyMap<string, number>;
  seciliGun: string | null;
  bugun: string;
  onGunSec: (anahtar: string) => void;
  onAyKaydir: (n: number) => void;
  onBuguneDon: () => void;
}

export function AjandaTakvimi({ yil, ay, sayimlar, seciliGun, bugun, onGunSec, onAyKaydir, onBuguneDon }: AjandaTakvimiOzellikleri) {
  const t = takvimAyi(yil, ay, sayimlar, seciliGun, bugun);
  const haftalar: (typeof t.gunler[number] | null)[][] = [];
  const hucreler = [...Array.from({ length: t.bos }, () => null), ...t.gunler];
  for (let i = 0; i < hucreler.length; i += 7) haftalar.push(hucreler.slice(i, i + 7));
  return (
    <div className="aj-takvim">
      <div className="aj-takvim-bas">
        <button type="button" className="aj-takvim-dugme" aria-label="Önceki ay" title="Önceki ay" onClick={() => onAyKaydir(-1)}>‹</button>
        <div className="aj-takvim-baslik">{ayBasligi(yil, ay)}</div>
        <button type="button" className="aj-takvim-dugme" aria-label="Sonraki ay" title="Sonraki ay" onClick={() => onAyKaydir(1)}>›</button>
        <button type="button" className="aj-takvim-dugme aj-bugun-dugme" onClick={onBuguneDon}>BUGÜN</button>
      </div>
      <div className="aj-hafta" aria-hidden="true">
        {HAFTA_GUNLERI.map((g) => <span key={g}>{g}</span>)}
      </div>
      <div className="aj-izgara" role="grid" aria-label="Ay takvimi">
        {haftalar.map((hafta, i) => (
          <div className="aj-izgara-satir" role="row" key={i}>
            {hafta.map((g, j) =>
              g === null ? (
                <span className="aj-hucre-bos" role="gridcell" key={`b${j}`} />
              ) : (
                <span role="gridcell" key={g.anahtar} aria-selected={g.anahtar === seciliGun}>
                  <button type="button" className={g.sinif} disabled={g.devreDisi} title={g.baslik} onClick={() => onGunSec(g.anahtar)}>
                    <span className="aj-hucre-gun">{g.gun}</span>
                    {g.sayi > 0 && <span className="aj-hucre-sayi">{g.sayi}</span>}
                  </button>
                </span>
              ),
            )}
          </div>
        ))}
      </div>
      <div className="aj-takvim-dip">
        {t.toplam > 0 ? (
          <>
            Bu ayda <b>{t.toplam}</b> olay (uygulanan filtrelerle)
          </>
        ) : (
          "Bu ayda filtreye uyan olay yok"
        )}
      </div>
    </div>
  );
}
