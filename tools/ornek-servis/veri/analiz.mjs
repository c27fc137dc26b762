// Analysis answers: screening, radar, strategy research, simulations, back-tests, report cards and risk.
import { aralik, birim, uretec, yuvarla } from "./rastgele.mjs";
import { HISSELER, hisseBul } from "./borsalar.mjs";
import { anlikFiyat, tamamBarlar } from "./fiyat.mjs";
import { temel } from "./hisse.mjs";
import { tlKarsiligi } from "./piyasa.mjs";
import { yerelTarih, oncekiIsGunu, oncekiAySonu, ceyrek } from "./zaman.mjs";
import { HttpHatasi } from "../yanit.mjs";

// ---------------------------------------------------------------- Islamic screening

const STANDARTLAR = [
  ["AAOIFI", "Accounting and Auditing Organization for Islamic Financial Institutions", "SS 21"],
  ["DJIM", "Dow Jones Islamic Market", "2024"],
  ["S&P Shariah", "S&P Shariah Indices", "2023"],
  ["MSCI Islamic", "MSCI Islamic Index Series", "2024.1"],
  ["FTSE Shariah", "FTSE Shariah Global Equity", "2022"],
  ["KATILIM", "Borsa İstanbul Katılım Endeksi", "2025"],
  ["TKBB", "Türkiye Katılım Bankaları Birliği Danışma Kurulu", "v3"],
  ["SC Malaysia", "Securities Commission Malaysia", "2013"],
];

export function islamiTarama(h) {
  const k = `${h.borsa}:${h.sembol}`;
  const banka = /Bankacılık|Finans|Sigorta/.test(h.sektor);
  const borcOrani = yuvarla(aralik(`isd:${k}`, 0.05, 0.55), 4);
  const nakitOrani = yuvarla(aralik(`isn:${k}`, 0.03, 0.45), 4);
  const gelirOrani = yuvarla(banka ? aralik(`isg:${k}`, 0.4, 0.9) : aralik(`isg:${k}`, 0, 0.09), 4);
  const standards = STANDARTLAR.map(([ad, tam_ad, surum], i) => {
    const sinir = i === 0 ? 0.3 : i === 6 ? 0.3 : 0.33;
    const eksikVeri = h.borsa === "us" ? i === 7 : i === 4 && birim(`isv:${k}`) < 0.5;
    const kriterler = [
      { ad: "Faizli borç / piyasa değeri", deger: borcOrani, sinir, sonuc: borcOrani <= sinir * 0.95 ? "gecti" : borcOrani <= sinir * 1.05 ? "sınırda" : "kaldı", zorunlu: true },
      { ad: "Nakit ve faizli menkul / piyasa değeri", deger: eksikVeri ? undefined : nakitOrani, sinir, sonuc: eksikVeri ? "veri_yetersiz" : nakitOrani <= sinir ? "geçti" : "KALDI", zorunlu: true },
      { ad: "Faiz dışı faaliyet geliri payı", deger: gelirOrani, sinir: 0.05, sonuc: gelirOrani <= 0.05 ? "uygun" : "uygun_degil", zorunlu: true },
      { ad: "Alacaklar / toplam varlık", deger: yuvarla(aralik(`isa:${k}`, 0.1, 0.6), 4), sinir: 0.49, sonuc: "gecti", zorunlu: false },
    ];
    const kalan = kriterler.filter((c) => c.zorunlu).map((c) => c.sonuc.toLowerCase());
    const kaldi = kalan.some((s) => ["kaldı", "kaldi", "uygun_degil"].includes(s));
    const sinirda = kalan.some((s) => s.startsWith("sınır") || s.startsWith("sinir"));
    const hukum = banka ? "uygun_degil" : eksikVeri ? (kaldi ? "olculebilenler_uygun_degil" : "olculebilenler_uygun") : kaldi ? "uygun_degil" : sinirda ? "sinirda" : "uygun";
    const st = {
      ad, tam_ad, surum, hukum: i === 3 && h.sembol === "KONTR" ? "beklemede" : hukum, kismi: eksikVeri, kriterler,
      olculemeyen: eksikVeri ? ["Nakit ve faizli menkul / piyasa değeri"] : [],
      faaliyet: { not: banka ? "Ana faaliyet faizli finansman; iş kolu taramasından geçmez." : "Ana faaliyet alanı helal kabul edilen iş kolları içinde.", savunma_haric: i === 2 },
      resmi_endeks_uyesi: i === 5 ? h.borsa === "bist" && !banka && !kaldi : i === 1 ? !banka : undefined,
    };
    if (gelirOrani > 0) st.arindirma = `Temettünün %${String(yuvarla(gelirOrani * 100, 2)).replace(".", ",")} kadarı arındırılmalıdır.`;
    if (i === 7) st.not = "Eşikler iki aşamalı faaliyet testine göre uygulanır.";
    if (i === 6 && h.borsa !== "bist") return { ad, tam_ad, surum, hukum: "veri_yetersiz", not: "Bu standart yalnız BIST şirketlerini tarar." };
    return st;
  });
  return {
    symbol: h.sembol,
    market: h.borsa,
    sektor: h.sektor,
    standards,
    ozet: banka
      ? `${h.sembol} ana faaliyeti nedeniyle standartların çoğunda uyumsuz.`
      : `${h.sembol} için sekiz standardın hükmü aşağıdadır; eşikler standarda göre değişir.`,
    yaklasiklik_notu: "Oranlar son yayımlanan dönemsel finansal tablolardan yaklaşık olarak hesaplanmıştır.",
    sorumluluk: "Tarama sonuçları bilgilendirme amaçlıdır; fıkhi görüş yerine geçmez.",
  };
}

