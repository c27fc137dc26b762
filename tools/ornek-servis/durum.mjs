// Accounts, sessions and the state that belongs to one session token.
import { randomBytes } from "node:crypto";
import { hisseBul } from "./veri/borsalar.mjs";
import { anlikFiyat, yuvarlaFiyat } from "./veri/fiyat.mjs";
import { isoSaniye } from "./veri/zaman.mjs";

export const KULLANICILAR = [
  {
    id: 1, username: "demo", password: "demo123", email: "demo@quorvin.local", full_name: "Demo Kullanıcı",
    is_admin: false, created_at: "2024-03-11T09:24:00Z", preferred_market: "bist", referral_code: "QRV-DEMO-7K2",
  },
  {
    id: 2, username: "elif", password: "elif123", email: "elif@quorvin.local", full_name: "Elif Yıldız",
    is_admin: false, created_at: "2025-01-20T14:02:00Z", preferred_market: "us", referral_code: "",
  },
  {
    id: 3, username: "yonetici", password: "yonetici123", email: "yonetici@quorvin.local", full_name: "Quorvin Yönetici",
    is_admin: true, created_at: "2023-09-01T08:00:00Z", preferred_market: "bist", referral_code: "QRV-ADMIN-01",
  },
];

// Each account's starting watch list: [symbol, exchange, shares, buying price, alert price, note, days ago]
const BASLANGIC_IZLEME = {
  demo: [
    ["THYAO", "bist", 120, 284.6, null, "Uzun vade çekirdek pozisyon", 210],
    ["GARAN", "bist", 300, 109.85, 135, null, 160],
    ["ASELS", "bist", null, null, 70, "Savunma ihracatı takibi", 95],
    ["SISE", "bist", 500, 52.4, null, null, 80],
    ["BIMAS", "bist", null, null, null, null, 41],
    ["KCHOL", "bist", 40, 186.0, null, null, 33],
    ["TUPRS", "bist", null, null, 175, null, 12],
    ["AAPL", "us", 15, 212.3, null, "Bilanço öncesi izle", 120],
    ["NVDA", "us", null, null, null, null, 7],
  ],
  elif: [
    ["MSFT", "us", 8, 401.2, null, null, 300],
    ["FROTO", "bist", 12, 1010.0, null, null, 60],
    ["EREGL", "bist", null, null, 30, null, 15],
  ],
  yonetici: [["XU030", "bist", null, null, null, null, 5]],
};

// Each account's starting alerts: [symbol, market, condition, target as a multiple of the price, note, state]
const BASLANGIC_ALARM = {
  demo: [
    ["THYAO", "bist", "above", 1.06, "Zirve denemesi", "izleniyor"],
    ["GARAN", "bist", "below", 0.93, null, "izleniyor"],
    ["ASELS", "bist", "above", 1.015, "Yakın hedef", "izleniyor"],
    ["SISE", "bist", "below", 1.04, null, "tetiklendi"],
    ["AAPL", "us", "above", 1.12, "Yeni zirve", "izleniyor"],
    ["EREGL", "BIST ", "below", 0.85, null, "pasif"],
  ],
  elif: [["MSFT", "us", "below", 0.9, null, "izleniyor"]],
  yonetici: [],
};

// Sessions of other devices that every new session finds in its device list.
// [device name, days since sign-in, days left, expiry written without a zone]
const DIGER_CIHAZLAR = [
  ["mobile_app", 12, 18, false],
  ["web", 27, 2.2, false],
  ["tablet", 31, -1 / 24, true],
  [null, 5, 25, false],
];

const GUN_MS = 86_400_000;
const OTURUM_OMRU_GUN = 30;

export class Durum {
  constructor() {
    this.oturumlar = new Map(); // token -> session
    this.sonrakiOturumId = 1000;
  }

  kullaniciBul(ad) {
    const a = String(ad ?? "").trim().toLowerCase();
    return KULLANICILAR.find((k) => k.username === a || k.email === a);
  }

