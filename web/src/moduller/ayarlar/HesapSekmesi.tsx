import { useEffect, useRef, useState } from "react";
import { useMe } from "../../cekirdek/veri/sorgular";
import { kayitMi, metinOku } from "../../cekirdek/veri/okuyucu";
import { disAdresAc } from "../../ortak/disAdres";
import { BosDurum } from "../../ui/BosDurum";
import { Ikon } from "../../ui/Ikon";
import { OnayCubugu } from "../../ui/OnayCubugu";
import Rozet from "../../ui/Rozet";
import { SorguDurumu, hataMesaji, type OturumBilgisi } from "../../ui/SorguDurumu";
import { AyarBolumu, AyarSatiri } from "./bloklar";
import { hesapSayfasiAdresi, piyasaEtiketi, semasiz, tarihSaatMetni, zamanDamgasiOku, type CikisAsama } from "./veri";

export interface CikisDurumu {
  asama: CikisAsama;
  hata: string;
  baslat: () => void;
  onayla: () => void;
  vazgec: () => void;
}

type Profil = Record<string, unknown>;

function ReferansKodu({ kod }: { kod: string }) {
  const [not, setNot] = useState("");
  const zamanlayici = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(zamanlayici.current), []);
  const goster = (m: string) => {
    setNot(m);
    clearTimeout(zamanlayici.current);
    zamanlayici.current = setTimeout(() => setNot(""), 2500);
  };
  const kopyala = () => {
    const yaz = navigator.clipboard?.writeText(kod) ?? Promise.reject(new Error("pano yok"));
    yaz.then(() => goster("Kopyalandı"), () => goster("Kopyalanamadı"));
  };
  return (
    <>
      {kod || "—"}
      {kod && (
        <button type="button" className="ay-dugme ay-dugme-kucuk" onClick={kopyala}>
          Kopyala
        </button>
      )}
      {not && <span className={not === "Kopyalandı" ? "ay-not pos" : "ay-not neg"}>{not}</span>}
    </>
  );
}

function HesapIcerigi({ profil, cikis }: { profil: Profil; cikis: CikisDurumu }) {
  const ad = metinOku(profil.username) ?? "";
  const eposta = metinOku(profil.email) ?? "";
  const referans = metinOku(profil.referral_code) ?? "";
  const hesapAdresi = semasiz(hesapSayfasiAdresi);
  return (
    <>
      <AyarBolumu baslik="Hesap">
        <div className="ay-kimlik">
          <span className="ay-monogram" aria-hidden="true">
            {ad ? Array.from(ad)[0]!.toLocaleUpperCase("tr") : "?"}
          </span>
          <span className="ay-kimlik-metin">
            <span className="ay-kimlik-ad">{ad}</span>
            <span className="ay-kimlik-eposta mono">{eposta || "—"}</span>
          </span>
          {profil.is_admin === true && (
            <span className="ay-kimlik-rozet">
              <Rozet ton="accent">YÖNETİCİ</Rozet>
            </span>
          )}
        </div>
        <AyarSatiri etiket="Kullanıcı adı">{ad || "—"}</AyarSatiri>
        <AyarSatiri etiket="E-posta">{eposta || "—"}</AyarSatiri>
        <AyarSatiri etiket="Üyelik başlangıcı">{tarihSaatMetni(zamanDamgasiOku(profil.created_at))}</AyarSatiri>
        <AyarSatiri etiket="Varsayılan piyasa">{piyasaEtiketi(profil.preferred_market)}</AyarSatiri>
        <AyarSatiri etiket="Referans kodu">
          <ReferansKodu kod={referans} />
        </AyarSatiri>
      </AyarBolumu>
      <OturumBolumu cikis={cikis} />
      <AyarBolumu baslik="Hesap silme">
        <p className="ay-metin">
          Hesap silme ve kalıcı veri kaldırma talepleri masaüstü uygulamasından yürütülmez. İşlemi web hesabınız üzerinden
          yapabilirsiniz.
        </p>
        <div className="ay-dugmeler">
          <button type="button" className="ay-dugme" onClick={() => disAdresAc(hesapSayfasiAdresi)}>
            <Ikon ad="genislet" boyut={12} />
            {hesapAdresi} adresini aç
          </button>
        </div>
      </AyarBolumu>
    </>
  );
}

export function OturumBolumu({ cikis }: { cikis: CikisDurumu }) {
  return (
    <AyarBolumu baslik="Oturum">
      <p className="ay-metin">
        Çıkış yaptığınızda bu cihazın oturum anahtarı <b>sunucuda iptal edilir</b> ve sistemin gizli bilgi deposundan
        (Secret Service) silinir. Diğer cihazlarınızdaki oturumlar açık kalır.
      </p>
      {cikis.asama === "bos" ? (
        <div className="ay-dugmeler">
          <button type="button" className="ay-dugme ay-dugme-tehlike" onClick={cikis.baslat}>
            <Ikon ad="cikis" boyut={14} />
            Çıkış yap
          </button>
          {cikis.hata && <span className="ay-hata">{cikis.hata}</span>}
        </div>
      ) : (
        <OnayCubugu
          sinif="ay-onay"
          etiket="Çıkış onayı"
          metin="Bu cihazdan çıkış yapılsın mı?"
          onayEtiketi="Evet, çıkış yap"
          calisiyorEtiketi="İşleniyor…"
          calisiyor={cikis.asama === "calisiyor"}
          onOnayla={cikis.onayla}
          onVazgec={cikis.vazgec}
        />
      )}
    </AyarBolumu>
  );
}

export function HesapSekmesi({ oturum, cikis }: { oturum: OturumBilgisi; cikis: CikisDurumu }) {
  const me = useMe();
  return (
    <SorguDurumu
      sorgu={me}
      oturum={oturum}
      oturumYok={
        <BosDurum
          ikon="kullanici"
          baslik="Oturum gerekli"
          alt="Hesap bilgileri hesabınıza bağlıdır; profilinizi görmek için giriş yapmalısınız."
        />
      }
      iskelet={{ satir: 6, kolonlar: [160, 220] }}
      hata={{ baslik: "Hesap bilgileri alınamadı", alt: hataMesaji(me.error, "Sunucuya ulaşılamadı.") }}
      bos={<BosDurum ikon="kullanici" baslik="Hesap bilgisi bulunamadı" />}
      bosMu={(v) => !kayitMi(v)}
    >
      {(profil) => <HesapIcerigi profil={profil as unknown as Profil} cikis={cikis} />}
    </SorguDurumu>
  );
}
