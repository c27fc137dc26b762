import { lazy, Suspense, useState, type KeyboardEvent } from "react";
import { useOturumStore } from "../../cekirdek/api/oturum";
import { ceviri } from "../../cekirdek/metin/ceviri";
import { useMe } from "../../cekirdek/veri/sorgular";
import { Ikon } from "../../ui/Ikon";
import { useCikis } from "./useCikis";
import { profilOzeti } from "./profil";
import "./ustSerit.css";

// The menu kit is loaded on the first wish to open the menu; until then the trigger is a plain
// button of the same look.
const HesapMenusu = lazy(() => import("./HesapMenusu").then((m) => ({ default: m.HesapMenusu })));
const ACAN_TUSLAR = new Set(["Enter", " ", "ArrowDown"]);

export interface UstSeritOzellikleri {
  /** Opens the command palette. */
  onAra: () => void;
  /** Leaves the frame for the sign-in form. */
  onCikis: () => void;
}

/** The top strip: brand word, the palette's search button and the account menu. */
export function UstSerit({ onAra, onCikis }: UstSeritOzellikleri) {
  const oturumVar = useOturumStore((d) => d.oturumVar);
  const me = useMe();
  const cikis = useCikis(onCikis);
  const profil = profilOzeti(me.data);

  const ad = profil?.username ?? ceviri(oturumVar ? "ustserit.hesap" : "ustserit.oturumGerekli");
  const not = oturumVar
    ? me.isError
      ? ceviri("ustserit.profilHata")
      : undefined
    : ceviri("ustserit.oturumNotu");

  const [menuYuklensin, setMenuYuklensin] = useState(false);
  const tetik = (
    <button
      type="button"
      className="k-hesap"
      aria-haspopup="menu"
      aria-expanded={false}
      onPointerDown={(e) => e.button === 0 && setMenuYuklensin(true)}
      onKeyDown={(e: KeyboardEvent) => ACAN_TUSLAR.has(e.key) && setMenuYuklensin(true)}
    >
      <Ikon ad="kullanici" boyut={15} />
      <span className="k-hesap-ad">{ad}</span>
    </button>
  );

  return (
    <header className="k-ust">
      <span className="k-marka">{ceviri("marka.ad")}</span>
      <button type="button" className="k-ara" aria-label={ceviri("ustserit.ara")} onClick={onAra}>
        <Ikon ad="ara" boyut={13} />
        <span className="k-ara-metin">{ceviri("ustserit.ara")}</span>
        <kbd className="k-ara-tus mono">{ceviri("ustserit.komutKisayol")}</kbd>
      </button>
      <div className="k-ust-sag">
        {menuYuklensin ? (
          <Suspense fallback={tetik}>
            <HesapMenusu ad={ad} eposta={profil?.email} not={not} oturumVar={oturumVar} cikis={cikis} onCikis={onCikis} />
          </Suspense>
        ) : (
          tetik
        )}
      </div>
    </header>
  );
}
