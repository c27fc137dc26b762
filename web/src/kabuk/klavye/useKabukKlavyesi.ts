import { useCallback, useEffect, useRef, useState } from "react";
import { useLocation, useNavigate } from "react-router";
import { klavyeDinleyicisiKur } from "./klavyeDinleyicisi";
import { kisayolHarfleri } from "./kisayolHarfleri";

export interface KabukKlavyeEylemleri {
  /** Workspace action `odakla`. */
  odakla: (panel: "sol" | "sag") => void;
  /** Workspace action `bolmeAcKapa`. */
  bolmeAcKapa: () => void;
}

/**
 * The frame's keyboard: installs the window's key handler for the life of the frame and
 * holds the palette, shortcut-map and chord-strip flags.
 */
export function useKabukKlavyesi(eylemler: KabukKlavyeEylemleri) {
  const [paletAcik, setPaletAcik] = useState(false);
  const [haritaAcik, setHaritaAcik] = useState(false);
  const [chordAcik, setChordAcik] = useState(false);
  const navigate = useNavigate();
  const konum = useLocation();

  const guncel = useRef({ haritaAcik, konum: konum.pathname + konum.search, navigate, eylemler });
  guncel.current = { haritaAcik, konum: konum.pathname + konum.search, navigate, eylemler };

  useEffect(
    () =>
      klavyeDinleyicisiKur(window, {
        harfler: kisayolHarfleri,
        haritaAcik: () => guncel.current.haritaAcik,
        konum: () => guncel.current.konum,
        git: (yol) => guncel.current.navigate(yol),
        chordGoster: setChordAcik,
        eylem: (eylem) => {
          switch (eylem) {
            case "palet":
              setHaritaAcik(false);
              setPaletAcik((a) => !a);
              break;
            case "yardim":
              setPaletAcik(false);
              setHaritaAcik((a) => !a);
              break;
            case "odakSol":
              guncel.current.eylemler.odakla("sol");
              break;
            case "odakSag":
              guncel.current.eylemler.odakla("sag");
              break;
            case "bolme":
              guncel.current.eylemler.bolmeAcKapa();
              break;
          }
        },
      }),
    [],
  );

  const paletiAc = useCallback(() => {
    setHaritaAcik(false);
    setPaletAcik(true);
  }, []);
  const paletiKapat = useCallback(() => setPaletAcik(false), []);
  const haritayiAc = useCallback(() => {
    setPaletAcik(false);
    setHaritaAcik(true);
  }, []);
  const haritayiKapat = useCallback(() => setHaritaAcik(false), []);

  return { paletAcik, haritaAcik, chordAcik, paletiAc, paletiKapat, haritayiAc, haritayiKapat };
}
