import { Suspense, useMemo } from "react";
import { Ikon } from "../../ui/Ikon";
import { Iskelet } from "../../ui/Iskelet";
import { BosDurum } from "../../ui/BosDurum";
import { HataSiniri } from "../HataSiniri";
import { PanelBaglami } from "../../ortak/panelBaglami";
import { modulBul } from "../moduller";
import { yolunModulu, type PanelKimligi } from "./durum";
import { basarisizYuklemeyiUnut, modulEkrani } from "./modulEkrani";

export interface PanelCercevesiOzellikleri {
  kimlik: PanelKimligi;
  yol: string;
  odakli: boolean;
  bolunmus: boolean;
  onOdak: (kimlik: PanelKimligi) => void;
  onKapat: (kimlik: PanelKimligi) => void;
}

/** The path's parts after the module, decoded, joined with " · " and upper-cased. */
export function panelEkBasligi(yol: string): string {
  const soru = yol.indexOf("?");
  const parcalar = (soru >= 0 ? yol.slice(0, soru) : yol)
    .replace(/^\/+/, "")
    .split("/")
    .filter((p) => p !== "")
    .slice(1)
    .map((p) => {
      try {
        return decodeURIComponent(p);
      } catch {
        return p;
      }
    });
  return parcalar.join(" · ").toUpperCase();
}

/** Looks the screen up at its own render, so a retry after a failed load gets a fresh loader. */
function ModulGovdesi({ id }: { id: string }) {
  const Ekran = modulEkrani(id);
  return Ekran ? <Ekran /> : null;
}

export function PanelCercevesi({ kimlik, yol, odakli, bolunmus, onOdak, onKapat }: PanelCercevesiOzellikleri) {
  const modul = modulBul(yolunModulu(yol));
  const ek = panelEkBasligi(yol);
  const baglam = useMemo(() => ({ yol, odakli }), [yol, odakli]);
  const sinif = bolunmus && odakli ? "ca-panel ca-panel-odakli" : "ca-panel";
  const etiket = `${kimlik === "sol" ? "Sol" : "Sağ"} panel — ${modul ? modul.ad : "bilinmeyen modül"}`;

  return (
    <section
      className={sinif}
      aria-label={etiket}
      onMouseDownCapture={(e) => {
        if ((e.target as Element).closest?.(".ca-bas-kapat")) return;
        onOdak(kimlik);
      }}
      onFocusCapture={() => onOdak(kimlik)}
    >
      {bolunmus && (
        <div className="ca-bas">
          <Ikon ad={modul ? modul.ikon : "komut"} boyut={13} className="ca-bas-ikon" />
          <span className="ca-bas-ad">{modul ? modul.ad : "Bilinmeyen"}</span>
          {ek !== "" && <span className="ca-bas-ek">{ek}</span>}
          <span className="ca-bas-tus">Ctrl {kimlik === "sol" ? "1" : "2"}</span>
          <button
            type="button"
            className="ca-bas-kapat"
            title="Paneli kapat"
            aria-label="Paneli kapat"
            onClick={() => onKapat(kimlik)}
          >
            <svg width="10" height="10" viewBox="0 0 10 10" aria-hidden="true" focusable="false">
              <path d="M1.5 1.5l7 7M8.5 1.5l-7 7" stroke="currentColor" strokeWidth="1.25" strokeLinecap="round" />
            </svg>
          </button>
        </div>
      )}
      <div className="ca-govde">
        {modul ? (
          <PanelBaglami.Provider value={baglam}>
            <HataSiniri
              kapsam="panel"
              sifirlaAnahtari={yol}
              modulAdi={modul.ad}
              onSifirla={() => basarisizYuklemeyiUnut(modul.yol)}
            >
              <Suspense fallback={<Iskelet />}>
                <ModulGovdesi id={modul.yol} />
              </Suspense>
            </HataSiniri>
          </PanelBaglami.Provider>
        ) : (
          <BosDurum ikon="uyari" baslik="Sayfa bulunamadı" alt="Aradığın modül taşınmış ya da henüz tanımlı değil." />
        )}
      </div>
    </section>
  );
}
