// Content: news, newsletters, funds, public offerings, the corporate agenda and per-symbol histories.
import { aralik, birim, yuvarla, uretec } from "./rastgele.mjs";
import { HISSELER, BORSA } from "./borsalar.mjs";
import { anlikFiyat } from "./fiyat.mjs";
import { gunEkle, yerelTarih, isoSaniye, oncekiIsGunu, isGunuMu, ceyrek } from "./zaman.mjs";

// ---------------------------------------------------------------- news

const KAYNAKLAR = ["bloomberg_ht", "aa_ekonomi", "dunya_gazetesi", "sabah_ekonomi", "reuters_tr", "investing_tr", "kap_bildirim"];

// [market, title template, summary template, sentiment]; {s} is a symbol, {a} its company name,
// {f} a target 15 % above its price, {p} its price now
const HABER_KALIPLARI = [
  ["bist", "{s} üçüncü çeyrekte net kârını %{y} artırdı", "{a}, beklentilerin üzerinde gelen bilançosuyla yılın ilk dokuz ayında güçlü nakit akışı yarattı.", "positive"],
  ["bist", "{s} için hedef fiyat {f} TL&#8217;ye yükseltildi", "Aracı kurum, {a} için önerisini &quot;al&quot; olarak korudu; marj görünümü olumlu.", "positive"],
  ["bist", "BIST 100 günü %{y} düşüşle tamamladı; bankacılık endeksi baskı altında", "Yabancı satışları ve yükselen tahvil faizleri bankacılık hisselerinde kayıpları derinleştirdi.", "negative"],
  ["bist", "{s} yeni yatırım planını KAP&#39;a bildirdi", "{a}, önümüzdeki üç yılda kapasite artışına yönelik yatırım programını açıkladı.", "neutral"],
  ["bist", "TCMB faiz kararı öncesi piyasalarda temkinli bekleyiş", "Ekonomistler politika faizinde 250 baz puanlık indirim bekliyor; kur oynaklığı düşük seyrediyor.", "neutral"],
  ["bist", "{s} temettü dağıtım tarihini açıkladı", "{a} yönetim kurulu, hisse başına brüt temettü önerisini genel kurulun onayına sunacak.", "positive"],
  ["bist", "{s} hisselerinde sert satış: yönetim değişikliği &amp; zayıf rehberlik", "{a} hisseleri gün içinde %{y} geriledi; analistler kısa vadede oynaklık bekliyor.", "negative"],
  ["bist", "Koç &amp; Sabancı grubu şirketlerinde ihracat rekoru", "Holding şirketlerinin ihracat gelirleri yıllık bazda çift haneli büyüdü.", "positive"],
  ["us", "{s} beats earnings estimates, raises guidance &#8212; hisse %{y} yükseldi", "{a} gelir ve kârda beklentileri aştı; yönetim yıl sonu rehberliğini yukarı çekti.", "positive"],
  ["us", "Fed tutanakları: faiz indirimleri için &ldquo;sabırlı&rdquo; yaklaşım", "Tutanaklar, enflasyonun hedefe inişinin yavaşladığına dair endişeleri gösterdi.", "neutral"],
  ["us", "{s} için düzenleyici inceleme başlatıldı", "{a} hakkındaki rekabet soruşturması hisselerde satış baskısı yarattı.", "negative"],
  ["us", "Nasdaq yapay zekâ hisseleriyle rekor tazeledi", "Yarı iletken ve yazılım hisselerindeki yükseliş endeksi yeni zirveye taşıdı.", "positive"],
  ["crypto", "{a} {p} dolar seviyesini test ediyor", "Spot ETF girişleri ve azalan borsa rezervleri fiyatı destekliyor.", "positive"],
  ["crypto", "{a} ağında ücretler geriledi; katman-2 kullanımı arttı", "Ağ ücretlerindeki düşüş kullanıcı etkinliğinin katman-2 çözümlere kaydığını gösteriyor.", "neutral"],
  ["crypto", "Kripto piyasasında tasfiyeler 1 milyar doları aştı", "Kaldıraçlı pozisyonların kapanmasıyla altcoinlerde sert düşüş yaşandı.", "negative"],
  ["tadawul", "{a} temettü politikasını korudu", "{s}, çeyreklik temettü ödemesini değiştirmeden sürdüreceğini açıkladı.", "neutral"],
  ["tadawul", "Tadawul&#8217;da {a} %{y} yükseldi", "Kredi büyümesindeki hızlanma ve güçlü bilanço {s} hisselerini destekledi.", "positive"],
  ["egx", "{a} kur reformu sonrası toparlanıyor", "EGX 30 endeksi yabancı girişleriyle yükselirken {s} öne çıktı.", "positive"],
  ["egx", "{s} yılın en yüksek çeyreklik kârını açıkladı", "{a} gelirlerindeki artışla beklentileri aştı.", "positive"],
  ["bist", "{s} bedelsiz sermaye artırımı için SPK&#39;ya başvurdu", "{a}, iç kaynaklardan %{y}0 oranında bedelsiz sermaye artırımı planlıyor.", "positive"],
  ["bist", "{s} yurt dışından yeni sipariş aldı", "{a}, Avrupa&#8217;daki bir müşteriyle çok yıllı tedarik sözleşmesi imzaladı.", "positive"],
  ["bist", "{s} hisselerinde açığa satış yasağı gündemde", "Borsa İstanbul, {a} paylarında olağan dışı fiyat hareketleri nedeniyle tedbir uyguladı.", "negative"],
  ["bist", "{s} kredi derecelendirme notu teyit edildi", "Uluslararası kuruluş, {a} için görünümü &quot;durağan&quot; olarak korudu.", "neutral"],
  ["bist", "Enflasyon verisi sonrası BIST 100&#8217;de dalgalı seyir", "Beklentinin altında gelen aylık enflasyon kısa vadeli faizlerde düşüşe yol açtı.", "neutral"],
  ["us", "{s} hisse geri alım programını genişletti", "{a} yönetim kurulu ek geri alım yetkisini onayladı &ndash; program yıl sonuna kadar sürecek.", "positive"],
  ["us", "{s} tedarik zinciri sorunları nedeniyle rehberliğini düşürdü", "{a} çeyrek sonu teslimatlarının beklentinin altında kalacağını açıkladı.", "negative"],
  ["us", "Tahvil faizleri yükseldi, teknoloji hisseleri geriledi", "10 yıllık ABD tahvil faizi %4,5 seviyesini aşınca büyüme hisselerinde satış görüldü.", "negative"],
  ["crypto", "{s} ağında büyük güncelleme tamamlandı", "Geliştiriciler güncellemenin işlem ücretlerini düşüreceğini belirtiyor.", "positive"],
  ["crypto", "Stablecoin arzı rekor seviyede", "Piyasaya giren likidite, kripto varlıklarda alım iştahının sürdüğüne işaret ediyor.", "neutral"],
];

