import type { ReactNode } from "react";
import { useDividends, useEarnings } from "../../cekirdek/veri/sorgular";
import { useOturumVar } from "../../cekirdek/veri/sorgu/temel";
import { BosDurum } from "../../ui/BosDurum";
import Rozet from "../../ui/Rozet";
import { borsaKoduBul } from "../../ortak/kodlar";
import { iki, kazancSatirlari, surprizMetni, temettuOzeti } from "./takvim";
import { ajandaPiyasaAdi, goreliGun, olayAdi, olayDegeri, olayTuru, piyasaKodu, tarihAnahtari, uzunTarih, type AgendaEvent } from "./veri";

const KAPANIS = "Takvim tarihleri şirket/sağlayıcı bildirimlerine dayanır ve değişebilir. Yatırım tavsiyesi değildir.";

function AltBaslik({ children }: { children: ReactNode }) {
  return (
    <div className="aj-alt-baslik">
      <span className="aj-cizgi" aria-hidden="true" />
      <span>{children}</span>
      <span className="aj-alt-not">sağlayıcı verisi</span>
    </div>
  );
}

function TekrarDene({ metin, onTekrar }: { metin: string; onTekrar: () => void }) {
  return (
    <p className="aj-bilgi">
      {metin}{" "}
      <button type="button" className="aj-bag" onClick={onTekrar}>Yeniden dene</button>
    </p>
  );
}

const sembolOf = (olay: AgendaEvent) => (typeof olay.ticker === "string" ? olay.ticker.trim().toUpperCase() : "");

function KazancGecmisi({ sembol }: { sembol: string }) {
  const oturumVar = useOturumVar();
  const q = useEarnings(sembol, !!sembol);
  let govde: ReactNode;
  if (!sembol) govde = <p className="aj-bilgi">Bu kayıtta sembol bilgisi yok, geçmiş sonuç çekilemiyor.</p>;
  else if (!oturumVar) {
    govde = (
      <p className="aj-bilgi">
        {`Oturum gerekli — geçmiş dönem sonuçları (gerçekleşen / beklenti / sürpriz) hesaba bağlı bir servisten gelir. Giriş yaptığında bu bölüm ${sembol} için doldurulur. Takvim kaydının kendisi giriş olmadan da görünür.`}
      </p>
    );
  } else if (q.isError && q.data === undefined) govde = <TekrarDene metin="Geçmiş sonuçlar alınamadı." onTekrar={() => void q.refetch()} />;
  else if (q.data === undefined) govde = <p className="aj-bilgi">Yükleniyor…</p>;
  else {
    const satirlar = kazancSatirlari(q.data);
    govde = satirlar.length === 0 ? (
      <p className="aj-bilgi">{`${sembol} için geçmiş dönem sonucu yok (bu veri ağırlıklı olarak ABD hisselerinde bulunur).`}</p>
    ) : (
      <div className="aj-tablo aj-tablo-kazanc" role="table" aria-label="Geçmiş dönem sonuçları">
        <div className="aj-tablo-bas" role="row">
          <span role="columnheader">Dönem</span>
          <span role="columnheader" className="aj-sag">Gerçekleşen</span>
          <span role="columnheader" className="aj-sag">Beklenti</span>
          <span role="columnheader" className="aj-sag">Sürpriz</span>
        </div>
        {satirlar.map((s, i) => {
          const sp = surprizMetni(s.surprise_pct);
          return (
            <div className="aj-tablo-satir mono" role="row" key={i}>
              <span role="cell">{s.period}</span>
              <span role="cell" className="aj-sag">{iki(s.actual)}</span>
              <span role="cell" className="aj-sag aj-sonuk">{iki(s.estimate)}</span>
              <span role="cell" className={sp.ton ? `aj-sag ${sp.ton}` : "aj-sag"}>{sp.metin}</span>
            </div>
          );
        })}
      </div>
    );
  }
  return (
    <section className="aj-gecmis">
      <AltBaslik>Geçmiş dönem sonuçları</AltBaslik>
      {govde}
    </section>
  );
}

