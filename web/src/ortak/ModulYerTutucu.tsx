import { BosDurum } from "../ui/BosDurum";
import { modulBilgisi } from "./modulBilgileri";

/** Stand-in screen for a module whose screen is not built yet. */
export function ModulYerTutucu({ yol }: { yol: string }) {
  const modul = modulBilgisi(yol);
  return (
    <div className={`mod-${yol}`}>
      <BosDurum
        ikon={modul?.ikon ?? "komut"}
        baslik={modul?.ad ?? yol}
        alt="Bu modül henüz hazır değil; ekranı yapım aşamasında."
      />
    </div>
  );
}