function haberSembolu(pazar, i) {
  const liste = HISSELER[pazar] ?? HISSELER.bist;
  return liste[Math.floor(birim(`hs:${pazar}:${i}`) * liste.length)];
}

/** A price as a headline writes it: "." between thousands, "," before decimals, cents only below 100. */
function fiyatMetni(v) {
  const ondalik = v >= 100 ? 0 : v >= 1 ? 2 : Math.min(8, 2 - Math.floor(Math.log10(v)));
  return v.toLocaleString("tr-TR", { minimumFractionDigits: ondalik, maximumFractionDigits: ondalik });
}

function haberKaydi(i, t) {
  const [pazar, baslik, ozet, sentiment] = HABER_KALIPLARI[i % HABER_KALIPLARI.length];
  const h = haberSembolu(pazar, i);
  const doldur = (m) =>
    m.replace(/\{s\}/g, h.sembol).replace(/\{a\}/g, h.ad)
      .replace(/\{y\}/g, String(yuvarla(aralik(`hy:${i}`, 1.2, 9.8), 1)).replace(".", ","))
      .replace(/\{f\}/g, () => fiyatMetni(anlikFiyat(h, t).fiyat * 1.15))
      .replace(/\{p\}/g, () => fiyatMetni(anlikFiyat(h, t).fiyat));
  const capa = Math.floor(t / 10_800_000) * 10_800_000;
  const yayin = capa - i * 47 * 60_000 - Math.floor(birim(`hz:${i}`) * 30) * 60_000;
  const iliskili = pazar === "bist" && i % 8 === 7 ? ["KCHOL", "SAHOL"] : [h.sembol];
  if (i % 5 === 1) iliskili.push("XU100");
  return {
    id: 90000 + i,
    title: doldur(baslik),
    summary: i % 11 === 10 ? undefined : doldur(ozet),
    url: `https://haber.quorvin.example/${pazar}/${90000 + i}`,
    source: KAYNAKLAR[i % KAYNAKLAR.length],
    // every third story carries no zone designator, as some feeds send it
    published_at: i % 3 === 2 ? new Date(yayin).toISOString().slice(0, 19) : isoSaniye(yayin),
    sentiment,
    related_symbols: iliskili,
    market: pazar,
    lang: "tr",
  };
}

