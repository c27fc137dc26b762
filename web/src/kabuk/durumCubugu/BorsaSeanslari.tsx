import { lazy, Suspense, useState } from "react";
import { ceviri } from "../../cekirdek/metin/ceviri";
import { useMarketStatus } from "../../cekirdek/veri/sorgular";
import { acikMi, seansListesi, seanslariSirala } from "./seanslar";

// The popover kit is loaded when the panel is first opened; until then the button is plain.
const SeansPaneli = lazy(() => import("./SeansPaneli").then((m) => ({ default: m.SeansPaneli })));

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

  const [yuklensin, setYuklensin] = useState(false);
  const dugmeSinifi = "k-borsa-dugme" + (acik && dolu ? " k-borsa-dugme-acik" : "");
  const dugmeIcerigi = (
    <>
      <span className={"k-nokta " + (acikSayisi > 0 ? "k-nokta-pos" : "k-nokta-warn")} />
      {etiket}
    </>
  );
  const duzDugme = (
    <button
      type="button"
      className={dugmeSinifi}
      title={ipucu}
      disabled={!dolu}
      aria-haspopup="dialog"
      aria-expanded={false}
      onClick={() => {
        setYuklensin(true);
        setAcik(true);
      }}
    >
      {dugmeIcerigi}
    </button>
  );
  if (!yuklensin) return duzDugme;
  return (
    <Suspense fallback={duzDugme}>
      <SeansPaneli
        acik={acik && dolu}
        onAcik={setAcik}
        liste={liste}
        dugmeSinifi={dugmeSinifi}
        ipucu={ipucu}
        dolu={dolu}
        dugmeIcerigi={dugmeIcerigi}
      />
    </Suspense>
  );
}
