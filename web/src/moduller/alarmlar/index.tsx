import "./index.css";
import { useMemo, useState, type FormEvent } from "react";
import { useCreateAlert, useDeleteAlert } from "../../cekirdek/veri/sorgular";
import { useOturumStore } from "../../cekirdek/api/oturum";
import Panel from "../../ui/Panel";
import Istatistik from "../../ui/Istatistik";
import Rozet from "../../ui/Rozet";
import Sekmeler from "../../ui/Sekmeler";
import TazelikRozeti from "../../ui/TazelikRozeti";
import { BosDurum } from "../../ui/BosDurum";
import VeriTablo, { createColumnHelper } from "../../ui/VeriTablo";
import { OnayCubugu } from "../../ui/OnayCubugu";
import { SorguDurumu, hataMesaji } from "../../ui/SorguDurumu";
import { useKlavyeSecimi } from "../../ui/useKlavyeSecimi";
import { trSayi } from "../../ui/sayi";
import { useAlarmFiyatlari, useAlarmListesi, YOKLAMA_SN } from "./sorgular";
import { bildirimDurumMetni, useAlarmBildirimi } from "./useAlarmBildirimi";
import {
  durumRozeti, enYakinMetni, filtrele, fiyatMetni, formGovdesi, paraliFiyat, saatMetni, satirKur, sayilar,
  siraliSatirlar, uzaklikMetni, yakinMi, type AlarmSatiri, type Filtre, type Kosul,
} from "./veri";

const BORSALAR = ["bist", "us", "kase", "egx", "dse", "crypto"] as const;
const IZGARA = "1.6fr 0.9fr 1fr 1fr 0.85fr 1fr 44px";
const adetMetni = (n: number) => trSayi(n, 0);

export function AlarmDurumRozeti({ satir }: { satir: AlarmSatiri }) {
  const r = durumRozeti(satir);
  return <Rozet ton={r.ton} baslik={r.ipucu}>{r.metin}</Rozet>;
}

