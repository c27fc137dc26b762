// Stock records: list rows, the detail record, scores and the model answers.
import { aralik, birim, normal, yuvarla, sec } from "./rastgele.mjs";
import { HISSELER, BORSA } from "./borsalar.mjs";
import { anlikFiyat, tamamBarlar } from "./fiyat.mjs";
import { gunEkle, oncekiIsGunu, yerelTarih, ceyrek } from "./zaman.mjs";

/** Fixed company figures of one instrument (their own scale, in the exchange's currency). */
export function temel(h) {
  const k = `${h.borsa}:${h.sembol}`;
  const hisseSayisi = Math.round(aralik(`ps:${k}`, 2e8, 6e9));
  const fk = yuvarla(aralik(`fk:${k}`, 3.5, 28), 2);
  const pddd = yuvarla(aralik(`pd:${k}`, 0.55, 6.2), 2);
  const beta = yuvarla(aralik(`beta:${k}`, 0.55, 1.6), 2);
  const morvek = yuvarla(aralik(`mv:${k}`, 18, 91), 1);
  const piotroski = Math.floor(aralik(`pio:${k}`, 2, 9.99));
  const damodaran = yuvarla(aralik(`dm:${k}`, 15, 92), 1);
  const dalio = yuvarla(aralik(`dl:${k}`, 20, 88), 1);
  const kalite = yuvarla(aralik(`kl:${k}`, 25, 90), 1);
  const kaldirac = yuvarla(aralik(`kd:${k}`, 20, 85), 1);
  const goreceli = yuvarla(aralik(`gr:${k}`, 10, 95), 1);
  const upside = yuvarla(aralik(`up:${k}`, -28, 62), 1);
  const roe = yuvarla(aralik(`roe:${k}`, 0.04, 0.42), 4);
  const roa = yuvarla(roe * aralik(`roa:${k}`, 0.15, 0.55), 4);
  const marj = aralik(`marj:${k}`, 0.05, 0.24);
  return { hisseSayisi, fk, pddd, beta, morvek, piotroski, damodaran, dalio, kalite, kaldirac, goreceli, upside, roe, roa, marj };
}

export function morvekEtiketi(skor) {
  if (skor >= 75) return "Güçlü";
  if (skor >= 60) return "İyi";
  if (skor >= 45) return "Orta";
  if (skor >= 30) return "Zayıf";
  return "Çok zayıf";
}

function dalioEtiketi(skor) {
  // A high Dalio score means low financial risk.
  if (skor >= 65) return "Düşük risk";
  if (skor >= 40) return "Orta risk";
  return "Yüksek risk";
}

/** Indices and coins have prices but no company figures. */
export function sirketMi(h) {
  return !h.endeks && h.borsa !== "crypto";
}

/** The list row as the market, search and score lists send it. */
export function hisseSatiri(h, t) {
  const { fiyat, degisim, barlar } = anlikFiyat(h, t);
  const son = barlar.slice(-252);
  const satir = {
    symbol: h.sembol,
    name: h.ad,
    fiyat,
    degisim,
    exchange: h.borsa,
    sektor: h.sektor,
  };
  if (h.endeks) return satir;
  Object.assign(satir, {
    hacim: barlar[barlar.length - 1].hacim,
    high_52w: Math.max(...son.map((b) => b.yuksek)),
    low_52w: Math.min(...son.map((b) => b.dusuk)),
  });
  if (!sirketMi(h)) return satir;
  const tm = temel(h);
  Object.assign(satir, {
    piyasa_degeri: Math.round(fiyat * tm.hisseSayisi),
    pe_orani: tm.fk,
    pb_orani: tm.pddd,
    defter_degeri: yuvarla(fiyat / tm.pddd, 2),
    beta: tm.beta,
    morvek_skor: tm.morvek,
    piotroski_skoru: tm.piotroski,
    graham_sayisi: grahamSayisi(h, fiyat),
  });
  return satir;
}

