import "./index.css";
import { useEffect, useMemo, useRef, useState } from "react";
import { useAgenda } from "../../cekirdek/veri/sorgular";
import Panel from "../../ui/Panel";
import Istatistik from "../../ui/Istatistik";
import Rozet from "../../ui/Rozet";
import { BosDurum } from "../../ui/BosDurum";
import { SorguDurumu } from "../../ui/SorguDurumu";
import { trSayi } from "../../ui/sayi";
import { useKlavyeSecimi, useSeciliGorunur } from "../../ui/useKlavyeSecimi";
import { ayKaydir } from "./takvim";
import { AjandaTakvimi } from "./Takvim";
import { OlayDetayi } from "./Detay";
import {
  GORUNUR_SINIR, UFUKLAR, ajandaPiyasaAdi, ajandaSayimi, ajandaSuz, bugunAnahtari, bugundenSonraki, gunSayimlari, gununIlki,
  kovalaraAyir, listeGunu, listeTarihi, olayAdi, olayDegeri, olayTuru, olayTurleri, piyasaCipleri, piyasaKodu, tarihliOlaylar,
  type AgendaType, type KovaGrubu, type TarihliOlay,
} from "./veri";

const ISKELET = [64, 34, 92, 220, 96, 62];
const saatDakikaSaniye = (ms: number) => new Date(ms).toLocaleTimeString("tr-TR", { hour: "2-digit", minute: "2-digit", second: "2-digit" });
const say = (n: number) => trSayi(n, 0);

function buAy() {
  const d = new Date();
  return { yil: d.getFullYear(), ay: d.getMonth() };
}

