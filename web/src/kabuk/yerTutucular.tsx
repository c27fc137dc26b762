import "./yerTutucular.css";
import { ceviri } from "../cekirdek/metin/ceviri";

// Minimal top strip and status bar until their own components land.

export function UstSerit({ onAra, onCikis }: { onAra: () => void; onCikis: () => void }) {
  return (
    <header className="k-ust">
      <span className="k-marka">{ceviri("marka.ad")}</span>
      <button type="button" className="k-ara" aria-label={ceviri("ustserit.ara")} onClick={onAra}>
        {ceviri("ustserit.ara")}
      </button>
      <div className="k-ust-sag">
        <button type="button" className="k-hesap" onClick={onCikis}>
          {ceviri("ustserit.cikis")}
        </button>
      </div>
    </header>
  );
}

export function DurumCubugu() {
  return <footer className="k-durum mono">{ceviri("durum.tazelikOzet")}</footer>;
}
