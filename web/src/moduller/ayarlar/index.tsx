import "./index.css";
import { useEffect, useRef, useState } from "react";
import { oturumDenetle, useOturumStore } from "../../cekirdek/api/oturum";
import { bridgeAl } from "../../cekirdek/kopru";
import { useLogout, useMe } from "../../cekirdek/veri/sorgular";
import { metinOku } from "../../cekirdek/veri/okuyucu";
import { BosDurum } from "../../ui/BosDurum";
import { Ikon } from "../../ui/Ikon";
import Panel from "../../ui/Panel";
import Rozet from "../../ui/Rozet";
import Sekmeler from "../../ui/Sekmeler";
import { CihazlarSekmesi } from "./CihazlarSekmesi";
import { HakkindaSekmesi } from "./HakkindaSekmesi";
import { HesapSekmesi, type CikisDurumu } from "./HesapSekmesi";
import { sunucudaCikis } from "./sorgular";
import { VeriSurumSekmesi } from "./VeriSurumSekmesi";
import { cikisAkisi, type CikisAsama } from "./veri";

type SekmeAnahtari = "hesap" | "cihazlar" | "veri" | "hakkinda";

const SEKMELER: readonly { anahtar: SekmeAnahtari; etiket: string }[] = [
  { anahtar: "hesap", etiket: "Hesap" },
  { anahtar: "cihazlar", etiket: "Cihazlar" },
  { anahtar: "veri", etiket: "Veri & sürüm" },
  { anahtar: "hakkinda", etiket: "Hakkında" },
];

const yenidenYukle = () => window.location.reload();

export default function AyarlarEkrani() {
  const oturumVar = useOturumStore((s) => s.oturumVar);
  const [kontrolBitti, setKontrolBitti] = useState(oturumVar);
  const [sekme, setSekme] = useState<SekmeAnahtari>("hesap");
  const [surum, setSurum] = useState("—");
  const [cikisAsama, setCikisAsama] = useState<CikisAsama>("bos");
  const [cikisHata, setCikisHata] = useState("");
  const [cikildi, setCikildi] = useState(false);
  const me = useMe();
  const logout = useLogout();
  const canli = useRef(true);

  useEffect(() => {
    canli.current = true;
    oturumDenetle()
      .catch(() => false)
      .finally(() => {
        if (canli.current) setKontrolBitti(true);
      });
    bridgeAl()
      .appVersion()
      .then((v) => {
        if (canli.current) setSurum(v);
      })
      .catch(() => {});
    return () => {
      canli.current = false;
    };
  }, []);

  const cikis: CikisDurumu = {
    asama: cikisAsama,
    hata: cikisHata,
    baslat: () => {
      setSekme("hesap");
      setCikisHata("");
      setCikisAsama("onay");
    },
    vazgec: () => setCikisAsama("bos"),
    onayla: async () => {
      setCikisAsama("calisiyor");
      setCikisHata("");
      const { hata, yenile } = await cikisAkisi({ sunucudaCikis, yerelCikis: () => logout.mutateAsync() });
      if (!canli.current) return;
      setCikisHata(hata);
      setCikisAsama("bos");
      setCikildi(true);
      if (yenile) yenidenYukle();
    },
  };

  if (cikildi) {
    return (
      <div className="ay">
        <Panel baslik="Ayarlar">
          <BosDurum
            ikon="cikis"
            baslik="Bu cihazın oturumu kapatıldı"
            alt={
              cikisHata
                ? `${cikisHata} Anahtar bu bilgisayardan silindi; sunucudaki kayıt en geç 30 günde geçersizleşir.`
                : "Oturum anahtarı hem sunucudan hem bu bilgisayardan silindi."
            }
            aksiyon={
              <button type="button" className="durum-dugme" onClick={yenidenYukle}>
                Giriş ekranına dön
              </button>
            }
          />
        </Panel>
      </div>
    );
  }

  const oturum = { oturumVar, kontrolBitti };
  return (
    <div className="ay">
      <Panel baslik="Ayarlar" alt={(oturumVar && metinOku((me.data as { username?: unknown } | undefined)?.username)) || undefined} aksiyon={<Rozet>v{surum}</Rozet>}>
        <div className="ay-cerceve">
          <Sekmeler sekmeler={SEKMELER} aktif={sekme} onDegis={(a) => setSekme(a as SekmeAnahtari)} />
          <div className="ay-icerik">
            <div className="ay-sutun">
              {sekme === "hesap" && <HesapSekmesi oturum={oturum} cikis={cikis} />}
              {sekme === "cihazlar" && <CihazlarSekmesi oturum={oturum} onCikis={cikis.baslat} />}
              {sekme === "veri" && <VeriSurumSekmesi surum={surum} />}
              {sekme === "hakkinda" && <HakkindaSekmesi surum={surum} />}
            </div>
          </div>
          <footer className="ay-dip">
            <Ikon ad="uyari" boyut={13} />
            Quorvin bir analiz aracıdır; içerikler yatırım tavsiyesi değildir.
          </footer>
        </div>
      </Panel>
    </div>
  );
}
