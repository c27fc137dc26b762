import { useLocation, useNavigate } from "react-router";
import { ceviri } from "../../cekirdek/metin/ceviri";
import { Ikon } from "../../ui/Ikon";
import { Marka } from "../../ui/Marka";
import { grupluModuller } from "../moduller";

export interface GezinmeRayiOzellikleri {
  aktifYol: string;
  dar: boolean;
  onDaralt: () => void;
}

export function GezinmeRayi({ aktifYol, dar, onDaralt }: GezinmeRayiOzellikleri) {
  const konum = useLocation();
  const git = useNavigate();
  const daraltMetni = ceviri(dar ? "ray.genislet" : "ray.daralt");

  const ac = (yol: string) => {
    const hedef = `/${yol}`;
    if (hedef === konum.pathname && konum.search === "") return;
    git(hedef);
  };

  return (
    <nav className={dar ? "k-ray k-ray-dar" : "k-ray"} aria-label="Modül gezinmesi">
      <div className="k-ray-marka">
        <Marka ton="altin" boyut={dar ? 20 : 22} yalnizAmblem={dar} />
      </div>
      {grupluModuller.map((g) => (
        <div className="k-ray-grup" key={g.grup}>
          <div className="k-ray-grup-bas">{g.ad}</div>
          {g.moduller.map((m) => {
            const aktif = m.yol === aktifYol;
            return (
              <button
                key={m.yol}
                type="button"
                className={aktif ? "k-nav k-nav-aktif" : "k-nav"}
                aria-current={aktif ? "page" : undefined}
                title={dar ? m.ad : undefined}
                // A click does not take focus, so later keys cannot light the clicked item up; Tab still reaches it.
                onMouseDown={(e) => e.preventDefault()}
                onClick={() => ac(m.yol)}
              >
                <Ikon ad={m.ikon} boyut={16} className="k-nav-ikon" />
                <span className="k-nav-etiket">{m.ad}</span>
              </button>
            );
          })}
        </div>
      ))}
      <div className="k-ray-alt">
        <button type="button" className="k-daralt" title={daraltMetni} aria-label={daraltMetni} onClick={onDaralt}>
          <Ikon ad={dar ? "genislet" : "daralt"} boyut={16} />
          <span className="k-daralt-etiket">{daraltMetni}</span>
        </button>
      </div>
    </nav>
  );
}

const RAY_ANAHTARI = "quorvin_ray_dar";

/** The stored collapsed flag: "1" collapsed; anything else, or a storage error, expanded. */
export function rayDarOku(): boolean {
  try {
    return window.localStorage.getItem(RAY_ANAHTARI) === "1";
  } catch {
    return false;
  }
}

export function rayDarYaz(dar: boolean): void {
  try {
    window.localStorage.setItem(RAY_ANAHTARI, dar ? "1" : "0");
  } catch {
    // The flag flips all the same; it is just not remembered.
  }
}