function grahamSayisi(h, fiyat) {
  const tm = temel(h);
  const hbk = fiyat / tm.fk;
  const dd = fiyat / tm.pddd;
  return yuvarla(Math.sqrt(22.5 * hbk * dd), 2);
}

const CEO = ["Ahmet Yılmaz", "Ayşe Demir", "Mehmet Kaya", "Zeynep Çelik", "Mustafa Şahin", "Elif Aydın", "Murat Öztürk", "Selin Arslan", "Can Doğan", "Deniz Koç"];
const FAZLAR = ["Genişleme", "Zirve", "Daralma", "Dip", "Toparlanma"];

/** The stock-detail record: the list row plus valuation, ratios, model scores and company facts. */
export function hisseDetayi(h, t) {
  const satir = hisseSatiri(h, t);
  if (!sirketMi(h)) return { ...satir, yuzde_degisim: satir.degisim };
  const tm = temel(h);
  const k = `${h.borsa}:${h.sembol}`;
  const fiyat = satir.fiyat;
  const piyasaDegeri = satir.piyasa_degeri;
  const hasilat = (piyasaDegeri / tm.fk) / tm.marj;
  const netKar = piyasaDegeri / tm.fk;
  const favok = hasilat * (tm.marj + aralik(`fv:${k}`, 0.04, 0.12));
  const netBorc = favok * aralik(`nb:${k}`, -0.6, 2.8);
  const wacc = yuvarla(aralik(`wacc:${k}`, 0.09, 0.32), 4);
  const roic = yuvarla(wacc + aralik(`roic:${k}`, -0.08, 0.14), 4);
  const icsel = fiyat * (1 + tm.upside / 100);
  return {
    ...satir,
    yuzde_degisim: satir.degisim,
    morvek_etiket: morvekEtiketi(tm.morvek),
    upside_pct: tm.upside,
    icsel_deger: yuvarla(icsel, 2),
    beklenen_deger: yuvarla(fiyat * (1 + tm.upside / 200), 2),
    future_fk: yuvarla(tm.fk * aralik(`ffk:${k}`, 0.6, 1.05), 2),
    future_pddd: yuvarla(tm.pddd * aralik(`fpd:${k}`, 0.7, 1.05), 2),
    roic,
    wacc,
    roic_wacc_farki: yuvarla(roic - wacc, 4),
    ev_ebitda: yuvarla((piyasaDegeri + netBorc) / favok, 2),
    ps_orani: yuvarla(piyasaDegeri / hasilat, 2),
    cari_oran: yuvarla(aralik(`cr:${k}`, 0.7, 2.6), 2),
    borc_ozkaynak: yuvarla(aralik(`bo:${k}`, 0.1, 2.4), 2),
    borc_ebitda: yuvarla(netBorc / favok, 2),
    faiz_karsilama: yuvarla(aralik(`fk2:${k}`, 1.2, 18), 2),
    net_borc: Math.round(netBorc),
    favok: Math.round(favok),
    ttm_hasilat: Math.round(hasilat),
    ttm_ebitda: Math.round(favok),
    ttm_faaliyet_kari: Math.round(favok * 0.78),
    ttm_serbest_ncf: Math.round(netKar * aralik(`fcf:${k}`, 0.3, 1.2)),
    damodaran_skor: tm.damodaran,
    damodaran_etiket: tm.upside >= 15 ? "İskontolu" : tm.upside >= -5 ? "Makul" : "Primli",
    dalio_risk_skor: tm.dalio,
    dalio_risk_etiket: dalioEtiketi(tm.dalio),
    kalite_skor: tm.kalite,
    kaldirac_skor: tm.kaldirac,
    goreceli_skor: tm.goreceli,
    goreceli_yorum: tm.goreceli >= 60 ? "Sektörünün üst dilimi" : tm.goreceli >= 35 ? "Sektör ortalaması" : "Sektörünün alt dilimi",
    borc_dongu_faz: sec(`faz:${k}`, FAZLAR),
    financials: {
      revenue: Math.round(hasilat),
      netIncome: Math.round(netKar),
      eps: yuvarla(fiyat / tm.fk, 2),
      roe: tm.roe,
      roa: tm.roa,
      debtToEquity: yuvarla(aralik(`de:${k}`, 0.15, 2.2), 2),
      currentRatio: yuvarla(aralik(`cr:${k}`, 0.7, 2.6), 2),
      freeCashFlow: Math.round(netKar * aralik(`fcf:${k}`, 0.3, 1.2)),
    },
    sector: h.sektor,
    ceo: sec(`ceo:${k}`, CEO),
    employees: Math.round(aralik(`cal:${k}`, 800, 65000)),
    founded: String(Math.round(aralik(`kur:${k}`, 1924, 2012))),
    website: `https://www.${h.sembol.toLowerCase().replace(/[^a-z0-9]/g, "")}.example`,
  };
}