export default function AjandaEkrani() {
  const [tur, setTur] = useState<AgendaType | "all">("all");
  const [piyasa, setPiyasa] = useState("all");
  const [ufuk, setUfuk] = useState<number>(60);
  const [arama, setArama] = useState("");
  const [secili, setSecili] = useState(0);
  const otomatik = useRef(false);
  const [takvim, setTakvim] = useState(buAy);

  const sorgu = useAgenda("", ufuk);
  const bugun = bugunAnahtari();
  const tarihli = useMemo(() => tarihliOlaylar(sorgu.data), [sorgu.data]);
  const cipler = useMemo(() => piyasaCipleri(tarihli), [tarihli]);
  // A chosen market that no longer occurs goes back to all.
  const piyasaVar = piyasa === "all" || cipler.some((c) => c.kod === piyasa);
  useEffect(() => {
    if (sorgu.data !== undefined && !piyasaVar) setPiyasa("all");
  }, [sorgu.data, piyasaVar]);
  const etkinPiyasa = piyasaVar ? piyasa : "all";

  const eslesen = useMemo(() => ajandaSuz(tarihli, { tur, piyasa: etkinPiyasa, arama }), [tarihli, tur, etkinPiyasa, arama]);
  const gorunen = useMemo(() => (eslesen.length > GORUNUR_SINIR ? eslesen.slice(0, GORUNUR_SINIR) : eslesen), [eslesen]);
  const sayim = useMemo(() => ajandaSayimi(tarihli, eslesen.length, gorunen, bugun), [tarihli, eslesen.length, gorunen, bugun]);
  const gruplar = useMemo(() => kovalaraAyir(gorunen, bugun), [gorunen, bugun]);
  const gunler = useMemo(() => gunSayimlari(gorunen), [gorunen]);

  useEffect(() => {
    if (gorunen.length === 0) {
      otomatik.current = false;
      return;
    }
    if (!otomatik.current) {
      otomatik.current = true;
      setSecili(bugundenSonraki(gorunen, bugunAnahtari()) ?? 0);
    } else setSecili((s) => Math.min(s, gorunen.length - 1));
  }, [gorunen]);

  const etkin = gorunen.length === 0 ? null : Math.min(secili, gorunen.length - 1);
  const seciliOlay = etkin === null ? null : gorunen[etkin];
  const seciliGun = seciliOlay?.anahtar ?? null;

  // The calendar follows the selected event's month.
  useEffect(() => {
    if (!seciliGun) return;
    const yil = Number(seciliGun.slice(0, 4));
    const ay = Number(seciliGun.slice(5, 7)) - 1;
    if (ay >= 0 && ay <= 11) setTakvim((t) => (t.yil === yil && t.ay === ay ? t : { yil, ay }));
  }, [seciliGun]);

  const yenile = (
    <>
      <span className="aj-saat mono" title="Verinin son alındığı saat">{sorgu.dataUpdatedAt > 0 ? saatDakikaSaniye(sorgu.dataUpdatedAt) : "—"}</span>
      <Rozet ton="warn" baslik="Takvim verisi">TARİHLER DEĞİŞEBİLİR</Rozet>
      <button type="button" className="aj-yenile mono" disabled={sorgu.isFetching} onClick={() => void sorgu.refetch()}>
        {sorgu.isFetching ? "YENİLENİYOR…" : "YENİLE"}
      </button>
    </>
  );

  const turSekmeleri: { anahtar: AgendaType | "all"; etiket: string; sayi: number }[] = [
    { anahtar: "all", etiket: "Tümü", sayi: tarihli.length },
    ...olayTurleri.map((t) => ({ anahtar: t.tur, etiket: t.etiket, sayi: sayim.tur[t.tur] })),
  ];

  return (
    <div className="mod-ajanda aj">
      <Panel baslik="Ajanda" alt="Bilanço · temettü · halka arz · bölünme takvimi" aksiyon={yenile}>
        <div className="aj-govde">
          <div className="aj-arac">
            <div className="sekmeler aj-sekmeler" role="tablist" aria-label="Olay türü">
              {turSekmeleri.map((s) => (
                <button
                  key={s.anahtar}
                  type="button"
                  role="tab"
                  aria-selected={s.anahtar === tur}
                  className={s.anahtar === tur ? "sekme sekme-aktif" : "sekme"}
                  onClick={() => setTur(s.anahtar)}
                >
                  {s.etiket}
                  <span className={s.anahtar === tur ? "aj-sekme-sayi aj-vurgu" : "aj-sekme-sayi"}>{say(s.sayi)}</span>
                </button>
              ))}
            </div>
            <input
              className="aj-ara mono"
              type="search"
              value={arama}
              placeholder="Sembol veya şirket ara"
              aria-label="Ajanda içinde ara"
              spellCheck={false}
              onChange={(e) => setArama(e.target.value)}
            />
          </div>
          <div className="aj-arac aj-arac-2">
            <span className="aj-etiket">Piyasa</span>
            <div className="aj-cipler" role="group" aria-label="Piyasa filtresi">
              <button type="button" className={etkinPiyasa === "all" ? "aj-cip aj-cip-aktif" : "aj-cip"} aria-pressed={etkinPiyasa === "all"} onClick={() => setPiyasa("all")}>
                Tümü
              </button>
              {cipler.map((c) => (
                <button
                  key={c.kod}
                  type="button"
                  className={etkinPiyasa === c.kod ? "aj-cip aj-cip-aktif" : "aj-cip"}
                  aria-pressed={etkinPiyasa === c.kod}
                  title={`${c.sayi} olay`}
                  onClick={() => setPiyasa(c.kod)}
                >
                  {ajandaPiyasaAdi(c.kod)}
                </button>
              ))}
            </div>
            <span className="aj-ayrac" aria-hidden="true" />
            <span className="aj-etiket">Ufuk</span>
            <div className="aj-cipler" role="group" aria-label="Zaman ufku">
              {UFUKLAR.map((u) => (
                <button key={u} type="button" className={ufuk === u ? "aj-cip aj-cip-aktif" : "aj-cip"} aria-pressed={ufuk === u} onClick={() => setUfuk(u)}>
                  {`${u} gün`}
                </button>
              ))}
            </div>
          </div>
          <div className="aj-icerik">
            <SorguDurumu
              sorgu={sorgu}
              iskelet={{ satir: 12, kolonlar: ISKELET }}
              hata={{ baslik: "Ajanda yüklenemedi", alt: "Takvim servisine ulaşılamadı. Bağlantını denetleyip yeniden dene." }}
              bosMu={() => tarihli.length === 0}
              bos={<BosDurum ikon="ajanda" baslik="Bu ufukta takvim kaydı yok" alt="Daha uzun bir zaman ufku seçebilir ya da daha sonra yeniden deneyebilirsin." />}
            >
              {() => (
                <>
                  <div className="aj-ozet istatistik-seridi">
                    <Istatistik etiket="Görünen olay" deger={say(sayim.gorunen)} />
                    <Istatistik etiket="Bugün" deger={say(sayim.bugun)} />
                    <Istatistik etiket="Bu hafta" deger={say(sayim.buHafta)} />
                    <Istatistik etiket="Bilanço" deger={say(sayim.tur.earnings)} alt={`${ufuk} gün ufkunda`} />
                    <Istatistik etiket="Temettü" deger={say(sayim.tur.dividend)} alt={`${ufuk} gün ufkunda`} />
                  </div>
                  <div className="aj-hukum">
                    <div className="aj-hukum-metin">
                      <span>
                        Önümüzdeki <b>{ufuk}</b> günde <b>{say(tarihli.length)}</b> takvim kaydı var: <b>{say(sayim.tur.earnings)}</b> bilanço,{" "}
                        <b>{say(sayim.tur.dividend)}</b> temettü, <b>{say(sayim.tur.ipo)}</b> halka arz, <b>{say(sayim.tur.split)}</b> bölünme.
                      </span>
                      {sayim.tasan > 0 && (
                        <span className="aj-sonuk">{` Filtreye uyan ${say(sayim.eslesen)} kaydın en yakın ${GORUNUR_SINIR} tanesi listeleniyor.`}</span>
                      )}
                      {sayim.tur.ipo === 0 && (
                        <span className="aj-sonuk">
                          {" Takvimde halka arz görünmüyorsa sebebi genellikle tarihin henüz açıklanmamış olmasıdır; tarihsiz başvurular Halka Arzlar modülünde listelenir."}
                        </span>
                      )}
                    </div>
                    <div className="aj-hukum-sag">
                      <span>Yatırım tavsiyesi değildir.</span>
                      <span>{`AJANDA · ${say(sayim.gorunen)} KAYIT · SON GÜNCELLEME ${sorgu.dataUpdatedAt > 0 ? saatDakikaSaniye(sorgu.dataUpdatedAt) : "—"}`}</span>
                    </div>
                  </div>
                  <div className="aj-satir-govde">
                    <div className="aj-liste-sutun">
                      {gorunen.length === 0 ? (
                        <>
                          <div className="aj-liste-sar aj-liste-bos">
                            <div className="aj-liste-ic">{LISTE_BASLIGI}</div>
                          </div>
                          <BosDurum ikon="arastirma" baslik="Filtreye uyan kayıt yok" alt="Tür, piyasa ya da arama filtresini gevşetmeyi dene." />
                        </>
                      ) : (
                        <OlayListesi gorunen={gorunen} gruplar={gruplar} secili={etkin} onSec={setSecili} />
                      )}
                    </div>
                    <div className="aj-yan">
                      <AjandaTakvimi
                        yil={takvim.yil}
                        ay={takvim.ay}
                        sayimlar={gunler}
                        seciliGun={seciliGun}
                        bugun={bugun}
                        onAyKaydir={(n) => setTakvim((t) => ayKaydir(t.yil, t.ay, n))}
                        onBuguneDon={() => {
                          setTakvim(buAy());
                          const i = bugundenSonraki(gorunen, bugunAnahtari());
                          if (i !== null) setSecili(i);
                        }}
                        onGunSec={(g) => {
                          const i = gununIlki(gorunen, g);
                          if (i !== null) setSecili(i);
                        }}
                      />
                      <OlayDetayi olay={seciliOlay?.olay ?? null} bugun={bugun} />
                    </div>
                  </div>
                </>
              )}
            </SorguDurumu>
          </div>
        </div>
      </Panel>
    </div>
  );
}