const HABER_SAYISI = 120;

/** The feed, newest first; a headline that came up before is left out. */
export function haberler(market, limit, t) {
  const pazar = market && market !== "all" ? market.toLowerCase() : null;
  const liste = [];
  const gorulen = new Set();
  for (let i = 0; i < HABER_SAYISI; i++) {
    const k = haberKaydi(i, t);
    if (gorulen.has(k.title)) continue;
    gorulen.add(k.title);
    if (!pazar || k.market === pazar) liste.push(k);
  }
  return { news: liste.slice(0, Math.max(0, Math.min(limit, 200))), count: liste.length };
}

export function haberMetni(id, t) {
  const i = Number(id) - 90000;
  if (!Number.isInteger(i) || i < 0 || i >= HABER_SAYISI) return { id: Number(id) || id, paragraphs: [] };
  const k = haberKaydi(i, t);
  if (i % 6 === 5) return { id: k.id, paragraphs: [{ tag: "h2", text: k.title }, { tag: "p", text: "Devamı kaynakta." }] };
  return {
    id: k.id,
    paragraphs: [
      { tag: "p", text: `${k.summary ?? k.title} Piyasa katılımcıları gelişmeyi yakından izliyor ve işlem hacmi son haftaların ortalamasının üzerine çıktı.` },
      { tag: "h2", text: "Analistlerin değerlendirmesi" },
      { tag: "p", text: "Kurum raporlarında kısa vadeli görünümün makro verilere bağlı kalacağı, orta vadede ise bilanço kalitesinin belirleyici olacağı vurgulandı." },
      { tag: "p", text: "Uzmanlar, yatırımcıların kur ve faiz oynaklığına karşı pozisyon büyüklüklerini gözden geçirmesi gerektiğini belirtiyor; sektör ortalamalarıyla karşılaştırma öneriliyor." },
      { tag: "p", text: "Şirket yönetimi, önümüzdeki dönemde &quot;disiplinli büyüme&quot; stratejisini sürdüreceklerini ve yatırım harcamalarını öz kaynakla finanse edeceklerini açıkladı." },
    ],
  };
}

// ---------------------------------------------------------------- newsletters