function TemettuGecmisi({ sembol, market }: { sembol: string; market: unknown }) {
  const kod = borsaKoduBul(market);
  const q = useDividends(sembol && kod ? sembol : "", kod ?? piyasaKodu(market));
  let govde: ReactNode;
  if (!sembol) govde = <p className="aj-bilgi">Bu kayıtta sembol bilgisi yok, temettü geçmişi çekilemiyor.</p>;
  else if (!kod) {
    govde = <p className="aj-bilgi">{`${ajandaPiyasaAdi(market)} piyasası temettü geçmişi servisinde tanımlı değil; bu kayıt için yalnız takvim bilgisi gösteriliyor.`}</p>;
  } else if (q.isError && q.data === undefined) govde = <TekrarDene metin="Temettü verisi alınamadı." onTekrar={() => void q.refetch()} />;
  else if (q.data === undefined) govde = <p className="aj-bilgi">Yükleniyor…</p>;
  else {
    const o = temettuOzeti(q.data);
    govde = !o ? (
      <p className="aj-bilgi">{`${sembol} için temettü geçmişi bulunamadı.`}</p>
    ) : (
      <>
        <div className="aj-rakamlar">
          <div><span className="aj-rakam-etiket">Verim</span><span className="aj-rakam mono">{o.verim}</span></div>
          <div><span className="aj-rakam-etiket">Yıllık tutar</span><span className="aj-rakam mono">{o.yillik}</span></div>
          <div><span className="aj-rakam-etiket">Dağıtım oranı</span><span className="aj-rakam mono">{o.dagitim}</span></div>
        </div>
        {o.odemeler.length > 0 && (
          <div className="aj-tablo aj-tablo-temettu" role="table" aria-label="Temettü geçmişi">
            <div className="aj-tablo-bas" role="row">
              <span role="columnheader">Ödeme tarihi</span>
              <span role="columnheader" className="aj-sag">Tutar</span>
            </div>
            {o.odemeler.map((p, i) => (
              <div className="aj-tablo-satir mono" role="row" key={i}>
                <span role="cell">{p.date}</span>
                <span role="cell" className="aj-sag">{p.amount}</span>
              </div>
            ))}
          </div>
        )}
      </>
    );
  }
  return (
    <section className="aj-gecmis">
      <AltBaslik>Temettü geçmişi</AltBaslik>
      {govde}
    </section>
  );
}

export function OlayDetayi({ olay, bugun }: { olay: AgendaEvent | null; bugun: string }) {
  if (!olay) {
    return (
      <div className="aj-detay">
        <BosDurum ikon="ajanda" baslik="Bir olay seç" alt="Soldaki listeden bir satır seçtiğinde künyesi ve varsa geçmiş verisi burada açılır." />
      </div>
    );
  }
  const tur = olayTuru(olay.type);
  const anahtar = tarihAnahtari(olay.date);
  const sembol = sembolOf(olay);
  const deger = olayDegeri(olay);
  const gecmis = anahtar < bugun;
  return (
    <div className={gecmis ? "aj-detay aj-detay-gecmis" : "aj-detay"} aria-label="Olay künyesi">
      <div className="aj-detay-bas">
        <span className="aj-detay-sembol mono">{sembol || "—"}</span>
        <Rozet ton={tur.ton} baslik="Olay türü">{tur.kisa}</Rozet>
      </div>
      <div className="aj-detay-ad">{olayAdi(olay)}</div>
      <div className="aj-detay-tarih">
        <span>{uzunTarih(anahtar)}</span>
        <span className="aj-nokta" aria-hidden="true" />
        <span className="aj-goreli">{goreliGun(bugun, anahtar)}</span>
      </div>
      <dl className="aj-kunye">
        <dt>Piyasa</dt>
        <dd>{ajandaPiyasaAdi(olay.market)}</dd>
        <dt>Olay türü</dt>
        <dd>{tur.etiket}</dd>
        <dt>Kayıt</dt>
        <dd className="aj-sonuk">{tur.aciklama}</dd>
        {deger !== "" && (
          <>
            <dt>Bildirilen değer</dt>
            <dd className="mono">{deger}</dd>
          </>
        )}
      </dl>
      {olay.type === "earnings" && <KazancGecmisi sembol={sembol} />}
      {olay.type === "dividend" && <TemettuGecmisi sembol={sembol} market={olay.market} />}
      {(olay.type === "ipo" || olay.type === "split") && (
        <section className="aj-gecmis">
          <div className="aj-alt-baslik">
            <span className="aj-cizgi" aria-hidden="true" />
            <span>Ek bilgi</span>
          </div>
          <p className="aj-bilgi">
            {olay.type === "ipo"
              ? "Halka arz kaydında ajanda payload’ı dışında ek geçmiş veri sunulmuyor. Fiyat ve tahsisat ayrıntıları için Halka Arzlar modülüne bak."
              : "Bölünme kaydında ajanda payload’ı dışında ek geçmiş veri sunulmuyor. Oran, sağlayıcının bildirdiği pay/payda değerleridir."}
          </p>
        </section>
      )}
      <div className="aj-kapanis">{KAPANIS}</div>
    </div>
  );
}
