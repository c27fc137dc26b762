import "./index.css";
import { useMemo, useState, type FormEvent } from "react";
import { useAddPosition, usePortfolio, usePortfolioXray, useRemovePosition } from "../../cekirdek/veri/sorgular";
import Panel from "../../ui/Panel";
import Istatistik from "../../ui/Istatistik";
import Rozet from "../../ui/Rozet";
import Sekmeler from "../../ui/Sekmeler";
import TazelikRozeti from "../../ui/TazelikRozeti";
import HataDurum from "../../ui/HataDurum";
import { SorguDurumu, hataMesaji, sorguHali } from "../../ui/SorguDurumu";
import { BosDurum } from "../../ui/BosDurum";
import { Iskelet } from "../../ui/Iskelet";
import { Ikon } from "../../ui/Ikon";
import VeriTablo, { createColumnHelper } from "../../ui/VeriTablo";
import { useKlavyeSecimi } from "../../ui/useKlavyeSecimi";
import { OnayCubugu } from "../../ui/OnayCubugu";
import { Bolum } from "../../ui/bloklar";
import { useOturumKontrolu } from "../../ortak/useOturumKontrolu";
import { trSayi } from "../../ui/sayi";
import {
  adetMetni, cesitlendirmeRengi, cubukGenisligi, karliSayisi, karZarar, liraMetni, paraliMetin, portfoyOku,
  pozisyonGovdesi, rontgenOku, satirAnahtari, satirDegeri, ton, yuzdeEtiketi, yuzdeMetni,
  type Agirlik, type PortfoyVerisi, type Pozisyon,
} from "./veri";

const SEKMELER = [
  { anahtar: "pozisyonlar", etiket: "Pozisyonlar" },
  { anahtar: "dagilim", etiket: "Dağılım" },
] as const;
type Sekme = (typeof SEKMELER)[number]["anahtar"];

const BORSALAR = ["bist", "us", "kase", "egx", "dse", "crypto"] as const;
const IZGARA = "1.5fr 0.7fr 1fr 1fr 1.1fr 0.9fr 44px";
const NOT = "Portföy bir simülasyondur; pozisyonlar izleme listenize bağlıdır. Satır değerleri ilgili borsanın para biriminde, toplam ₺ cinsindendir. BIST fiyatları 15 dk gecikmeli olabilir. Yatırım tavsiyesi değildir.";

const saatMetni = (t: number) => new Date(t).toLocaleTimeString("tr-TR", { hour: "2-digit", minute: "2-digit" });

