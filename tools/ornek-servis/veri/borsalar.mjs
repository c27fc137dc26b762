// Exchanges and the instruments listed on them.

/** code, name, currency, time zone, session open/close (local), trading weekdays (0 = Sunday). */
export const BORSALAR = [
  { kod: "bist", ad: "Borsa İstanbul", birim: "TRY", tz: "Europe/Istanbul", acilis: "10:00", kapanis: "18:00", gunler: [1, 2, 3, 4, 5] },
  { kod: "us", ad: "ABD (NYSE · Nasdaq)", birim: "USD", tz: "America/New_York", acilis: "09:30", kapanis: "16:00", gunler: [1, 2, 3, 4, 5] },
  { kod: "kase", ad: "Kazakistan (KASE)", birim: "KZT", tz: "Asia/Almaty", acilis: "11:30", kapanis: "17:00", gunler: [1, 2, 3, 4, 5] },
  { kod: "egx", ad: "Mısır (EGX)", birim: "EGP", tz: "Africa/Cairo", acilis: "10:00", kapanis: "14:30", gunler: [0, 1, 2, 3, 4] },
  { kod: "dse", ad: "Dakka (DSE)", birim: "BDT", tz: "Asia/Dhaka", acilis: "10:00", kapanis: "14:30", gunler: [0, 1, 2, 3, 4] },
  { kod: "tadawul", ad: "Suudi Arabistan (Tadawul)", birim: "SAR", tz: "Asia/Riyadh", acilis: "10:00", kapanis: "15:00", gunler: [0, 1, 2, 3, 4] },
  { kod: "dfm", ad: "Dubai (DFM)", birim: "AED", tz: "Asia/Dubai", acilis: "10:00", kapanis: "15:00", gunler: [1, 2, 3, 4, 5] },
  { kod: "qse", ad: "Katar (QSE)", birim: "QAR", tz: "Asia/Qatar", acilis: "09:30", kapanis: "13:15", gunler: [0, 1, 2, 3, 4] },
  { kod: "cse", ad: "Kolombo (CSE)", birim: "LKR", tz: "Asia/Colombo", acilis: "09:30", kapanis: "14:30", gunler: [1, 2, 3, 4, 5] },
  { kod: "ase", ad: "Amman (ASE)", birim: "JOD", tz: "Asia/Amman", acilis: "10:00", kapanis: "12:30", gunler: [0, 1, 2, 3, 4] },
  { kod: "moex", ad: "Moskova (MOEX)", birim: "RUB", tz: "Europe/Moscow", acilis: "10:00", kapanis: "18:50", gunler: [1, 2, 3, 4, 5] },
  { kod: "lse", ad: "Londra (LSE)", birim: "GBP", tz: "Europe/London", acilis: "08:00", kapanis: "16:30", gunler: [1, 2, 3, 4, 5] },
  { kod: "xetra", ad: "Frankfurt (Xetra)", birim: "EUR", tz: "Europe/Berlin", acilis: "09:00", kapanis: "17:30", gunler: [1, 2, 3, 4, 5] },
  { kod: "crypto", ad: "Kripto", birim: "USD", tz: "UTC", acilis: "00:00", kapanis: "24:00", gunler: [0, 1, 2, 3, 4, 5, 6] },
];

export const BORSA = Object.fromEntries(BORSALAR.map((b) => [b.kod, b]));