export function piyasaListesi(borsa, t) {
  return (HISSELER[borsa] ?? []).map((h) => hisseSatiri(h, t));
}

/** Score rows with the aliases the score screens read; best score first. */
export function skorListesi(borsa, limit, t) {
  const satirlar = (HISSELER[borsa] ?? []).map((h) => {
    const s = hisseSatiri(h, t);
    const tm = temel(h);
    return {
      hisse: h.sembol,
      name: h.ad,
      exchange: h.borsa,
      sektor: h.sektor,
      son_fiyat: s.fiyat,
      yuzde_degisim: s.degisim,
      hacim: s.hacim,
      piyasa_degeri: s.piyasa_degeri,
      morvek_skor: tm.morvek,
      morvek_etiket: morvekEtiketi(tm.morvek),
      dalio_risk_skor: tm.dalio,
      piotroski_skoru: tm.piotroski,
      damodaran_skor: tm.damodaran,
      pe_orani: tm.fk,
      pb_orani: tm.pddd,
      upside_pct: tm.upside,
    };
  });
  satirlar.sort((a, b) => b.morvek_skor - a.morvek_skor);
  const liste = satirlar.slice(0, limit > 0 ? limit : satirlar.length);
  // Some feeds send numbers as texts; the fifth row does.
  if (liste[4]) liste[4] = { ...liste[4], morvek_skor: String(liste[4].morvek_skor) };
  return liste;
}

function katla(metin) {
  return metin
    .replace(/[İI]/g, "i").replace(/ı/g, "i").replace(/[Şş]/g, "s").replace(/[Ğğ]/g, "g")
    .replace(/[Üü]/g, "u").replace(/[Öö]/g, "o").replace(/[Çç]/g, "c").toLowerCase();
}

/** Symbol search over every exchange: exact symbol, then symbol prefix, then name. */
export function sembolAra(q, t) {
  const aranan = katla(String(q ?? "").trim());
  if (!aranan) return [];
  const puanli = [];
  for (const liste of Object.values(HISSELER)) {
    for (const h of liste) {
      const s = katla(h.sembol);
      const puan = s === aranan ? 0 : s.startsWith(aranan) ? 1 : katla(h.ad).includes(aranan) ? 2 : -1;
      if (puan >= 0) puanli.push({ puan, h });
    }
  }
  puanli.sort((a, b) => a.puan - b.puan);
  return puanli.slice(0, 20).map(({ h }) => hisseSatiri(h, t));
}

/** Composite score with its components. */
export function morvekCevabi(h) {
  const tm = temel(h);
  return {
    symbol: h.sembol,
    exchange: h.borsa,
    score: tm.morvek,
    interpretation: morvekEtiketi(tm.morvek),
    components: { damodaran: tm.damodaran, dalio: tm.dalio, kalite: tm.kalite, piotroski: yuvarla((tm.piotroski / 9) * 100, 1), momentum: tm.goreceli },
  };
}

