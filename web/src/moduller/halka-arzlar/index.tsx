import "./index.css";
import { useMemo, useState } from "react";
import { useIpos } from "../../cekirdek/veri/sorgular";
import { BosDurum } from "../../ui/BosDurum";
import HataDurum from "../../ui/HataDurum";
import { Iskelet } from "../../ui/Iskelet";
import Istatistik from "../../ui/Istatistik";
import Panel from "../../ui/Panel";
import Rozet from "../../ui/Rozet";
import { SiraBasligi } from "../../ui/SiraBasligi";
import TazelikRozeti from "../../ui/TazelikRozeti";
import { VeriTablo, createColumnHelper } from "../../ui/VeriTablo";
import { ariaSiralama, siraliSatirlar, tiklaTersCevir, type Siralama } from "../../ui/siralama";
import { useKlavyeSecimi } from "../../ui/useKlavyeSecimi";
import {
  arzAra,
  arzDurumu,
  arzlariBirlestir,
  arzTarihi,
  fiyatMetni,
  gecmisMi,
  gecmisOzeti,
  ilkYon,
  kalanGun,
  kalanMetni,
  kisaTarih,
  metin,
  paraBirimi,
  sayi,
  siraDegeri,
  tutarMetni,
  yaklasanOzeti,
  yuzdeMetni,
  type ArzSiraAnahtari,
  type IpoRecord,
} from "./veri";

type Sekme = "yaklasan" | "gecmis";

const IZGARA: Record<Sekme, string> = {
  yaklasan: "92px 84px 82px minmax(140px, 1.6fr) minmax(110px, 1fr) 110px 112px 120px",
  gecmis: "92px 82px minmax(140px, 1.6fr) minmax(110px, 1fr) 110px 112px 96px 128px",
};
const baslangicSirasi = (s: Sekme): Siralama<ArzSiraAnahtari> => ({ kolon: "tarih", yon: s === "yaklasan" ? 1 : -1 });
const yok = <span className="ha-yok">—</span>;

function Tutar({ v, birim }: { v: string; birim: string }) {
  return (
    <span className="ha-tutar">
      {v === "—" ? yok : v}
      {birim && v !== "—" && <span className="ha-birim">{birim}</span>}
    </span>
  );
}

