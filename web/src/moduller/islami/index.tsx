import "./index.css";
import { useReducer, useRef } from "react";
import { ApiError } from "../../cekirdek/api/istemci";
import { useIslamicScreen, useScoreLeaderboard } from "../../cekirdek/veri/sorgular";
import { useSembolArama } from "../../ortak/useSembolArama";
import { BosDurum } from "../../ui/BosDurum";
import { Istatistik } from "../../ui/Istatistik";
import { Panel } from "../../ui/Panel";
import { Sekmeler } from "../../ui/Sekmeler";
import { SorguDurumu } from "../../ui/SorguDurumu";
import VeriTablo, { createColumnHelper } from "../../ui/VeriTablo";
import { useKlavyeSecimi } from "../../ui/useKlavyeSecimi";
import IslamiArama from "./IslamiArama";
import {
  altBaslik, borsaEtiketi, borsaSekmeleri, durumAzalt, gecerliSecim, hukumSayimi, ilkDurum, kriterOrani, sayiMetni, sektorSatiri,
  standartlar, yanitBilgisi, YOK, type Eylem, type Standart,
} from "./veri";

const IZGARA = "18px minmax(180px, 1.6fr) 96px 132px 78px 104px 104px";
const k = createColumnHelper<Standart>();

export default function IslamiTaramaEkrani() {
  const [d, gonder] = useReducer(durumAzalt, ilkDurum);
  const tarama = useIslamicScreen<unknown>(d.borsa, d.sembol);
  const liste = standartlar(tarama.data);
  const etiket = borsaEtiketi(d.borsa);
  const arama = useSembolArama();
  // the service knows no such symbol on this exchange (a text screened as typed): a retry cannot help
  const bulunamadi = tarama.error instanceof ApiError && tarama.error.status === 404;
  // taking a symbol, from the box or a quick pick, empties the search
  const al = (e: Omit<Extract<Eylem, { tur: "al" }>, "tur">) => {
    arama.temizle();
    gonder({ tur: "al", ...e });
  };

  return (
    <div className="isl">
      <Panel baslik="İslami Tarama" alt={altBaslik(d.sembol, d.borsa, d.sembol ? liste.length : 0)}>
        <div className="isl-ic">
          <div className="isl-ust">
            <Sekmeler sekmeler={borsaSekmeleri} aktif={d.borsa} onDegis={(b) => gonder({ tur: "sekme", borsa: b })} />
            <div className="isl-ust-sag">
              {d.sembol && <span className="isl-sembol mono">{d.sembol}</span>}
              {d.sembol && d.ad && <span className="isl-ad" title={d.ad}>{d.ad}</span>}
              <IslamiArama a={arama} onAl={(s) => al({ symbol: s.symbol, exchange: s.exchange, name: s.name })} />
            </div>
          </div>
          <div className="isl-govde">
            {!d.sembol ? (
              <BosDurum
                ikon="islami"
                baslik="Sembol seçin"
                alt={`${etiket} borsasında bir sembol arayın; 8 katılım standardının hükmü burada listelenir.`}
                aksiyon={<HizliSecim borsa={d.borsa} onSec={(s) => al({ symbol: s })} />}
              />
            ) : bulunamadi ? (
              <BosDurum
                ikon="islami"
                baslik="Sembol bulunamadı"
                alt={`${d.sembol} ${etiket} borsasında bulunamadı. Arama kutusuna yazıp listeden bir sembol seçin.`}
                aksiyon={<HizliSecim borsa={d.borsa} onSec={(s) => al({ symbol: s })} />}
              />
            ) : (
              <SorguDurumu
                sorgu={tarama}
                iskelet={{ satir: 8, kolonlar: [18, 180, 90, 120, 70, 96, 96] }}
                hata={{ alt: `${d.sembol} için katılım taraması alınamadı.` }}
                bosMu={(v) => standartlar(v).length === 0}
                bos={
                  <BosDurum
                    ikon="islami"
                    baslik="Tarama sonucu yok"
                    alt={`${d.sembol} için standart hükmü dönmedi. Sembol bu borsada taranmıyor ya da finansal tablo verisi bulunmuyor olabilir.`}
                  />
                }
              >
                {(v) => (
                  <Sonuc
                    yanit={v}
                    liste={liste}
                    borsa={d.borsa}
                    secili={gecerliSecim(d.secili, liste.length)}
                    onSec={(i) => gonder({ tur: "sec", indeks: i })}
                  />
                )}
              </SorguDurumu>
            )}
          </div>
          <Dip yanit={d.sembol ? tarama.data : undefined} />
        </div>
      </Panel>
    </div>
  );
}