export default function AlarmlarEkrani() {
  const oturumVar = useOturumStore((s) => s.oturumVar);
  const { sorgu, alarmlar } = useAlarmListesi();
  const fiyat = useAlarmFiyatlari(alarmlar);
  const bildirim = useAlarmBildirimi(alarmlar, sorgu.dataUpdatedAt);
  const sil = useDeleteAlert();
  const [filtre, setFiltre] = useState<Filtre>("tumu");
  const [secili, setSecili] = useState(0);
  const [bekleyen, setBekleyen] = useState<AlarmSatiri | null>(null);

  const { fiyatBul } = fiyat;
  const satirlar = useMemo(() => alarmlar.map((a) => satirKur(a, fiyatBul)), [alarmlar, fiyatBul]);
  const sirali = useMemo(() => siraliSatirlar(satirlar), [satirlar]);
  const gorunen = useMemo(() => filtrele(sirali, filtre), [sirali, filtre]);
  const say = sayilar(satirlar);
  const listeVar = oturumVar && sorgu.data !== undefined;

  const deger = (n: number) => (listeVar ? adetMetni(n) : "—");
  const enYakinAlt = !oturumVar ? "oturum gerekli" : say.enYakin !== null ? "hedefe kalan" : "fiyat bekleniyor";

  let hukum: string;
  if (!oturumVar) hukum = "Fiyat alarmları hesabına bağlıdır — kayıtlı alarmlarını görmek ve yeni alarm kurmak için giriş yap.";
  else if (say.toplam > 0) hukum = `${say.toplam} alarmın ${say.izlemede} tanesi izlemede — ${say.tetiklenen} tanesi tetiklendi.`;
  else hukum = "Henüz alarm yok — aşağıdaki formdan ilk fiyat alarmını kur.";

  const sekmeEtiketi = (ad: string, n: number) => (n !== 0 ? `${ad} (${n})` : ad);
  const sekmeler = [
    { anahtar: "tumu", etiket: sekmeEtiketi("Tümü", say.toplam) },
    { anahtar: "izlemede", etiket: sekmeEtiketi("İzlemede", say.izlemede) },
    { anahtar: "tetiklenen", etiket: sekmeEtiketi("Tetiklenen", say.tetiklenen) },
  ];

  const silmeSor = (s: AlarmSatiri) => setBekleyen(s);

  return (
    <div className="al">
      <Panel baslik="ALARMLAR" alt="Fiyat alarmları" aksiyon={<TazelikRozeti dakika={15} etiket="BIST" />}>
        <div className="al-icerik">
          <div className="al-ozet istatistik-seridi">
            <Istatistik etiket="Toplam" deger={deger(say.toplam)} />
            <Istatistik etiket="İzlemede" deger={deger(say.izlemede)} />
            <Istatistik etiket="Tetiklenen" deger={deger(say.tetiklenen)} ton={listeVar && say.tetiklenen > 0 ? "pos" : undefined} />
            <Istatistik etiket="En Yakın Hedef" deger={oturumVar ? enYakinMetni(say.enYakin) : "—"} alt={enYakinAlt} />
          </div>
          <div className="al-hukum">
            <span className="al-hukum-metin">{hukum}</span>
            <span className="al-hukum-rozet">
              <Rozet>FİYAT ALARMI</Rozet>
              {listeVar && sorgu.dataUpdatedAt > 0 && <Rozet ton="accent">{`GÜNC ${saatMetni(sorgu.dataUpdatedAt)}`}</Rozet>}
            </span>
          </div>
          {bekleyen && (
            <OnayCubugu
              sinif="al-onay"
              etiket="Silme onayı"
              metin={
                <>
                  <b>{bekleyen.ticker}</b>
                  {` için ${bekleyen.condition === "below" ? "alt" : "üst"} alarmı (${fiyatMetni(bekleyen.target_price)}) silinsin mi?`}
                </>
              }
              onayEtiketi="Sil"
              calisiyorEtiketi="Siliniyor…"
              calisiyor={sil.isPending}
              onVazgec={() => setBekleyen(null)}
              onOnayla={() => sil.mutate(bekleyen.id, { onSettled: () => setBekleyen(null) })}
            />
          )}
          {oturumVar && <Sekmeler sekmeler={sekmeler} aktif={filtre} onDegis={(a) => setFiltre(a as Filtre)} />}
          <div className="al-govde">
            <SorguDurumu
              sorgu={sorgu}
              oturum={{ oturumVar, kontrolBitti: true }}
              hataOnce
              oturumYok={
                <BosDurum ikon="alarmlar" baslik="Oturum gerekli" alt="Fiyat alarmları hesabına bağlıdır; alarm kurmak için giriş yapmalısın." />
              }
              iskelet={{ satir: 7, kolonlar: [130, 70, 80, 80, 70, 90] }}
              hata={{ baslik: "Alarmlar yüklenemedi" }}
              bosMu={() => alarmlar.length === 0}
              bos={
                <BosDurum
                  ikon="alarmlar"
                  baslik="Henüz alarm yok"
                  alt="Sembol, koşul ve hedef fiyat girerek ilk alarmını kur; hedefe ulaşınca masaüstü bildirimi düşer."
                />
              }
            >
              {() => gorunen.length === 0 ? (
                <BosDurum
                  ikon="alarmlar"
                  baslik={filtre === "tetiklenen" ? "Tetiklenen alarm yok" : "İzlemede alarm yok"}
                  alt="Tüm alarmları görmek için filtreyi değiştir."
                />
              ) : (
                <AlarmTablosu satirlar={gorunen} secili={secili} onSec={setSecili} onSil={silmeSor} />
              )}
            </SorguDurumu>
          </div>
          <AlarmFormu oturumVar={oturumVar} silmeHatasi={sil.isError ? hataMesaji(sil.error, "bilinmeyen hata") : null} />
          <div className="al-durum">
            <span className={bildirim.durum === "kapali" ? "al-bildirim al-bildirim-kapali mono" : "al-bildirim mono"}>
              {bildirimDurumMetni(bildirim)}
            </span>
            <span className="al-durum-metin">
              {`Tetiklenme kararını sunucu verir; tablodaki güncel fiyat gecikmeli olabilir (BIST 15 dk). Liste ${YOKLAMA_SN} sn'de bir tazelenir.`}
              {fiyat.hataliBorsalar.length > 0 && ` Güncel fiyat alınamadı: ${fiyat.hataliBorsalar.map((b) => b.toUpperCase()).join(", ")}.`}
            </span>
            <span className="al-durum-sag">Yatırım tavsiyesi değildir.</span>
          </div>
        </div>
      </Panel>
    </div>
  );
}

