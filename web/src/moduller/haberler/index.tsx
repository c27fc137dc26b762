import "./index.css";
import { useEffect, useId, useMemo, useRef, useState } from "react";
import { useNewsContent } from "../../cekirdek/veri/sorgular";
import Panel from "../../ui/Panel";
import Istatistik from "../../ui/Istatistik";
import Rozet from "../../ui/Rozet";
import { BosDurum } from "../../ui/BosDurum";
import { SorguDurumu } from "../../ui/SorguDurumu";
import { useKlavyeSecimi, useSeciliGorunur } from "../../ui/useKlavyeSecimi";
import { DisBaglantiIkonu } from "../../ortak/DisBaglantiIkonu";
import { disAdres, disAdresAc } from "../../ortak/disAdres";
import { useHaberler } from "./sorgular";
import {
  PAZARLAR, duyguTonu, enTaze, goreliYas, haberListesi, haberMetni, haberOzeti, haberSuz, kaynakEtiketi, mutlakZaman, tamMetin,
  yayinAni, type Haber,
} from "./veri";

const HATA_ALT = "Bağlantı kurulamadı ya da servis geçici olarak yanıt vermiyor.";
const DIPNOT = "Başlıklar üçüncü taraf haber kaynaklarından otomatik toplanır; içerik Quorvin tarafından doğrulanmaz ve yatırım tavsiyesi değildir.";
const KAYNAK_AC = "Kaynağı sistem tarayıcısında aç";

const saatDakika = (ms: number) => new Date(ms).toLocaleTimeString("tr-TR", { hour: "2-digit", minute: "2-digit" });
const satirKimligi = (h: Haber, i: number) => `hbr-${h.id ?? `s${i}`}`;

function Iskeleti() {
  return (
    <div className="hb-iskelet" aria-busy="true" aria-label="Yükleniyor">
      {Array.from({ length: 9 }, (_, i) => (
        <div className="hb-iskelet-satir" key={i}>
          <span className="hb-cubuk" style={{ width: "96px" }} />
          <span className="hb-cubuk" style={{ width: "86%" }} />
          <span className="hb-cubuk" style={{ width: "62%" }} />
        </div>
      ))}
    </div>
  );
}

