const METIN = /"(?:[^"\\]|\\.)*"/g;
const SAYI_DISI = /-?\bInfinity\b|\bNaN\b/g;

/**
 * JSON.parse that also accepts NaN, Infinity and -Infinity as values (read as null).
 * The repair only touches text outside string literals.
 */
export function toleransliJson(metin: string): unknown {
  try {
    return JSON.parse(metin);
  } catch (ilk) {
    let onarilan = "";
    let son = 0;
    for (const m of metin.matchAll(METIN)) {
      onarilan += metin.slice(son, m.index).replace(SAYI_DISI, "null") + m[0];
      son = m.index + m[0].length;
    }
    onarilan += metin.slice(son).replace(SAYI_DISI, "null");
    if (onarilan === metin) throw ilk;
    return JSON.parse(onarilan);
  }
}