const BULTENLER = [
  {
    slug: "haftalik-strateji-faiz-indirimi", title: "Haftalık Strateji: Faiz indirimi döngüsünde hisse seçimi",
    summary: "Politika faizindeki indirim patikası ve bankacılık hisselerinde değerleme.", gun: 2, saat: "07:30", views: 4821,
    tags: ["quorvin", "strateji", "bist", "makro"],
    content: `<h2>Genel görünüm</h2><p>Merkez bankasının indirim döngüsüne girmesiyle <strong>bankacılık</strong> hisselerinde yeniden fiyatlama başladı. Reel faizin pozitif kalması kur oynaklığını sınırlıyor.</p><p>Bu hafta öne çıkan temalar: <b>ihracatçılar</b>, savunma ve enerji dağıtım şirketleri.</p><ul><li>THYAO: yolcu trafiğinde güçlü seyir</li><li>ASELS: sipariş birikimi rekor düzeyde</li><li>ENJSA: düzenlemeye tabi getiri &amp; temettü</li></ul><div>Bu satır bir div içinde olduğu için gösterilmez.</div><blockquote>Skorlar geçmiş veriye dayalıdır; yatırım tavsiyesi değildir.</blockquote>`,
  },
  {
    slug: "temettu-takvimi", title: "Temettü Takvimi: Gelecek yıl öne çıkabilecek dağıtımcılar",
    summary: "Nakit akışı güçlü şirketlerde temettü verimi ve dağıtım oranı.", gun: 9, saat: "08:00", views: 3175,
    tags: ["quorvin", "temettü", "bist"],
    content: `# Temettü takvimi\n\nYüksek serbest nakit akışı üreten şirketler **gelecek** yıl da dağıtım yapmaya aday.\n\n## Kriterlerimiz\n\n- Son üç yılda kesintisiz temettü\n- Dağıtım oranı %30 ile %70 arasında\n- Net borç / FAVÖK 2'nin altında\n\n---\n\n1) TUPRS: rafineri marjları normalleşse de güçlü\n2) FROTO: ihracat odaklı nakit üretimi\n\n> Temettü verimi tek başına yatırım kararı için yeterli değildir.\n\nAyrıntılı tabloyu __web sürümünde__ bulabilirsiniz. &lira; cinsinden tutarlar brüttür.`,
  },
  {
    slug: "aylik-rapor", title: "Aylık Rapor (PDF)", summary: "Aylık piyasa değerlendirmesi ve model portföy.",
    gun: 16, views: 2290, tags: ["quorvin", "aylık", "rapor"], content: "/files/aylik-rapor.pdf",
  },
  {
    slug: "halka-arz-notlari", title: "Halka Arz Notları: Bu ayın başvuruları",
    summary: "Talep toplama takvimi, fiyat aralıkları ve ilk gün performansları.", gun: 23, saat: "09:15", views: 5604,
    tags: ["quorvin", "halka arz", "bist"],
    content: `Bu ay beş şirket talep topladı.\nİlk gün getirilerinin medyanı %9,8 oldu.\n\nKatılım oranı bireysel yatırımcıda geçen yılın altında kaldı.\n\n* Enerji ve lojistik şirketleri talep gördü\n* Gıda sektöründe fiyat aralığının alt ucundan satış yapıldı`,
  },
  {
    slug: "kripto-gorunum", title: "Kripto Görünüm: ETF girişleri ve zincir üstü veriler",
    summary: "Bitcoin ve Ethereum'da zincir üstü aktivite ve kurumsal talep.", gun: 30, saat: "10:00", views: 1873,
    tags: ["quorvin", "kripto"],
    content: `<h1>Kripto görünüm</h1><p>Spot ETF&#8217;lere girişler dört hafta üst üste sürdü.</p><h3>Zincir üstü</h3><p>Borsalardaki BTC rezervi yılın en düşük seviyesinde; bu durum arz sıkışıklığına işaret ediyor.</p><p><em>Not:</em> kripto varlıklar yüksek oynaklık taşır.</p>`,
  },
  {
    slug: "sektor-rotasyonu", title: "Sektör Rotasyonu: Savunma ve enerjiye geçiş",
    summary: "Sektör skorlarındaki değişim ve göreceli güç.", gun: 37, saat: "07:45", views: 2968,
    tags: ["quorvin", "strateji", "sektör"],
    content: "Bu hafta savunma sanayii ve elektrik dağıtım şirketlerinin göreceli gücü arttı. Perakende tarafında marj baskısı sürüyor.",
  },
  {
    slug: "makro-takvim", title: "Makro Takvim: Enflasyon ve büyüme verileri",
    summary: "Aylık enflasyon verisi ve çeyrek büyüme beklentileri.", gun: 44, views: 0,
    tags: ["quorvin", "makro"],
    content: "## Bu hafta\n\n**Enflasyon** verisi perşembe günü açıklanacak.\n\n### Beklentiler\n\n- Aylık TÜFE %2,4\n- Yıllık TÜFE %46\n\n> Veri takvimi değişebilir.",
  },
  {
    slug: "grafik-atlasi", title: "Grafik Atlası", summary: "Haftanın grafikleri.", gun: 51, views: 1210,
    tags: ["quorvin", "grafik"], content: "https://cdn.quorvin.example/bulten/grafik-atlasi.png",
  },
  {
    slug: "ozel-sayi", title: "Özel Sayı: Yakında", summary: "İçerik hazırlanıyor.", gun: 58, views: 96,
    tags: ["quorvin"], content: "",
  },
];

