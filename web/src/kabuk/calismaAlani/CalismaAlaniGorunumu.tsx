import type { CalismaAlani, PanelKimligi } from "./durum";
import { PanelAyraci } from "./PanelAyraci";
import { PanelCercevesi } from "./PanelCercevesi";

export interface CalismaAlaniGorunumuOzellikleri {
  durum: CalismaAlani;
  onOdak: (panel: PanelKimligi) => void;
  onKapat: (panel: PanelKimligi) => void;
  onOran: (oran: number) => void;
}

export function CalismaAlaniGorunumu({ durum, onOdak, onKapat, onOran }: CalismaAlaniGorunumuOzellikleri) {
  if (!durum.bolme) {
    return (
      <div className="ca ca-tek">
        <PanelCercevesi kimlik="sol" yol={durum.sol} odakli bolunmus={false} onOdak={onOdak} onKapat={onKapat} />
      </div>
    );
  }
  return (
    <div className="ca ca-bolunmus" style={{ gridTemplateColumns: `${durum.oran}fr 1px ${1 - durum.oran}fr` }}>
      <PanelCercevesi kimlik="sol" yol={durum.sol} odakli={durum.odak === "sol"} bolunmus onOdak={onOdak} onKapat={onKapat} />
      <PanelAyraci oran={durum.oran} onOran={onOran} />
      <PanelCercevesi kimlik="sag" yol={durum.sag} odakli={durum.odak === "sag"} bolunmus onOdak={onOdak} onKapat={onKapat} />
    </div>
  );
}
