import "./index.css";
import { useState, type KeyboardEvent } from "react";
import { useCorrelation, usePortfolioRisk, useWatchlist } from "../../cekirdek/veri/sorgular";
import { useOturumStore } from "../../cekirdek/api/oturum";
import Panel from "../../ui/Panel";
import Istatistik from "../../ui/Istatistik";
import Rozet from "../../ui/Rozet";
import { SorguDurumu, hataMesaji } from "../../ui/SorguDurumu";
import { BosDurum } from "../../ui/BosDurum";
import { Iskelet } from "../../ui/Iskelet";
import {
  baslangicSepeti, eksikSemboller, enUcCiftler, hucreDegeri, izlemedenSepet, korelasyonMetni, korelasyonOku,
  korelasyonSinifi, riskPencereleri, riskYanitiOku, olcuOku, sembolleriAyir, sepeteEkle, seviyeTonu, yuzdeMetni,
  type Korelasyon, type RiskYaniti,
} from "./veri";
import { trSayi } from "../../ui/sayi";

const DIP = "VaR/cVaR geçmiş günlük getirilerden hesaplanır; gelecekteki kaybın üst sınırı değildir. Ölçümler bilgilendirme amaçlıdır, yatırım tavsiyesi değildir.";
const TABLO_IZGARA = "minmax(100px,1.2fr) 106px 96px 96px 100px 116px 90px";


export default function RiskEkrani() {
  const oturumVar = useOturumStore((s) => s.oturumVar);
  const [sepet, setSepet] = useState<string[]>(() => [...baslangicSepeti]);
  const [girdi, setGirdi] = useState("");
  const [gun, setGun] = useState(252);
  const [baslangic, setBaslangic] = useState(true);
  const izleme = useWatchlist();
  const izlemeSepeti = izlemedenSepet(izleme.data);
  const risk = usePortfolioRisk(sepet, gun);
  const korelasyon = useCorrelation(sepet, gun);

  const sepetDegis = (yeni: string[]) => {
    setSepet(yeni);
    setBaslangic(false);
  };
  const ekle = () => {
    const yeni = sembolleriAyir(girdi);
    if (yeni.length === 0) return;
    sepetDegis(sepeteEkle(sepet, yeni));
    setGirdi("");
  };
  const tus = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key !== "Enter") return;
    e.preventDefault();
    e.stopPropagation();
    ekle();
  };
  const izlemedenKur = () => {
    if (izlemeSepeti.length > 0) sepetDegis(izlemeSepeti);
  };

  const govde = sepet.length === 0 ? (
    <BosDurum
      ikon="portfoy"
      baslik="Sepete sembol ekleyin"
      alt="Risk ve korelasyon, seçtiğiniz sembollerin günlük getirilerinden hesaplanır. En az iki sembol gerekir."
    />
  ) : (
    <SorguDurumu
      sorgu={risk}
      iskelet={{ satir: 8, kolonlar: [110, 80, 80, 80, 90] }}
      hata={{ baslik: "Risk ölçümü alınamadı" }}
      hataOnce
    >
      {(ham) => (
        <>
          <RiskGorunumu sepet={sepet} veri={riskYanitiOku(ham)} />
          <KorelasyonBolumu
            sepet={sepet}
            yukleniyor={korelasyon.isPending}
            hata={korelasyon.isError ? korelasyon.error : null}
            veri={korelasyon.data === undefined ? null : korelasyonOku(korelasyon.data)}
          />
        </>
      )}
    </SorguDurumu>
  );

  const izlemeIpucu = !oturumVar ? "İzleme listesi için giriş yapın" : izlemeSepeti.length === 0 ? "İzleme listeniz boş" : undefined;

  return (
    <div className="rs">
      <Panel
        baslik="Portföy Riski"
        alt={`${sepet.length} sembol · ${gun} günlük pencere`}
        aksiyon={baslangic ? <span className="rs-baslangic">Başlangıç sepeti — kendi sembollerinizle değiştirin</span> : null}
      >
        <div className="rs-icerik">
          <div className="rs-sepet">
            <div className="rs-cipler">
              {sepet.length === 0 ? (
                <span className="rs-bos">Sepet boş</span>
              ) : (
                sepet.map((s) => (
                  <button
                    key={s}
                    type="button"
                    className="rs-cip mono"
                    title={`${s} sembolünü sepetten çıkar`}
                    onClick={() => sepetDegis(sepet.filter((x) => x !== s))}
                  >
                    {s}
                    <span className="rs-cip-x" aria-hidden="true">×</span>
                  </button>
                ))
              )}
            </div>
            <div className="rs-arac">
              <input
                className="rs-giris mono"
                value={girdi}
                placeholder="Sembol ekle (THYAO, ASELS…)"
                aria-label="Sepete sembol ekle"
                spellCheck={false}
                autoCapitalize="characters"
                autoComplete="off"
                onChange={(e) => setGirdi(e.target.value)}
                onKeyDown={tus}
              />
              <button type="button" className="rs-dugme" disabled={girdi.trim() === ""} onClick={ekle}>Ekle</button>
              <button
                type="button"
                className="rs-dugme"
                disabled={!oturumVar || izlemeSepeti.length === 0}
                title={izlemeIpucu}
                onClick={izlemedenKur}
              >
                İzleme listemden kur
              </button>
              <div className="rs-pencere">
                {riskPencereleri.map((p) => (
                  <button
                    key={p.gun}
                    type="button"
                    className={p.gun === gun ? "rs-per rs-per-aktif" : "rs-per"}
                    aria-pressed={p.gun === gun}
                    onClick={() => setGun(p.gun)}
                  >
                    {p.etiket}
                  </button>
                ))}
              </div>
            </div>
          </div>
          <div className="rs-govde">{govde}</div>
          <div className="rs-not-dip">{DIP}</div>
        </div>
      </Panel>
    </div>
  );
}

