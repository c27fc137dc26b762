import "./index.css";
import { useId, useMemo, useRef, useState } from "react";
import { useNavigate } from "react-router";
import { disAdresAc } from "../../ortak/disAdres";
import { grupluModuller } from "../../ortak/modulBilgileri";
import { BosDurum } from "../../ui/BosDurum";
import { Ikon } from "../../ui/Ikon";
import Panel from "../../ui/Panel";
import Rozet from "../../ui/Rozet";
import Sekmeler from "../../ui/Sekmeler";
import { useKlavyeSecimi, useSeciliGorunur } from "../../ui/useKlavyeSecimi";
import {
  dersSayisi,
  dizinSatirlari,
  satirKimligi,
  sekmeDersleri,
  sekmeler,
  type Ders,
  type SekmeAnahtari,
} from "./dersler";

/** The maker's guide page; the host is a build setting. */
const kilavuzAdresi = `${__SITE_URL__.replace(/\/+$/, "")}/kilavuz`;
const kilavuzMetni = kilavuzAdresi.replace(/^[a-z][a-z0-9+.-]*:\/\//i, "");

/** The external-link mark of the guide button. */
function DisBaglantiIkonu() {
  return (
    <svg width={13} height={13} viewBox="0 0 16 16" fill="none" stroke="currentColor" strokeWidth={1.4} aria-hidden="true">
      <path d="M9 2.5h4.5V7M13.5 2.5 7.5 8.5" />
      <path d="M12 9.5v4H2.5V4h4" />
    </svg>
  );
}

function ModulListesi({ ac }: { ac: (yol: string) => void }) {
  return (
    <div className="egt-moduller">
      {grupluModuller.map((g) => (
        <div key={g.grup} className="egt-grup">
          <div className="egt-grup-ad mono">{g.ad.toLocaleUpperCase("tr")}</div>
          <div className="egt-grup-moduller">
            {g.moduller.map((m) => (
              <button key={m.yol} type="button" className="egt-modul" title={`${m.ad} modülüne git`} onClick={() => ac(m.yol)}>
                <Ikon ad={m.ikon} boyut={13} />
                {m.ad}
              </button>
            ))}
          </div>
        </div>
      ))}
    </div>
  );
}

function Okuyucu({ ders, sekme, ac }: { ders: Ders; sekme: SekmeAnahtari; ac: (yol: string) => void }) {
  return (
    <article className="egt-okuyucu">
      <div className="egt-okuyucu-ic">
        <header className="egt-okuyucu-bas">
          <span className="egt-rozet egt-rozet-buyuk mono">{ders.kod}</span>
          <h2 className="egt-baslik">{ders.baslik}</h2>
        </header>
        {ders.govde.map((p, i) => (
          <p key={i} className="egt-paragraf">
            {p}
          </p>
        ))}
        {ders.kod === "MOD" && sekme === "kilavuz" && <ModulListesi ac={ac} />}
        <footer className="egt-okuyucu-dip">
          {ders.modul && (
            <button type="button" className="egt-dugme" onClick={() => ac(ders.modul!)}>
              <Ikon ad="genislet" boyut={12} />
              {ders.modulEtiket} modülüne git
            </button>
          )}
          <span className="egt-not">
            {sekme === "kavramlar"
              ? "Kavram tanımıdır; yatırım tavsiyesi değildir."
              : "Ürün kullanım bilgisidir; yatırım tavsiyesi değildir."}
          </span>
        </footer>
      </div>
    </article>
  );
}

export default function EgitimEkrani() {
  const navigate = useNavigate();
  const [sekme, setSekme] = useState<SekmeAnahtari>("kavramlar");
  const [arama, setArama] = useState("");
  const [secili, setSecili] = useState(0);
  const dizin = useRef<HTMLDivElement>(null);
  // row ids unique per panel: the screen may be open in both
  const onek = useId();

  const bolumler = sekmeDersleri[sekme];
  const satirlar = useMemo(() => dizinSatirlari(bolumler, arama), [bolumler, arama]);
  const seciliIndex = satirlar.length === 0 ? null : Math.min(secili, satirlar.length - 1);
  const seciliDers = seciliIndex === null ? null : satirlar[seciliIndex]!.ders;
  const ac = (yol: string) => void navigate("/" + yol);

  const tus = useKlavyeSecimi({ adet: satirlar.length, secili: seciliIndex, onSec: setSecili, uclar: true });
  useSeciliGorunur(dizin, seciliIndex);

  return (
    <div className="egt">
      <Panel
        baslik="Eğitim"
        alt={sekme === "kavramlar" ? "Model ve kavram sözlüğü" : "Platform kullanım kılavuzu"}
        aksiyon={<Rozet ton="accent">{dersSayisi(bolumler)} KONU</Rozet>}
      >
        <div className="egt-cerceve">
          <div className="egt-arac">
            <Sekmeler
              sekmeler={sekmeler}
              aktif={sekme}
              onDegis={(a) => {
                setSekme(a as SekmeAnahtari);
                setSecili(0);
              }}
            />
            <input
              className="egt-ara mono"
              type="search"
              value={arama}
              placeholder="Konu ara…"
              aria-label="Konu ara"
              onChange={(e) => {
                setArama(e.target.value);
                setSecili(0);
              }}
            />
            <button
              type="button"
              className="egt-kilavuz mono"
              title="Ayrıntılı kılavuzu sistem tarayıcısında aç"
              onClick={() => disAdresAc(kilavuzAdresi)}
            >
              <DisBaglantiIkonu />
              {kilavuzMetni}
            </button>
          </div>
          {satirlar.length === 0 ? (
            <div className="egt-bos">
              <BosDurum ikon="egitim" baslik="Eşleşen konu yok" alt="Arama terimini kısaltın ya da diğer sekmeye bakın." />
            </div>
          ) : (
            <div className="egt-govde">
              <div
                className="egt-dizin"
                ref={dizin}
                role="listbox"
                aria-label="Konu dizini"
                tabIndex={0}
                aria-activedescendant={seciliDers ? onek + satirKimligi(sekme, seciliDers.kod) : undefined}
                onKeyDown={tus}
              >
                {satirlar.map((s, i) => (
                  <div key={s.ders.kod} role="presentation">
                    {s.bolumBasi && (
                      <div className="egt-bolum mono" role="presentation">
                        {s.bolum}
                      </div>
                    )}
                    <div
                      id={onek + satirKimligi(sekme, s.ders.kod)}
                      role="option"
                      aria-selected={i === seciliIndex}
                      className={i === seciliIndex ? "egt-satir egt-satir-secili" : "egt-satir"}
                      onClick={() => setSecili(i)}
                    >
                      <span className="egt-rozet mono">{s.ders.kod}</span>
                      <span className="egt-satir-baslik">{s.ders.baslik}</span>
                    </div>
                  </div>
                ))}
              </div>
              {seciliDers ? (
                <Okuyucu key={`${sekme}-${seciliDers.kod}`} ders={seciliDers} sekme={sekme} ac={ac} />
              ) : (
                <div className="egt-okuyucu">
                  <BosDurum ikon="egitim" baslik="Konu seçilmedi" alt="Soldaki dizinden bir başlık seçin; ↑/↓ ile gezinebilirsiniz." />
                </div>
              )}
            </div>
          )}
        </div>
      </Panel>
    </div>
  );
}
