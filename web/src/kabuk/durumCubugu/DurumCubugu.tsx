import { useEffect, useState } from "react";
import { bridgeAl } from "../../cekirdek/kopru";
import { ceviri } from "../../cekirdek/metin/ceviri";
import { BorsaSeanslari } from "./BorsaSeanslari";
import "./durumCubugu.css";

function baslangicCevrimici(): boolean {
  return typeof navigator === "undefined" || navigator.onLine !== false;
}

/** The status bar: connection, exchange sessions, data freshness and the application version. */
export function DurumCubugu() {
  const [cevrimici, setCevrimici] = useState(baslangicCevrimici);
  const [surum, setSurum] = useState<string | null>(null);

  useEffect(() => {
    const bagli = () => setCevrimici(true);
    const kopuk = () => setCevrimici(false);
    window.addEventListener("online", bagli);
    window.addEventListener("offline", kopuk);
    return () => {
      window.removeEventListener("online", bagli);
      window.removeEventListener("offline", kopuk);
    };
  }, []);

  useEffect(() => {
    let gecerli = true;
    Promise.resolve()
      .then(() => bridgeAl().appVersion())
      .then(
        (s) => {
          if (gecerli && typeof s === "string" && s !== "") setSurum(s);
        },
        () => undefined,
      );
    return () => {
      gecerli = false;
    };
  }, []);

  return (
    <footer className="k-durum mono">
      <span className="k-durum-baglanti">
        <span className={"k-nokta " + (cevrimici ? "k-nokta-bagli" : "k-nokta-yok")} />
        {ceviri(cevrimici ? "durum.bagli" : "durum.cevrimdisi")}
      </span>
      <span className="k-durum-ayrac">·</span>
      <BorsaSeanslari />
      <span className="k-durum-ayrac">·</span>
      <span>{ceviri("durum.tazelikOzet")}</span>
      <span className="k-durum-sag">{surum !== null && ceviri("durum.surum", { surum })}</span>
    </footer>
  );
}