function Yuzde({ deger, ondalik }: { deger: unknown; ondalik: 1 | 2 }) {
  const metin = yuzdeMetni(deger, ondalik);
  return metin === "—" ? <span className="rs-bos">—</span> : <>{metin}</>;
}

function RiskGorunumu({ sepet, veri }: { sepet: readonly string[]; veri: RiskYaniti }) {
  const eksik = eksikSemboller(sepet, veri.bireysel);
  return (
    <>
      {(eksik.length > 0 || veri.hata) && (
        <div className="rs-uyari">
          <Rozet ton="warn">EKSİK</Rozet>
          <span>
            {eksik.length > 0 && (
              <>
                {`Veri bulunamayan sembol${eksik.length > 1 ? "ler" : ""}: `}
                {eksik.map((s, i) => (
                  <span key={s}>
                    {i > 0 && ", "}
                    <b>{s}</b>
                  </span>
                ))}
                {". Hesap kalan sembollerle yapıldı. "}
              </>
            )}
            {veri.hata}
          </span>
        </div>
      )}
      {olcuOku(veri.portfoy_var_95) !== null ? (
        <div className="rs-ozet">
          <Istatistik etiket="Günlük VaR %95" deger={<Yuzde deger={veri.portfoy_var_95} ondalik={2} />} alt="bir günde bu eşiği aşan kayıp olasılığı %5" />
          <Istatistik etiket="Günlük VaR %99" deger={<Yuzde deger={veri.portfoy_var_99} ondalik={2} />} />
          <Istatistik etiket="cVaR %95" deger={<Yuzde deger={veri.portfoy_cvar_95} ondalik={2} />} alt="eşik aşıldığında ortalama kayıp" />
          <Istatistik etiket="Yıllık volatilite" deger={<Yuzde deger={veri.portfoy_yillik_vol} ondalik={1} />} />
          <Istatistik etiket="Çeşitlendirme etkisi" deger={<Yuzde deger={veri.diversifikasyon} ondalik={1} />} alt="tekil risklerin toplamına göre azalma" />
          <Istatistik etiket="Gözlem" deger={veri.n_gun !== null ? `${veri.n_gun} gün` : "—"} />
        </div>
      ) : (
        <div className="rs-uyari">
          <Rozet ton="notr">PORTFÖY YOK</Rozet>
          <span>Portföy düzeyi ölçüm üretilemedi (en az iki sembolün ortak geçmişi gerekir). Aşağıdaki tekil ölçümler yine de geçerlidir.</span>
        </div>
      )}
      {veri.bireysel.length > 0 ? (
        <div className="rs-tablo" role="table" aria-label="Sembol bazlı risk ölçümleri">
          <div className="rs-satir rs-bas" role="row" style={{ gridTemplateColumns: TABLO_IZGARA }}>
            {["SEMBOL", "YILLIK VOL.", "VaR %95", "VaR %99", "cVaR %95", "MAKS. DÜŞÜŞ", "SEVİYE"].map((b) => (
              <span key={b} role="columnheader">{b}</span>
            ))}
          </div>
          {veri.bireysel.map((b, i) => {
            const tonu = seviyeTonu(b.risk_level);
            return (
              <div key={`${b.ticker}:${i}`} className="rs-satir mono" role="row" style={{ gridTemplateColumns: TABLO_IZGARA }}>
                <span role="cell" className="rs-sembol">{b.ticker || "—"}</span>
                <span role="cell"><Yuzde deger={b.volatilite} ondalik={1} /></span>
                <span role="cell"><Yuzde deger={b.var_95} ondalik={2} /></span>
                <span role="cell"><Yuzde deger={b.var_99} ondalik={2} /></span>
                <span role="cell"><Yuzde deger={b.cvar_95} ondalik={2} /></span>
                <span role="cell"><Yuzde deger={b.max_drawdown} ondalik={1} /></span>
                <span role="cell" className={tonu ? `rs-seviye-${tonu}` : "rs-seviye"}>
                  {b.risk_level && b.risk_level.trim() !== "" ? b.risk_level : "—"}
                </span>
              </div>
            );
          })}
        </div>
      ) : (
        <BosDurum
          ikon="portfoy"
          baslik="Bu sepet için ölçüm çıkmadı"
          alt="Uç, sepetteki sembollerin hiçbiri için fiyat geçmişi bulamadı. Ölçümde ABD sembolleri (AAPL, MSFT) sonuç vermedi; uç pratikte BIST sembolleriyle çalışıyor."
        />
      )}
    </>
  );
}