export function dcfCevabi(h, t) {
  const tm = temel(h);
  const { fiyat } = anlikFiyat(h, t);
  const wacc = yuvarla(aralik(`wacc:${h.borsa}:${h.sembol}`, 0.09, 0.32), 4);
  const icsel = yuvarla(fiyat * (1 + tm.upside / 100), 2);
  return {
    symbol: h.sembol,
    intrinsic_value: icsel,
    current_price: fiyat,
    upside_percent: yuvarla((icsel / fiyat - 1) * 100, 1),
    wacc_pct: yuvarla(wacc * 100, 2),
    wacc,
    growth_rate: yuvarla(aralik(`gr2:${h.sembol}`, 0.02, 0.18), 4),
    scenarios: { bull: yuvarla(icsel * 1.25, 2), base: icsel, bear: yuvarla(icsel * 0.7, 2) },
  };
}

export function dalioCevabi(h) {
  const tm = temel(h);
  const verdict = tm.dalio >= 65 ? "low" : tm.dalio >= 40 ? "medium" : "high";
  return {
    symbol: h.sembol,
    risk_score: tm.dalio,
    verdict,
    volatility: yuvarla(h.oynaklik * 100, 1),
    correlation: yuvarla(aralik(`cor:${h.sembol}`, 0.25, 0.9), 3),
    debt_ebitda: yuvarla(aralik(`nb:${h.borsa}:${h.sembol}`, -0.6, 2.8), 2),
  };
}

export function grahamCevabi(h, t) {
  const { fiyat } = anlikFiyat(h, t);
  const gs = grahamSayisi(h, fiyat);
  const marj = yuvarla((gs / fiyat - 1) * 100, 1);
  return {
    symbol: h.sembol,
    graham_number: gs,
    current_price: fiyat,
    margin_of_safety: marj,
    verdict: marj > 10 ? "undervalued" : marj < -10 ? "overvalued" : "fair",
  };
}

const PIOTROSKI_KONTROLLERI = ["roa_pozitif", "roa_iyilesiyor", "ncf_pozitif", "ncf_kalite", "borc_azaliyor", "cari_artiyor", "seyreltme_yok", "marj_artiyor", "devir_artiyor"];

export function piotroskiCevabi(h) {
  const tm = temel(h);
  // The first f_score checks pass, in an order fixed per stock.
  const sira = [...PIOTROSKI_KONTROLLERI].sort((a, b) => birim(`pk:${h.sembol}:${a}`) - birim(`pk:${h.sembol}:${b}`));
  const gecen = new Set(sira.slice(0, tm.piotroski));
  return {
    symbol: h.sembol,
    f_score: tm.piotroski,
    max_score: 9,
    label: tm.piotroski >= 7 ? "Güçlü bilanço" : tm.piotroski >= 4 ? "Karışık" : "Zayıf bilanço",
    components: Object.fromEntries(PIOTROSKI_KONTROLLERI.map((c, i) => [c, gecen.has(c) ? (i % 2 ? 1 : true) : (i % 2 ? 0 : false)])),
  };
}

