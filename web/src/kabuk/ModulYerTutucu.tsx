import { BosDurum } from "../ui/BosDurum";
import { modulBul } from "./moduller";

/** Stand-in screen for a module whose screen is not built yet. */
export function ModulYerTutucu({ yol }: { yol: string }) {
  const modul = modulBul(yol);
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