// ---------------------------------------------------------------- radar

const FONLAR13F = [
  "Berkshire Hathaway Inc", "Bridgewater Associates, LP", "Renaissance Technologies LLC", "Pershing Square Capital Management, L.P.",
  "Baupost Group LLC/MA", "Tiger Global Management LLC", "Appaloosa LP", "Third Point LLC", "Duquesne Family Office LLC",
  "Scion Asset Management, LLC", "Lone Pine Capital LLC", "Coatue Management LLC",
];

export function radar(t) {
  const bugun = yerelTarih(t);
  const signals = HISSELER.us.slice(0, 18).map((h, i) => {
    const k = h.sembol;
    const fonSayisi = birim(`rf?:${k}`) < 0.25 ? 0 : Math.floor(aralik(`rf:${k}`, 1, 7));
    const fonlar = [...FONLAR13F].sort((a, b) => birim(`rfs:${k}:${a}`) - birim(`rfs:${k}:${b}`)).slice(0, fonSayisi);
    const s = {
      ticker: k,
      radar_score: i === 5 ? null : Math.round(aralik(`rs:${k}`, 35, 96)),
      accumulating: fonSayisi >= 3 && birim(`ra:${k}`) < 0.6,
      fund_count: fonSayisi,
      insider_buys_90d: birim(`ri?:${k}`) < 0.5 ? 0 : Math.floor(aralik(`ri:${k}`, 1, 6)),
      momentum_pct: birim(`rm?:${k}`) < 0.15 ? null : yuvarla(aralik(`rm:${k}`, -12, 24), 2),
      gerekce: i % 4 === 3 ? "" : `${fonSayisi} fon son 13F döneminde pozisyon bildirdi; ${h.ad} için içeriden alımlar ve yaklaşan bilanço izleniyor.`,
      funds: fonlar,
    };
    if (birim(`rd?:${k}`) < 0.7) s.days_to_earnings = Math.floor(aralik(`rd:${k}`, 2, 60));
    if (s.momentum_pct === null) delete s.momentum_pct;
    return s;
  });
  return {
    signals,
    as_of: bugun,
    watched_funds: FONLAR13F.slice(0, 8).map((fund, i) => ({ fund, period: ceyrek(bugun, 0), positions: Math.floor(aralik(`wf:${i}`, 12, 260)) })),
    disclaimer: "13F bildirimleri çeyrek sonundan 45 gün sonra yayımlanır; pozisyonlar bugün farklı olabilir.",
  };
}