const kolon = createColumnHelper<AlarmSatiri>();

function AlarmTablosu({ satirlar, secili, onSec, onSil }: {
  satirlar: AlarmSatiri[];
  secili: number;
  onSec: (i: number) => void;
  onSil: (s: AlarmSatiri) => void;
}) {
  const seciliIndex = Math.min(secili, satirlar.length - 1);
  const tus = useKlavyeSecimi({ adet: satirlar.length, secili: seciliIndex, onSec });
  const kolonlar = useMemo(() => [
    kolon.display({
      id: "ticker",
      header: "SEMBOL",
      cell: (c) => {
        const s = c.row.original;
        const nokta = s.triggered_at !== null ? "al-nokta-tetik" : s.is_active ? "al-nokta-izle" : "al-nokta-pasif";
        const borsa = s.market.trim().toUpperCase();
        return (
          <>
            <span className={`al-nokta ${nokta}`} aria-hidden="true" />
            <b className="al-sembol">{s.ticker}</b>
            <span className="al-borsa">{borsa || "—"}</span>
            {s.note && <span className="al-not" title={s.note}>{s.note}</span>}
          </>
        );
      },
    }),
    kolon.display({
      id: "condition",
      header: "KOŞUL",
      cell: (c) => {
        const k = c.row.original.condition;
        if (k === "above") return <span className="pos" title="Fiyat hedefin üstüne çıkınca tetiklenir">≥ ÜSTÜ</span>;
        if (k === "below") return <span className="neg" title="Fiyat hedefin altına inince tetiklenir">≤ ALTI</span>;
        return <span className="al-sonuk">—</span>;
      },
    }),
    kolon.display({
      id: "target", header: "HEDEF", meta: { sag: true },
      cell: (c) => paraliFiyat(c.row.original.target_price, c.row.original.market),
    }),
    kolon.display({
      id: "current", header: "GÜNCEL", meta: { sag: true },
      cell: (c) => (c.row.original.guncel === null
        ? <span className="al-sonuk">—</span>
        : paraliFiyat(c.row.original.guncel, c.row.original.market)),
    }),
    kolon.display({
      id: "gap", header: "HEDEFE", meta: { sag: true },
      cell: (c) => {
        const u = c.row.original.uzaklik;
        if (u === null) return <span className="al-sonuk">—</span>;
        return (
          <span className={yakinMi(u) ? "al-yakin" : undefined} title="Güncel fiyattan hedefe kalan yüzde — gecikmeli veriyle hesaplanır">
            {uzaklikMetni(u)}
          </span>
        );
      },
    }),
    kolon.display({ id: "state", header: "DURUM", cell: (c) => <AlarmDurumRozeti satir={c.row.original} /> }),
    kolon.display({
      id: "islem", header: "", meta: { sag: true },
      cell: (c) => (
        <button
          type="button"
          className="al-sil"
          title="Alarmı sil"
          aria-label={`${c.row.original.ticker} alarmını sil`}
          onClick={(e) => {
            e.stopPropagation();
            onSil(c.row.original);
          }}
        >
          ×
        </button>
      ),
    }),
  ], [onSil]);

  return (
    <div className="al-tablo" tabIndex={0} onKeyDown={tus}>
      <VeriTablo
        veri={satirlar}
        kolonlar={kolonlar}
        izgara={IZGARA}
        etiket="Fiyat alarmları"
        satirAnahtar={(s) => s.id}
        seciliIndex={seciliIndex}
        onSatirSec={onSec}
        seciliGorunur
      />
    </div>
  );
}

