import { useEffect, useLayoutEffect, useRef, useState, type KeyboardEvent } from "react";
import { Command } from "cmdk";
import * as Dialog from "@radix-ui/react-dialog";
import { useNavigate } from "react-router";
import { bridgeAl } from "../../cekirdek/kopru";
import { useSymbolSearch } from "../../cekirdek/veri/sorgular";
import { hisseYolu, sembolBuyuk } from "../../ortak/kodlar";
import { CanliDurum } from "../../ui/CanliDurum";
import { Ikon } from "../../ui/Ikon";
import { grupluModuller } from "../moduller";
import { useCikis } from "../ustSerit/useCikis";
import { eslestirici } from "./aramaKatla";
import { paletKomutlari, type KomutKimligi } from "./komutlar";
import { sembolSonuclari } from "./sembolSonuclari";
import "./palet.css";

export interface KomutPaletiOzellikleri {
  acik: boolean;
  onKapat: () => void;
  onCikis: () => void;
  onBolmeAcKapa: () => void;
  onYardim: () => void;
  onSagdaAc: (yol: string) => void;
}

const ETIKET = "Ara veya komut çalıştır";
const ARAMA_BEKLEMESI_MS = 220;
const SEMBOL_HATASI = "Sembol araması başarısız — bağlantıyı denetleyip yeniden yazın.";

/** The command palette; mounted content only while open, so every opening starts empty. */
export function KomutPaleti(ozellikler: KomutPaletiOzellikleri) {
  if (!ozellikler.acik) return null;
  return <PaletIcerigi {...ozellikler} />;
}
export { KomutPaleti as komutPaleti };