export function kagitTakip(t) {
  const bugun = yerelTarih(t);
  const gun = 64;
  const r = uretec("kagit");
  const history = [];
  let p = 0;
  let e = 0;
  for (let i = gun; i >= 0; i--) {
    p += 0.12 + 0.9 * (r() - 0.48);
    e += 0.05 + 0.7 * (r() - 0.5);
    history.push({ date: oncekiIsGunu(bugun, i + 1), portfolio_cum_return_pct: yuvarla(p, 2), benchmark_cum_return_pct: yuvarla(e, 2) });
  }
  const positions = HISSELER.us.slice(0, 7).map((h, i) => {
    const { fiyat } = anlikFiyat(h, t);
    const giris = yuvarla(fiyat * aralik(`kp:${i}`, 0.82, 1.08), 2);
    return { ticker: h.sembol, weight_pct: yuvarla(100 / 7, 1), entry_price: giris, last_price: fiyat, stop_price: yuvarla(giris * 0.88, 2), pnl_pct: yuvarla((fiyat / giris - 1) * 100, 2) };
  });
  const trades = [];
  for (let i = 0; i < 30; i++) {
    const h = HISSELER.us[i % HISSELER.us.length];
    const satis = i % 3 === 2;
    trades.push({
      trade_date: oncekiIsGunu(bugun, 1 + i * 2), action: satis ? "SAT" : "AL", ticker: h.sembol,
      shares: Math.floor(aralik(`kt:${i}`, 5, 120)), price: yuvarla(h.fiyat * aralik(`ktp:${i}`, 0.85, 1.1), 2),
      reason: satis ? "Stop seviyesi / radar skoru eşik altına indi" : "Radar skoru eşiği aştı; fon birikimi sürüyor",
    });
  }
  const son = history[history.length - 1];
  return {
    metrics: {
      cumulative_return_pct: son.portfolio_cum_return_pct, benchmark_return_pct: son.benchmark_cum_return_pct,
      alpha_pct: yuvarla(son.portfolio_cum_return_pct - son.benchmark_cum_return_pct, 2), max_drawdown_pct: -6.8, sharpe: 1.42,
      inception_days: gun, n_positions: positions.length, n_trades: trades.length,
    },
    inception_date: history[0].date,
    history,
    positions,
    trades,
    note: "Kağıt portföy radar sinyallerini eşit ağırlıkla izler; işlem maliyeti %0,1 varsayılmıştır.",
    disclaimer: "Simülasyondur; gerçek işlem yapılmaz.",
  };
}

// ---------------------------------------------------------------- strategy research

const KAPILAR = ["teknik", "skor+teknik", "skor"];
const STRATEJI_ADLARI = [
  "Momentum kırılımı", "Ortalama dönüşü", "Hacim patlaması", "52 hafta zirvesi", "RSI dip dönüşü", "MACD kesişimi",
  "Bollinger sıkışması", "Değer + momentum", "Kalite filtresi", "Düşük oynaklık", "Temettü momentumu", "Trend takibi",
  "Altın kesişim", "Göreceli güç", "Skor yükselişi",
];
const KARARLAR = ["EVET — dışörneklem testi geçti", "KISMEN — sınırlı dışörneklem", "HAYIR — dışörneklemde çöktü", "YETERSİZ işlem sayısı", "kısmen tutarlı", ""];

function piyasaGecerli(pazar) {
  if (pazar !== "bist" && pazar !== "us") throw new HttpHatasi(404, `Bu pazar için araştırma koşusu yok: ${pazar}`);
}

export function stratejiKesfi(pazar, t) {
  piyasaGecerli(pazar);
  const stratejiler = STRATEJI_ADLARI.map((ad, i) => {
    const k = `${pazar}:${i}`;
    const r = uretec(`sk:${k}`);
    const egri = [];
    let v = 1;
    for (let j = 0; j < 40; j++) {
      v *= 1 + (r() - 0.45) * 0.06;
      egri.push({ v: yuvarla(v, 4) });
    }
    const getiri = yuvarla((v - 1) * 100, 1);
    const bench = yuvarla(aralik(`skb:${pazar}`, 15, 45), 1);
    return {
      ad, kod: `S${String(i + 1).padStart(2, "0")}`, kapi: KAPILAR[i % 3], tip: i % 2 ? "trend" : "dönüş", skor_kapili: i % 3 !== 0,
      robustluk: yuvarla(aralik(`skr:${k}`, 0.2, 0.95), 2), alfa_pct: yuvarla(getiri - bench, 1), getiri_pct: getiri, benchmark_pct: bench,
      sharpe: i === 4 ? null : yuvarla(aralik(`sks:${k}`, -0.2, 2.1), 2), max_drawdown_pct: yuvarla(-aralik(`skd:${k}`, 6, 38), 1),
      islem_sayisi: Math.floor(aralik(`ski:${k}`, 12, 340)), kazanan_pct: yuvarla(aralik(`skw:${k}`, 38, 66), 1),
      ort_tutma_gun: yuvarla(aralik(`skh:${k}`, 3, 45), 1), karar: KARARLAR[i % KARARLAR.length], equity_curve: egri,
    };
  });
  stratejiler.push({ kod: "S99", ad: "", kapi: "teknik" }); // a nameless entry, dropped by the screen
  return {
    stratejiler,
    pencere: { baslangic: "2019-01-02", bitis: oncekiAySonu(yerelTarih(t)), evren_hisse: pazar === "bist" ? 412 : 503, islem_gunu: 1738 },
    denenen_konfig: 2640,
    yeterli_sayisi: 318,
    coklu_test_uyarisi: "2.640 konfigürasyon denendi; en iyi sonuçların bir kısmı şans eseri olabilir (çoklu test yanlılığı).",
  };
}