// [symbol, name, sector, price on the anchor day, yearly volatility]
const LISTE = {
  bist: [
    ["THYAO", "Türk Hava Yolları A.O.", "Ulaştırma", 312.25, 0.38],
    ["GARAN", "Türkiye Garanti Bankası A.Ş.", "Bankacılık", 128.4, 0.42],
    ["ASELS", "Aselsan Elektronik Sanayi ve Ticaret A.Ş.", "Savunma", 64.15, 0.45],
    ["SISE", "Türkiye Şişe ve Cam Fabrikaları A.Ş.", "Cam", 47.82, 0.36],
    ["AKBNK", "Akbank T.A.Ş.", "Bankacılık", 68.9, 0.41],
    ["YKBNK", "Yapı ve Kredi Bankası A.Ş.", "Bankacılık", 31.56, 0.44],
    ["ISCTR", "Türkiye İş Bankası A.Ş. (C)", "Bankacılık", 14.37, 0.43],
    ["HALKB", "Türkiye Halk Bankası A.Ş.", "Bankacılık", 21.08, 0.47],
    ["VAKBN", "Türkiye Vakıflar Bankası T.A.O.", "Bankacılık", 24.66, 0.46],
    ["KCHOL", "Koç Holding A.Ş.", "Holding", 198.7, 0.33],
    ["SAHOL", "Hacı Ömer Sabancı Holding A.Ş.", "Holding", 94.25, 0.35],
    ["DOHOL", "Doğan Şirketler Grubu Holding A.Ş.", "Holding", 15.84, 0.39],
    ["ALARK", "Alarko Holding A.Ş.", "Holding", 102.3, 0.4],
    ["BIMAS", "BİM Birleşik Mağazalar A.Ş.", "Perakende", 512.5, 0.29],
    ["MGROS", "Migros Ticaret A.Ş.", "Perakende", 486.0, 0.34],
    ["SOKM", "Şok Marketler Ticaret A.Ş.", "Perakende", 52.3, 0.37],
    ["MAVI", "Mavi Giyim Sanayi ve Ticaret A.Ş.", "Perakende", 78.45, 0.41],
    ["EREGL", "Ereğli Demir ve Çelik Fabrikaları T.A.Ş.", "Demir Çelik", 27.18, 0.35],
    ["KRDMD", "Kardemir Karabük Demir Çelik San. ve Tic. A.Ş. (D)", "Demir Çelik", 26.02, 0.43],
    ["TUPRS", "Tüpraş-Türkiye Petrol Rafinerileri A.Ş.", "Enerji", 161.9, 0.32],
    ["PETKM", "Petkim Petrokimya Holding A.Ş.", "Kimya", 19.45, 0.4],
    ["SASA", "SASA Polyester Sanayi A.Ş.", "Kimya", 4.12, 0.55],
    ["HEKTS", "Hektaş Ticaret T.A.Ş.", "Kimya", 5.36, 0.52],
    ["GUBRF", "Gübre Fabrikaları T.A.Ş.", "Kimya", 256.25, 0.5],
    ["FROTO", "Ford Otomotiv Sanayi A.Ş.", "Otomotiv", 982.5, 0.34],
    ["TOASO", "Tofaş Türk Otomobil Fabrikası A.Ş.", "Otomotiv", 231.4, 0.37],
    ["OTKAR", "Otokar Otomotiv ve Savunma Sanayi A.Ş.", "Otomotiv", 468.75, 0.39],
    ["TTRAK", "Türk Traktör ve Ziraat Makineleri A.Ş.", "Otomotiv", 742.0, 0.36],
    ["ARCLK", "Arçelik A.Ş.", "Dayanıklı Tüketim", 138.6, 0.36],
    ["VESTL", "Vestel Elektronik Sanayi ve Ticaret A.Ş.", "Dayanıklı Tüketim", 53.9, 0.48],
    ["TCELL", "Turkcell İletişim Hizmetleri A.Ş.", "Telekomünikasyon", 98.35, 0.31],
    ["TTKOM", "Türk Telekomünikasyon A.Ş.", "Telekomünikasyon", 51.6, 0.38],
    ["PGSUS", "Pegasus Hava Taşımacılığı A.Ş.", "Ulaştırma", 247.0, 0.44],
    ["TAVHL", "TAV Havalimanları Holding A.Ş.", "Ulaştırma", 262.25, 0.37],
    ["ENKAI", "Enka İnşaat ve Sanayi A.Ş.", "İnşaat", 61.7, 0.29],
    ["EKGYO", "Emlak Konut Gayrimenkul Yatırım Ortaklığı A.Ş.", "GYO", 16.94, 0.45],
    ["KOZAL", "Koza Altın İşletmeleri A.Ş.", "Madencilik", 24.38, 0.46],
    ["ULKER", "Ülker Bisküvi Sanayi A.Ş.", "Gıda", 118.9, 0.37],
    ["AEFES", "Anadolu Efes Biracılık ve Malt Sanayii A.Ş.", "İçecek", 172.4, 0.35],
    ["CCOLA", "Coca-Cola İçecek A.Ş.", "İçecek", 56.85, 0.33],
    ["ENJSA", "Enerjisa Enerji A.Ş.", "Elektrik", 67.25, 0.3],
    ["AKSEN", "Aksa Enerji Üretim A.Ş.", "Elektrik", 39.12, 0.4],
    ["ODAS", "Odaş Elektrik Üretim Sanayi Ticaret A.Ş.", "Elektrik", 7.84, 0.55],
    ["ASTOR", "Astor Enerji A.Ş.", "Elektrik", 96.4, 0.5],
    ["KONTR", "Kontrolmatik Teknoloji Enerji ve Mühendislik A.Ş.", "Teknoloji", 41.58, 0.58],
    ["LOGO", "Logo Yazılım Sanayi ve Ticaret A.Ş.", "Teknoloji", 109.2, 0.42],
    ["ISMEN", "İş Yatırım Menkul Değerler A.Ş.", "Aracı Kurum", 38.76, 0.41],
    ["AKSA", "Aksa Akrilik Kimya Sanayii A.Ş.", "Kimya", 11.27, 0.44],
  ],
  us: [
    ["AAPL", "Apple Inc.", "Teknoloji", 236.4, 0.26],
    ["MSFT", "Microsoft Corporation", "Teknoloji", 448.9, 0.24],
    ["NVDA", "NVIDIA Corporation", "Yarı İletken", 142.6, 0.48],
    ["AMZN", "Amazon.com Inc.", "Perakende", 219.3, 0.32],
    ["GOOGL", "Alphabet Inc. (A)", "İletişim", 191.2, 0.29],
    ["META", "Meta Platforms Inc.", "İletişim", 612.8, 0.36],
    ["TSLA", "Tesla Inc.", "Otomotiv", 391.7, 0.58],
    ["BRK.B", "Berkshire Hathaway Inc. (B)", "Finans", 472.1, 0.18],
    ["JPM", "JPMorgan Chase & Co.", "Bankacılık", 248.3, 0.24],
    ["V", "Visa Inc.", "Finans", 318.6, 0.2],
    ["MA", "Mastercard Inc.", "Finans", 527.4, 0.21],
    ["JNJ", "Johnson & Johnson", "Sağlık", 152.8, 0.17],
    ["UNH", "UnitedHealth Group Inc.", "Sağlık", 508.2, 0.27],
    ["WMT", "Walmart Inc.", "Perakende", 93.5, 0.19],
    ["PG", "Procter & Gamble Co.", "Tüketim", 167.9, 0.16],
    ["KO", "Coca-Cola Co.", "İçecek", 63.4, 0.15],
    ["PEP", "PepsiCo Inc.", "İçecek", 148.2, 0.17],
    ["XOM", "Exxon Mobil Corporation", "Enerji", 109.7, 0.25],
    ["CVX", "Chevron Corporation", "Enerji", 151.3, 0.26],
    ["HD", "Home Depot Inc.", "Perakende", 402.6, 0.23],
    ["MCD", "McDonald's Corporation", "Tüketim", 291.8, 0.18],
    ["NKE", "Nike Inc. (B)", "Tüketim", 74.9, 0.33],
    ["DIS", "Walt Disney Co.", "İletişim", 112.5, 0.3],
    ["NFLX", "Netflix Inc.", "İletişim", 902.4, 0.4],
    ["INTC", "Intel Corporation", "Yarı İletken", 21.7, 0.45],
    ["AMD", "Advanced Micro Devices Inc.", "Yarı İletken", 128.3, 0.5],
    ["CSCO", "Cisco Systems Inc.", "Teknoloji", 59.2, 0.22],
    ["ORCL", "Oracle Corporation", "Teknoloji", 171.6, 0.32],
    ["CRM", "Salesforce Inc.", "Teknoloji", 334.1, 0.34],
    ["BA", "Boeing Co.", "Sanayi", 176.4, 0.38],
  ],
  kase: [
    ["KZTO", "KazTransOil JSC", "Enerji", 862.0, 0.28], ["HSBK", "Halyk Bank JSC", "Bankacılık", 265.4, 0.3],
    ["KCEL", "Kcell JSC", "Telekomünikasyon", 3410.0, 0.27], ["KEGC", "KEGOC JSC", "Elektrik", 1545.0, 0.22],
    ["KZAP", "NAC Kazatomprom JSC", "Madencilik", 19850.0, 0.35],
  ],
  egx: [
    ["COMI", "Commercial International Bank Egypt", "Bankacılık", 84.6, 0.35], ["HRHO", "EFG Holding", "Finans", 24.9, 0.42],
    ["TMGH", "Talaat Moustafa Group Holding", "Gayrimenkul", 61.3, 0.45], ["EAST", "Eastern Company", "Tüketim", 33.8, 0.36],
    ["SWDY", "Elsewedy Electric", "Sanayi", 78.2, 0.44],
  ],
  dse: [
    ["GP", "Grameenphone Ltd.", "Telekomünikasyon", 318.5, 0.2], ["SQURPHARMA", "Square Pharmaceuticals PLC", "Sağlık", 214.7, 0.22],
    ["BATBC", "British American Tobacco Bangladesh", "Tüketim", 398.0, 0.24], ["BRACBANK", "BRAC Bank PLC", "Bankacılık", 46.3, 0.3],
    ["WALTONHIL", "Walton Hi-Tech Industries PLC", "Dayanıklı Tüketim", 612.0, 0.32],
  ],
  tadawul: [
    ["2222", "Saudi Arabian Oil Co. (Aramco)", "Enerji", 27.85, 0.18], ["1120", "Al Rajhi Bank", "Bankacılık", 96.4, 0.24],
    ["2010", "Saudi Basic Industries Corp. (SABIC)", "Kimya", 71.2, 0.27], ["7010", "Saudi Telecom Co. (stc)", "Telekomünikasyon", 42.6, 0.2],
    ["1180", "Saudi National Bank", "Bankacılık", 35.1, 0.25], ["2082", "ACWA Power Co.", "Elektrik", 402.0, 0.4],
  ],
  dfm: [
    ["EMAAR", "Emaar Properties PJSC", "Gayrimenkul", 12.95, 0.3], ["DIB", "Dubai Islamic Bank PJSC", "Bankacılık", 7.42, 0.25],
    ["DEWA", "Dubai Electricity and Water Authority", "Elektrik", 2.71, 0.18], ["EMIRATESNBD", "Emirates NBD Bank PJSC", "Bankacılık", 21.5, 0.26],
    ["SALIK", "Salik Company PJSC", "Ulaştırma", 5.84, 0.24],
  ],
  qse: [
    ["QNBK", "Qatar National Bank", "Bankacılık", 17.4, 0.2], ["IQCD", "Industries Qatar", "Sanayi", 13.2, 0.24],
    ["QIBK", "Qatar Islamic Bank", "Bankacılık", 21.9, 0.22], ["ORDS", "Ooredoo QPSC", "Telekomünikasyon", 11.6, 0.21],
  ],
  cse: [
    ["JKH", "John Keells Holdings PLC", "Holding", 21.3, 0.3], ["COMB", "Commercial Bank of Ceylon PLC", "Bankacılık", 131.5, 0.28],
    ["DIAL", "Dialog Axiata PLC", "Telekomünikasyon", 12.8, 0.27], ["HNB", "Hatton National Bank PLC", "Bankacılık", 248.0, 0.29],
  ],
  ase: [
    ["ARBK", "Arab Bank PLC", "Bankacılık", 4.58, 0.18], ["JOPH", "Jordan Phosphate Mines Co.", "Madencilik", 6.12, 0.3],
    ["APOT", "Arab Potash Co.", "Kimya", 24.7, 0.26], ["JOEP", "Jordan Electric Power Co.", "Elektrik", 2.14, 0.22],
  ],
  moex: [
    ["SBER", "Sberbank", "Bankacılık", 287.4, 0.3], ["GAZP", "Gazprom", "Enerji", 128.6, 0.32],
    ["LKOH", "Lukoil", "Enerji", 7025.0, 0.27], ["YDEX", "Yandex", "Teknoloji", 4120.0, 0.38],
    ["GMKN", "Norilsk Nickel", "Madencilik", 118.4, 0.33],
  ],
  lse: [
    ["SHEL", "Shell PLC", "Enerji", 27.35, 0.22], ["AZN", "AstraZeneca PLC", "Sağlık", 112.4, 0.2],
    ["HSBA", "HSBC Holdings PLC", "Bankacılık", 8.96, 0.23], ["ULVR", "Unilever PLC", "Tüketim", 46.2, 0.17],
    ["BP", "BP PLC", "Enerji", 4.18, 0.26], ["RR", "Rolls-Royce Holdings PLC", "Sanayi", 6.04, 0.36],
  ],
  xetra: [
    ["SAP", "SAP SE", "Teknoloji", 248.7, 0.26], ["SIE", "Siemens AG", "Sanayi", 192.3, 0.25],
    ["ALV", "Allianz SE", "Sigorta", 301.5, 0.2], ["DTE", "Deutsche Telekom AG", "Telekomünikasyon", 30.1, 0.18],
    ["BMW", "Bayerische Motoren Werke AG", "Otomotiv", 78.4, 0.28], ["VOW3", "Volkswagen AG (Vz.)", "Otomotiv", 92.6, 0.31],
  ],
  crypto: [
    ["BTC", "Bitcoin", "Kripto", 96400, 0.55], ["ETH", "Ethereum", "Kripto", 3380, 0.68], ["BNB", "BNB", "Kripto", 692, 0.6],
    ["SOL", "Solana", "Kripto", 196.4, 0.85], ["XRP", "XRP", "Kripto", 2.31, 0.9], ["ADA", "Cardano", "Kripto", 0.94, 0.9],
    ["DOGE", "Dogecoin", "Kripto", 0.326, 1.0], ["AVAX", "Avalanche", "Kripto", 38.6, 0.95], ["DOT", "Polkadot", "Kripto", 6.92, 0.9],
    ["TRX", "TRON", "Kripto", 0.254, 0.7], ["LINK", "Chainlink", "Kripto", 22.4, 0.9], ["MATIC", "Polygon", "Kripto", 0.52, 0.95],
    ["LTC", "Litecoin", "Kripto", 104.2, 0.8], ["BCH", "Bitcoin Cash", "Kripto", 468.5, 0.85], ["ATOM", "Cosmos", "Kripto", 6.84, 0.9],
    ["UNI", "Uniswap", "Kripto", 13.92, 0.95], ["XLM", "Stellar", "Kripto", 0.432, 0.9], ["NEAR", "NEAR Protocol", "Kripto", 5.41, 1.0],
    ["ETC", "Ethereum Classic", "Kripto", 28.6, 0.85], ["FIL", "Filecoin", "Kripto", 5.32, 0.95], ["APT", "Aptos", "Kripto", 9.84, 1.0],
    ["ARB", "Arbitrum", "Kripto", 0.782, 1.0], ["OP", "Optimism", "Kripto", 1.953, 1.0], ["INJ", "Injective", "Kripto", 24.8, 1.05],
    ["SUI", "Sui", "Kripto", 4.31, 1.1], ["TIA", "Celestia", "Kripto", 5.62, 1.1], ["AAVE", "Aave", "Kripto", 352.4, 0.95],
    ["SHIB", "Shiba Inu", "Kripto", 0.0000218, 1.1], ["PEPE", "Pepe", "Kripto", 0.0000192, 1.3], ["IMX", "Immutable", "Kripto", 1.352, 1.05],
    ["SEI", "Sei", "Kripto", 0.452, 1.15],
  ],
};

