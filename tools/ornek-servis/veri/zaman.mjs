// Calendar helpers. Dates are "YYYY-MM-DD" texts; day arithmetic runs in UTC.

const GUN_MS = 86_400_000;

const bicimler = new Map();

function bicim(tur, zaman_dilimi, yap) {
  const k = `${tur}:${zaman_dilimi}`;
  let b = bicimler.get(k);
  if (!b) bicimler.set(k, (b = yap()));
  return b;
}

/** Calendar date of an instant in a time zone. */
export function yerelTarih(t, zaman_dilimi = "Europe/Istanbul") {
  return bicim("tarih", zaman_dilimi, () =>
    new Intl.DateTimeFormat("en-CA", { timeZone: zaman_dilimi, year: "numeric", month: "2-digit", day: "2-digit" })).format(t);
}

/** Local clock parts of an instant in a time zone: weekday 0 (Sunday) .. 6, hour, minute. */
export function yerelSaat(t, zaman_dilimi) {
  const parcalar = bicim("saat", zaman_dilimi, () => new Intl.DateTimeFormat("en-GB", {
    timeZone: zaman_dilimi, weekday: "short", hour: "2-digit", minute: "2-digit", hourCycle: "h23",
  })).formatToParts(t);
  const al = (tur) => parcalar.find((p) => p.type === tur)?.value ?? "";
  const gunler = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"];
  return { haftaGunu: gunler.indexOf(al("weekday")), saat: Number(al("hour")), dakika: Number(al("minute")) };
}

export function gunEkle(tarih, gun) {
  return new Date(Date.parse(tarih + "T00:00:00Z") + gun * GUN_MS).toISOString().slice(0, 10);
}


/** 0 = Sunday .. 6 = Saturday. */
export function haftaGunu(tarih) {
  return new Date(tarih + "T00:00:00Z").getUTCDay();
}

export function isGunuMu(tarih) {
  const g = haftaGunu(tarih);
  return g !== 0 && g !== 6;
}

/** Every date from `bas` up to and including `son`, weekdays only unless `herGun`. */
export function gunler(bas, son, herGun = false) {
  const liste = [];
  for (let t = Date.parse(bas + "T00:00:00Z"), s = Date.parse(son + "T00:00:00Z"); t <= s; t += GUN_MS) {
    const d = new Date(t).toISOString().slice(0, 10);
    if (herGun || isGunuMu(d)) liste.push(d);
  }
  return liste;
}

/** The nth weekday counted backwards from `tarih` (n = 1: the previous weekday). */
export function oncekiIsGunu(tarih, n = 1) {
  let d = tarih;
  while (n > 0) {
    d = gunEkle(d, -1);
    if (isGunuMu(d)) n--;
  }
  return d;
}

export function isoSaniye(t) {
  return new Date(t).toISOString().replace(/\.\d{3}Z$/, "Z");
}

/** "YYYY-Qn" of the quarter `geri` quarters before the last completed one. */
export function ceyrek(tarih, geri = 0) {
  const n = Number(tarih.slice(0, 4)) * 4 + Math.floor((Number(tarih.slice(5, 7)) - 1) / 3) - 1 - geri;
  return `${Math.floor(n / 4)}-Q${(n % 4) + 1}`;
}

/** "YYYY-MM" of the month `geri` months before the month of `tarih`. */
export function ay(tarih, geri = 0) {
  const n = Number(tarih.slice(0, 4)) * 12 + Number(tarih.slice(5, 7)) - 1 - geri;
  return `${Math.floor(n / 12)}-${String((n % 12) + 1).padStart(2, "0")}`;
}

/** The last weekday of the month before the month of `tarih`. */
export function oncekiAySonu(tarih) {
  return oncekiIsGunu(tarih.slice(0, 8) + "01");
}