export function ileriIzleme(pazar, t) {
  piyasaGecerli(pazar);
  const bugun = yerelTarih(t);
  const stratejiler = STRATEJI_ADLARI.slice(0, 5).map((ad, i) => {
    const gunSayisi = [48, 31, 12, 3, 60][i];
    const hazir = gunSayisi >= 10;
    const r = uretec(`fw:${pazar}:${i}`);
    const seri = [];
    let p = 0;
    let b = 0;
    for (let j = gunSayisi; j > 0; j--) {
      p += (r() - 0.46) * 1.1;
      b += (r() - 0.48) * 0.8;
      seri.push({ date: oncekiIsGunu(bugun, j), port_pct: yuvarla(p, 2), bench_pct: i === 2 && j === 5 ? null : yuvarla(b, 2) });
    }
    const son = seri[seri.length - 1] ?? { port_pct: 0, bench_pct: 0 };
    return {
      strateji_ad: ad, hazir, gun_sayisi: gunSayisi, seri,
      forward_port_pct: son.port_pct, forward_benchmark_pct: son.bench_pct ?? null,
      forward_alfa_pct: yuvarla(son.port_pct - (son.bench_pct ?? 0), 2),
      inception: seri[0]?.date ?? bugun, son: seri[seri.length - 1]?.date ?? bugun,
    };
  });
  return { stratejiler, kaydediliyor: true, beyan: "İleriye dönük izleme kaydın başladığı günden beri biriken gerçek gözlemdir." };
}

export function canliSinyaller(pazar, t) {
  piyasaGecerli(pazar);
  const bugun = yerelTarih(t);
  const liste = HISSELER[pazar];
  const al = liste.filter((h) => birim(`cs:${bugun}:${h.sembol}`) < 0.14).slice(0, 6);
  const portfoy = liste.filter((h) => birim(`cp:${h.sembol}`) < 0.12).slice(0, 8);
  return {
    hazir: true,
    durum: pazar === "bist" ? "guclu_aday" : "aday",
    etiket: pazar === "bist" ? "Dışörneklem testini geçen aday" : "Ön bulgu: dışörneklem sınırlı",
    strateji: { ad: "Değer + momentum", kod: "S08" },
    son_veri_gunu: oncekiIsGunu(bugun),
    risk_overlay: { piyasa_ayi: pazar === "us" && birim(`ayi:${bugun}`) < 0.3 },
    bugun_al_sinyalleri: al.map((h) => ({ ticker: h.sembol, haber_riski: birim(`hr:${h.sembol}`) < 0.25, skor: Math.round(temel(h).morvek), guncel_fiyat: anlikFiyat(h, t).fiyat })),
    guncel_portfoy: portfoy.map((h, i) => {
      const { fiyat } = anlikFiyat(h, t);
      const giris = yuvarla(fiyat * aralik(`cpg:${h.sembol}`, 0.85, 1.1), 2);
      return { ticker: h.sembol, giris_tarihi: oncekiIsGunu(bugun, 3 + i * 4), guncel_fiyat: fiyat, acik_getiri_pct: yuvarla((fiyat / giris - 1) * 100, 2) };
    }),
    beyan: "Sinyaller son kapanış verisinden üretilir.",
    uyari: "Örnek portföy 10 pozisyonla sınırlıdır.",
  };
}

// ---------------------------------------------------------------- portfolio x-ray