function AlarmFormu({ oturumVar, silmeHatasi }: { oturumVar: boolean; silmeHatasi: string | null }) {
  const kur = useCreateAlert();
  const [sembol, setSembol] = useState("");
  const [borsa, setBorsa] = useState<string>("bist");
  const [kosul, setKosul] = useState<Kosul>("above");
  const [hedef, setHedef] = useState("");
  const [not, setNot] = useState("");
  const govde = formGovdesi({ sembol, borsa, kosul, hedef, not });
  const kapali = !oturumVar;

  const gonder = (e: FormEvent) => {
    e.preventDefault();
    if (kapali || !govde || kur.isPending) return;
    kur.mutate(govde, {
      onSuccess: () => {
        setSembol("");
        setHedef("");
        setNot("");
      },
    });
  };

  return (
    <form className="al-kur" onSubmit={gonder}>
      <div className="al-kur-baslik">{kapali ? "Yeni Alarm · giriş yapınca açılır" : "Yeni Alarm"}</div>
      <div className="al-kur-satir">
        <input
          className="al-giris al-giris-sembol mono"
          value={sembol}
          placeholder="SEMBOL"
          aria-label="Sembol"
          maxLength={16}
          spellCheck={false}
          autoComplete="off"
          disabled={kapali}
          onChange={(e) => setSembol(e.target.value.toUpperCase())}
        />
        <select className="al-giris al-secim mono" aria-label="Borsa" value={borsa} disabled={kapali} onChange={(e) => setBorsa(e.target.value)}>
          {BORSALAR.map((b) => <option key={b} value={b}>{b.toUpperCase()}</option>)}
        </select>
        <div className="al-kosul" role="group" aria-label="Alarm koşulu">
          {(["above", "below"] as const).map((k) => (
            <button
              key={k}
              type="button"
              className={kosul === k ? "al-kosul-dugme al-kosul-secili" : "al-kosul-dugme"}
              aria-pressed={kosul === k}
              disabled={kapali}
              onClick={() => setKosul(k)}
            >
              {k === "above" ? "≥ ÜSTÜNE ÇIKINCA" : "≤ ALTINA İNİNCE"}
            </button>
          ))}
        </div>
        <input
          className="al-giris al-giris-hedef mono"
          value={hedef}
          placeholder="Hedef fiyat"
          aria-label="Hedef fiyat"
          inputMode="decimal"
          autoComplete="off"
          disabled={kapali}
          onChange={(e) => setHedef(e.target.value)}
        />
        <input
          className="al-giris al-giris-not"
          value={not}
          placeholder="Not (isteğe bağlı)"
          aria-label="Not"
          maxLength={80}
          autoComplete="off"
          disabled={kapali}
          onChange={(e) => setNot(e.target.value)}
        />
        <button type="submit" className="al-dugme-vurgu" disabled={kapali || !govde || kur.isPending}>
          {kur.isPending ? "Kuruluyor…" : "Alarm Kur"}
        </button>
      </div>
      {kur.isError && <div className="al-hata mono">{`Kurulamadı: ${hataMesaji(kur.error, "bilinmeyen hata")}`}</div>}
      {silmeHatasi !== null && <div className="al-hata mono">{`Silinemedi: ${silmeHatasi}`}</div>}
    </form>
  );
}