export default function HalkaArzlarEkrani() {
  const yaklasanSorgu = useIpos("", "upcoming");
  const yakinSorgu = useIpos("", "recent");
  const [sekme, setSekme] = useState<Sekme>("yaklasan");
  const [arama, setArama] = useState("");
  const [siralama, setSiralama] = useState<Siralama<ArzSiraAnahtari>>(baslangicSirasi("yaklasan"));
  const [secili, setSecili] = useState(0);

  const simdi = new Date();
  const gunAnahtari = simdi.toDateString();
  const kayitlar = useMemo(
    () => arzlariBirlestir(yaklasanSorgu.data ?? [], yakinSorgu.data ?? []),
    [yaklasanSorgu.data, yakinSorgu.data],
  );
  const bolunmus = useMemo(() => {
    const bugun = new Date();
    const b: Record<Sekme, IpoRecord[]> = { yaklasan: [], gecmis: [] };
    for (const r of kayitlar) b[gecmisMi(r, bugun) ? "gecmis" : "yaklasan"].push(r);
    return b;
    // the split follows the calendar day
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [kayitlar, gunAnahtari]);
  const listelenen = useMemo(() => arzAra(bolunmus[sekme], arama), [bolunmus, sekme, arama]);
  const satirlar = useMemo(() => siraliSatirlar(listelenen, siralama, siraDegeri), [listelenen, siralama]);
  const seciliIndex = satirlar.length === 0 ? null : Math.min(secili, satirlar.length - 1);

  const yukleniyor = yaklasanSorgu.isPending || yakinSorgu.isPending;
  const hatalar = Number(yaklasanSorgu.isError) + Number(yakinSorgu.isError);

  const sekmeDegistir = (s: Sekme) => {
    setSekme(s);
    setSiralama(baslangicSirasi(s));
    setSecili(0);
  };
  const sirala = (k: string) => setSiralama((d) => tiklaTersCevir(d, k as ArzSiraAnahtari, ilkYon));
  const tus = useKlavyeSecimi({ adet: satirlar.length, secili: seciliIndex, onSec: setSecili });

  const k = createColumnHelper<IpoRecord>();
  const bas = (etiket: string, kolon: ArzSiraAnahtari) => () => (
    <SiraBasligi etiket={etiket} kolon={kolon} siralama={siralama} onSirala={sirala} />
  );
  const tarihKolonu = k.display({
    id: "tarih",
    header: bas("TARİH", "tarih"),
    cell: (c) => {
      const t = kisaTarih(arzTarihi(c.row.original.ipo_date));
      return t === "—" ? yok : t;
    },
  });
  const kalanKolonu = k.display({
    id: "kalan",
    header: "KALAN",
    cell: (c) => {
      const m = kalanMetni(kalanGun(arzTarihi(c.row.original.ipo_date), simdi));
      return <span className={m.vurgu ? "ha-vurgu" : m.soluk ? "ha-yok" : undefined}>{m.metin}</span>;
    },
    meta: { sag: true },
  });
  const ortak = [
    k.display({
      id: "sembol",
      header: bas("SEMBOL", "sembol"),
      cell: (c) => (metin(c.row.original.ticker) ? <span className="ha-sembol">{metin(c.row.original.ticker)}</span> : yok),
    }),
    k.display({
      id: "sirket",
      header: bas("ŞİRKET", "sirket"),
      cell: (c) => {
        const ad = metin(c.row.original.company_name);
        return ad ? <span className="ha-kes" title={ad}>{ad}</span> : yok;
      },
    }),
    k.display({
      id: "sektor",
      header: bas("SEKTÖR", "sektor"),
      cell: (c) => {
        const s = metin(c.row.original.sector);
        return s ? <span className="ha-kes ha-soluk" title={s}>{s}</span> : yok;
      },
    }),
    k.display({
      id: "fiyat",
      header: bas("ARZ FİYATI", "fiyat"),
      cell: (c) => <Tutar v={fiyatMetni(sayi(c.row.original.ipo_price))} birim={paraBirimi(c.row.original)} />,
      meta: { sag: true },
    }),
    k.display({
      id: "buyukluk",
      header: bas("BÜYÜKLÜK", "buyukluk"),
      cell: (c) => <Tutar v={tutarMetni(sayi(c.row.original.total_value))} birim={paraBirimi(c.row.original)} />,
      meta: { sag: true },
    }),
  ];
  const ilkGunKolonu = k.display({
    id: "ilkgun",
    header: bas("İLK GÜN", "ilkgun"),
    cell: (c) => {
      const v = sayi(c.row.original.first_day_return);
      return v === null ? yok : <span className={v > 0 ? "pos" : v < 0 ? "neg" : undefined}>{yuzdeMetni(v)}</span>;
    },
    meta: { sag: true },
  });
  const durumKolonu = k.display({
    id: "durum",
    header: bas("DURUM", "durum"),
    cell: (c) => {
      const d = arzDurumu(c.row.original.status);
      return d.etiket ? <Rozet ton={d.ton}>{d.etiket}</Rozet> : yok;
    },
  });
  const kolonlar =
    sekme === "yaklasan"
      ? [tarihKolonu, kalanKolonu, ...ortak, durumKolonu]
      : [tarihKolonu, ...ortak, ilkGunKolonu, durumKolonu];

  let govde;
  if (yukleniyor) {
    govde = <Iskelet satir={12} kolonlar={[80, 70, 70, 150, 110, 90, 96, 80]} />;
  } else if (hatalar === 2) {
    govde = (
      <HataDurum
        baslik="Halka arz kayıtları alınamadı"
        alt="Bağlantı kurulamadı ya da servis geçici olarak yanıt vermiyor."
        onTekrarDene={() => {
          void yaklasanSorgu.refetch();
          void yakinSorgu.refetch();
        }}
      />
    );
  } else if (satirlar.length === 0) {
    govde = arama.trim() ? (
      <BosDurum ikon="halka-arzlar" baslik="Eşleşen halka arz yok" alt="Arama terimini değiştirin ya da diğer sekmeye bakın." />
    ) : sekme === "yaklasan" ? (
      <BosDurum
        ikon="halka-arzlar"
        baslik="Yaklaşan halka arz yok"
        alt="Takvimde tarihi açıklanmış ya da talep toplama aşamasında bir arz bulunmuyor."
      />
    ) : (
      <BosDurum ikon="halka-arzlar" baslik="Geçmiş halka arz kaydı yok" alt="Tamamlanmış arz kaydı bulunmuyor." />
    );
  } else {
    govde = (
      <>
        <Ozet sekme={sekme} kayitlar={satirlar} simdi={simdi} />
        <div className="ha-tablo" tabIndex={0} role="region" aria-label="Halka arz tablosu — yukarı/aşağı ok ile gezin" onKeyDown={tus}>
          <VeriTablo
            veri={satirlar}
            kolonlar={kolonlar}
            izgara={IZGARA[sekme]}
            etiket={sekme === "yaklasan" ? "Yaklaşan halka arzlar" : "Geçmiş halka arzlar"}
            satirAnahtar={(r, i) => `${metin(r.ticker)}|${metin(r.ipo_date)}|${i}`}
            seciliIndex={seciliIndex}
            onSatirSec={setSecili}
            seciliGorunur
            basOzellikleri={(id) => (id === "kalan" ? {} : { "aria-sort": ariaSiralama(siralama, id) })}
          />
        </div>
      </>
    );
  }

  return (
    <div className="ha">
      <Panel
        baslik="HALKA ARZLAR"
        alt={!yukleniyor && hatalar < 2 ? `${kayitlar.length} kayıt · takvim` : undefined}
        aksiyon={
          <>
            {!yukleniyor && hatalar === 1 && (
              <Rozet ton="warn" baslik="Görünümlerden biri yanıt vermedi; liste eksik olabilir.">
                KISMİ VERİ
              </Rozet>
            )}
            <TazelikRozeti dakika={15} etiket="BIST" />
          </>
        }
      >
        <div className="ha-cerceve">
          <div className="ha-ust">
            <div className="sekmeler ha-sekmeler" role="tablist">
              {(
                [
                  ["yaklasan", "YAKLAŞAN"],
                  ["gecmis", "GEÇMİŞ"],
                ] as const
              ).map(([a, e]) => (
                <button
                  key={a}
                  type="button"
                  role="tab"
                  aria-selected={sekme === a}
                  className={sekme === a ? "sekme sekme-aktif" : "sekme"}
                  onClick={() => sekmeDegistir(a)}
                >
                  {e}
                  <span className="ha-sayi">{bolunmus[a].length}</span>
                </button>
              ))}
            </div>
            <input
              className="ha-ara"
              type="search"
              value={arama}
              placeholder="Sembol / şirket / sektör"
              aria-label="Halka arzlarda ara"
              spellCheck={false}
              onChange={(e) => {
                setArama(e.target.value);
                setSecili(0);
              }}
            />
          </div>
          <div className="ha-govde">{govde}</div>
          <p className="ha-dipnot">
            Arz fiyatı ihraç (talep toplama) fiyatıdır; anlık piyasa kotasyonu değildir. BIST fiyat verileri 15 dakika gecikmelidir.
            “İlk gün” sütunu kaynak alanı yüzde kabul edilerek gösterilir ve kayıtların bir kısmında boş olabilir. Bilgilendirme
            amaçlıdır, yatırım tavsiyesi değildir.
          </p>
        </div>
      </Panel>
    </div>
  );
}

function Ozet({ sekme, kayitlar, simdi }: { sekme: Sekme; kayitlar: readonly IpoRecord[]; simdi: Date }) {
  if (sekme === "yaklasan") {
    const o = yaklasanOzeti(kayitlar, simdi);
    return (
      <div className="ha-ozet">
        <Istatistik etiket="Kayıt" deger={o.kayit} />
        <Istatistik
          etiket="En yakın arz"
          deger={kisaTarih(o.enYakin)}
          alt={o.enYakin ? kalanMetni(o.enYakinGun).metin : undefined}
        />
        <Istatistik etiket="Fiyatı açıklanan" deger={`${o.fiyatli} / ${o.kayit}`} />
        <Istatistik
          etiket="Toplam büyüklük"
          deger={o.toplam === null ? "—" : tutarMetni(o.toplam)}
          alt={o.toplam === null ? "karma para birimi" : o.toplamBirim || undefined}
        />
      </div>
    );
  }
  const o = gecmisOzeti(kayitlar);
  return (
    <div className="ha-ozet">
      <Istatistik etiket="Kayıt" deger={o.kayit} />
      <Istatistik etiket="İlk gün verisi" deger={`${o.ilkGunlu} / ${o.kayit}`} />
      <Istatistik
        etiket="Medyan ilk gün"
        deger={yuzdeMetni(o.medyan)}
        ton={o.medyan === null ? undefined : o.medyan > 0 ? "pos" : o.medyan < 0 ? "neg" : undefined}
      />
      <Istatistik etiket="Artı / eksi" deger={`${o.arti} / ${o.eksi}`} />
    </div>
  );
}