export function portfoyRontgeni(izleme, t) {
  const pozisyonlar = izleme.filter((k) => k.amount > 0 && k.buy_price > 0);
  if (!pozisyonlar.length) return { n: 0, message: "Röntgen için değerli pozisyon bulunamadı." };
  const degerler = pozisyonlar.map((k) => {
    const h = hisseBul(k.exchange, k.symbol);
    const fiyat = h ? anlikFiyat(h, t).fiyat : k.buy_price;
    return { k, h, deger: fiyat * k.amount * tlKarsiligi(k.exchange, t) };
  });
  const toplam = degerler.reduce((s, d) => s + d.deger, 0);
  const agirlik = degerler.map((d) => ({ ...d, w: d.deger / toplam }));
  const hhi = agirlik.reduce((s, d) => s + d.w * d.w, 0);
  const sektorler = new Map();
  for (const d of agirlik) sektorler.set(d.h?.sektor ?? "Diğer", (sektorler.get(d.h?.sektor ?? "Diğer") ?? 0) + d.w * 100);
  const skor = agirlik.reduce((s, d) => s + d.w * (d.h ? temel(d.h).morvek : 50), 0);
  const risk = agirlik.reduce((s, d) => s + d.w * (d.h ? 100 - temel(d.h).dalio : 50), 0);
  const warnings = [];
  const enBuyuk = agirlik.reduce((a, b) => (b.w > a.w ? b : a));
  if (enBuyuk.w > 0.35) warnings.push(`${enBuyuk.k.symbol} portföyün %${Math.round(enBuyuk.w * 100)}'ini oluşturuyor; tek hisse yoğunlaşması yüksek.`);
  if (sektorler.size < 3) warnings.push("Portföy üçten az sektöre yayılmış.");
  return {
    n: pozisyonlar.length,
    weighted_score: yuvarla(skor, 1),
    weighted_risk: yuvarla(risk, 1),
    hhi: yuvarla(hhi, 4),
    diversification_score: Math.round(Math.max(0, Math.min(100, (1 - hhi) * 110))),
    warnings,
    sector_weights: [...sektorler].map(([sektor, weight_pct]) => ({ sektor, weight_pct: yuvarla(weight_pct, 1) })).sort((a, b) => b.weight_pct - a.weight_pct),
    holdings: agirlik.map((d) => ({ symbol: d.k.symbol, market: d.k.exchange, weight_pct: yuvarla(d.w * 100, 1) })),
  };
}

// ---------------------------------------------------------------- simulation

/** The yearly compound rate, in percent, of a total return over so many quarters. */
function yillik(toplam, ceyrek) {
  return yuvarla((Math.pow(1 + toplam / 100, 4 / ceyrek) - 1) * 100, 1);
}

// Gold in lira over the simulated seven years: a lira-based total follows from the gold-based one.
const ALTIN_TL_CARPANI = 6.2;

// [name, short name, stocks, allocation, gold-based total return %, max drawdown %]
const SENARYOLAR = [
  ["Kalite + Değer (10 hisse)", "KD10", 10, "Eşit ağırlık", 100, 29.82],
  ["Momentum Öncüleri", "MOM15", 15, "Skor ağırlıklı", 170, 24.78],
  ["Temettü Aristokratları", "TEM12", 12, "Eşit ağırlık", 40, 33.81],
  ["Düşük Oynaklık", "DUSVOL", 20, "Ters oynaklık", 10, 17.64],
  ["Piotroski 8+", "PIO8", 8, "Eşit ağırlık", 60, 26.46],
  ["Graham Marjı", "GRA20", 20, "Eşit ağırlık", 120, 21.21],
  ["Savunma ve Enerji", "SAVEN", 6, "Piyasa değeri", -20, 39.69],
  ["Banka Dışı BIST 30", "B30X", 24, "Piyasa değeri", -50, 15.12],
];

