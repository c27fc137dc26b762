import { useState } from "react";
import * as Popover from "@radix-ui/react-popover";
import { ceviri } from "../../cekirdek/metin/ceviri";
import { useMarketStatus } from "../../cekirdek/veri/sorgular";
import { acikMi, seansAdi, seansAraligi, seansListesi, seanslariSirala } from "./seanslar";

/** The status bar's exchange-session widget: a count and a panel with every exchange's hours. */
export function BorsaSeanslari() {
  const [acik, setAcik] = useState(false);
  const sorgu = useMarketStatus();
  const gelen = seansListesi(sorgu.data);
  const liste = seanslariSirala(gelen ?? []);
  const acikSayisi = liste.filter(acikMi).length;
  const dolu = liste.length > 0;

  const etiket =
    sorgu.isLoading && gelen === undefined
      ? ceviri("durum.borsaYukleniyor")
      : dolu
        ? ceviri("durum.borsaOzet", { acik: acikSayisi, toplam: liste.length })
        : ceviri("durum.borsaYok");
  const ipucu = dolu ? ceviri("durum.borsaIpucu") : sorgu.isError ? ceviri("durum.borsaHata") : ceviri("durum.borsaBos");

  return (
    <Popover.Root open={acik && dolu} onOpenChange={setAcik}>
      <Popover.Trigger
        className={"k-borsa-dugme" + (acik && dolu ? " k-borsa-dugme-acik" : "")}
        title={ipucu}
        disabled={!dolu}
      >
        <span className={"k-nokta " + (acikSayisi > 0 ? "k-nokta-pos" : "k-nokta-warn")} />
        {etiket}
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