function KorelasyonBolumu({ sepet, yukleniyor, hata, veri }: {
  sepet: readonly string[];
  yukleniyor: boolean;
  hata: unknown;
  veri: Korelasyon | null;
}) {
  let icerik;
  if (sepet.length < 2) icerik = <p className="rs-bilgi">Korelasyon için en az iki sembol gerekir.</p>;
  else if (hata) icerik = <p className="rs-bilgi rs-hata">{`Korelasyon hesaplanamadı: ${hataMesaji(hata)}`}</p>;
  else if (yukleniyor || !veri) icerik = <Iskelet satir={4} kolonlar={[90, 60, 60, 60]} />;
  else if (!veri.matrix || veri.tickers.length < 2) icerik = <p className="rs-bilgi">Bu sepet için korelasyon matrisi dönmedi.</p>;
  else icerik = <Matris tickers={veri.tickers} matrix={veri.matrix} />;

  const not = sepet.length >= 2 && !hata && veri && veri.avg_corr !== null
    ? `ortalama ${trSayi(veri.avg_corr, 2)}${veri.n_gun !== null ? ` · ${veri.n_gun} gün` : ""}`
    : null;

  return (
    <section className="rs-bolum">
      <div className="rs-bolum-bas">
        <span className="rs-bolum-cizgi" aria-hidden="true" />
        <h3 className="rs-bolum-baslik">Korelasyon</h3>
        {not && <span className="rs-bolum-not mono">{not}</span>}
      </div>
      {icerik}
    </section>
  );
}

function Matris({ tickers, matrix }: { tickers: readonly string[]; matrix: readonly unknown[] }) {
  const izgara = { gridTemplateColumns: `88px repeat(${tickers.length}, minmax(58px, 88px))` };
  const uclar = enUcCiftler(tickers, matrix);
  return (
    <>
      <div className="rs-matris" role="table" aria-label="Korelasyon matrisi">
        <div className="rs-m-satir" role="row" style={izgara}>
          <span role="columnheader" className="rs-m-kose" />
          {tickers.map((t, j) => (
            <span key={j} role="columnheader" className="rs-m-bas mono">{t}</span>
          ))}
        </div>
        {tickers.map((satir, i) => (
          <div key={i} className="rs-m-satir" role="row" style={izgara}>
            <span role="rowheader" className="rs-m-ad mono">{satir}</span>
            {tickers.map((sutun, j) => {
              const r = hucreDegeri(matrix, i, j);
              const sinif = `rs-mc mono rs-k-${korelasyonSinifi(r)}${i === j ? " rs-mc-kosegen" : ""}`;
              return (
                <span key={j} role="cell" className={sinif} title={`${satir} · ${sutun}`}>
                  {korelasyonMetni(r)}
                </span>
              );
            })}
          </div>
        ))}
      </div>
      {uclar && (
        <p className="rs-bilgi">
          {"En yüksek: "}
          <b>{`${uclar.enYuksek.a} · ${uclar.enYuksek.b}`}</b>
          {` (${korelasyonMetni(uclar.enYuksek.r)}). En düşük: `}
          <b>{`${uclar.enDusuk.a} · ${uclar.enDusuk.b}`}</b>
          {` (${korelasyonMetni(uclar.enDusuk.r)}). Yüksek korelasyon, iki pozisyonun aynı anda düşme eğilimini gösterir.`}
        </p>
      )}
    </>
  );
}