export function analistCevabi(h, t) {
  const k = h.sembol;
  const { fiyat } = anlikFiyat(h, t);
  const ortalama = yuvarla(fiyat * aralik(`tm:${k}`, 0.85, 1.45), 2);
  const anahtarlar = ["strong_buy", "buy", "hold", "sell", "strong_sell"];
  // The feed mixes relative months with year-month texts.
  const ikiAyOnce = gunEkle(yerelTarih(t).slice(0, 8) + "15", -60).slice(0, 7);
  const donemler = ["0m", "-1m", ikiAyOnce, "-3m"].map((period, i) => {
    const d = { period };
    for (const a of anahtarlar) d[a] = Math.max(0, Math.round(aralik(`an:${k}:${a}:${i}`, a.includes("sell") ? -2 : 0, a === "buy" ? 12 : 7)));
    return d;
  });
  const toplam = (d) => anahtarlar.reduce((s, a) => s + d[a], 0);
  const agirlikli = donemler[0] && toplam(donemler[0]) > 0
    ? anahtarlar.reduce((s, a, i) => s + donemler[0][a] * (i + 1), 0) / toplam(donemler[0])
    : 3;
  const key = agirlikli < 1.8 ? "strong_buy" : agirlikli < 2.5 ? "buy" : agirlikli < 3.4 ? "hold" : agirlikli < 4.2 ? "sell" : "strong_sell";
  return {
    symbol: h.sembol,
    recommendation_key: key,
    recommendation_mean: yuvarla(agirlikli, 2),
    num_analysts: toplam(donemler[0]),
    target_mean: ortalama,
    target_median: yuvarla(ortalama * aralik(`tmed:${k}`, 0.96, 1.03), 2),
    target_low: yuvarla(ortalama * aralik(`tl:${k}`, 0.6, 0.85), 2),
    target_high: yuvarla(ortalama * aralik(`th:${k}`, 1.15, 1.5), 2),
    upside_pct: yuvarla((ortalama / fiyat - 1) * 100, 1),
    current_price: fiyat,
    _stale: birim(`stale:${k}`) < 0.15,
    summary: donemler,
  };
}

const ICERIDEN = ["Yönetim Kurulu Üyesi", "Genel Müdür", "Mali İşler Direktörü", "Yönetim Kurulu Başkanı", "Bağımsız Üye"];
const ISLEM_TURU = ["Alış", "Satış", "Opsiyon kullanımı", "Hediye"];

export function iceridenCevabi(h, t) {
  const bugun = yerelTarih(t);
  const trades = [];
  const adet = 4 + Math.floor(birim(`ins:${h.sembol}`) * 8);
  for (let i = 0; i < adet; i++) {
    const k = `ins:${h.sembol}:${i}`;
    const tur = sec(`${k}:t`, ISLEM_TURU);
    const tarih = oncekiIsGunu(bugun, 3 + i * 9 + Math.floor(birim(`${k}:g`) * 6));
    const buyukluk = Math.round(aralik(`${k}:a`, 1e3, 4e5));
    trades.push({
      name: `${sec(`${k}:ad`, CEO)} (${sec(`${k}:r`, ICERIDEN)})`,
      transaction_type: tur,
      transaction_date: tarih,
      filing_date: gunEkle(tarih, 2),
      change: tur === "Satış" ? -buyukluk : buyukluk,
    });
  }
  return { symbol: h.sembol, trades };
}

export function acigaSatisCevabi(h, t) {
  const k = h.sembol;
  if (!["us", "lse", "xetra"].includes(h.borsa) && birim(`sh:${k}`) < 0.5) {
    return { symbol: h.sembol, source: null };
  }
  return {
    symbol: h.sembol,
    short_pct_float: yuvarla(aralik(`spf:${k}`, 0.4, 14), 2),
    short_pct_outstanding: yuvarla(aralik(`spo:${k}`, 0.3, 11), 2),
    days_to_cover: yuvarla(aralik(`dtc:${k}`, 0.6, 7.5), 1),
    short_volume: Math.round(aralik(`sv:${k}`, 2e5, 6e7)),
    short_change_pct: yuvarla(aralik(`scp:${k}`, -18, 22), 1),
    borrow_fee: yuvarla(aralik(`bf:${k}`, 0.25, 6), 2),
    date: oncekiIsGunu(yerelTarih(t), 5),
    source: h.borsa === "bist" ? "Takasbank açığa satış bülteni" : "FINRA",
  };
}

