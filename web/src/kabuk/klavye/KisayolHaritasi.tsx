import { useMemo } from "react";
import * as Dialog from "@radix-ui/react-dialog";
import { kisayolBolumleri } from "./kisayolBolumleri";
import { kisayolHarfleri } from "./kisayolHarfleri";
import "../palet/palet.css";
import "./klavye.css";

export interface KisayolHaritasiOzellikleri {
  acik: boolean;
  onKapat: () => void;
}

/** The shortcut map: every key of the frame and one "g" chord per module. */
export function KisayolHaritasi({ acik, onKapat }: KisayolHaritasiOzellikleri) {
  const bolumler = useMemo(() => kisayolBolumleri(kisayolHarfleri), []);
  return (
    <Dialog.Root open={acik} onOpenChange={(a) => !a && onKapat()}>
      <Dialog.Portal>
        <Dialog.Overlay className="ky-ort">
          <Dialog.Content
            className="ky"
            aria-label="Kısayol haritası"
            aria-labelledby={undefined}
            aria-describedby={undefined}
          >
            <div className="ky-bas">
              <Dialog.Title className="ky-baslik">KISAYOL HARİTASI</Dialog.Title>
              <span className="ky-ipucu">Esc kapatır</span>
            </div>
            <div className="ky-govde">
              {bolumler.map((b) => (
                <section key={b.baslik} className="ky-bolum">
                  <h3 className="ky-bolum-baslik">{b.baslik}</h3>
                  <div className="ky-satirlar">
                    {b.satirlar.map((s) => (
                      <div key={s.tuslar.join(" ") + s.aciklama} className="ky-satir">
                        <span className="ky-tuslar">
                          {s.tuslar.map((t) => (
                            <kbd key={t} className="ky-tus">{t}</kbd>
                          ))}
                        </span>
                        <span className="ky-aciklama">{s.aciklama}</span>
                      </div>
                    ))}
                  </div>
                </section>
              ))}
            </div>
          </Dialog.Content>
        </Dialog.Overlay>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
