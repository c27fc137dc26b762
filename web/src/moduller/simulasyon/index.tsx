import "./index.css";
import { useId, useState, type FormEvent } from "react";
import { Panel } from "../../ui/Panel";
import { Rozet } from "../../ui/Rozet";
import { Sekmeler } from "../../ui/Sekmeler";
import { trSayi } from "../../ui/sayi";
import { hazirTutarlar, piyasaEtiketi, tutarOku } from "./bicim";
import FaktorIsabeti from "./FaktorIsabeti";
import MonteCarloSekmesi from "./MonteCarloSekmesi";
import StratejilerSekmesi, { type Kaynak } from "./StratejilerSekmesi";
import type { Baz } from "./montekarlo";

type Sekme = "mc" | "strateji" | "isabet";

const SEKMELER = [
  { anahtar: "mc", etiket: "Monte Carlo" },
  { anahtar: "strateji", etiket: "Stratejiler" },
  { anahtar: "isabet", etiket: "Faktör İsabeti" },
];

const NOT =
  "Tüm rakamlar geçmiş veriyle yapılmış simülasyon çıktısıdır. Geçmiş performans gelecek getiri vaadi değildir; sonuçlar işlem maliyeti, vergi ve likidite kısıtlarını içermeyebilir. Yatırım tavsiyesi değildir.";

function altBaslik(sekme: Sekme, baz: Baz, pazar: string, kaynak: Kaynak): string {
  if (sekme === "mc") return `Monte Carlo · ${baz === "try" ? "TL bazlı" : "altın bazlı"}`;
  if (sekme === "strateji") return `Backtest · ${kaynak === "onerilen" ? "optimize stratejiler" : "ham tarama"} · ${piyasaEtiketi(pazar)}`;
  return `Faktör isabet raporu · ${piyasaEtiketi(pazar)}`;
}

export default function SimulasyonEkrani() {
  const [sekme, setSekme] = useState<Sekme>("mc");
  const [tutarMetni, setTutarMetni] = useState("10000");
  const [baz, setBaz] = useState<Baz>("try");
  const [pazar, setPazar] = useState("bist");
  const [kaynak, setKaynak] = useState<Kaynak>("onerilen");
  const tutar = tutarOku(tutarMetni);
  // ids of this panel's controls: the screen may be open in both panels
  const kimlik = useId();

  return (
    <div className="sm">
      <Panel
        baslik="Simülasyon"
        alt={altBaslik(sekme, baz, pazar, kaynak)}
        aksiyon={
          <Rozet ton="warn" baslik="Veri kaynağı: gün sonu kapanışlarından üretilmiş geçmiş simülasyon">
            GÜN SONU · GEÇMİŞ VERİ
          </Rozet>
        }
      >
        <div className="sm-govde">
          <Sekmeler sekmeler={SEKMELER} aktif={sekme} onDegis={(s) => setSekme(s as Sekme)} />
          <form className="sm-form" onSubmit={(e: FormEvent) => e.preventDefault()}>
            <label className="sm-etiket" htmlFor={`${kimlik}sm-tutar`}>Yatırım</label>
            <span className="sm-tutar">
              <span aria-hidden="true">₺</span>
              <input
                id={`${kimlik}sm-tutar`}
                className="mono"
                inputMode="decimal"
                aria-label="Yatırım tutarı"
                value={tutarMetni}
                onChange={(e) => setTutarMetni(e.target.value)}
                onBlur={() => setTutarMetni(String(tutarOku(tutarMetni)))}
              />
            </span>
            {hazirTutarlar.map((t) => (
              <button
                key={t}
                type="button"
                className={t === tutar ? "sm-cip sm-cip-aktif" : "sm-cip"}
                onClick={() => setTutarMetni(String(t))}
              >
                {trSayi(t, 0)}
              </button>
            ))}
            <span className="sm-ayrac" aria-hidden="true" />
            {sekme === "mc" ? (
              <>
                <label className="sm-etiket" htmlFor={`${kimlik}sm-baz`}>Baz</label>
                <select id={`${kimlik}sm-baz`} aria-label="Getiri bazı" value={baz} onChange={(e) => setBaz(e.target.value as Baz)}>
                  <option value="try">TL bazlı</option>
                  <option value="gold">Altın bazlı</option>
                </select>
              </>
            ) : (
              <>
                <label className="sm-etiket" htmlFor={`${kimlik}sm-pazar`}>Piyasa</label>
                <select id={`${kimlik}sm-pazar`} aria-label="Piyasa" value={pazar} onChange={(e) => setPazar(e.target.value)}>
                  <option value="bist">BIST</option>
                  <option value="us">ABD</option>
                </select>
              </>
            )}
            {sekme === "strateji" && (
              <>
                <label className="sm-etiket" htmlFor={`${kimlik}sm-kaynak`}>Kaynak</label>
                <select id={`${kimlik}sm-kaynak`} aria-label="Strateji kaynağı" value={kaynak} onChange={(e) => setKaynak(e.target.value as Kaynak)}>
                  <option value="onerilen">Optimize (top 10)</option>
                  <option value="tumu">Ham tarama</option>
                </select>
              </>
            )}
            <span className="sm-form-not">Tutar yalnızca geçmiş sonuçları paraya çevirir; ileriye dönük projeksiyon üretmez.</span>
          </form>
          <div className="sm-gorunum">
            {sekme === "mc" && <MonteCarloSekmesi tutar={tutar} baz={baz} />}
            {sekme === "strateji" && <StratejilerSekmesi tutar={tutar} pazar={pazar} kaynak={kaynak} />}
            {sekme === "isabet" && <FaktorIsabeti pazar={pazar} />}
          </div>
          <p className="sm-not">{NOT}</p>
        </div>
      </Panel>
    </div>
  );
}