export function simulasyon(t) {
  const scenarios = {};
  const percentiles = {};
  const descriptions = {};
  SENARYOLAR.forEach(([name, short_name, n_stocks, allocation, toplamAltin, dd], i) => {
    const tlVar = i !== 2;
    const toplamTl = yuvarla(((1 + toplamAltin / 100) * ALTIN_TL_CARPANI - 1) * 100, 1);
    scenarios[`s${i}`] = {
      name, short_name, n_stocks, allocation, description: `${name} kurgusunun çeyreklik yeniden dengelenen geçmiş simülasyonu.`,
      total_return: toplamAltin, cagr: yillik(toplamAltin, 28),
      total_return_try: tlVar ? toplamTl : undefined, cagr_try: tlVar ? yillik(toplamTl, 28) : undefined,
      max_drawdown: -dd, sharpe_like: yuvarla(0.3 + i * 0.21, 2), win_rate: yuvarla(52 + i * 2.7, 1),
      n_quarters: 28, total_trades: n_stocks * 28 + i * 3,
    };
    if (i === 7) return; // this scenario publishes no paths
    const yollar = {};
    const r = uretec(`mc:${short_name}`);
    for (const p of i === 6 ? ["p10", "p90"] : ["p5", "p25", "p50", "p75", "p95"]) {
      const hedef = 1 + (toplamAltin / 100) * (0.2 + Number(p.slice(1)) / 62);
      const adim = i === 4 ? 5 : 13;
      const yol = [];
      for (let j = 0; j < adim; j++) yol.push(yuvarla(1 + ((hedef - 1) * j) / (adim - 1) + (r() - 0.5) * 0.08, 3));
      yollar[p] = yol;
    }
    percentiles[short_name] = yollar;
    descriptions[short_name] = {
      aciklama: `${name}: Quorvin skorlarından türetilmiş kural tabanlı seçim.`,
      strateji: `Her çeyrek başında en yüksek skorlu ${n_stocks} hisse seçilir; ${allocation.toLowerCase()} uygulanır.`,
      filtreler: ["Piyasa değeri > 1 mr TL", "Günlük ortalama hacim > 10 mn TL", i % 2 ? "F/K < 15" : "Piotroski ≥ 6"],
    };
  });
  scenarios.bozuk = "senaryo değil";
  return { scenarios, percentiles, descriptions, generated_at: oncekiIsGunu(yerelTarih(t)) + "T03:00:00Z" };
}

// ---------------------------------------------------------------- back-tests

const SKOR_ADLARI = {
  momentum: "Momentum", deger: "Değer", kalite: "Kalite", buyume: "Büyüme", dusuk_fk: "Düşük F/K", yuksek_pddd: "Yüksek PD/DD", karlilik: "Kârlılık",
};
const BT_SKORLAR = Object.keys(SKOR_ADLARI);

function btSatiri(pazar, i, ham) {
  const k = `${pazar}:${ham ? "h" : "o"}:${i}`;
  const skor = BT_SKORLAR[i % BT_SKORLAR.length];
  const ikinci = BT_SKORLAR[(i + 3) % BT_SKORLAR.length];
  const tut = 1 + (i % 4);
  const dilim = [10, 20, 30][i % 3];
  const cagr = yuvarla(aralik(`btc:${k}`, ham ? -8 : 4, ham ? 42 : 58), 2);
  return {
    isim: `${skor}_${ikinci}_H${tut}Ç_T${dilim}_Y${2012 + (i % 6)}`,
    filter_label: `${SKOR_ADLARI[skor]} ve ${SKOR_ADLARI[ikinci]} skorları, ilk %${dilim}`,
    skor,
    holding: `${tut} çeyrek`,
    cagr_pct: i === 3 && ham ? null : cagr,
    toplam_getiri_pct: i === 6 && !ham ? null : yuvarla((Math.pow(1 + cagr / 100, 9) - 1) * 100, 1),
    max_dd_pct: yuvarla(-aralik(`btd:${k}`, 12, 55), 1),
    win_rate_pct: yuvarla(aralik(`btw:${k}`, 44, 71), 1),
    alpha_pct: yuvarla(aralik(`bta:${k}`, -6, 24), 2),
    ort_getiri_pct: yuvarla(aralik(`bto:${k}`, -1, 9), 2),
    volatilite_pct: yuvarla(aralik(`btv:${k}`, 14, 42), 1),
    sharpe: yuvarla(aralik(`bts:${k}`, -0.1, 1.9), 2),
    sortino: yuvarla(aralik(`btso:${k}`, 0, 2.8), 2),
    calmar: yuvarla(aralik(`btca:${k}`, 0, 1.6), 2),
    robustluk: yuvarla(aralik(`btr:${k}`, 20, 95), 1),
    avg_n_hisse: yuvarla(aralik(`btn:${k}`, 6, 31), 1),
    n_donem: 36,
    start_year: 2012 + (i % 6),
  };
}

function btPazar(market) {
  const p = String(market ?? "bist").toLowerCase();
  return p === "us" ? "us" : p === "bist" ? "bist" : null;
}

export function backtestOnerilen(market) {
  const p = btPazar(market);
  return p ? { market: p, top10: Array.from({ length: 10 }, (_, i) => btSatiri(p, i, false)) } : { market, top10: [] };
}

export function backtestHam(market) {
  const p = btPazar(market);
  return p ? { market: p, sonuclar: Array.from({ length: 50 }, (_, i) => btSatiri(p, i, true)) } : { market, sonuclar: [] };
}

