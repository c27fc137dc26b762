import { useCallback, useEffect, useReducer, useRef, useState } from "react";
import { useLocation, useNavigate } from "react-router";
import { bridgeAl } from "../../cekirdek/kopru";
import {
  calismaAlaniDogrula,
  calismaAlaniReducer,
  modulYoluMu,
  varsayilanCalismaAlani,
  type CalismaAlani,
  type CalismaAlaniEylemi,
} from "./durum";

export const CALISMA_ALANI_ANAHTARI = "calisma_alani";
export const KAYIT_BEKLEMESI_MS = 400;

/**
 * The frame's workspace: restored once from the store, kept in step with the hash location
 * both ways, and saved 400 ms after the last change.
 */
export function useCalismaAlani() {
  const [durum, gonder] = useReducer(calismaAlaniReducer, varsayilanCalismaAlani);
  const [yuklendi, setYuklendi] = useState(false);
  const konum = useLocation();
  // The navigate function changes with the location; read it from a ref so that only a
  // workspace change (never a location change) moves the location.
  const navigate = useNavigate();
  const git = useRef(navigate);
  git.current = navigate;
  const konumYolu = konum.pathname + konum.search;
  const guncelKonum = useRef(konumYolu);
  guncelKonum.current = konumYolu;

  // Restore once.
  useEffect(() => {
    let canli = true;
    (async () => {
      let kayit: unknown = null;
      try {
        kayit = await bridgeAl().storeGet(CALISMA_ALANI_ANAHTARI);
      } catch {
        kayit = null;
      }
      if (!canli) return;
      let sonuc: CalismaAlani = calismaAlaniDogrula(kayit) ?? varsayilanCalismaAlani;
      if (modulYoluMu(guncelKonum.current)) {
        sonuc = calismaAlaniReducer(sonuc, { tur: "yolAyarla", yol: guncelKonum.current });
      }
      gonder({ tur: "geriYukle", durum: sonuc });
      setYuklendi(true);
    })();
    return () => {
      canli = false;
    };
  }, []);

  // Location to workspace.
  useEffect(() => {
    gonder({ tur: "yolAyarla", yol: konumYolu });
  }, [konumYolu]);

  // Workspace to location.
  const odakYolu = durum.odak === "sag" ? durum.sag : durum.sol;
  useEffect(() => {
    if (!yuklendi) return;
    const simdiki = guncelKonum.current;
    if (odakYolu === "" || odakYolu === simdiki) return;
    git.current(odakYolu, { replace: simdiki === "/" || simdiki === "" });
    // eslint-disable-next-line react-hooks/exhaustive-deps -- odakYolu follows from these three
  }, [yuklendi, durum.odak, durum.sol, durum.sag]);

  // Save after a quiet 400 ms.
  useEffect(() => {
    if (!yuklendi) return;
    const kayit = { bolme: durum.bolme, odak: durum.odak, sol: durum.sol, sag: durum.sag, oran: durum.oran };
    const zamanlayici = setTimeout(() => {
      try {
        bridgeAl().storeSet(CALISMA_ALANI_ANAHTARI, kayit).catch(() => undefined);
      } catch {
        // A failed write is tried again at the next change.
      }
    }, KAYIT_BEKLEMESI_MS);
    return () => clearTimeout(zamanlayici);
  }, [yuklendi, durum]);

  const eylem = useCallback((e: CalismaAlaniEylemi) => gonder(e), []);
  return { durum, yuklendi, eylem };
}