function PaletIcerigi({ onKapat, onCikis, onBolmeAcKapa, onYardim, onSagdaAc }: KomutPaletiOzellikleri) {
  const navigate = useNavigate();
  const [girdi, setGirdi] = useState("");
  const [aranan, setAranan] = useState("");
  const [secili, setSecili] = useState("");
  const [mesaj, setMesaj] = useState<string | null>(null);
  const mesajSirasi = useRef(0);
  const cikis = useCikis(onCikis);

  useEffect(() => {
    const zamanlayici = setTimeout(() => setAranan(girdi.trim()), ARAMA_BEKLEMESI_MS);
    return () => clearTimeout(zamanlayici);
  }, [girdi]);

  const aramaMetni = aranan.length >= 2 ? aranan : "";
  const arama = useSymbolSearch(aramaMetni);
  const kirpik = girdi.trim();
  // Symbol answers belong to the search text: until it equals the text in the box none is
  // listed or chosen, and the pause counts as searching, so no "no match" line flashes meanwhile.
  const guncel = aramaMetni !== "" && aramaMetni === kirpik;
  const bekliyor = kirpik.length >= 2 && kirpik !== aranan;
  const suruyor = bekliyor || (guncel && arama.isFetching);
  const sonuclar = guncel ? sembolSonuclari(arama.data) : [];
  const basarisiz = guncel && arama.isError && !suruyor;

  const eslesir = eslestirici(girdi);
  const gruplar = grupluModuller
    .map((g) => ({ ...g, moduller: g.moduller.filter((m) => eslesir(`${m.ad} ${m.yol} ${g.ad}`)) }))
    .filter((g) => g.moduller.length > 0);
  const komutlar = paletKomutlari.filter((k) => eslesir(k.ad));
  const sembolDurumu = suruyor
    ? "Aranıyor…"
    : basarisiz ? SEMBOL_HATASI : guncel ? (sonuclar.length > 0 ? `${sonuclar.length} sembol bulundu` : "Eşleşen sembol yok") : "";
  const bos = gruplar.length === 0 && komutlar.length === 0 && sonuclar.length === 0 && !suruyor;

  // Right-panel path of every item by its value; commands have none.
  const sagYollari = new Map<string, string>();
  for (const g of gruplar) for (const m of g.moduller) sagYollari.set(`modul:${m.yol}`, "/" + m.yol.toLowerCase());
  for (const r of sonuclar) sagYollari.set(`sembol:${r.exchange}:${r.symbol}`, hisseYolu(r.exchange, sembolBuyuk(r.symbol)));

  // Item values in the list's order. When the items change under the highlight (a symbol answer
  // arriving after the typed text dropped the highlighted module) the first item takes it, so
  // Enter always opens the first thing shown.
  const degerler = [...sagYollari.keys(), ...komutlar.map((k) => `komut:${k.kimlik}`)];
  const degerAnahtari = degerler.join("\n");
  useLayoutEffect(() => {
    if (!degerler.includes(secili)) setSecili(degerler[0] ?? "");
    // The joined values stand for the list.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [degerAnahtari, secili]);

  const git = (yol: string) => {
    navigate(yol);
    onKapat();
  };

  const guncellemeDenetle = async () => {
    const sira = ++mesajSirasi.current;
    setMesaj("Güncelleme kontrol ediliyor…");
    let metin: string;
    try {
      const bilgi = await bridgeAl().updater.kontrol();
      if (bilgi) {
        metin = "Yeni sürüm bulundu: " + bilgi.surum;
      } else {
        let surum: unknown = null;
        try {
          surum = await bridgeAl().appVersion();
        } catch {
          surum = null;
        }
        metin = typeof surum === "string" && surum !== "" ? `Güncel sürüm kullanılıyor (${surum}).` : "Güncel sürüm kullanılıyor.";
      }
    } catch {
      metin = "Güncelleme sunucusuna ulaşılamadı.";
    }
    if (sira === mesajSirasi.current) setMesaj(metin);
  };

  const komutCalistir = (kimlik: KomutKimligi) => {
    switch (kimlik) {
      case "bolme":
        onBolmeAcKapa();
        onKapat();
        break;
      case "yardim":
        onKapat();
        onYardim();
        break;
      case "guncelleme":
        void guncellemeDenetle();
        break;
      case "cikis":
        void cikis.cikisYap();
        onKapat();
        break;
    }
  };

  // Escape is the dialog's own: it closes the palette before the menu sees the key.
  const tusBasildi = (olay: KeyboardEvent) => {
    if (olay.key === "Enter" && olay.altKey) {
      olay.preventDefault();
      const yol = sagYollari.get(secili);
      if (yol) {
        onSagdaAc(yol);
        onKapat();
      }
    }
  };

  return (
    <Dialog.Root open onOpenChange={(acik) => !acik && onKapat()}>
      <Dialog.Portal>
        <Dialog.Overlay className="kp-ort">
          <Dialog.Content asChild aria-describedby={undefined} aria-labelledby={undefined} aria-label={ETIKET}>
            <Command
              className="kp"
              label={ETIKET}
              shouldFilter={false}
              vimBindings={false}
              value={secili}
              onValueChange={setSecili}
              onKeyDown={tusBasildi}
            >
              <Dialog.Title className="kp-gizli">{ETIKET}</Dialog.Title>
              <Command.Input
                className="kp-girdi"
                placeholder="Modül, sembol veya komut…"
                value={girdi}
                onValueChange={setGirdi}
                autoFocus
              />
              <Command.List className="kp-liste">
                {bos && <div className="kp-bos">Eşleşen kayıt yok</div>}
                {gruplar.map((g) => (
                  <Command.Group key={g.grup} heading={g.ad}>
                    {g.moduller.map((m) => (
                      <Command.Item key={m.yol} value={`modul:${m.yol}`} onSelect={() => git("/" + m.yol)}>
                        <Ikon ad={m.ikon} boyut={14} className="kp-ikon" />
                        <span className="kp-ad">{m.ad}</span>
                        <span className="kp-oge-grup">{g.ad}</span>
                      </Command.Item>
                    ))}
                  </Command.Group>
                ))}
                {(sonuclar.length > 0 || suruyor || basarisiz) && (
                  <Command.Group heading="Semboller">
                    {sonuclar.map((r, i) => (
                      <Command.Item
                        key={`${i}:${r.exchange}:${r.symbol}`}
                        value={`sembol:${r.exchange}:${r.symbol}`}
                        onSelect={() => git(hisseYolu(r.exchange, r.symbol))}
                      >
                        <Ikon ad="hisse" boyut={14} className="kp-ikon" />
                        <span className="kp-sembol mono">{r.symbol}</span>
                        <span className="kp-ad">{r.name}</span>
                        <span className="kp-oge-grup">{r.exchange.toUpperCase()}</span>
                      </Command.Item>
                    ))}
                    {suruyor && <div className="kp-not" aria-hidden="true">Aranıyor…</div>}
                    {basarisiz && (
                      <div className="kp-not kp-not-hata" aria-hidden="true">
                        {SEMBOL_HATASI}
                      </div>
                    )}
                  </Command.Group>
                )}
                {komutlar.length > 0 && (
                  <Command.Group heading="Komutlar">
                    {komutlar.map((k) => (
                      <Command.Item key={k.kimlik} value={`komut:${k.kimlik}`} onSelect={() => komutCalistir(k.kimlik)}>
                        <Ikon ad={k.ikon} boyut={14} className="kp-ikon" />
                        <span className="kp-ad">{k.ad}</span>
                        {k.kisayol && <span className="kp-kisayol mono">{k.kisayol}</span>}
                      </Command.Item>
                    ))}
                  </Command.Group>
                )}
              </Command.List>
              {mesaj && <div className="kp-mesaj" role="status">{mesaj}</div>}
              {/* the symbol search's lines in the list are read out here */}
              <CanliDurum metin={sembolDurumu} />
              <div className="kp-alt mono">
                <span>↑↓ gez</span>·<span>↵ aç</span>·<span>Alt ↵ sağ panel</span>·<span>Esc kapat</span>
              </div>
            </Command>
          </Dialog.Content>
        </Dialog.Overlay>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
