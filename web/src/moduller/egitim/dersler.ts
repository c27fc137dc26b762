// The lessons of the education screen: fixed texts that ship with it.

export interface Ders {
  kod: string;
  baslik: string;
  govde: readonly string[];
  modul?: string;
  modulEtiket?: string;
}

export interface DersBolumu {
  etiket: string;
  dersler: readonly Ders[];
}

export interface DizinSatiri {
  bolum: string;
  bolumBasi: boolean;
  ders: Ders;
}

export type SekmeAnahtari = "kavramlar" | "kilavuz";

export const sekmeler: readonly { anahtar: SekmeAnahtari; etiket: string }[] = [
  { anahtar: "kavramlar", etiket: "Kavramlar" },
  { anahtar: "kilavuz", etiket: "Kılavuz" },
];

export const kavramDersleri: readonly DersBolumu[] = [
  {
    etiket: "QUORVIN MODELLERİ",
    dersler: [
      {
        kod: "QUOR",
        baslik: "Quorvin Skoru",
        govde: [
          "Quorvin Skoru 0 ile 10 arasında bileşik bir puandır: Damodaran DCF değerlemesini, Graham güvenlik marjını, Piotroski F-Skorunu, fiyat momentumunu ve sektör performansını bir araya getirir. Bileşenlerin ağırlıkları şirketin sektörüne göre değişen bir topluluk (ensemble) modeliyle belirlenir. 7 ve üzeri güçlü, 3'ün altı zayıf kabul edilir.",
        ],
        modul: "skorlar",
        modulEtiket: "Skorlar",
      },
      {
        kod: "DCF",
        baslik: "Damodaran DCF",
        govde: [
          "İndirgenmiş nakit akışı (DCF) yöntemi, şirketin gelecekteki serbest nakit akışlarını sermaye maliyetiyle (WACC) bugüne indirerek içsel değerini hesaplar. Yatırılan sermayenin getirisi (ROIC), üç senaryo (iyimser, baz, kötümser) ve uçtaki büyüme oranı (terminal growth) hesabın temel girdileridir. İçsel değer fiyatın üzerindeyse hisse iskontolu işlem görüyor demektir.",
        ],
        modul: "hisse",
        modulEtiket: "Hisse",
      },
      {
        kod: "PIO",
        baslik: "Piotroski F-Skoru",
        govde: [
          "Piotroski F-Skoru, finansal sağlamlığı dokuz ölçütle sınar: kârlılık (4 ölçüt), borçluluk ve likidite (3 ölçüt), faaliyet verimliliği (2 ölçüt). Her ölçüt 1 ya da 0 puan verir; 7 ile 9 arası sağlam, 0 ile 3 arası zayıf bir bilançoya işaret eder.",
        ],
        modul: "hisse",
        modulEtiket: "Hisse",
      },
      {
        kod: "GRA",
        baslik: "Graham Sayısı",
        govde: [
          "Graham sayısı, Benjamin Graham'ın içsel değer formülüdür: 22,5 × hisse başına kâr × hisse başına defter değerinin karekökü. Fiyatın Graham sayısının altında olması bir güvenlik marjı bırakır.",
        ],
        modul: "hisse",
        modulEtiket: "Hisse",
      },
      {
        kod: "DAL",
        baslik: "Dalio Risk Skoru",
        govde: [
          "Dalio Risk Skoru, şirkete borç döngüsü gözüyle bakar: kaldıraç, borç servisi yükü, döngünün hangi evresinde olunduğu ve Altman Z puanı. Yüksek skor düşük finansal risk anlamına gelir.",
        ],
        modul: "hisse",
        modulEtiket: "Hisse",
      },
    ],
  },
  {
    etiket: "TEMEL KAVRAMLAR",
    dersler: [
      {
        kod: "F/K",
        baslik: "Fiyat / Kazanç (F/K)",
        govde: [
          "F/K oranı, hisse fiyatının hisse başına kâra bölümüdür. Düşük bir oran hissenin görece ucuz olduğuna işaret edebilir; oranı her zaman sektör ortalamasıyla karşılaştırarak okuyun.",
        ],
        modul: "hisse",
        modulEtiket: "Hisse",
      },
      {
        kod: "PD/DD",
        baslik: "PD / DD",
        govde: [
          "Piyasa değerinin defter değerine oranıdır. 1'in altındaki bir PD/DD, şirketin defter değerinin altında işlem gördüğünü gösterir.",
        ],
        modul: "hisse",
        modulEtiket: "Hisse",
      },
      {
        kod: "VAR",
        baslik: "VaR — Riske Maruz Değer",
        govde: [
          "Riske Maruz Değer (VaR), belirli bir güven düzeyinde beklenebilecek en büyük kaybı gösterir. Örneğin %95 güvenle günlük VaR'ın %2,5 olması, 100 günün 95'inde günlük kaybın %2,5'i aşmayacağı anlamına gelir.",
        ],
        modul: "portfoy",
        modulEtiket: "Portföy",
      },
      {
        kod: "VOL",
        baslik: "Volatilite",
        govde: [
          "Volatilite, getirilerin standart sapmasıdır; fiyatın ne kadar oynak olduğunun istatistiksel ölçüsüdür. Yüksek volatilite hem risk hem fırsattır; bu yüzden tek başına değil, Sharpe oranıyla birlikte değerlendirilir.",
        ],
        modul: "portfoy",
        modulEtiket: "Portföy",
      },
      {
        kod: "BETA",
        baslik: "Beta",
        govde: [
          "Beta, bir hissenin piyasaya duyarlılığını ölçer. 1 piyasayla birlikte hareket eder, 1'in üzeri piyasadan daha oynak, 1'in altı daha sakin bir hisseyi gösterir.",
        ],
        modul: "portfoy",
        modulEtiket: "Portföy",
      },
    ],
  },
];