export default function PortfoyEkrani() {
  const { oturumVar, kontrolBitti } = useOturumKontrolu();
  const portfoy = usePortfolio();
  const [sekme, setSekme] = useState<Sekme>("pozisyonlar");
  // Figures are shown only with a session (after a sign-out the cached ones are not).
  const veri = useMemo(() => (oturumVar && portfoy.data !== undefined ? portfoyOku(portfoy.data) : null), [oturumVar, portfoy.data]);

  const oturum = { oturumVar, kontrolBitti };
  // A failed request shows its error even while the cache still holds earlier figures.
  const hal = sorguHali(portfoy, { oturum, hataOnce: true });

  const kz = karZarar(veri);
  const pozisyonSayisi = veri?.items.length ?? 0;

  let hukum: string;
  if (!oturumVar) hukum = "Portföy hesabına bağlıdır — pozisyonlarını görmek için giriş yap.";
  else if (veri && pozisyonSayisi > 0) {
    hukum = `Portföyün ${yuzdeMetni(veri.total_gain_pct)} — ${pozisyonSayisi} pozisyondan ${karliSayisi(veri.items)} tanesi kârda.`;
  } else hukum = "Portföyün boş — ilk pozisyonunu ekleyerek başla.";

  const govde = (
    <SorguDurumu
      sorgu={portfoy}
      oturum={oturum}
      hataOnce
      iskelet={{ satir: 8, kolonlar: [140, 60, 80, 80, 90, 70] }}
      oturumYok={
        <BosDurum
          ikon="portfoy"
          baslik="Oturum gerekli"
          alt="Portföy simülasyonu hesabınıza bağlıdır; pozisyonlarınızı görmek ve yeni pozisyon eklemek için giriş yapmalısınız. Üstteki değerler bu yüzden boş gösteriliyor."
        />
      }
      hata={{ baslik: "Portföy alınamadı" }}
    >
      {() => (sekme === "dagilim" ? <DagilimSekmesi etkin={veri !== null} /> : <PozisyonlarSekmesi veri={veri} />)}
    </SorguDurumu>
  );

  return (
    <div className="pf">
      <Panel baslik="PORTFÖY" alt="Simülasyon" aksiyon={<TazelikRozeti dakika={15} etiket="BIST" />}>
        <div className="pf-icerik">
          <div className="pf-ozet istatistik-seridi">
            <Istatistik etiket="Toplam Değer" deger={liraMetni(veri?.total_value)} />
            <Istatistik etiket="Maliyet" deger={liraMetni(veri?.total_cost)} />
            <Istatistik etiket="K/Z" deger={liraMetni(kz)} ton={ton(kz)} />
            <Istatistik
              etiket="Getiri"
              deger={veri ? yuzdeMetni(veri.total_gain_pct) : "—"}
              ton={veri ? ton(veri.total_gain_pct) : undefined}
            />
          </div>
          <div className="pf-hukum">
            <span className="pf-hukum-metin">{hukum}</span>
            <span className="pf-hukum-rozet">
              <Rozet>SİMÜLASYON</Rozet>
              {veri && portfoy.dataUpdatedAt > 0 && <Rozet ton="accent">{`GÜNC ${saatMetni(portfoy.dataUpdatedAt)}`}</Rozet>}
            </span>
          </div>
          {hal !== "oturum-yok" && (
            <Sekmeler sekmeler={SEKMELER} aktif={sekme} onDegis={(a) => setSekme(a as Sekme)} />
          )}
          <div className="pf-govde">{govde}</div>
        </div>
      </Panel>
    </div>
  );
}

const kolon = createColumnHelper<Pozisyon>();

