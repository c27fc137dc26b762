import { lazy, Suspense, useCallback, useState } from "react";
import { HashRouter, useLocation } from "react-router";
import { HataSiniri } from "./HataSiniri";
import { GezinmeRayi, rayDarOku, rayDarYaz } from "./ray/GezinmeRayi";
import { CalismaAlaniGorunumu } from "./calismaAlani/CalismaAlaniGorunumu";
import { useCalismaAlani } from "./calismaAlani/useCalismaAlani";
import { yolunModulu, type PanelKimligi } from "./calismaAlani/durum";
import { varsayilanModul } from "./moduller";
import { useKabukKlavyesi } from "./klavye/useKabukKlavyesi";
import { ChordSeridi } from "./klavye/ChordSeridi";
import { UstSerit } from "./ustSerit/UstSerit";
import { DurumCubugu } from "./durumCubugu/DurumCubugu";

// The palette and the shortcut map carry the dialog kit: loaded on first use, not with the frame.
const KomutPaleti = lazy(() => import("./palet/KomutPaleti").then((m) => ({ default: m.KomutPaleti })));
const KisayolHaritasi = lazy(() => import("./klavye/KisayolHaritasi").then((m) => ({ default: m.KisayolHaritasi })));

export interface KabukOzellikleri {
  onCikis: () => void;
}

function KabukGovdesi({ onCikis }: KabukOzellikleri) {
  const konum = useLocation();
  const { durum, eylem } = useCalismaAlani();
  const [dar, setDar] = useState(rayDarOku);

  const odakla = useCallback((panel: PanelKimligi) => eylem({ tur: "odakla", panel }), [eylem]);
  const panelKapat = useCallback((panel: PanelKimligi) => eylem({ tur: "panelKapat", panel }), [eylem]);
  const oranAyarla = useCallback((oran: number) => eylem({ tur: "oranAyarla", oran }), [eylem]);
  const bolmeAcKapa = useCallback(() => eylem({ tur: "bolmeAcKapa" }), [eylem]);
  const sagdaAc = useCallback((yol: string) => eylem({ tur: "sagdaAc", yol }), [eylem]);

  const klavye = useKabukKlavyesi({ odakla, bolmeAcKapa });

  const daralt = useCallback(() => {
    rayDarYaz(!dar);
    setDar(!dar);
  }, [dar]);

  const aktifYol = yolunModulu(konum.pathname) || varsayilanModul;

  return (
    <div className="kabuk">
      <UstSerit onAra={klavye.paletiAc} onCikis={onCikis} />
      <div className="k-govde">
        <GezinmeRayi aktifYol={aktifYol} dar={dar} onDaralt={daralt} />
        <main className="k-icerik">
          <HataSiniri kapsam="panel" sifirlaAnahtari={konum.pathname + konum.search}>
            <CalismaAlaniGorunumu durum={durum} onOdak={odakla} onKapat={panelKapat} onOran={oranAyarla} />
          </HataSiniri>
        </main>
      </div>
      {klavye.chordAcik && <ChordSeridi />}
      <DurumCubugu />
      <Suspense fallback={null}>
        {klavye.paletAcik && (
          <KomutPaleti
            acik
            onKapat={klavye.paletiKapat}
            onCikis={onCikis}
            onBolmeAcKapa={bolmeAcKapa}
            onYardim={klavye.haritayiAc}
            onSagdaAc={sagdaAc}
          />
        )}
        {klavye.haritaAcik && <KisayolHaritasi acik onKapat={klavye.haritayiKapat} />}
      </Suspense>
    </div>
  );
}

export function Kabuk({ onCikis }: KabukOzellikleri) {
  return (
    <HataSiniri kapsam="kabuk">
      <HashRouter>
        <KabukGovdesi onCikis={onCikis} />
      </HashRouter>
    </HataSiniri>
  );
}

export default Kabuk;
