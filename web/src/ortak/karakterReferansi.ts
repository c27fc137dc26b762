// Character references in service text: "&" + a name or "#" number + ";".
// One left-to-right pass, so "&amp;lt;" gives "&lt;", never "<"; the result is
// plain text for a text node.
import { tablodan } from "../cekirdek/veri/okuyucu";

/** Named references every content screen knows. */
export const TEMEL_ADLAR: Readonly<Record<string, string>> = {
  amp: "&",
  lt: "<",
  gt: ">",
  quot: '"',
  apos: "'",
  nbsp: " ",
  ndash: "\u2013",
  mdash: "\u2014",
  hellip: "\u2026",
  laquo: "\u00AB",
  raquo: "\u00BB",
  lsquo: "\u2018",
  rsquo: "\u2019",
  ldquo: "\u201C",
  rdquo: "\u201D",
  middot: "\u00B7",
  bull: "\u2022",
  deg: "\u00B0",
  euro: "\u20AC",
  pound: "\u00A3",
  copy: "\u00A9",
  reg: "\u00AE",
  trade: "\u2122",
};

const REFERANS = /&(#?[0-9A-Za-z]+);/g;
const ONLUK = /^[0-9]+/;
const ONALTILIK = /^[0-9A-Fa-f]+/;

/** The character of a numeric reference body ("#65", "#x41"), or null when it names none. */
function sayisal(govde: string): string | null {
  const onaltilik = govde[1] === "x" || govde[1] === "X";
  const rakamlar = (onaltilik ? ONALTILIK : ONLUK).exec(govde.slice(onaltilik ? 2 : 1));
  if (!rakamlar) return null;
  // Long digit runs are out of range anyway; stop before the number loses precision.
  if (rakamlar[0].replace(/^0+/, "").length > 8) return null;
  const kod = parseInt(rakamlar[0], onaltilik ? 16 : 10);
  if (!(kod > 0 && kod <= 0x10ffff)) return null;
  return String.fromCodePoint(kod);
}

/**
 * Decodes references; a name outside the table, a number without digits, 0 or
 * beyond U+10FFFF stays as sent. Anything but a string gives "".
 */
export function referanslariCoz(metin: unknown, adlar: Readonly<Record<string, string>> = TEMEL_ADLAR): string {
  if (typeof metin !== "string") return "";
  if (metin.indexOf("&") < 0) return metin;
  return metin.replace(REFERANS, (butun, govde: string) => {
    if (govde[0] === "#") return sayisal(govde) ?? butun;
    const ad = govde.toLowerCase();
    return tablodan(adlar, ad) ?? butun;
  });
}