const LISTE_BASLIGI = (
  <div className="aj-liste-bas aj-kolonlar" aria-hidden="true">
    <span>Tarih</span><span>Gün</span><span /><span>Sembol</span><span>Olay</span><span className="aj-sag">Değer</span><span>Piyasa</span><span>Tür</span>
  </div>
);

function OlayListesi({ gorunen, gruplar, secili, onSec }: { gorunen: TarihliOlay[]; gruplar: KovaGrubu[]; secili: number | null; onSec: (i: number) => void }) {
  const kutu = useRef<HTMLDivElement>(null);
  const tus = useKlavyeSecimi({ adet: gorunen.length, secili, onSec, sayfa: () => 10, uclar: true });
  // the column header and a bucket header stick over the top of the list
  useSeciliGorunur(kutu, secili, 48, gruplar);
  return (
    <div className="aj-liste-sar aj-liste" ref={kutu} role="grid" aria-label="Ajanda kayıtları" aria-rowcount={gorunen.length} tabIndex={0} onKeyDown={tus}>
      <div className="aj-liste-ic">
        {LISTE_BASLIGI}
        {gruplar.map((g) => {
          const ilk = gorunen[g.satirlar[0]];
          const son = gorunen[g.satirlar[g.satirlar.length - 1]];
          return (
            <div className={`aj-kova aj-kova-${g.anahtar}`} role="rowgroup" aria-label={g.baslik} key={g.anahtar}>
              <div className="aj-kova-bas" aria-hidden="true">
                <span className="aj-kova-baslik">{g.baslik}</span>
                <span className="aj-vurgu mono">{g.satirlar.length}</span>
                <span className="aj-kova-cizgi" />
                <span className="aj-kova-aralik mono">
                  {listeTarihi(ilk.anahtar)}
                  {g.satirlar.length > 1 ? ` – ${listeTarihi(son.anahtar)}` : ""}
                </span>
              </div>
              {g.satirlar.map((i) => {
                const { olay, anahtar } = gorunen[i];
                const t = olayTuru(olay.type);
                const deger = olayDegeri(olay);
                return (
                  <div
                    key={i}
                    role="row"
                    aria-rowindex={i + 1}
                    aria-selected={i === secili}
                    className={i === secili ? "aj-satir aj-kolonlar aj-satir-sec" : "aj-satir aj-kolonlar"}
                    title={`${olay.ticker ?? ""} · ${t.etiket} · ${anahtar}`}
                    onClick={() => onSec(i)}
                  >
                    <span role="gridcell" className="mono">{listeTarihi(anahtar)}</span>
                    <span role="gridcell" className="mono aj-sonuk">{listeGunu(anahtar)}</span>
                    <span role="gridcell" className={`aj-tik ${t.tik}`} />
                    <span role="gridcell" className="aj-sembol mono">{olay.ticker || "—"}</span>
                    <span role="gridcell" className="aj-olay-adi" title={olayAdi(olay)}>{olayAdi(olay)}</span>
                    <span role="gridcell" className="aj-sag mono" title={deger || undefined}>{deger || "—"}</span>
                    <span role="gridcell" className="mono aj-sonuk">{ajandaPiyasaAdi(piyasaKodu(olay.market))}</span>
                    <span role="gridcell"><Rozet ton={t.ton}>{t.kisa}</Rozet></span>
                  </div>
                );
              })}
            </div>
          );
        })}
      </div>
    </div>
  );
}
