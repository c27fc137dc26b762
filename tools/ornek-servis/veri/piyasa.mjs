// Market-wide figures: currencies and commodities, world indices, risk gauges, sessions, crypto, macro.
import { birim, yuvarla, normal } from "./rastgele.mjs";
import { BORSA, BORSALAR, HISSELER, hisseBul } from "./borsalar.mjs";
import { anlikFiyat } from "./fiyat.mjs";
import { yerelSaat, yerelTarih, oncekiIsGunu, isoSaniye, ay, ceyrek } from "./zaman.mjs";

/** A level that wanders a little around its base, minute by minute. */
function dalga(anahtar, taban, oynaklik, t) {
  const dakika = Math.floor(t / 60000);
  const gun = Math.floor(t / 86_400_000);
  const faz = birim(anahtar) * 6.283;
  const gunluk = oynaklik * normal(`${anahtar}:${gun}`);
  const ic = (dakika % 1440) / 1440;
  return taban * (1 + gunluk * ic + 0.15 * oynaklik * Math.sin(dakika * 0.7 + faz));
}

export function kurlar(t) {
  const usd = dalga("usd_try", 36.42, 0.004, t);
  const gold = dalga("gold_usd", 2648.3, 0.008, t);
  return {
    usd_try: yuvarla(usd, 4),
    eur_try: yuvarla(dalga("eur_try", 38.07, 0.005, t), 4),
    gbp_try: yuvarla(dalga("gbp_try", 45.91, 0.005, t), 4),
    gold_try_gram: yuvarla((gold * usd) / 31.1035 * 1.012, 2),
    gold_usd: yuvarla(gold, 2),
    silver_usd: yuvarla(dalga("silver_usd", 30.84, 0.012, t), 3),
    brent: yuvarla(dalga("brent", 74.6, 0.012, t), 2),
    wti: yuvarla(dalga("wti", 71.2, 0.012, t), 2),
    btc_usd: anlikFiyat(hisseBul("crypto", "BTC"), t).fiyat,
    eth_usd: anlikFiyat(hisseBul("crypto", "ETH"), t).fiyat,
    copper_usd: yuvarla(dalga("copper_usd", 4.18, 0.01, t), 3),
  };
}

/** Lira value of one unit of an exchange's currency (other currencies at a rough fixed rate). */
export function tlKarsiligi(borsa, t) {
  const k = kurlar(t);
  switch (BORSA[borsa]?.birim) {
    case "TRY": return 1;
    case "EUR": return k.eur_try;
    case "GBP": return k.gbp_try;
    case "USD": return k.usd_try;
    default: return k.usd_try * 0.05;
  }
}

const DUNYA = [
  ["BIST 100", 10234.5], ["BIST 30", 11187.2], ["S&P 500", 5912.4], ["Dow Jones", 42840.3], ["NASDAQ", 19478.9],
  ["Russell 2000", 2247.6], ["VIX", 16.4], ["DAX", 20318.7], ["FTSE 100", 8262.1], ["CAC 40", 7389.5],
  ["EURO STOXX 50", 4896.2], ["IBEX 35", 11712.8], ["FTSE MIB", 34210.4], ["SMI", 11620.3], ["NIKKEI 225", 39470.2],
  ["HANG SENG", 19865.7], ["SHANGHAI", 3351.8], ["KOSPI", 2480.6], ["SENSEX", 78540.2], ["NIFTY 50", 23750.4],
  ["ASX 200", 8257.3], ["Tadawul TASI", 12036.5], ["EGX 30", 29744.1], ["MOEX Russia", 2781.4],
];

export function dunyaEndeksleri(t) {
  return DUNYA.map(([name, taban]) => {
    const o = name === "VIX" ? 0.05 : 0.009;
    const value = dalga(`idx:${name}`, taban, o, t);
    const onceki = taban;
    return { name, value: yuvarla(value, 2), change: yuvarla((value / onceki - 1) * 100, 2) };
  });
}

export function riskGostergeleri(t) {
  const vix = dalga("vix", 16.4, 0.05, t);
  const fg = dalga("fear_greed", 58, 0.04, t);
  const dxy = dalga("dxy", 106.3, 0.003, t);
  return {
    vix: { value: yuvarla(vix, 2), change_pct: yuvarla((vix / 16.4 - 1) * 100, 2) },
    fear_greed: { value: Math.round(fg), change_pct: yuvarla((fg / 58 - 1) * 100, 2) },
    dxy: { value: yuvarla(dxy, 2), change_pct: yuvarla((dxy / 106.3 - 1) * 100, 2) },
    btc_dominance: { btc_dominance: yuvarla(dalga("btcd", 57.2, 0.006, t), 2) },
    as_of: isoSaniye(t),
  };
}