function HizliSecim({ borsa, onSec }: { borsa: string; onSec: (sembol: string) => void }) {
  const q = useScoreLeaderboard(borsa, 12);
  if (q.isLoading) return <div className="isl-hizli-bas">Hızlı seçim yükleniyor…</div>;
  const semboller = (q.data ?? [])
    .map((s) => (typeof s.symbol === "string" ? s.symbol.trim() : ""))
    .filter(Boolean)
    .slice(0, 8);
  if (q.isError || semboller.length === 0) return null;
  return (
    <div className="isl-hizli">
      <div className="isl-hizli-bas">Hızlı seçim</div>
      <div className="isl-hizli-liste">
        {semboller.map((s, i) => (
          <button key={`${s}#${i}`} type="button" className="isl-hizli-dugme mono" onClick={() => onSec(s)}>{s}</button>
        ))}
      </div>
    </div>
  );
}

function Dip({ yanit }: { yanit: unknown }) {
  const b = yanitBilgisi(yanit);
  return (
    <footer className="isl-dip">
      {b.yaklasiklik && <div>{b.yaklasiklik}</div>}
      {b.sorumluluk && <div>{b.sorumluluk}</div>}
      <div className="isl-dip-parlak">Fıkhi fetva değildir; bilgilendirme amaçlıdır.</div>
      <div>
        Hükümler kamuya açık dönemsel finansal tablolardan hesaplanır; veri eksik olan standartlar açıkça işaretlenir. Yatırım tavsiyesi değildir.
      </div>
    </footer>
  );
}

interface SonucOzellikleri {
  yanit: unknown;
  liste: Standart[];
  borsa: string;
  secili: number | null;
  onSec: (i: number | null) => void;
}

function Sonuc({ yanit, liste, borsa, secili, onSec }: SonucOzellikleri) {
  const kutu = useRef<HTMLDivElement>(null);
  const b = yanitBilgisi(yanit);
  const say = hukumSayimi(liste);
  const sektor = sektorSatiri(b, borsa);
  const tus = useKlavyeSecimi({
    adet: liste.length,
    secili,
    onSec: (i) => onSec(i),
    onTus: (t) => {
      if (t !== "Escape") return false;
      onSec(null);
      return true;
    },
  });
  const kolonlar = [
    k.display({ id: "im", header: "", cell: (c) => <span className={`isl-im isl-im-${c.row.original.hukum.ton}`} aria-hidden="true" /> }),
    k.display({
      id: "ad", header: "STANDART",
      cell: ({ row: { original: s } }) => (
        <span className="isl-st-ad" title={s.tamAd || s.ad}>
          <span className="isl-st-kisa">{s.ad}</span>
          {s.tamAd && s.tamAd !== s.ad && <span className="isl-st-tam">{s.tamAd}</span>}
          {s.kismi && <span className="isl-kismi">KISMİ</span>}
        </span>
      ),
    }),
    k.display({ id: "surum", header: "SÜRÜM", cell: (c) => c.row.original.surum || YOK }),
    k.display({
      id: "hukum", header: "HÜKÜM",
      cell: (c) => <span className={`isl-hukum isl-hukum-${c.row.original.hukum.ton}`}>{c.row.original.hukum.etiket}</span>,
    }),
    k.display({ id: "kriter", header: "KRİTER", meta: { sag: true }, cell: (c) => kriterOrani(c.row.original) }),
    k.display({
      id: "olculemeyen", header: "ÖLÇÜLEMEYEN", meta: { sag: true },
      cell: (c) => (c.row.original.olculemeyen.length ? `${c.row.original.olculemeyen.length} kriter` : YOK),
    }),
    k.display({
      id: "resmi_endeks_uyesi", header: "RESMÎ ENDEKS", meta: { sag: true },
      cell: (c) => {
        const r = c.row.original.resmi;
        return r === null ? YOK : r ? <span className="isl-uye">ÜYE</span> : <span className="isl-soluk">ÜYE DEĞİL</span>;
      },
    }),
  ];
  const seciliStandart = secili !== null ? liste[secili] : null;
  return (
    <div className="isl-sonuc">
      <div className="isl-ozet">
        <div className="isl-karolar">
          <Istatistik etiket="Uyumlu" deger={say.pos} ton="pos" alt={say.kismi > 0 ? `${say.kismi} kısmi dahil` : undefined} />
          <Istatistik etiket="Uyumsuz" deger={say.neg} ton="neg" />
          <Istatistik etiket="Sınırda" deger={say.warn} ton="isl-warn" />
          <Istatistik etiket="Veri eksik" deger={say.yok} ton="isl-soluk" alt={`${liste.length} standart tarandı`} />
        </div>
        <div className="isl-ozet-metin">
          <div className="isl-baslik">Özet</div>
          <p>{b.ozet || "Standartlar farklı eşikler kullandığı için hükümler ayrışabilir; her satır kendi standardının kuralını yansıtır."}</p>
          {sektor && <p className="isl-soluk">{sektor}</p>}
        </div>
      </div>
      <div
        className="isl-tablo"
        ref={kutu}
        tabIndex={0}
        aria-label="Katılım standartları — ok tuşlarıyla gezin, Escape kapatır"
        onKeyDown={tus}
        style={{ height: Math.max(liste.length, 1) * 28 + 30 }}
      >
        <VeriTablo
          veri={liste}
          kolonlar={kolonlar}
          izgara={IZGARA}
          etiket="Katılım standartları tablosu"
          satirAnahtar={(s, i) => `${s.ad}#${i}`}
          seciliIndex={secili}
          seciliGorunur
          onSatirSec={(i) => {
            onSec(i);
            kutu.current?.focus();
          }}
        />
      </div>
      {say.yok > 0 && (
        <div className="isl-eksik">
          <span className="isl-im isl-im-yok" aria-hidden="true" />
          {`${say.yok} standart veri eksikliği nedeniyle hüküm dışı bırakıldı — bu satırlar "uyumlu" sayılmaz.`}
        </div>
      )}
      {seciliStandart && <Kirilim s={seciliStandart} onKapat={() => onSec(null)} />}
    </div>
  );
}