function PozisyonlarSekmesi({ veri }: { veri: PortfoyVerisi | null }) {
  const cikar = useRemovePosition();
  const [secili, setSecili] = useState(0);
  const [bekleyen, setBekleyen] = useState<string | null>(null);
  const satirlar = veri?.items ?? [];
  const seciliIndex = satirlar.length === 0 ? null : Math.min(secili, satirlar.length - 1);
  const tus = useKlavyeSecimi({ adet: satirlar.length, secili: seciliIndex, onSec: setSecili });

  const kolonlar = useMemo(() => [
    kolon.display({
      id: "symbol",
      header: "SEMBOL",
      cell: (c) => (
        <>
          <b className="pf-sembol">{c.row.original.symbol}</b>
          <span className="pf-borsa">{c.row.original.exchange.toUpperCase() || "—"}</span>
        </>
      ),
    }),
    kolon.display({ id: "shares", header: "ADET", meta: { sag: true }, cell: (c) => adetMetni(c.row.original.shares) }),
    kolon.display({
      id: "avg_cost", header: "MALİYET", meta: { sag: true },
      cell: (c) => paraliMetin(c.row.original.avg_cost, c.row.original.exchange),
    }),
    kolon.display({
      id: "current", header: "GÜNCEL", meta: { sag: true },
      cell: (c) => paraliMetin(c.row.original.current_price, c.row.original.exchange),
    }),
    kolon.display({
      id: "value", header: "DEĞER", meta: { sag: true },
      cell: (c) => paraliMetin(satirDegeri(c.row.original), c.row.original.exchange),
    }),
    kolon.display({
      id: "gain", header: "K/Z %",
      meta: { sag: true, hucreSinifi: (p: Pozisyon) => ton(p.gain_pct ?? 0) },
      cell: (c) => yuzdeMetni(c.row.original.gain_pct ?? 0),
    }),
    kolon.display({
      id: "islem", header: "", meta: { sag: true },
      cell: (c) => (
        <button
          type="button"
          className="pf-cikar"
          title="Pozisyonu çıkar"
          aria-label={`${c.row.original.symbol} pozisyonunu çıkar`}
          onClick={(e) => {
            e.stopPropagation();
            cikar.reset();
            setBekleyen(c.row.original.symbol);
          }}
        >
          ×
        </button>
      ),
    }),
  ], [cikar]);

  return (
    <div className="pf-pozisyonlar">
      {bekleyen !== null && (
        <OnayCubugu
          sinif="pf-onay"
          etiket="Çıkarma onayı"
          metin={<><b>{bekleyen}</b> pozisyonunu portföyden çıkar? (İzleme listesi kaydı silinir.)</>}
          onayEtiketi="Çıkar"
          calisiyorEtiketi="Çıkarılıyor…"
          calisiyor={cikar.isPending}
          hata={cikar.isError ? hataMesaji(cikar.error, "Çıkarılamadı.") : undefined}
          onOnayla={() => cikar.mutate(bekleyen, { onSuccess: () => setBekleyen(null) })}
          onVazgec={() => {
            cikar.reset();
            setBekleyen(null);
          }}
        />
      )}
      <div
        className="pf-tablo"
        tabIndex={satirlar.length > 0 ? 0 : undefined}
        onKeyDown={tus}
      >
        {satirlar.length === 0 ? (
          <BosDurum
            ikon="portfoy"
            baslik="Henüz pozisyon yok"
            alt="Aşağıdaki formdan sembol, adet ve alış fiyatı girerek ilk pozisyonunu ekle."
          />
        ) : (
          <VeriTablo
            veri={satirlar}
            kolonlar={kolonlar}
            izgara={IZGARA}
            etiket="Portföy pozisyonları"
            satirAnahtar={satirAnahtari}
            seciliIndex={seciliIndex}
            onSatirSec={setSecili}
            seciliGorunur
          />
        )}
      </div>
      <PozisyonFormu />
      <div className="pf-not">{NOT}</div>
    </div>
  );
}

function PozisyonFormu() {
  const ekle = useAddPosition();
  const [sembol, setSembol] = useState("");
  const [borsa, setBorsa] = useState<string>("bist");
  const [adet, setAdet] = useState("");
  const [fiyat, setFiyat] = useState("");
  const govde = pozisyonGovdesi({ sembol, borsa, adet, fiyat });

  const gonder = (e: FormEvent) => {
    e.preventDefault();
    if (!govde || ekle.isPending) return;
    ekle.mutate(govde, {
      onSuccess: () => {
        setSembol("");
        setAdet("");
        setFiyat("");
      },
    });
  };

  return (
    <form className="pf-ekle" onSubmit={gonder}>
      <div className="pf-ekle-baslik">Pozisyon Ekle</div>
      <div className="pf-ekle-satir">
        <input
          className="pf-giris pf-giris-sembol mono"
          value={sembol}
          placeholder="SEMBOL"
          aria-label="Sembol"
          maxLength={16}
          spellCheck={false}
          autoComplete="off"
          onChange={(e) => setSembol(e.target.value.toUpperCase())}
        />
        <select className="pf-giris pf-secim mono" aria-label="Borsa" value={borsa} onChange={(e) => setBorsa(e.target.value)}>
          {BORSALAR.map((b) => <option key={b} value={b}>{b.toUpperCase()}</option>)}
        </select>
        <input
          className="pf-giris pf-giris-adet mono"
          value={adet}
          placeholder="Adet"
          aria-label="Adet"
          inputMode="decimal"
          autoComplete="off"
          onChange={(e) => setAdet(e.target.value)}
        />
        <input
          className="pf-giris pf-giris-fiyat mono"
          value={fiyat}
          placeholder="Alış fiyatı"
          aria-label="Alış fiyatı"
          inputMode="decimal"
          autoComplete="off"
          onChange={(e) => setFiyat(e.target.value)}
        />
        <button type="submit" className="pf-dugme-vurgu" disabled={!govde || ekle.isPending}>
          {ekle.isPending ? "Ekleniyor…" : "Ekle"}
        </button>
      </div>
      {ekle.isError && <div className="pf-hata mono">{`Eklenemedi: ${hataMesaji(ekle.error, "bilinmeyen hata")}`}</div>}
    </form>
  );
}

