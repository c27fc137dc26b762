import { useEffect, useRef, useState } from "react";
import { bridgeAl, type GuncellemeBilgisi } from "../../cekirdek/kopru";
import { disAdresAc } from "../../ortak/disAdres";
import TazelikRozeti from "../../ui/TazelikRozeti";
import { AyarBolumu, AyarSatiri } from "./bloklar";
import {
  guncellemeHatasiSinifla,
  indirmeMetni,
  indirmeSayfasiUrl,
  siteAlanAdi,
  type GuncellemeHatasi,
  type IndirmeIlerlemesi,
} from "./veri";

export type GuncellemeAsamasi = "bos" | "kontrol" | "guncel" | "var" | "iniyor" | "hata";

/** The update flow of this tab; starts again at "bos" on every mount. */
export function useGuncellemeAkisi() {
  const [asama, setAsama] = useState<GuncellemeAsamasi>("bos");
  const [bilgi, setBilgi] = useState<GuncellemeBilgisi | null>(null);
  const [hata, setHata] = useState<GuncellemeHatasi | null>(null);
  const [ilerleme, setIlerleme] = useState<IndirmeIlerlemesi | null>(null);
  const canli = useRef(true);
  useEffect(() => {
    canli.current = true;
    return () => {
      canli.current = false;
    };
  }, []);

  const kontrol = async () => {
    setAsama("kontrol");
    setHata(null);
    setIlerleme(null);
    try {
      const g = await bridgeAl().updater.kontrol();
      if (!canli.current) return;
      setBilgi(g);
      setAsama(g ? "var" : "guncel");
    } catch (e) {
      if (!canli.current) return;
      setHata(guncellemeHatasiSinifla(e, "kontrol"));
      setAsama("hata");
    }
  };

  const kur = async () => {
    setAsama("iniyor");
    setHata(null);
    setIlerleme({ inenBayt: 0, toplamBayt: null, yuzde: null });
    try {
      // On success the program restarts; nothing follows.
      await bridgeAl().updater.uygula((i) => {
        if (canli.current) setIlerleme(i);
      });
    } catch (e) {
      if (!canli.current) return;
      setHata(guncellemeHatasiSinifla(e, "kurulum"));
      setAsama("hata");
    }
  };

  return { asama, bilgi, hata, ilerleme, kontrol, kur };
}

export function VeriSurumSekmesi({ surum }: { surum: string }) {
  const { asama, bilgi, hata, ilerleme, kontrol, kur } = useGuncellemeAkisi();
  const mesgul = asama === "kontrol" || asama === "iniyor";
  const notlar = bilgi?.notlar?.trim() ? bilgi.notlar : null;
  return (
    <>
      <AyarBolumu baslik="Sürüm">
        <AyarSatiri etiket="Uygulama sürümü">{surum}</AyarSatiri>
        <div className="ay-dugmeler ay-guncelleme" aria-live="polite">
          <button type="button" className="ay-dugme" disabled={mesgul} onClick={() => void kontrol()}>
            {asama === "kontrol" ? "Kontrol ediliyor…" : "Güncellemeleri kontrol et"}
          </button>
          {asama === "guncel" && <span className="ay-guncel">Uygulama güncel — {surum} en son sürüm.</span>}
          {asama === "var" && bilgi && (
            <>
              <span className="ay-yeni">
                Yeni sürüm hazır: <b>{bilgi.surum}</b>
              </span>
              <button type="button" className="ay-dugme ay-dugme-vurgu" onClick={() => void kur()}>
                Şimdi güncelle
              </button>
            </>
          )}
          {asama === "iniyor" && ilerleme && <span className="ay-ilerleme-metin mono">{indirmeMetni(ilerleme)}</span>}
          {asama === "hata" && (
            <>
              <button type="button" className="ay-dugme" onClick={() => void kontrol()}>
                Tekrar dene
              </button>
              <button type="button" className="ay-dugme" onClick={() => disAdresAc(indirmeSayfasiUrl)}>
                İndirme sayfasını aç
              </button>
            </>
          )}
        </div>
        {asama === "iniyor" && (
          <div className="ay-ilerleme">
            {ilerleme?.yuzde != null && (
              <div
                className="ay-cubuk"
                role="progressbar"
                aria-label="İndirme ilerlemesi"
                aria-valuemin={0}
                aria-valuemax={100}
                aria-valuenow={ilerleme.yuzde}
              >
                <div className="ay-cubuk-dolu" style={{ width: `${ilerleme.yuzde}%` }} />
              </div>
            )}
            <p className="ay-metin ay-soluk">
              İndirme bitince kurulum açılır ve Quorvin kendini yeniden başlatır. Bu sırada uygulamayı kapatmayın.
            </p>
          </div>
        )}
        {asama === "hata" && hata && (
          <div className="ay-hata-kutu" role="alert">
            <p className="ay-metin">{hata.mesaj}</p>
            {hata.ham && <p className="ay-metin ay-soluk">Teknik ayrıntı: {hata.ham}</p>}
          </div>
        )}
        {notlar && <div className="ay-notlar">{notlar}</div>}
        <p className="ay-metin ay-soluk">
          Güncelleme paketleri <span className="mono">{siteAlanAdi}</span> üzerinde yayımlanır ve her paket{" "}
          <b>minisign dijital imzasıyla</b> imzalanır. Uygulama, imzayı içine gömülü açık anahtarla doğrulayamazsa kurulumu
          başlatmaz. Bu imza, Windows'un kurulum sırasında sorduğu <b>yayıncı doğrulamasından ayrı</b> bir korumadır.
        </p>
      </AyarBolumu>
      <AyarBolumu baslik="Veri tazeliği" aksiyon={<TazelikRozeti dakika={15} etiket="BIST" />}>
        <p className="ay-metin">
          BIST fiyatları borsa veri lisansı gereği <b>15 dakika gecikmeli</b> yayınlanır. Gerçek zamanlı BIST yayını ayrı bir
          dağıtım lisansına bağlıdır; sahip olmadığımız bir tazeliği "canlı" gibi göstermeyiz. Bu yüzden fiyat gösteren her
          ekran, verinin gecikmesini sağ üstteki tazelik rozetinde açıkça yazar.
        </p>
        <AyarSatiri etiket="BIST hisse fiyatları">
          <TazelikRozeti dakika={15} etiket="BIST" />
        </AyarSatiri>
        <AyarSatiri etiket="Kripto (Binance akışı)">
          <TazelikRozeti dakika={0} etiket="Binance" />
        </AyarSatiri>
        <AyarSatiri etiket="Fiyat / liste önbelleği">120 sn</AyarSatiri>
        <AyarSatiri etiket="Grafik önbelleği">300 sn</AyarSatiri>
        <p className="ay-metin ay-soluk">
          Sunucu önbelleği aynı veriyi tekrar tekrar çekmeyi önler; yukarıdaki süreler bir isteğin en fazla ne kadar eski
          olabileceğini gösterir. Temel veriler (bilanço, oran, skor) gün içinde bir kez hesaplanır. Hesaplanamayan bir alan "0"
          değil <b>"—"</b> gösterilir.
        </p>
      </AyarBolumu>
    </>
  );
}