// Indices priced like instruments (the tray asks for XU100 with the BIST symbols).
const ENDEKSLER = { bist: [["XU100", "BIST 100", "Endeks", 10234.5, 0.24], ["XU030", "BIST 30", "Endeks", 11187.2, 0.26]] };

function kayit(borsa, [sembol, ad, sektor, fiyat, oynaklik], endeks = false) {
  return { sembol, ad, sektor, fiyat, oynaklik, borsa, endeks };
}

export const HISSELER = Object.fromEntries(
  Object.entries(LISTE).map(([borsa, satirlar]) => [borsa, satirlar.map((s) => kayit(borsa, s))]),
);

const TUMU = new Map();
for (const [borsa, liste] of Object.entries(HISSELER)) for (const h of liste) TUMU.set(`${borsa}:${h.sembol}`, h);
for (const [borsa, liste] of Object.entries(ENDEKSLER)) for (const s of liste) TUMU.set(`${borsa}:${s[0]}`, kayit(borsa, s, true));

/** The instrument with this symbol on this exchange (symbol case ignored), or undefined. */
export function hisseBul(borsa, sembol) {
  return TUMU.get(`${String(borsa).toLowerCase()}:${String(sembol).trim().toUpperCase()}`);
}

/** The instrument with this symbol on any exchange, BIST and US first. */
export function hisseHerYerde(sembol) {
  for (const b of ["bist", "us", ...Object.keys(HISSELER)]) {
    const h = hisseBul(b, sembol);
    if (h) return h;
  }
  return undefined;
}