// An issue whose markup tries everything a page must not run or fetch: scripts, handlers,
// javascript: links, remote images, frames, styles, unclosed and look-alike tags. Served by its
// slug at any time; listed first in the archive only while the switch bulten_zararli is on.
const ZARARLI_BULTEN = {
  slug: "zararli-sayi", title: "Zararlı Sayı: biçim denemesi", summary: "İşaretleme içinde betik, olay öznitelikleri ve dış kaynaklar.",
  gun: 1, saat: "06:00", views: 7, tags: ["quorvin", "deneme"],
  content: [
    '<h2 onclick="window.__zarar=1">Başlık &amp; <SCRIPT>window.__zarar=2</SCRIPT>deneme</h2>',
    '<script src="http://127.0.0.1:9/zarar.js"></script><style>@import url("http://127.0.0.1:9/zarar.css"); p { background: url(http://127.0.0.1:9/arka.png) }</style>',
    '<p>Birinci <a href="javascript:window.__zarar=3">javascript bağlantısı</a> ve <img src="http://127.0.0.1:9/iz.png" onerror="window.__zarar=4"> resim.</p>',
    '<P CLASS="x" ONMOUSEOVER="window.__zarar=5">Büyük harfli paragraf <B>kalın</B><bR/>alt satır</P>',
    '<iframe src="http://127.0.0.1:9/cerceve"></iframe><object data="http://127.0.0.1:9/nesne"></object><svg onload="window.__zarar=6"><image href="http://127.0.0.1:9/svg.png"/></svg>',
    '<pre>pre bir paragraf değil</pre><param name=x><blockquote>Alıntı &lt;script&gt;window.__zarar=7&lt;/script&gt; metin olarak</blockquote>',
    '<!-- <p>yorum içi gizli paragraf</p> --><meta http-equiv="refresh" content="0;url=http://127.0.0.1:9/yonlen"><link rel="stylesheet" href="http://127.0.0.1:9/bag.css">',
    '<ul><li>Madde bir<li>Madde iki</li></ul>',
    '<p>Kapanmayan paragraf <strong>kalın başlar',
    ' ve metnin sonuna kadar sürer.',
  ].join("\n"),
};

/** The archive; an issue with a time of day is dated in UTC, the others by their day only. */
export function bultenler(t, zararli = false) {
  const bugun = yerelTarih(t);
  return (zararli ? [ZARARLI_BULTEN, ...BULTENLER] : BULTENLER).map(({ content, gun, saat, ...b }) => {
    const tarih = gunEkle(bugun, -gun);
    return { ...b, date: saat ? `${tarih}T${saat}:00Z` : tarih };
  });
}

export function bultenIcerigi(slug) {
  const b = [...BULTENLER, ZARARLI_BULTEN].find((x) => x.slug === slug);
  if (!b) return { slug, content: null };
  return { slug: b.slug, title: b.title, content: b.content };
}

