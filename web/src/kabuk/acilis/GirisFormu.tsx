import { useEffect, useRef, useState, type FormEvent } from "react";
import { apiBaseUrl } from "../../cekirdek/api/istemci";
import { login, oturumAyarla } from "../../cekirdek/api/oturum";
import { bridgeAl } from "../../cekirdek/kopru";
import { ceviri } from "../../cekirdek/metin/ceviri";
import { Marka } from "../../ui/Marka";

export interface GirisFormuOzellikleri {
  onBasari: () => void;
}

/** The registration page on the service's own origin. */
export function kayitAdresi(taban: string = apiBaseUrl): string {
  return `${new URL(taban).origin}/auth/register`;
}

export function hataMesaji(hata: unknown): string {
  let mesaj = "";
  if (typeof hata === "string") mesaj = hata;
  else if (hata instanceof Error || (hata !== null && typeof hata === "object")) {
    const m = (hata as { message?: unknown }).message;
    if (typeof m === "string") mesaj = m;
  }
  return mesaj.trim() !== "" ? mesaj : ceviri("ortak.hata");
}

interface GirisAlaniOzellikleri {
  id: string;
  etiket: string;
  type: "text" | "password";
  autoComplete: string;
  autoFocus?: boolean;
  deger: string;
  kilitli: boolean;
  onDegis: (deger: string) => void;
}

function GirisAlani({ id, etiket, deger, kilitli, onDegis, ...girdi }: GirisAlaniOzellikleri) {
  return (
    <div className="giris-alan">
      <label className="giris-etiket" htmlFor={id}>
        {etiket}
      </label>
      <input id={id} className="giris-girdi" {...girdi} value={deger} disabled={kilitli} onChange={(e) => onDegis(e.target.value)} />
    </div>
  );
}

export function GirisFormu({ onBasari }: GirisFormuOzellikleri) {
  const [kullanici, setKullanici] = useState("");
  const [sifre, setSifre] = useState("");
  const [mesgul, setMesgul] = useState(false);
  const [hata, setHata] = useState<string | null>(null);
  // Set synchronously, so a second Enter before the next render sends nothing.
  const calisiyor = useRef(false);
  const canli = useRef(true);

  useEffect(() => {
    canli.current = true;
    return () => {
      canli.current = false;
    };
  }, []);

  const gonder = async (e: FormEvent<HTMLFormElement>) => {
    e.preventDefault();
    if (calisiyor.current) return;
    const ad = kullanici.trim();
    if (ad === "" || sifre === "") {
      setHata(ceviri("giris.bosAlan"));
      return;
    }
    calisiyor.current = true;
    setHata(null);
    setMesgul(true);
    try {
      await login(ad, sifre);
      oturumAyarla(true);
      onBasari();
    } catch (h) {
      if (canli.current) setHata(hataMesaji(h));
    } finally {
      calisiyor.current = false;
      if (canli.current) setMesgul(false);
    }
  };

  const kayitAc = () => {
    try {
      bridgeAl().openExternal(kayitAdresi()).catch(() => undefined);
    } catch {
      // No bridge or no valid service address: nothing to open.
    }
  };

  return (
    <div className="giris">
      <form className="giris-kart" onSubmit={gonder} noValidate>
        <div className="giris-marka">
          <Marka boyut={40} ton="altin" baslik={ceviri("giris.baslik")} />
        </div>
        <div className="giris-alt">{ceviri("giris.altbaslik")}</div>
        <GirisAlani id="giris-kullanici" etiket={ceviri("giris.kullanici")} type="text" autoComplete="username"
          autoFocus deger={kullanici} kilitli={mesgul} onDegis={setKullanici} />
        <GirisAlani id="giris-sifre" etiket={ceviri("giris.sifre")} type="password" autoComplete="current-password"
          deger={sifre} kilitli={mesgul} onDegis={setSifre} />
        {hata !== null && (
          <div className="giris-hata" role="alert">
            {hata}
          </div>
        )}
        <button type="submit" className="giris-dugme" disabled={mesgul}>
          {ceviri(mesgul ? "giris.girisYapiliyor" : "giris.girisYap")}
        </button>
        <button type="button" className="giris-link" onClick={kayitAc}>
          {ceviri("giris.hesapYok")}
        </button>
        <div className="giris-yasal">{ceviri("giris.yasal")}</div>
      </form>
    </div>
  );
}

export default GirisFormu;
