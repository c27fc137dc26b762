// Deterministic randomness: every fixture value comes from a text key, never from Math.random.

/** FNV-1a 32-bit hash of a text. */
export function ozet(metin) {
  let h = 0x811c9dc5;
  for (let i = 0; i < metin.length; i++) {
    h ^= metin.charCodeAt(i);
    h = Math.imul(h, 0x01000193);
  }
  return h >>> 0;
}

/** mulberry32 generator seeded by a number or a text. */
export function uretec(tohum) {
  let a = typeof tohum === "number" ? tohum >>> 0 : ozet(String(tohum));
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** One uniform number in [0, 1) for a key. */
export function birim(anahtar) {
  return uretec(anahtar)();
}

/** One standard normal number for a key. */
export function normal(anahtar) {
  const r = uretec(anahtar);
  const u = Math.max(r(), 1e-12);
  return Math.sqrt(-2 * Math.log(u)) * Math.cos(2 * Math.PI * r());
}

/** Uniform number in [alt, ust) for a key. */
export function aralik(anahtar, alt, ust) {
  return alt + birim(anahtar) * (ust - alt);
}

export function yuvarla(deger, ondalik = 2) {
  const k = 10 ** ondalik;
  return Math.round(deger * k) / k;
}

/** Picks one element of a list for a key. */
export function sec(anahtar, liste) {
  return liste[Math.floor(birim(anahtar) * liste.length)];
}
