import { Fragment, useState } from "react";
import { BosDurum } from "../../ui/BosDurum";
import { Ikon } from "../../ui/Ikon";
import { OnayCubugu } from "../../ui/OnayCubugu";
import Rozet from "../../ui/Rozet";
import { SorguDurumu, hataMesaji, type OturumBilgisi } from "../../ui/SorguDurumu";
import { AyarBolumu } from "./bloklar";
import { useCihazIptal, useCihazlar } from "./sorgular";
import {
  cihazEtiketi,
  kalanSureRozeti,
  tarihSaatMetni,
  zamanDamgasiOku,
  type DeviceSession,
} from "./veri";

const IZGARA = { gridTemplateColumns: "minmax(160px,1.4fr) 150px 150px 110px" };

interface SatirOzellikleri {
  c: DeviceSession;
  bekliyor: boolean;
  calisiyor: boolean;
  onCikis: () => void;
  onIptalIste: () => void;
  onOnayla: () => void;
  onVazgec: () => void;
}

function CihazSatiri({ c, bekliyor, calisiyor, onCikis, onIptalIste, onOnayla, onVazgec }: SatirOzellikleri) {
  const etiket = cihazEtiketi(c.device_name);
  const kalan = kalanSureRozeti(c.expires_at);
  const bitis = zamanDamgasiOku(c.expires_at);
  return (
    <>
      <div role="row" className={c.current ? "ay-cihaz ay-cihaz-bu" : "ay-cihaz"} style={IZGARA}>
        <span role="cell" className="ay-cihaz-ad">
          <Ikon ad={c.current ? "kullanici" : "ayarlar"} boyut={14} />
          <span className="ay-cihaz-etiket">{etiket}</span>
          {c.current ? (
            <Rozet ton="accent">BU CİHAZ</Rozet>
          ) : (
            c.device_name && <span className="ay-cihaz-ham mono">{c.device_name}</span>
          )}
        </span>
        <span role="cell" className="mono">
          {tarihSaatMetni(zamanDamgasiOku(c.created_at), true)}
        </span>
        <span role="cell" className="mono" title={tarihSaatMetni(bitis, true)}>
          {kalan ? <Rozet ton={kalan.ton} baslik={tarihSaatMetni(bitis, true)}>{kalan.metin}</Rozet> : "—"}
        </span>
        <span role="cell" className="ay-cihaz-islem">
          {c.current ? (
            <button type="button" className="ay-dugme ay-dugme-kucuk" onClick={onCikis}>
              Çıkış yap
            </button>
          ) : (
            <button
              type="button"
              className="ay-dugme ay-dugme-kucuk ay-dugme-tehlike"
              disabled={calisiyor || c.id === null}
              onClick={onIptalIste}
            >
              Oturumu kapat
            </button>
          )}
        </span>
      </div>
      {bekliyor && (
        <div role="row" className="ay-cihaz-onay">
          <div role="cell">
            <OnayCubugu
              sinif="ay-onay"
              etiket="Oturum iptali onayı"
              metin={`"${etiket}" cihazının oturumu iptal edilsin mi? O cihaz yeniden giriş yapmak zorunda kalır.`}
              onayEtiketi="Evet, iptal et"
              calisiyorEtiketi="İşleniyor…"
              calisiyor={calisiyor}
              onOnayla={onOnayla}
              onVazgec={onVazgec}
            />
          </div>
        </div>
      )}
    </>
  );
}

export function CihazlarSekmesi({ oturum, onCikis }: { oturum: OturumBilgisi; onCikis: () => void }) {
  const cihazlar = useCihazlar();
  const iptal = useCihazIptal();
  const [bekleyen, setBekleyen] = useState<string | number | null>(null);
  const [iptalHatasi, setIptalHatasi] = useState("");
  const adet = cihazlar.data?.length ?? 0;

  const onayla = (id: string | number) => {
    setIptalHatasi("");
    iptal.mutate(id, {
      onSuccess: () => setBekleyen((b) => (b === id ? null : b)),
      onError: (e) => setIptalHatasi(hataMesaji(e, "Oturum iptal edilemedi.")),
    });
  };

  return (
    <>
      <AyarBolumu
        baslik="Aktif cihazlar"
        alt={adet > 0 ? `${adet} oturum` : undefined}
        aksiyon={
          <button
            type="button"
            className="ay-dugme ay-dugme-kucuk"
            disabled={!oturum.oturumVar || cihazlar.isFetching}
            onClick={() => void cihazlar.refetch()}
          >
            {cihazlar.isFetching ? "Yenileniyor…" : "Yenile"}
          </button>
        }
      >
        <SorguDurumu
          sorgu={cihazlar}
          oturum={oturum}
          oturumYok={
            <BosDurum
              ikon="kullanici"
              baslik="Oturum gerekli"
              alt="Aktif cihaz oturumları hesabınıza bağlıdır; listeyi görmek için giriş yapmalısınız."
            />
          }
          iskelet={{ satir: 3, kolonlar: [180, 120, 90, 90] }}
          hata={{ baslik: "Cihaz listesi alınamadı", alt: hataMesaji(cihazlar.error, "Sunucuya ulaşılamadı.") }}
          bos={<BosDurum ikon="kullanici" baslik="Aktif oturum bulunamadı" alt="Bu hesapta kayıtlı cihaz oturumu görünmüyor." />}
          bosMu={(v) => v.length === 0}
          hataOnce
        >
          {(liste) => (
            <>
              <div role="table" aria-label="Aktif cihaz oturumları" className="ay-tablo">
                <div role="row" className="ay-tablo-bas mono" style={IZGARA}>
                  <span role="columnheader">Cihaz</span>
                  <span role="columnheader">Giriş</span>
                  <span role="columnheader">Kalan süre</span>
                  <span role="columnheader" className="ay-sag">
                    İşlem
                  </span>
                </div>
                {liste.map((c, i) => (
                  <Fragment key={c.id ?? `yok-${i}`}>
                    <CihazSatiri
                      c={c}
                      bekliyor={bekleyen !== null && bekleyen === c.id}
                      calisiyor={iptal.isPending && iptal.variables === c.id}
                      onCikis={onCikis}
                      onIptalIste={() => {
                        setIptalHatasi("");
                        setBekleyen(c.id);
                      }}
                      onOnayla={() => c.id !== null && onayla(c.id)}
                      onVazgec={() => setBekleyen(null)}
                    />
                  </Fragment>
                ))}
              </div>
              {iptalHatasi && <p className="ay-hata ay-tablo-hata">{iptalHatasi}</p>}
            </>
          )}
        </SorguDurumu>
      </AyarBolumu>
      <AyarBolumu baslik="Oturum güvenliği">
        <p className="ay-metin">
          Sunucu bu listede <b>oturum anahtarının kendisini göstermez</b>; yalnız cihaz etiketi, giriş zamanı ve kalan süre
          döner. Anahtarınız bu bilgisayarda sistemin gizli bilgi deposunda (Secret Service) saklanır.
        </p>
        <p className="ay-metin ay-soluk">
          Her oturum anahtarı girişten 30 gün sonra kendiliğinden geçersizleşir. Tanımadığınız bir cihaz görürseniz oturumunu
          kapatın ve web hesabınızdan şifrenizi değiştirin.
        </p>
      </AyarBolumu>
    </>
  );
}