export function temelVeriCevabi(h, t) {
  const d = hisseDetayi(h, t);
  const tm = temel(h);
  return {
    symbol: h.sembol,
    currency: BORSA[h.borsa].birim,
    market: h.borsa,
    source: h.borsa === "bist" ? "kap" : "yahoo",
    period: ceyrek(yerelTarih(t), 0).replace("-", "/"),
    valuation: {
      market_cap: d.piyasa_degeri, pe_ratio: tm.fk, pb_ratio: tm.pddd, ps_ratio: d.ps_orani, ev_ebitda: d.ev_ebitda,
      dividend_yield: yuvarla(aralik(`dy:${h.sembol}`, 0, 0.07), 4), roa: tm.roa, roe: tm.roe,
    },
    income_statement: {
      revenue: d.ttm_hasilat, gross_profit: Math.round(d.ttm_hasilat * 0.31), operating_income: d.ttm_faaliyet_kari,
      net_income: d.financials.netIncome, ebitda: d.ttm_ebitda, eps: d.financials.eps,
    },
    balance_sheet: {
      cash: Math.round(d.ttm_hasilat * 0.12), total_assets: Math.round(d.ttm_hasilat * 1.9),
      total_equity: Math.round(d.piyasa_degeri / tm.pddd), total_liabilities: Math.round(d.ttm_hasilat * 1.9 - d.piyasa_degeri / tm.pddd),
      total_debt: Math.round(Math.max(0, d.net_borc) + d.ttm_hasilat * 0.12),
    },
    cash_flow: { free_cash_flow: d.ttm_serbest_ncf },
  };
}

/** Score history as parallel lists, one point per weekday. */
export function skorGecmisi(h, gunSayisi, t) {
  const bugun = yerelTarih(t);
  const tm = temel(h);
  const barlar = tamamBarlar(h, t, gunSayisi + 5);
  const dates = [];
  for (let d = gunEkle(bugun, -Math.max(1, Math.min(gunSayisi, 3650))); d < bugun; d = gunEkle(d, 1)) {
    if (new Date(d + "T00:00:00Z").getUTCDay() % 6 !== 0) dates.push(d);
  }
  const seri = (taban, oynama, anahtar) => {
    let v = taban;
    return dates.map((d, i) => {
      v = Math.min(100, Math.max(0, taban + oynama * Math.sin(i / 17 + birim(anahtar) * 6) + oynama * 0.4 * normal(`${anahtar}:${d}`)));
      return yuvarla(v, 1);
    });
  };
  const fiyatlar = new Map(barlar.map((b) => [b.tarih, b.kapanis]));
  return {
    symbol: h.sembol,
    exchange: h.borsa,
    dates,
    kavro: seri(tm.morvek, 6, `kv:${h.sembol}`),
    damodaran: seri(tm.damodaran, 8, `dmh:${h.sembol}`),
    dalio: seri(tm.dalio, 5, `dlh:${h.sembol}`),
    piotroski: dates.map((d) => Math.max(0, Math.min(9, tm.piotroski + (d < gunEkle(bugun, -90) ? -1 : 0)))),
    upside_pct: seri(tm.upside + 30, 7, `uph:${h.sembol}`).map((v) => yuvarla(v - 30, 1)),
    fk: dates.map((d, i) => yuvarla(tm.fk * (1 + 0.08 * Math.sin(i / 23)), 2)),
    pd_dd: dates.map((d, i) => yuvarla(tm.pddd * (1 + 0.06 * Math.sin(i / 29)), 2)),
    price: dates.map((d) => fiyatlar.get(d) ?? null),
  };
}

export function isiHaritasi(borsa, t) {
  return (HISSELER[borsa] ?? []).map((h) => {
    const s = hisseSatiri(h, t);
    return { symbol: h.sembol, name: h.ad, change: s.degisim, weight: yuvarla(s.piyasa_degeri / 1e9, 3), sector: h.sektor };
  });
}

export function sektorSkorlari(borsa) {
  const gruplar = new Map();
  for (const h of HISSELER[borsa] ?? []) {
    const g = gruplar.get(h.sektor) ?? [];
    g.push(temel(h).morvek);
    gruplar.set(h.sektor, g);
  }
  return [...gruplar].map(([name, skorlar]) => ({ name, avgScore: yuvarla(skorlar.reduce((a, b) => a + b, 0) / skorlar.length, 1), count: skorlar.length }));
}