export function faktorIsabeti(market) {
  const p = btPazar(market);
  if (!p) return { market, hit_rates: {} };
  const anahtarlar = ["yuksek_momentum", "dusuk_fk", "pd_dd", "kalite", "deger", "buyume", "karlilik", "roe", "piotroski_8", "graham_marji", "rsi-dip", "hacim patlamasi"];
  const hit_rates = {};
  for (const a of anahtarlar) {
    hit_rates[a] = { isabet: yuvarla(aralik(`fi:${p}:${a}`, 41, 74), 1), ort_getiri: yuvarla(aralik(`fo:${p}:${a}`, -2.5, 6.5), 2), sinyal_sayisi: Math.floor(aralik(`fs:${p}:${a}`, 40, 2400)) };
  }
  hit_rates.bozuk = 42;
  return { market: p, hit_rates };
}

// ---------------------------------------------------------------- score report card

const METRIKLER = ["ucuzluk", "piotroski", "damodaran", "dalio_risk", "upside"];

export function karne(borsa, t) {
  if (!["bist", "us", "lse", "egx", "tadawul"].includes(borsa)) throw new HttpHatasi(404, "Bu borsa için karne hesaplanmadı.");
  const ufuk = (anahtar, gun) => {
    const ic_tablosu = {};
    const agirliklar = {};
    const anlamli = [];
    METRIKLER.forEach((m, i) => {
      const k = `${borsa}:${anahtar}:${m}`;
      if (!(anahtar === "haftalik" && m === "upside")) {
        const ic = yuvarla(aralik(`ic:${k}`, -0.03, 0.09), 4);
        const tStat = yuvarla(ic * aralik(`ict:${k}`, 25, 60), 2);
        ic_tablosu[m] = { ic, t_stat: tStat, ic_pozitif_gun_pct: yuvarla(aralik(`icp:${k}`, 45, 68), 1), n_gun: Math.floor(aralik(`icn:${k}`, 400, 1500)) };
        if (tStat >= 2) anlamli.push(m);
      }
      agirliklar[m] = yuvarla(aralik(`w:${k}`, 0.05, 0.35), 3);
    });
    if (anahtar === "aylik") agirliklar.momentum_12_1 = 0.08;
    return { gun, ic_tablosu, agirliklar, anlamli_metrik: anlamli };
  };
  return {
    exchange: borsa,
    horizons: { ceyreklik: ufuk("ceyreklik", 63), haftalik: ufuk("haftalik", 5), aylik: ufuk("aylik", 21) },
    n_stocks: borsa === "bist" ? 412 : 380,
    date_range: ["2019-01-02", oncekiAySonu(yerelTarih(t))],
    yontem: "Her gün hisseler metrik değerine göre sıralanır; ufuk sonundaki getiri sırasıyla Spearman korelasyonu (IC) hesaplanır. t istatistiği Newey-West ile düzeltilmiştir.",
    uyari: "IC değerleri geçmişe aittir; rejim değişikliklerinde metriklerin isabeti değişebilir.",
  };
}

// ---------------------------------------------------------------- risk and correlation

function getiriler(h, gun, t) {
  const barlar = tamamBarlar(h, t, gun + 1);
  const r = [];
  for (let i = 1; i < barlar.length; i++) r.push(barlar[i].kapanis / barlar[i - 1].kapanis - 1);
  return r;
}

function yuzdelik(sirali, p) {
  const i = Math.max(0, Math.min(sirali.length - 1, Math.floor(p * (sirali.length - 1))));
  return sirali[i];
}

function olcumler(r) {
  const sirali = [...r].sort((a, b) => a - b);
  const var95 = -yuzdelik(sirali, 0.05);
  const var99 = -yuzdelik(sirali, 0.01);
  const kuyruk = sirali.slice(0, Math.max(1, Math.floor(sirali.length * 0.05)));
  const cvar = -kuyruk.reduce((a, b) => a + b, 0) / kuyruk.length;
  const ort = r.reduce((a, b) => a + b, 0) / r.length;
  const sd = Math.sqrt(r.reduce((a, b) => a + (b - ort) ** 2, 0) / Math.max(1, r.length - 1));
  let tepe = 1;
  let v = 1;
  let dd = 0;
  for (const x of r) {
    v *= 1 + x;
    tepe = Math.max(tepe, v);
    dd = Math.min(dd, v / tepe - 1);
  }
  return { var95: var95 * 100, var99: var99 * 100, cvar: cvar * 100, vol: sd * Math.sqrt(252) * 100, dd: dd * 100 };
}