  girisYap(ad, sifre, cihaz, t) {
    const k = this.kullaniciBul(ad);
    if (!k || k.password !== sifre) return null;
    return this.oturumAc(k, cihaz, t);
  }

  /** A session for an account without its password; `token` may be chosen by a test. */
  oturumAc(k, cihaz, t, token = "qv_" + randomBytes(18).toString("hex")) {
    const oturum = {
      token, id: ++this.sonrakiOturumId, kullanici: k, cihaz: typeof cihaz === "string" && cihaz ? cihaz : null,
      olusturma: t, bitis: t + OTURUM_OMRU_GUN * GUN_MS, veri: null,
    };
    this.oturumlar.set(token, oturum);
    return oturum;
  }

  oturum(token) {
    return this.oturumlar.get(token) ?? null;
  }

  cikis(token) {
    this.oturumlar.delete(token);
  }

  /** Drops every session's own data; the next request starts from the fixtures again. */
  veriyiSifirla() {
    for (const o of this.oturumlar.values()) o.veri = null;
  }

  oturumlariSil() {
    this.oturumlar.clear();
  }

  /** The state of one session, created from the account's fixtures on first use. */
  veri(oturum, t) {
    if (!oturum.veri) oturum.veri = baslangicVerisi(oturum, t);
    return oturum.veri;
  }

  /** Device list of the account: its live sessions and this session's other devices. */
  cihazlar(oturum, t) {
    const liste = [];
    for (const o of this.oturumlar.values()) {
      if (o.kullanici.id !== oturum.kullanici.id) continue;
      liste.push({
        id: o.id, device_name: o.cihaz, created_at: isoSaniye(o.olusturma), expires_at: isoSaniye(o.bitis), current: o === oturum,
      });
    }
    for (const c of this.veri(oturum, t).digerCihazlar) liste.push({ ...c, current: false });
    return liste;
  }

  /** Revokes a device session by id: a live session of the account or one of the listed others. */
  cihazIptal(oturum, id, t) {
    for (const o of this.oturumlar.values()) {
      if (String(o.id) === String(id) && o.kullanici.id === oturum.kullanici.id) {
        this.oturumlar.delete(o.token);
        return true;
      }
    }
    const v = this.veri(oturum, t);
    const once = v.digerCihazlar.length;
    v.digerCihazlar = v.digerCihazlar.filter((c) => String(c.id) !== String(id));
    return v.digerCihazlar.length < once;
  }
}

function baslangicVerisi(oturum, t) {
  const ad = oturum.kullanici.username;
  const izleme = (BASLANGIC_IZLEME[ad] ?? []).map(([symbol, exchange, adet, alis, alarm, not, gunOnce]) => ({
    symbol, exchange, notes: not, alert_price: alarm, added_at: isoSaniye(t - gunOnce * GUN_MS - 3_600_000 * 5),
    amount: adet, buy_price: alis,
  }));
  let alarmId = oturum.kullanici.id * 100;
  const alarmlar = (BASLANGIC_ALARM[ad] ?? []).map(([ticker, market, condition, kat, note, hal]) => {
    const h = hisseBul(market.trim(), ticker);
    const fiyat = h ? anlikFiyat(h, t).fiyat : 100;
    return {
      id: ++alarmId, ticker, market, condition, target_price: yuvarlaFiyat(fiyat * kat), note,
      is_active: hal !== "pasif", triggered_at: hal === "tetiklendi" ? isoSaniye(t - 2 * GUN_MS) : null,
      created_at: isoSaniye(t - 20 * GUN_MS),
    };
  });
  const digerCihazlar = DIGER_CIHAZLAR.map(([cihaz, gunOnce, kalanGun, bolgesiz], i) => {
    const bitis = isoSaniye(t + kalanGun * GUN_MS);
    return {
      id: oturum.id * 10 + i + 1, device_name: cihaz, created_at: isoSaniye(t - gunOnce * GUN_MS),
      expires_at: bolgesiz ? bitis.slice(0, 19) : bitis,
    };
  });
  return { izleme, alarmlar, sonrakiAlarmId: alarmId + 1, digerCihazlar };
}