function Kirilim({ s, onKapat }: { s: Standart; onKapat: () => void }) {
  const kriterVar = !!s.kriterler && s.kriterler.length > 0;
  const faaliyetVar = !!s.faaliyet && s.faaliyet.not !== "";
  return (
    <section className="isl-kirilim" aria-label={`${s.ad} standardı kırılımı`}>
      <header className="isl-kirilim-bas">
        <span className="isl-kirilim-ad">{s.tamAd || s.ad}</span>
        {s.surum && <span className="isl-soluk mono">{s.surum}</span>}
        <span className={`isl-hukum isl-hukum-${s.hukum.ton} isl-sag`}>{s.hukum.etiket}</span>
        <button type="button" className="isl-kapat" onClick={onKapat}>Kapat</button>
      </header>
      <div className="isl-kirilim-govde">
        {kriterVar && (
          <div className="isl-blok">
            <div className="isl-baslik">Ölçülen kriterler</div>
            {s.kriterler!.map((c, i) => (
              <div className="isl-kriter" key={`${c.ad}#${i}`}>
                <span className="isl-kriter-ad" title={c.ad}>
                  {c.ad}
                  {c.bilgi && <span className="isl-bilgi">bilgi</span>}
                </span>
                <span className="isl-kriter-deger mono">
                  {c.deger === null ? YOK : sayiMetni(c.deger)}
                  {c.deger !== null && c.sinir !== null && <span className="isl-soluk">{` / sınır ${sayiMetni(c.sinir)}`}</span>}
                </span>
                <span className={`isl-kriter-sonuc mono isl-hukum-${c.sonuc.ton}`}>{c.sonuc.etiket}</span>
              </div>
            ))}
          </div>
        )}
        {faaliyetVar && (
          <div className="isl-blok">
            <div className="isl-baslik">Faaliyet incelemesi</div>
            <p>{s.faaliyet!.not + (s.faaliyet!.savunmaHaric ? " (savunma sanayii hariç tutuldu)" : "")}</p>
          </div>
        )}
        {s.olculemeyen.length > 0 && (
          <div className="isl-blok">
            <div className="isl-baslik">Ölçülemeyen — veri yok</div>
            <ul className="isl-liste">{s.olculemeyen.map((o, i) => <li key={`${o}#${i}`}>{o}</li>)}</ul>
          </div>
        )}
        {s.arindirma && (
          <div className="isl-blok"><div className="isl-baslik">Arındırma</div><p>{s.arindirma}</p></div>
        )}
        {s.not && (
          <div className="isl-blok"><div className="isl-baslik">Standart notu</div><p>{s.not}</p></div>
        )}
        {s.resmi !== null && (
          <div className="isl-blok">
            <div className="isl-baslik">Resmî endeks üyeliği</div>
            <p>{s.resmi ? "Bu standardın resmî katılım endeksinde yer alıyor." : "Bu standardın resmî katılım endeksinde yer almıyor."}</p>
          </div>
        )}
        {!kriterVar && s.olculemeyen.length === 0 && !faaliyetVar && (
          <p className="isl-soluk">Bu standart için kriter kırılımı dönmedi; hüküm yalnız özet düzeyinde verildi.</p>
        )}
      </div>
    </section>
  );
}
