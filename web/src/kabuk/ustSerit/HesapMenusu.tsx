import * as Menu from "@radix-ui/react-dropdown-menu";
import { ceviri } from "../../cekirdek/metin/ceviri";
import { Ikon } from "../../ui/Ikon";
import type { useCikis } from "./useCikis";

export interface HesapMenusuOzellikleri {
  ad: string;
  eposta?: string;
  not?: string;
  oturumVar: boolean;
  cikis: ReturnType<typeof useCikis>;
  onCikis: () => void;
}

/** The account menu; mounted on the first wish to open it, so it starts open. */
export function HesapMenusu({ ad, eposta, not, oturumVar, cikis, onCikis }: HesapMenusuOzellikleri) {
  return (
    <Menu.Root modal={false} defaultOpen>
      <Menu.Trigger className="k-hesap">
        <Ikon ad="kullanici" boyut={15} />
        <span className="k-hesap-ad">{ad}</span>
      </Menu.Trigger>
      <Menu.Portal>
        <Menu.Content className="k-menu" align="end" sideOffset={4}>
          <div className="k-menu-bas">
            <div className="k-menu-ad">{ad}</div>
            {eposta && <div className="k-menu-alt">{eposta}</div>}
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
  );
}
