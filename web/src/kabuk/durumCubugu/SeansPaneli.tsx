import * as Popover from "@radix-ui/react-popover";
import type { ReactNode } from "react";
import { ceviri } from "../../cekirdek/metin/ceviri";
import { acikMi, seansAdi, seansAraligi, type seansListesi } from "./seanslar";

type Seans = NonNullable<ReturnType<typeof seansListesi>>[number];

export interface SeansPaneliOzellikleri {
  acik: boolean;
  onAcik: (acik: boolean) => void;
  liste: readonly Seans[];
  dugmeSinifi: string;
  ipucu: string;
  dolu: boolean;
  dugmeIcerigi: ReactNode;
}

/** The popover with every exchange's hours; loaded on the first wish to open it. */
export function SeansPaneli({ acik, onAcik, liste, dugmeSinifi, ipucu, dolu, dugmeIcerigi }: SeansPaneliOzellikleri) {
  return (
    <Popover.Root open={acik} onOpenChange={onAcik}>
      <Popover.Trigger className={dugmeSinifi} title={ipucu} disabled={!dolu}>
        {dugmeIcerigi}
      </Popover.Trigger>
      <Popover.Portal>
        <Popover.Content
          className="k-borsa-panel"
          side="top"
          align="start"
          sideOffset={6}
          aria-label={ceviri("durum.borsaPanelBaslik")}
          onOpenAutoFocus={(olay) => olay.preventDefault()}
        >
          <div className="k-borsa-baslik">{ceviri("durum.borsaPanelBaslik")}</div>
          <div className="k-borsa-liste">
            {liste.map((s, i) => (
              <div key={`${s.code ?? ""}:${i}`} className="k-borsa-satir mono">
                <span className={"k-borsa-nokta" + (acikMi(s) ? " k-borsa-nokta-acik" : "")} />
                <span className="k-borsa-ad">{seansAdi(s)}</span>
                <span className="k-borsa-saat">{s.local_time ?? "—"}</span>
                <span className="k-borsa-aralik">{seansAraligi(s)}</span>
              </div>
            ))}
          </div>
          <div className="k-borsa-not">{ceviri("durum.borsaNot")}</div>
        </Popover.Content>
      </Popover.Portal>
    </Popover.Root>
  );
}
