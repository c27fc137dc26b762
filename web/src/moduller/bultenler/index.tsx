import "./index.css";
import { useEffect, useId, useMemo, useRef, useState } from "react";
import { useBulletin, useBulletins } from "../../cekirdek/veri/sorgular";
import Panel from "../../ui/Panel";
import Istatistik from "../../ui/Istatistik";
import Rozet from "../../ui/Rozet";
import HataDurum from "../../ui/HataDurum";
import { BosDurum } from "../../ui/BosDurum";
import { SorguDurumu } from "../../ui/SorguDurumu";
import { useKlavyeSecimi, useSeciliGorunur } from "../../ui/useKlavyeSecimi";
import { DisBaglantiIkonu } from "../../ortak/DisBaglantiIkonu";
import { disAdresAc } from "../../ortak/disAdres";
import { BultenBloklari } from "./BultenBloklari";
import { dosyaAdi, dosyaAdresi, dosyaBaglantisiMi, icerikBloklari, okumaSuresi, webSayfasi } from "./icerik";
import {
  apiBaseUrl, arsivOzeti, bultenArsivi, bultenIcerikMetni, bultenSuz, kisaTarih, oneCikanEtiketler, sayiMetni, uzunTarih, type Bulten,
} from "./veri";

const HATA_ALT = "Bağlantı kurulamadı ya da servis geçici olarak yanıt vermiyor.";

const saatDakika = (ms: number) => new Date(ms).toLocaleTimeString("tr-TR", { hour: "2-digit", minute: "2-digit" });

function Iskeleti() {
  return (
    <div className="bt-iskelet" aria-busy="true" aria-label="Yükleniyor">
      {Array.from({ length: 8 }, (_, i) => (
        <div className="bt-iskelet-satir" key={i}>
          <span className="bt-cubuk" style={{ width: "110px" }} />
          <span className="bt-cubuk" style={{ width: "88%" }} />
          <span className="bt-cubuk" style={{ width: "58%" }} />
        </div>
      ))}
    </div>
  );
}

function BelgeIkonu() {
  return (
    <svg width={14} height={14} viewBox="0 0 16 16" fill="none" stroke="currentColor" strokeWidth={1.25} strokeLinecap="round" strokeLinejoin="round" aria-hidden="true" focusable="false">
      <path d="M3.5 1.5h6l3 3v10h-9Z" />
      <path d="M9.5 1.5v3h3M5.5 8.5h5M5.5 11h5" />
    </svg>
  );
}