export default function HaberlerEkrani() {
  const [pazar, setPazar] = useState("all");
  const [arama, setArama] = useState("");
  const [secili, setSecili] = useState(0);
  const sorgu = useHaberler(pazar);
  const liste = useMemo(() => haberListesi(sorgu.data), [sorgu.data]);
  const suzulen = useMemo(() => haberSuz(liste, arama), [liste, arama]);
  const simdi = Date.now();

  // A shorter list moves the selection onto its last item.
  useEffect(() => {
    if (secili > 0 && secili >= suzulen.length) setSecili(Math.max(0, suzulen.length - 1));
  }, [secili, suzulen.length]);
  const etkin = suzulen.length === 0 ? null : Math.min(secili, suzulen.length - 1);

  const yuklendi = sorgu.data !== undefined;
  const sag = (
    <span className="hb-tazelik" title="Otomatik yenileme: 5 dk">
      <span className={sorgu.isFetching ? "hb-nokta hb-nokta-canli" : "hb-nokta"} aria-hidden="true" />
      {sorgu.isFetching ? "Yenileniyor…" : `Son: ${sorgu.dataUpdatedAt > 0 ? saatDakika(sorgu.dataUpdatedAt) : "—"} · 5 dk`}
    </span>
  );
  const ozet = haberOzeti(suzulen);

  return (
    <div className="mod-haberler hb">
      <Panel baslik="Haberler" alt={yuklendi ? `${suzulen.length} başlık` : undefined} aksiyon={sag}>
        <div className="hb-govde">
          <div className="hb-arac">
            <div className="sekmeler hb-sekmeler" role="tablist" aria-label="Borsa filtresi">
              {PAZARLAR.map((p) => (
                <button
                  key={p.anahtar}
                  type="button"
                  role="tab"
                  aria-selected={p.anahtar === pazar}
                  className={p.anahtar === pazar ? "sekme sekme-aktif" : "sekme"}
                  onClick={() => {
                    setPazar(p.anahtar);
                    setSecili(0);
                  }}
                >
                  {p.etiket}
                </button>
              ))}
            </div>
            <input
              className="hb-ara mono"
              type="search"
              value={arama}
              placeholder="Sembol / kelime ara"
              aria-label="Haberlerde ara"
              spellCheck={false}
              onChange={(e) => {
                setArama(e.target.value);
                setSecili(0);
              }}
            />
          </div>
          {yuklendi && suzulen.length > 0 && (
            <div className="hb-ozet istatistik-seridi">
              <Istatistik etiket="Başlık" deger={ozet.baslik} />
              <Istatistik etiket="Pozitif" deger={ozet.pozitif} ton={ozet.pozitif > 0 ? "pos" : undefined} />
              <Istatistik etiket="Negatif" deger={ozet.negatif} ton={ozet.negatif > 0 ? "neg" : undefined} />
              <Istatistik etiket="Kaynak" deger={ozet.kaynak} />
              <Istatistik etiket="En taze" deger={enTaze(liste, simdi)} />
            </div>
          )}
          <div className="hb-icerik">
            <SorguDurumu
              sorgu={sorgu}
              iskelet={<Iskeleti />}
              hata={{ baslik: "Haberler alınamadı", alt: HATA_ALT }}
              bosMu={() => suzulen.length === 0}
              bos={
                arama.trim() ? (
                  <BosDurum ikon="haberler" baslik="Eşleşen haber yok" alt="Arama terimini değiştirin ya da borsa filtresini genişletin." />
                ) : (
                  <BosDurum ikon="haberler" baslik="Haber bulunamadı" alt="Bu borsa için şu an gösterilecek haber yok. Birazdan tekrar akacaktır." />
                )
              }
            >
              {() => (
                <div className="hb-bolme">
                  <HaberListesi liste={suzulen} secili={etkin} onSec={setSecili} simdi={simdi} />
                  <OkumaBolmesi haber={etkin === null ? null : suzulen[etkin]} />
                </div>
              )}
            </SorguDurumu>
          </div>
          <div className="hb-dipnot">{DIPNOT}</div>
        </div>
      </Panel>
    </div>
  );
}

function KaynakDugmesi({ url }: { url: string }) {
  return (
    <button
      type="button"
      className="hb-kaynak-dugme"
      title={KAYNAK_AC}
      aria-label={KAYNAK_AC}
      onClick={(e) => {
        e.stopPropagation();
        disAdresAc(url);
      }}
    >
      <DisBaglantiIkonu />
    </button>
  );
}