function DagilimCubugu({ a }: { a: Agirlik }) {
  return (
    <div className="pf-cubuk">
      <div className="pf-cubuk-bas">
        <span className="pf-cubuk-et">{a.etiket}</span>
        <span className="pf-cubuk-dg mono">{yuzdeEtiketi(a.yuzde)}</span>
      </div>
      <div className="pf-cubuk-iz">
        <span className="pf-cubuk-dol" style={{ width: `${cubukGenisligi(a.yuzde)}%` }} />
      </div>
    </div>
  );
}

function DagilimSekmesi({ etkin }: { etkin: boolean }) {
  const xray = usePortfolioXray("watchlist", etkin);
  if (xray.isError) return <HataDurum baslik="Dağılım alınamadı" alt={hataMesaji(xray.error)} onTekrarDene={() => void xray.refetch()} />;
  if (xray.isPending && xray.fetchStatus !== "idle") return <Iskelet satir={6} kolonlar={[160, 60]} />;
  const r = rontgenOku(xray.data);
  if (!r) {
    return (
      <BosDurum
        ikon="portfoy"
        baslik="Röntgen için pozisyon yok"
        alt="Değerli pozisyon ekledikçe sektör/borsa dağılımı ve çeşitlendirme burada belirir."
      />
    );
  }
  const renk = cesitlendirmeRengi(r.diversification_score);
  return (
    <div className="pf-dagilim">
      <div className="pf-x-ozet istatistik-seridi">
        <Istatistik etiket="Ağırlıklı Skor" deger={r.weighted_score !== null ? trSayi(r.weighted_score, 1) : "—"} />
        <Istatistik etiket="Ağırlıklı Risk" deger={r.weighted_risk !== null ? trSayi(r.weighted_risk, 0) : "—"} />
        <Istatistik etiket="Yoğunlaşma (HHI)" deger={r.hhi !== null ? trSayi(r.hhi * 100, 0) : "—"} />
        <Istatistik etiket="Pozisyon" deger={trSayi(r.n, 0)} />
      </div>
      {r.diversification_score !== null && (
        <div className="pf-cesit">
          <div className="pf-cesit-bas">
            <span className="pf-cesit-et">Çeşitlendirme</span>
            <span className="pf-cesit-dg mono" style={{ color: renk }}>{`${trSayi(r.diversification_score, 0)}/100`}</span>
          </div>
          <div className="pf-cesit-iz">
            <span className="pf-cesit-dol" style={{ width: `${cubukGenisligi(r.diversification_score)}%`, background: renk }} />
          </div>
        </div>
      )}
      {r.warnings.length > 0 && (
        <div className="pf-uyarilar">
          <Bolum ad="Uyarılar">
            {r.warnings.map((w, i) => (
              <div key={i} className="pf-uyari">
                <Ikon ad="uyari" boyut={14} className="pf-uyari-ikon" />
                <span>{w}</span>
              </div>
            ))}
          </Bolum>
        </div>
      )}
      {r.sektorler.length > 0 && (
        <Bolum ad="Sektör Dağılımı">
          {r.sektorler.map((s, i) => <DagilimCubugu key={`${s.etiket}:${i}`} a={s} />)}
        </Bolum>
      )}
      {r.borsalar.length > 0 && (
        <Bolum ad="Borsa Dağılımı">
          {r.borsalar.map((b) => <DagilimCubugu key={b.etiket} a={b} />)}
        </Bolum>
      )}
    </div>
  );
}