function sepetCoz(govde) {
  if (!govde || !Array.isArray(govde.tickers)) throw new HttpHatasi(422, "tickers bir liste olmalı.");
  const lookback = Number.isFinite(govde.lookback) ? Math.max(20, Math.min(1000, Math.round(govde.lookback))) : 252;
  return { tickers: govde.tickers.map((x) => String(x).trim()).filter(Boolean).slice(0, 30), lookback };
}

/** Basket symbols with a price history: the service measures BIST stocks only. */
function sepetGetirileri(tickers, lookback, t) {
  const olculen = [];
  const eksik = [];
  for (const s of tickers) {
    const h = hisseBul("bist", s);
    if (h && !h.endeks) olculen.push({ s: s.toUpperCase(), h, r: getiriler(h, lookback, t) });
    else eksik.push(s);
  }
  return { olculen, eksik };
}

function risSeviyesi(vol) {
  return vol < 30 ? "düşük" : vol < 45 ? "orta" : "yüksek";
}

export function riskOlcumu(govde, t) {
  const { tickers, lookback } = sepetCoz(govde);
  const { olculen, eksik } = sepetGetirileri(tickers, lookback, t);
  const bireysel = olculen.map(({ s, r }) => {
    const o = olcumler(r);
    return { ticker: s, volatilite: yuvarla(o.vol, 2), var_95: yuvarla(o.var95, 3), var_99: yuvarla(o.var99, 3), cvar_95: yuvarla(o.cvar, 3), max_drawdown: yuvarla(o.dd, 2), risk_level: risSeviyesi(o.vol) };
  });
  const cevap = { bireysel, n_gun: olculen.length ? olculen[0].r.length : 0, lookback };
  if (eksik.length) cevap.hata = `Fiyat geçmişi bulunamayan semboller: ${eksik.join(", ")}.`;
  if (olculen.length >= 2) {
    const n = Math.min(...olculen.map((x) => x.r.length));
    const sepet = Array.from({ length: n }, (_, i) => olculen.reduce((s, x) => s + x.r[x.r.length - n + i], 0) / olculen.length);
    const o = olcumler(sepet);
    const tekil = bireysel.reduce((s, b) => s + b.volatilite, 0) / bireysel.length;
    Object.assign(cevap, {
      portfoy_var_95: yuvarla(o.var95, 3), portfoy_var_99: yuvarla(o.var99, 3), portfoy_cvar_95: yuvarla(o.cvar, 3),
      portfoy_yillik_vol: yuvarla(o.vol, 2), diversifikasyon: yuvarla((1 - o.vol / tekil) * 100, 2),
    });
  }
  return cevap;
}

export function korelasyon(govde, t) {
  const { tickers, lookback } = sepetCoz(govde);
  const { olculen } = sepetGetirileri(tickers, lookback, t);
  if (olculen.length < 2) return { tickers: olculen.map((x) => x.s), matrix: [], avg_corr: null, n_gun: 0 };
  const n = Math.min(...olculen.map((x) => x.r.length));
  const seri = olculen.map((x) => x.r.slice(-n));
  // Shared market factor so that the pairs are not all near zero.
  const piyasa = getiriler(hisseBul("bist", "XU100"), lookback, t).slice(-n);
  const karisik = seri.map((r, i) => r.map((x, j) => x + (0.4 + 0.5 * birim(`kb:${olculen[i].s}`)) * (piyasa[j] ?? 0) * 2));
  const kor = (a, b) => {
    const ma = a.reduce((s, x) => s + x, 0) / a.length;
    const mb = b.reduce((s, x) => s + x, 0) / b.length;
    let sab = 0, saa = 0, sbb = 0;
    for (let i = 0; i < a.length; i++) {
      sab += (a[i] - ma) * (b[i] - mb);
      saa += (a[i] - ma) ** 2;
      sbb += (b[i] - mb) ** 2;
    }
    return sab / Math.sqrt(saa * sbb);
  };
  const matrix = karisik.map((a, i) => karisik.map((b, j) => (i === j ? 1 : yuvarla(kor(a, b), 4))));
  let top = 0;
  let adet = 0;
  for (let i = 0; i < matrix.length; i++) for (let j = i + 1; j < matrix.length; j++) { top += matrix[i][j]; adet++; }
  return { tickers: olculen.map((x) => x.s), matrix, avg_corr: yuvarla(top / adet, 4), n_gun: n };
}