// ---------------------------------------------------------------- funds

const KURUMLAR = ["Ak Portföy", "İş Portföy", "Garanti Portföy", "Yapı Kredi Portföy", "QNB Portföy", "Ziraat Portföy", "Deniz Portföy", "Tacirler Portföy", "Azimut Portföy", "Kuveyt Türk Portföy"];
const FON_TURLERI = [
  ["Hisse Senedi Fonu", "Hisse Senedi Yoğun", 6],
  ["Para Piyasası Fonu", "Para Piyasası", 1],
  ["Borçlanma Araçları Fonu", "Borçlanma Araçları", 3],
  ["Altın Fonu", "Kıymetli Madenler", 5],
  ["Değişken Fon", "Değişken", 4],
  ["Serbest Fon", "Serbest", 5],
  ["Katılım Fonu", "Katılım", 4],
  ["Fon Sepeti Fonu", "Fon Sepeti", 4],
  ["Teknoloji Sektörü Hisse Senedi Fonu", "Hisse Senedi Yoğun", 7],
  ["Kısa Vadeli Borçlanma Araçları Fonu", "Borçlanma Araçları", 2],
];

export function fonlar() {
  const liste = [];
  for (let i = 0; i < 44; i++) {
    const r = uretec(`fon:${i}`);
    const kurum = KURUMLAR[i % KURUMLAR.length];
    const [tur, kategori, riskTaban] = FON_TURLERI[Math.floor(r() * FON_TURLERI.length)];
    const kod = String.fromCharCode(65 + (i % 26), 65 + Math.floor(r() * 26), 65 + Math.floor(r() * 26));
    const egim = riskTaban / 4;
    const perf = (a, b) => yuvarla((a + r() * (b - a)) * egim, 2);
    const fon = {
      code: kod,
      title: `${kurum} ${tur}`,
      kurum,
      kategori: i % 9 === 4 ? undefined : kategori,
      kind: i % 9 === 4 ? kategori : tur.includes("Serbest") ? "Serbest Fon" : "Yatırım Fonu",
      risk: Math.min(7, Math.max(1, riskTaban + Math.round(r() * 2 - 1))),
      nav: Math.round(5e7 + r() * r() * 4e10),
      investors: Math.round(200 + r() * r() * 180000),
      perf_1w: perf(-2.5, 3.5),
      perf_1m: perf(-4, 8),
      perf_3m: perf(-6, 16),
      perf_6m: perf(-5, 28),
      perf_1y: i % 13 === 12 ? null : perf(8, 65),
    };
    liste.push(fon);
  }
  liste.push({ title: "Kodsuz kayıt (gösterilmez)", kurum: "Bilinmeyen" });
  return liste;
}

// ---------------------------------------------------------------- public offerings