export default function BultenlerEkrani() {
  const [etiket, setEtiket] = useState<string | null>(null);
  const [arama, setArama] = useState("");
  const [secili, setSecili] = useState(0);
  const sorgu = useBulletins();
  const arsiv = useMemo(() => bultenArsivi(sorgu.data), [sorgu.data]);
  const suzulen = useMemo(() => bultenSuz(arsiv, etiket, arama), [arsiv, etiket, arama]);
  const etiketler = useMemo(() => oneCikanEtiketler(arsiv), [arsiv]);
  const ozet = useMemo(() => arsivOzeti(arsiv), [arsiv]);

  useEffect(() => {
    if (secili > 0 && secili >= suzulen.length) setSecili(Math.max(0, suzulen.length - 1));
  }, [secili, suzulen.length]);
  const etkin = suzulen.length === 0 ? null : Math.min(secili, suzulen.length - 1);
  const yuklendi = sorgu.data !== undefined;

  const etiketSec = (e: string | null) => {
    setEtiket((d) => (e === null || d === e ? null : e));
    setSecili(0);
  };

  return (
    <div className="mod-bultenler bt">
      <Panel
        baslik="Bültenler"
        alt={yuklendi ? `${suzulen.length} sayı` : undefined}
        aksiyon={
          <span className="bt-tazelik mono">
            {sorgu.isFetching ? "Yenileniyor…" : `Son: ${sorgu.dataUpdatedAt > 0 ? saatDakika(sorgu.dataUpdatedAt) : "—"}`}
          </span>
        }
      >
        <div className="bt-govde">
          <div className="bt-arac">
            {etiketler.length > 0 ? (
              <div className="bt-etiketler" role="group" aria-label="Etiket filtresi">
                <button type="button" className={etiket === null ? "bt-etiket bt-etiket-aktif" : "bt-etiket"} aria-pressed={etiket === null} onClick={() => etiketSec(null)}>
                  Tümü
                </button>
                {etiketler.map((e) => (
                  <button
                    key={e.etiket}
                    type="button"
                    className={etiket === e.etiket ? "bt-etiket bt-etiket-aktif" : "bt-etiket"}
                    aria-pressed={etiket === e.etiket}
                    title={`${sayiMetni(e.sayi)} sayı bu etiketi taşıyor`}
                    onClick={() => etiketSec(e.etiket)}
                  >
                    {e.etiket}
                    <span className="bt-etiket-sayi">{sayiMetni(e.sayi)}</span>
                  </button>
                ))}
              </div>
            ) : (
              <span className="bt-bosluk" />
            )}
            <input
              className="bt-ara mono"
              type="search"
              value={arama}
              placeholder="Başlık / etiket ara"
              aria-label="Bültenlerde ara"
              spellCheck={false}
              onChange={(e) => {
                setArama(e.target.value);
                setSecili(0);
              }}
            />
          </div>
          {yuklendi && arsiv.length > 0 && (
            <div className="bt-ozet istatistik-seridi">
              <Istatistik etiket="Sayı" deger={ozet.sayi} />
              <Istatistik etiket="Görüntülenen" deger={suzulen.length} />
              <Istatistik etiket="Son yayın" deger={ozet.sonYayin} />
              <Istatistik etiket="Toplam okunma" deger={ozet.toplamOkunma} />
              <Istatistik etiket="Etiket" deger={ozet.etiketSayisi} />
            </div>
          )}
          <div className="bt-icerik">
            <SorguDurumu
              sorgu={sorgu}
              iskelet={<Iskeleti />}
              hata={{ baslik: "Bültenler alınamadı", alt: HATA_ALT }}
              bosMu={() => suzulen.length === 0}
              bos={
                arama.trim() || etiket !== null ? (
                  <BosDurum ikon="bultenler" baslik="Eşleşen bülten yok" alt="Arama terimini değiştirin ya da etiket filtresini kaldırın." />
                ) : (
                  <BosDurum ikon="bultenler" baslik="Bülten bulunamadı" alt="Şu an yayımlanmış bülten yok. Yeni sayı yayımlandığında burada listelenir." />
                )
              }
            >
              {() => (
                <div className="bt-bolme">
                  <BultenListesi liste={suzulen} secili={etkin} onSec={setSecili} />
                  <Okuyucu bulten={etkin === null ? null : suzulen[etkin]} />
                </div>
              )}
            </SorguDurumu>
          </div>
        </div>
      </Panel>
    </div>
  );
}

const satirKimligi = (b: Bulten, i: number) => (b.slug ? `bul-${b.slug}` : `bul--${i}`);

function BultenListesi({ liste, secili, onSec }: { liste: Bulten[]; secili: number | null; onSec: (i: number) => void }) {
  const kutu = useRef<HTMLDivElement>(null);
  const tus = useKlavyeSecimi({ adet: liste.length, secili, onSec, uclar: true });
  useSeciliGorunur(kutu, secili);
  // row ids unique per panel: the screen may be open in both
  const onek = useId();
  const kimlik = (b: Bulten, i: number) => onek + satirKimligi(b, i);
  return (
    <div
      className="bt-liste"
      ref={kutu}
      role="listbox"
      aria-label="Bülten arşivi"
      tabIndex={0}
      aria-activedescendant={secili === null ? undefined : kimlik(liste[secili], secili)}
      onKeyDown={tus}
    >
      {liste.map((b, i) => (
        <div
          key={`${b.slug}:${i}`}
          id={kimlik(b, i)}
          role="option"
          aria-selected={i === secili}
          className={i === secili ? "bt-satir bt-satir-sec" : "bt-satir"}
          onClick={() => onSec(i)}
        >
          <span className="bt-serit" aria-hidden="true" />
          <div className="bt-meta mono">
            <span className="bt-tarih tarih">{kisaTarih(b.date) || "—"}</span>
            {b.views !== undefined && (
              <>
                <span className="bt-nokta" aria-hidden="true" />
                <span>{`${sayiMetni(b.views)} okunma`}</span>
              </>
            )}
          </div>
          <div className="bt-baslik">{b.title ?? ""}</div>
          {b.summary !== undefined && <div className="bt-ozet-metin">{b.summary}</div>}
          {b.tags.length > 0 && (
            <div className="bt-cipler">
              {b.tags.slice(0, 5).map((t) => (
                <span className="bt-cip mono" key={t}>{t}</span>
              ))}
            </div>
          )}
        </div>
      ))}
    </div>
  );
}

