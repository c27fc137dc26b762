import * as Menu from "@radix-ui/react-dropdown-menu";
import { useOturumStore } from "../../cekirdek/api/oturum";
import { ceviri } from "../../cekirdek/metin/ceviri";
import { useMe } from "../../cekirdek/veri/sorgular";
import { Ikon } from "../../ui/Ikon";
import { useCikis } from "./useCikis";
import { profilOzeti } from "./profil";
import "./ustSerit.css";

export interface UstSeritOzellikleri {
  /** Opens the command palette. */
  onAra: () => void;
  /** Leaves the frame for the sign-in form. */
  onCikis: () => void;
}

/** The top strip: brand word, the palette's search button and the account menu. */
export function UstSerit({ onAra, onCikis }: UstSeritOzellikleri) {
  const oturumVar = useOturumStore((d) => d.oturumVar);
  const me = useMe();
  const cikis = useCikis(onCikis);
  const profil = profilOzeti(me.data);

  const ad = profil?.username ?? ceviri(oturumVar ? "ustserit.hesap" : "ustserit.oturumGerekli");
  const not = oturumVar
    ? me.isError
      ? ceviri("ustserit.profilHata")
      : undefined
    : ceviri("ustserit.oturumNotu");

  return (
    <header className="k-ust">
      <span className="k-marka">{ceviri("marka.ad")}</span>
      <button type="button" className="k-ara" aria-label={ceviri("ustserit.ara")} onClick={onAra}>
        <Ikon ad="ara" boyut={13} />
        <span className="k-ara-metin">{ceviri("ustserit.ara")}</span>
        <kbd className="k-ara-tus mono">{ceviri("ustserit.komutKisayol")}</kbd>
      </button>
      <div className="k-ust-sag">
        <Menu.Root modal={false}>
          <Menu.Trigger className="k-hesap">
            <Ikon ad="kullanici" boyut={15} />
            <span className="k-hesap-ad">{ad}</span>
          </Menu.Trigger>
          <Menu.Portal>
            <Menu.Content className="k-menu" align="end" sideOffset={4}>
              <div className="k-menu-bas">
                <div className="k-menu-ad">{ad}</div>
                {profil?.email && <div className="k-menu-alt">{profil.email}</div>}
                {not && <div className="k-menu-alt">{not}</div>}
              </div>
              {oturumVar ? (
                <Menu.Item className="k-menu-oge" disabled={cikis.suruyor} onSelect={() => void cikis.cikisYap()}>
                  <Ikon ad="cikis" boyut={14} />
                  {ceviri("ustserit.cikis")}
                </Menu.Item>
              ) : (
                <Menu.Item className="k-menu-oge" onSelect={onCikis}>
                  <Ikon ad="kullanici" boyut={14} />
                  {ceviri("ustserit.girisYap")}
                </Menu.Item>
              )}
            </Menu.Content>
          </Menu.Portal>
        </Menu.Root>
      </div>
    </header>
  );
}