function HaberListesi({ liste, secili, onSec, simdi }: { liste: Haber[]; secili: number | null; onSec: (i: number) => void; simdi: number }) {
  const kutu = useRef<HTMLDivElement>(null);
  const tus = useKlavyeSecimi({
    adet: liste.length,
    secili,
    onSec,
    uclar: true,
    onEnter: (i) => void disAdresAc(liste[i]?.url),
  });
  useSeciliGorunur(kutu, secili);
  // row ids unique per panel: the screen may be open in both
  const onek = useId();
  const kimlik = (h: Haber, i: number) => onek + satirKimligi(h, i);
  return (
    <div
      className="hb-liste"
      ref={kutu}
      role="listbox"
      aria-label="Haber akışı"
      tabIndex={0}
      aria-activedescendant={secili === null ? undefined : kimlik(liste[secili], secili)}
      onKeyDown={tus}
    >
      {liste.map((h, i) => {
        const yas = h.published_at !== undefined ? goreliYas(yayinAni(h.published_at), simdi) : "";
        const duygu = h.sentiment === "positive" ? "hb-duygu-pos" : h.sentiment === "negative" ? "hb-duygu-neg" : "";
        return (
          <div
            key={satirKimligi(h, i) + ":" + i}
            id={kimlik(h, i)}
            role="option"
            aria-selected={i === secili}
            className={i === secili ? "hb-satir hb-satir-sec" : "hb-satir"}
            onClick={() => onSec(i)}
          >
            <span className={`hb-duygu ${duygu}`} aria-hidden="true" />
            <div className="hb-meta mono">
              <span className="hb-kaynak">{kaynakEtiketi(h.source)}</span>
              {h.published_at !== undefined && (
                <>
                  <span className="hb-ara-nokta" aria-hidden="true" />
                  <span className="hb-yas">{yas}</span>
                </>
              )}
            </div>
            <div className="hb-baslik">{haberMetni(h.title)}</div>
            {h.summary !== undefined && <div className="hb-ozet-metin">{haberMetni(h.summary)}</div>}
            {h.related_symbols.length > 0 && (
              <div className="hb-cipler">
                {h.related_symbols.slice(0, 6).map((s, j) => (
                  <span className="hb-cip mono" key={j}>{s}</span>
                ))}
              </div>
            )}
            {disAdres(h.url) !== null && <KaynakDugmesi url={h.url!} />}
          </div>
        );
      })}
    </div>
  );
}

function OkumaBolmesi({ haber }: { haber: Haber | null }) {
  const icerik = useNewsContent(haber?.id);
  const paragraflar = useMemo(() => (icerik.data === undefined ? null : tamMetin(icerik.data)), [icerik.data]);
  if (!haber) {
    return (
      <div className="hb-okuma">
        <BosDurum ikon="haberler" baslik="Haber seçilmedi" alt="Soldaki akıştan bir başlık seçin; ok tuşlarıyla gezinip Enter ile kaynağı açabilirsiniz." />
      </div>
    );
  }
  const yukleniyor = icerik.isPending && icerik.fetchStatus === "fetching";
  const zaman = mutlakZaman(haber.published_at !== undefined ? yayinAni(haber.published_at) : null);
  const duygu = haber.sentiment !== undefined ? duyguTonu(haber.sentiment) : null;
  return (
    <article className="hb-okuma" aria-label="Haber metni">
      <div className="hb-okuma-kaynak mono">
        <span className="hb-cizgi" aria-hidden="true" />
        <span>{kaynakEtiketi(haber.source) || "KAYNAK"}</span>
        {duygu && <Rozet ton={duygu.ton}>{duygu.etiket}</Rozet>}
      </div>
      <h2 className="hb-okuma-baslik">{haberMetni(haber.title)}</h2>
      {zaman && <div className="hb-okuma-zaman mono">{zaman}</div>}
      <div className="hb-metin">
        {yukleniyor ? (
          <div className="hb-metin-iskelet" aria-busy="true" aria-label="Yükleniyor">
            {[100, 100, 100, 100, 55].map((g, i) => (
              <span className="hb-cubuk hb-cubuk-metin" key={i} style={{ width: `${g}%` }} />
            ))}
          </div>
        ) : paragraflar ? (
          paragraflar.map((p, i) =>
            p.baslik ? <h3 className="hb-ara-baslik" key={i}>{p.metin}</h3> : <p className="hb-paragraf" key={i}>{p.metin}</p>,
          )
        ) : (
          <>
            {haber.summary !== undefined && haberMetni(haber.summary) !== "" && <p className="hb-paragraf">{haberMetni(haber.summary)}</p>}
            <p className="hb-not">Bu haberin tam metni uygulama içinde alınamadı. Devamı için kaynağı sistem tarayıcısında açabilirsiniz.</p>
          </>
        )}
      </div>
      {disAdres(haber.url) !== null && (
        <button type="button" className="hb-ac-dugme mono" onClick={() => disAdresAc(haber.url)}>
          <DisBaglantiIkonu />
          Kaynağı sistemde aç
        </button>
      )}
    </article>
  );
}