// [ticker, company, sector, market, days from today, price, size, currency, first-day return, status]
const ARZLAR = [
  ["ANKRA", "Ankara Rüzgâr Enerji A.Ş.", "Enerji", "bist", 9, 28.4, 1.5e9, "TRY", null, "upcoming"],
  ["KARYA", "Karya Tekstil Sanayi A.Ş.", "Tekstil", "bist", 4, 19.9, 2.5e8, "TRY", null, "active"],
  ["MARLJ", "Marmara Lojistik Hizmetleri A.Ş.", "Lojistik", "bist", 2, 42.0, 9.8e8, "TRY", null, "open"],
  ["TRSUT", "Trakya Süt Ürünleri A.Ş.", "Gıda", "bist", 16, null, null, "TRY", null, "filed"],
  ["EGEYO", "Ege Yenilenebilir Enerji Yatırım A.Ş.", "Enerji", "bist", 31, null, 6.5e8, "TRY", null, "pending"],
  ["NOVR", "NovaCore Robotics Inc.", "Teknoloji", "us", 12, 21.0, 4.2e8, "USD", null, "upcoming"],
  ["BRWV", "Brightwave Energy Corp.", "Enerji", "us", 6, 17.5, 3.1e8, "USD", null, "filed"],
  ["DNZYT", "Deniz Yatçılık ve Turizm A.Ş.", "Turizm", "bist", -2, 33.6, 7.2e8, "TRY", 9.95, "listed"],
  ["ANADG", "Anadolu Dijital Güvenlik A.Ş.", "Teknoloji", "bist", -9, 55.0, 1.1e9, "TRY", 10.0, "completed"],
  ["KSRMD", "Kuzey Seramik Madencilik A.Ş.", "Madencilik", "bist", -23, 14.2, 3.6e8, "TRY", -4.2, "completed"],
  ["AKDGZ", "Akdeniz Gübre Sanayi A.Ş.", "Kimya", "bist", -41, 24.8, 8.8e8, "TRY", 0, "listed"],
  ["SLVR", "Silverline Biotech Inc.", "Sağlık", "us", -15, 14.0, 1.8e8, "USD", 23.6, "completed"],
  ["ORBT", "Orbital Freight Systems Inc.", "Lojistik", "us", -30, 11.0, 2.4e8, "USD", -11.8, "closed"],
  ["GUNEY", "Güney Enerji Dağıtım A.Ş.", "Enerji", "bist", -5, null, null, "TRY", null, "withdrawn"],
  ["BLGSY", "Bilgisayar Yazılım Evi A.Ş.", "Teknoloji", "bist", -1, 31.2, 4.4e8, "TRY", 8.4, "beklemede"],
];

function arzKaydi(satir, bugun, eksik) {
  const [ticker, company_name, sector, market, gun, ipo_price, total_value, currency, first_day_return, status] = satir;
  const kayit = { ticker, company_name, market, status, ipo_date: gunEkle(bugun, gun), currency };
  if (!eksik) Object.assign(kayit, { sector, ipo_price, total_value, first_day_return });
  for (const k of Object.keys(kayit)) if (kayit[k] === null) delete kayit[k];
  return kayit;
}

/** Offerings of one view; the views overlap around today, the recent view with fewer fields. */
export function halkaArzlar(market, gorunum, t) {
  const bugun = yerelTarih(t);
  const pazar = market ? market.toLowerCase() : null;
  const ipos = [];
  for (const s of ARZLAR) {
    if (pazar && s[3] !== pazar) continue;
    const gun = s[4];
    if (gorunum === "upcoming" && gun >= -2) ipos.push(arzKaydi(s, bugun, false));
    else if (gorunum === "recent" && gun <= 4) ipos.push(arzKaydi(s, bugun, gun >= -2 && gun % 2 === 0));
    else if (gorunum !== "upcoming" && gorunum !== "recent") ipos.push(arzKaydi(s, bugun, false));
  }
  return { ipos, view: gorunum };
}

// ---------------------------------------------------------------- agenda and histories

