// Service times read by an explicit grammar, never by the engine's own date
// parsing: "YYYY-MM-DD", optionally "T" or a blank and "hh:mm[:ss[.fff]]",
// optionally "Z" or an offset "+hh:mm" / "+hhmm".

export interface OkunanZaman {
  yil: number;
  ay: number;
  gun: number;
  /** Present when the text has a time of day. */
  saat?: { s: number; d: number; sn: number; ms: number };
  /** Offset east of UTC in minutes; undefined when the text names no zone. */
  dilim?: number;
}

const DESEN = /^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,9}))?)?)?([Zz]|[+-]\d{2}:?\d{2})?$/;

function ayinGunleri(yil: number, ay: number): number {
  return new Date(Date.UTC(yil, ay, 0)).getUTCDate();
}

export function zamanAyristir(metin: unknown): OkunanZaman | null {
  if (typeof metin !== "string") return null;
  const m = DESEN.exec(metin.trim());
  if (!m) return null;
  const yil = Number(m[1]);
  const ay = Number(m[2]);
  const gun = Number(m[3]);
  if (ay < 1 || ay > 12 || gun < 1 || gun > ayinGunleri(yil, ay)) return null;
  const z: OkunanZaman = { yil, ay, gun };
  if (m[4] !== undefined) {
    const s = Number(m[4]);
    const d = Number(m[5]);
    const sn = m[6] === undefined ? 0 : Number(m[6]);
    if (s > 23 || d > 59 || sn > 59) return null;
    const ms = m[7] === undefined ? 0 : Math.floor(Number("0." + m[7]) * 1000);
    z.saat = { s, d, sn, ms };
  }
  if (m[8] !== undefined) {
    if (m[8] === "Z" || m[8] === "z") z.dilim = 0;
    else {
      const rakam = m[8].replace(":", "");
      const s = Number(rakam.slice(1, 3));
      const d = Number(rakam.slice(3, 5));
      if (s > 23 || d > 59) return null;
      z.dilim = (rakam[0] === "-" ? -1 : 1) * (s * 60 + d);
    }
  }
  return z;
}

/** The instant of a reading; a reading without a zone counts as UTC, without a time as midnight. */
export function anSuresi(z: OkunanZaman): number {
  const t = z.saat ?? { s: 0, d: 0, sn: 0, ms: 0 };
  return Date.UTC(z.yil, z.ay - 1, z.gun, t.s, t.d, t.sn, t.ms) - (z.dilim ?? 0) * 60_000;
}

/** A time whose text names no zone is read as UTC; unreadable text gives null. */
export function utcZamanOku(metin: unknown): number | null {
  const z = zamanAyristir(metin);
  return z ? anSuresi(z) : null;
}