export const kilavuzDersleri: readonly DersBolumu[] = [
  {
    etiket: "MASAÜSTÜ KULLANIM",
    dersler: [
      {
        kod: "TUŞ",
        baslik: "Kısayollar ve gezinme",
        govde: [
          "Ctrl+K (macOS'ta ⌘+K) komut paletini açar ve kapatır, Esc kapatır. Bir modülün adını yazıp Enter'a basarak fareye dokunmadan o modülü açabilirsiniz.",
          "Soldaki gezinme rayı gruplara ayrılmıştır (Piyasa, Analiz, Kişisel, İçerik, Sistem). Ray daraltılabilir ve bu tercih yeniden başlatmalarda hatırlanır.",
          "Haberler gibi liste ekranlarında, liste odaktayken ok tuşları satırlar arasında gezdirir; bu ekrandaki konu dizini de böyle çalışır.",
        ],
      },
      {
        kod: "MOD",
        baslik: "Modüller ve düzen",
        govde: [
          "Tek pencere dört bölümden oluşur: üst şerit (arama ve oturum durumu), gezinme rayı, çalışma alanı ve durum çubuğu. Her modül çalışma alanında kendi panelinde açılır.",
          "Piyasa grubu fiyatları ve genel görünümü; Analiz grubu skorları, araştırmayı, simülasyonu ve taramaları; Kişisel grubu izleme listesini, portföyü, alarmları ve ajandayı; İçerik grubu haberleri, bültenleri, fonları, halka arzları ve eğitimi; Sistem grubu ayarları toplar.",
          "Aşağıdaki modül listesi modül tablosundan canlı okunur; yeni bir modül eklendiğinde kılavuz da kendiliğinden güncel kalır.",
        ],
      },
      {
        kod: "VERİ",
        baslik: "Veri tazeliği ve gecikme",
        govde: [
          "Fiyat gösteren her ekranda bir tazelik rozeti bulunur. BIST fiyatları 15 dakika gecikmelidir ve rozet bunu açıkça yazar; gecikmesiz akışlarda rozet \"Canlı\" der.",
          "Kripto fiyatları borsanın canlı akışından gelir. Bağlantı koptuğunda durum rozeti bunu gösterir ve akış kendiliğinden yeniden bağlanır.",
          "Rozet, kimse bir fiyatın ne kadar eski olduğunu bilmeden karar vermesin diye oradadır.",
        ],
      },
      {
        kod: "OTRM",
        baslik: "Oturum, cihaz ve güvenlik",
        govde: [
          "Oturum anahtarı işletim sisteminin güvenli anahtar deposunda (bu bilgisayarda sistemin gizli bilgi deposunda) saklanır; düz bir dosyaya ya da tarayıcı depolamasına yazılmaz. Her istek, anahtar bir başlıkta olmak üzere servise gönderilir; yayındaki servis şifreli bağlantı (HTTPS) kullanır.",
          "Ayarlar › Hesap'taki \"Çıkış yap\" önce bu cihazın anahtarını sunucuda iptal eder, sonra bu bilgisayardan siler; üst şeritteki ve komut paletindeki çıkış ise yalnızca bu bilgisayardaki anahtarı siler, sunucudaki kayıt en geç 30 günde geçersizleşir. Diğer cihazlarınızdaki oturumlar açık kalır. Ayarlar › Cihazlar sekmesi kayıtlı cihazları listeler ve her birinin oturumunu tek tek kapatmanızı sağlar; bir anahtar hiçbir yerde yeniden gösterilmez.",
        ],
        modul: "ayarlar",
        modulEtiket: "Ayarlar",
      },
      {
        kod: "KPSM",
        baslik: "Kapsam ve sorumluluk",
        govde: [
          "Quorvin bir bilgi ve analiz aracıdır. Skorlar, model çıktıları ve taramalar kamuya açık verilerden yapılan hesaplamalardır; alım-satım önerisi ya da getiri vaadi değildir.",
          "Model çıktıları girdi verisinin kalitesine bağlıdır: geç açıklanan bilançolar, veri boşlukları ve piyasa koşulları sonuçları etkileyebilir. Kararların sorumluluğu kullanıcıya aittir.",
          "Buradaki hiçbir içerik yatırım tavsiyesi değildir.",
        ],
      },
    ],
  },
];

export const sekmeDersleri: Readonly<Record<SekmeAnahtari, readonly DersBolumu[]>> = {
  kavramlar: kavramDersleri,
  kilavuz: kilavuzDersleri,
};

export const dersSayisi = (bolumler: readonly DersBolumu[]) => bolumler.reduce((n, b) => n + b.dersler.length, 0);

/** The index rows of a tab for a search text (Turkish lower case); all lessons when empty. */
export function dizinSatirlari(bolumler: readonly DersBolumu[], arama: string): DizinSatiri[] {
  const a = arama.trim().toLocaleLowerCase("tr");
  const satirlar: DizinSatiri[] = [];
  for (const b of bolumler) {
    let ilk = true;
    for (const ders of b.dersler) {
      const metin = [ders.kod, ders.baslik, ...ders.govde].join(" ").toLocaleLowerCase("tr");
      if (a && !metin.includes(a)) continue;
      satirlar.push({ bolum: b.etiket, bolumBasi: ilk, ders });
      ilk = false;
    }
  }
  return satirlar;
}

/**
 * The element id of an index row. Codes hold "/" and Turkish letters, so rows are found by
 * this id or by reference, never through a selector built from it.
 */
export const satirKimligi = (sekme: SekmeAnahtari, kod: string) => `egt-${sekme}-${kod}`;