export function ajanda(market, gunIleri, t) {
  const bugun = yerelTarih(t);
  const ufuk = Math.max(1, Math.min(180, Math.round(gunIleri) || 30));
  const son = gunEkle(bugun, ufuk);
  const bas = gunEkle(bugun, -3);
  const pazar = market ? market.trim().toLowerCase() : null;
  const icinde = (d, m) => d >= bas && d <= son && (!pazar || m.toLowerCase() === pazar);
  const upcoming_earnings = [];
  const upcoming_dividends = [];
  const upcoming_splits = [];
  const hisseler = [...HISSELER.bist, ...HISSELER.us, ...HISSELER.tadawul, ...HISSELER.lse, ...HISSELER.xetra];
  for (const h of hisseler) {
    const k = `${h.borsa}:${h.sembol}`;
    const bilanco = isGunuYap(gunEkle(bugun, Math.floor(aralik(`bil:${k}`, -3, 95))));
    if (icinde(bilanco, h.borsa)) {
      upcoming_earnings.push({ ticker: h.sembol, market: h.borsa, report_date: bilanco, eps_estimate: birim(`eps?:${k}`) < 0.2 ? null : yuvarla(aralik(`eps:${k}`, 0.2, 12), 2), company_name: h.ad });
    }
    if (birim(`tem?:${k}`) < 0.45) {
      const d = isGunuYap(gunEkle(bugun, Math.floor(aralik(`tem:${k}`, -2, 150))));
      const tutar = h.borsa === "bist" ? aralik(`temt:${k}`, 0.3, 9) : aralik(`temt:${k}`, 0.12, 2.4);
      if (icinde(d, h.borsa)) upcoming_dividends.push({ ticker: h.sembol, market: h.borsa, ex_date: d, dividend: yuvarla(tutar, 4), currency: BORSA[h.borsa].birim });
    }
    if (birim(`bol?:${k}`) < 0.08) {
      const d = isGunuYap(gunEkle(bugun, Math.floor(aralik(`bol:${k}`, 1, 170))));
      const ters = birim(`bolt:${k}`) < 0.3;
      if (icinde(d, h.borsa)) upcoming_splits.push({ ticker: h.sembol, market: h.borsa, split_date: d, numerator: ters ? 1 : Math.ceil(aralik(`boln:${k}`, 1.01, 10)), denominator: ters ? 10 : 1 });
    }
  }
  upcoming_dividends.push({ ticker: "ULKER", market: "bist", ex_date: "", dividend: 1.2, currency: "TRY" }); // no date yet
  const upcoming_ipos = ARZLAR.filter((s) => s[4] >= 0 && !["withdrawn"].includes(s[9]))
    .map((s) => ({ ticker: s[0], market: s[3], company_name: s[1], ipo_date: gunEkle(bugun, s[4]), ipo_price: s[5], currency: s[7] }))
    .filter((e) => icinde(e.ipo_date, e.market));
  return { upcoming_earnings, upcoming_ipos, upcoming_dividends, upcoming_splits, days_ahead: ufuk, market: pazar };
}

function isGunuYap(d) {
  let x = d;
  while (!isGunuMu(x)) x = gunEkle(x, 1);
  return x;
}

export function bilancoGecmisi(h, t) {
  const k = `${h.borsa}:${h.sembol}`;
  if (h.borsa !== "us" && birim(`earn?:${k}`) < 0.5) return { symbol: h.sembol, earnings: [] };
  const bugun = yerelTarih(t);
  const earnings = [];
  for (let i = 0; i < 8; i++) {
    const estimate = yuvarla(aralik(`ee:${k}:${i}`, 0.3, 6), 2);
    const actual = yuvarla(estimate * (1 + aralik(`es:${k}:${i}`, -12, 18) / 100), 2);
    earnings.push({ period: ceyrek(bugun, i), actual, estimate, surprise_pct: yuvarla((actual / estimate - 1) * 100, 2) });
  }
  return { symbol: h.sembol, earnings };
}

export function temettuGecmisi(h, t) {
  const k = `${h.borsa}:${h.sembol}`;
  if (birim(`bos:${k}`) >= 0.85) return { symbol: h.sembol, dividend_yield: null, dividend_rate: null, payout_ratio: null, dividends: [] };
  const { fiyat } = anlikFiyat(h, t);
  const verim = aralik(`dy:${k}`, 0.008, 0.072);
  const yillik = fiyat * verim;
  const bugun = yerelTarih(t);
  const dividends = [];
  for (let i = 0; i < 8; i++) {
    const d = oncekiIsGunu(bugun, 60 + i * 130);
    dividends.push({ date: d, amount: yuvarla((yillik / (h.borsa === "us" ? 4 : 1)) * (1 - i * 0.04), 4) });
  }
  return {
    symbol: h.sembol,
    dividend_yield: yuvarla(verim, 4),
    dividend_rate: yuvarla(yillik, 2),
    payout_ratio: birim(`po?:${k}`) < 0.2 ? null : yuvarla(aralik(`po:${k}`, 0.18, 0.75), 4),
    dividends,
  };
}
