import { disAdresAc } from "../../ortak/disAdres";
import { Ikon } from "../../ui/Ikon";
import Rozet from "../../ui/Rozet";
import { AyarBolumu } from "./bloklar";
import { baglantilar } from "./veri";

export function HakkindaSekmesi({ surum }: { surum: string }) {
  return (
    <>
      <AyarBolumu baslik="Quorvin hakkında" aksiyon={<Rozet>v{surum}</Rozet>}>
        <p className="ay-metin">
          Quorvin; piyasa verisini, şirket temellerini ve kural tabanlı skorları tek bir masaüstü çalışma alanında toplayan bir{" "}
          <b>analiz ve araştırma aracıdır</b>.
        </p>
        <p className="ay-metin">
          Uygulamadaki skorlar, taramalar, sinyaller ve simülasyon sonuçları genel bilgilendirme amaçlıdır;{" "}
          <b>yatırım danışmanlığı veya yatırım tavsiyesi değildir</b>. Hiçbir içerik alım-satım önerisi ya da getiri vaadi
          taşımaz. Geçmiş veriye dayalı hesaplamalar gelecekteki sonuçlar için gösterge oluşturmaz. Yatırım kararlarınız kendi
          risk tercihlerinize bağlıdır; gerekli gördüğünüzde yetkili bir kuruluştan danışmanlık alın.
        </p>
        <p className="ay-metin ay-soluk">
          Veriler üçüncü taraf sağlayıcılardan gelir; gecikme, eksiklik veya hata içerebilir. Hesaplanamayan değerler boş
          bırakılır, tahminle doldurulmaz.
        </p>
      </AyarBolumu>
      <AyarBolumu baslik="Bağlantılar" alt="sistem tarayıcısında açılır">
        {baglantilar.map((b) => (
          <button key={b.etiket} type="button" className="ay-baglanti" onClick={() => disAdresAc(b.url)}>
            <Ikon ad="genislet" boyut={13} />
            <span className="ay-baglanti-etiket">{b.etiket}</span>
            <span className="ay-baglanti-adres mono">{b.aciklama}</span>
          </button>
        ))}
      </AyarBolumu>
    </>
  );
}