function Okuyucu({ bulten }: { bulten: Bulten | null }) {
  const icerik = useBulletin(bulten?.slug ?? "");
  const metin = icerik.data === undefined ? null : bultenIcerikMetni(icerik.data);
  const bloklar = useMemo(() => icerikBloklari(metin), [metin]);
  if (!bulten) {
    return (
      <div className="bt-okuyucu">
        <BosDurum ikon="bultenler" baslik="Bülten seçilmedi" alt="Soldaki arşivden bir sayı seçin; ok tuşlarıyla gezinebilirsiniz." />
      </div>
    );
  }
  const yukleniyor = icerik.isPending && icerik.fetchStatus === "fetching";
  const dosya = metin !== null && dosyaBaglantisiMi(metin) ? metin : null;
  const dosyaAdresiMetni = dosya !== null ? dosyaAdresi(dosya, apiBaseUrl) : null;
  const sayfa = bulten.slug ? webSayfasi(bulten.slug, apiBaseUrl) : null;
  const dakika = okumaSuresi(bloklar);
  const uzun = uzunTarih(bulten.date);

  let govde;
  if (yukleniyor) {
    govde = (
      <div className="bt-metin-iskelet" aria-busy="true" aria-label="Yükleniyor">
        {[100, 100, 100, 100, 100, 52].map((g, i) => (
          <span className="bt-cubuk bt-cubuk-metin" key={i} style={{ width: `${g}%` }} />
        ))}
      </div>
    );
  } else if (icerik.isError) {
    govde = <HataDurum baslik="Bülten içeriği alınamadı" alt={HATA_ALT} onTekrarDene={() => void icerik.refetch()} />;
  } else {
    govde = (
      <>
        {dosya !== null && (
          <div className="bt-dosya">
            <div className="bt-dosya-baslik mono">Bülten dosyası</div>
            <div className="bt-dosya-ad mono">{dosyaAdi(dosya)}</div>
            {dosyaAdresiMetni !== null && (
              <button type="button" className="bt-dugme mono" onClick={() => disAdresAc(dosyaAdresiMetni)}>
                <BelgeIkonu />
                Dosyayı sistemde aç
              </button>
            )}
          </div>
        )}
        {bloklar.length > 0 ? (
          <BultenBloklari bloklar={bloklar} />
        ) : (
          dosya === null && (
            <p className="bt-not">Bu sayının tam metni uygulama içinde alınamadı. Devamı için bülteni sistem tarayıcısında açabilirsiniz.</p>
          )
        )}
        {sayfa !== null && (
          <button type="button" className="bt-dugme mono" onClick={() => disAdresAc(sayfa)}>
            <DisBaglantiIkonu />
            Web sürümünü aç
          </button>
        )}
        <div className="bt-kapanis">Bültenlerdeki değerlendirmeler genel bilgilendirme amaçlıdır; yatırım tavsiyesi değildir.</div>
      </>
    );
  }

  return (
    <article className="bt-okuyucu" aria-label="Bülten metni">
      <div className="bt-kaynak mono">
        <span className="bt-cizgi" aria-hidden="true" />
        <span className="bt-marka">Quorvin Bülten</span>
        {uzun && <span>{uzun}</span>}
        {bulten.views !== undefined && <span>{`· ${sayiMetni(bulten.views)} okunma`}</span>}
        {!yukleniyor && dakika > 0 && <span>{`· ~${dakika} dk okuma`}</span>}
      </div>
      <h2 className="bt-okuyucu-baslik">{bulten.title ?? ""}</h2>
      {bulten.summary !== undefined && <p className="bt-okuyucu-ozet">{bulten.summary}</p>}
      {bulten.tags.length > 0 && (
        <div className="bt-rozetler">
          {bulten.tags.map((t) => <Rozet key={t}>{t}</Rozet>)}
        </div>
      )}
      <div className="bt-metin">{govde}</div>
    </article>
  );
}
