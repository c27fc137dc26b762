import { useEffect, useState } from "react";
import { onUnauthorized, oturumAyarla, oturumDenetle } from "../../cekirdek/api/oturum";
import { ceviri } from "../../cekirdek/metin/ceviri";
import { Kabuk } from "../Kabuk";
import { GirisFormu } from "./GirisFormu";

export type AcilisDurumu = "yukleniyor" | "giris" | "kabuk";

export function AcilisKapisi() {
  const [durum, setDurum] = useState<AcilisDurumu>("yukleniyor");

  useEffect(() => {
    let canli = true;
    oturumDenetle().then(
      (var_) => {
        if (canli) setDurum(var_ ? "kabuk" : "giris");
      },
      () => {
        if (!canli) return;
        oturumAyarla(false);
        setDurum("giris");
      },
    );
    const kaldir = onUnauthorized(() => setDurum("giris"));
    return () => {
      canli = false;
      kaldir();
    };
  }, []);

  if (durum === "yukleniyor") {
    return (
      <div className="acilis">
        <div className="acilis-marka">{ceviri("marka.ad")}</div>
        <div className="acilis-not">{ceviri("acilis.yukleniyor")}</div>
      </div>
    );
  }
  if (durum === "giris") return <GirisFormu onBasari={() => setDurum("kabuk")} />;
  return <Kabuk onCikis={() => setDurum("giris")} />;
}

export { AcilisKapisi as acilisKapisi };
export default AcilisKapisi;