function dakikaOf(metin) {
  const [s, d] = metin.split(":").map(Number);
  return s * 60 + d;
}

export function borsaDurumu(t) {
  return {
    exchanges: BORSALAR.map((b) => {
      const { haftaGunu, saat, dakika } = yerelSaat(t, b.tz);
      const simdi = saat * 60 + dakika;
      const acik = b.gunler.includes(haftaGunu) && simdi >= dakikaOf(b.acilis) && simdi < dakikaOf(b.kapanis);
      return {
        code: b.kod, name: b.ad, status: acik ? "open" : "closed", timezone: b.tz,
        local_time: `${String(saat).padStart(2, "0")}:${String(dakika).padStart(2, "0")}`, open: b.acilis, close: b.kapanis,
      };
    }),
  };
}

export function kriptoHareketleri(t) {
  const all = HISSELER.crypto.map((h) => {
    const { fiyat, degisim } = anlikFiyat(h, t);
    return { ticker: h.sembol, name: h.ad, price: fiyat, change_pct: degisim, tv: `BINANCE:${h.sembol}USDT` };
  });
  const sirali = [...all].sort((a, b) => b.change_pct - a.change_pct);
  return {
    all,
    gainers: sirali.filter((m) => m.change_pct > 0).slice(0, 5),
    losers: sirali.filter((m) => m.change_pct < 0).reverse().slice(0, 5),
    as_of: isoSaniye(t),
  };
}

// Macro values per market: inflation, policy rate, 10y bond, real rate, growth, M2, debt, current account, budget.
const MAKRO = {
  bist: [44.4, 47.5, 27.1, 3.1, 3.2, 38.6, 29.8, -2.4, -4.9, "Genişleme sonu", 58],
  us: [2.7, 4.5, 4.42, 1.8, 2.8, 3.9, 121.3, -3.9, -6.4, "Geç döngü", 41],
  xetra: [2.2, 3.15, 2.36, 0.9, -0.2, 2.4, 62.4, 6.1, -2.1, "Durgunluk", 47],
  lse: [2.6, 4.75, 4.61, 1.4, 0.9, 1.8, 101.2, -3.1, -4.4, "Yavaşlama", 44],
  tadawul: [1.9, 5.0, 5.12, 3.2, 1.3, 7.6, 26.2, -0.6, -2.8, "Genişleme", 66],
  moex: [8.9, 21.0, 15.4, 10.1, 3.6, 17.2, 19.8, 2.9, -1.7, null, null],
};

export function makro(pazar, t) {
  const v = MAKRO[pazar];
  if (!v) return { macro: {} };
  const bugun = yerelTarih(t);
  const [inflation_pct, policy_rate_pct, bond_10y_pct, real_rate_pct, gdp_growth_pct, m2_growth_pct, debt_to_gdp_pct, current_account_gdp_pct, budget_balance_gdp_pct, faz, skor] = v;
  const m = {
    inflation_pct, policy_rate_pct, bond_10y_pct, real_rate_pct, gdp_growth_pct, m2_growth_pct, debt_to_gdp_pct,
    current_account_gdp_pct, budget_balance_gdp_pct,
    inflation_pct_period: ay(bugun, 1), inflation_date: oncekiIsGunu(bugun, 9), inflation_source: pazar === "bist" ? "TÜİK" : "IMF",
    policy_rate_source: pazar === "bist" ? "TCMB" : "Merkez bankası",
    policy_rate_updated: oncekiIsGunu(bugun, 4),
    bond_10y_source: "Yahoo Finance", bond_10y_asof: oncekiIsGunu(bugun),
    gdp_growth_period: ceyrek(bugun, 1), gdp_growth_source: "Dünya Bankası",
    debt_to_gdp_year: String(Number(bugun.slice(0, 4)) - 1), debt_to_gdp_source: "IMF",
    current_account_gdp_period: String(Number(bugun.slice(0, 4)) - 1),
    as_of: oncekiIsGunu(bugun, 3),
  };
  if (pazar === "moex") m.policy_rate_pct = "21,0"; // sent as text, as some feeds do
  if (faz) {
    m.debt_cycle_phase = faz;
    m.debt_cycle_score = skor;
    m.debt_cycle_detail = "Kredi büyümesi, reel faiz ve borç servis oranından hesaplanan kısa vadeli borç döngüsü konumu.";
  }
  return { macro: m, market: pazar, fetched_at: isoSaniye(t) };
}
