#!/usr/bin/env node
// Prints the sizes of a built interface: the entry script and main style sheet named by the
// start page (decoded and brotli-compressed, window 22 bits as the native build embeds them)
// and every file under assets/. Usage: node scripts/olculer.mjs [dist-dir]
import { readFileSync, readdirSync, statSync } from "node:fs";
import path from "node:path";
import { brotliCompressSync, constants } from "node:zlib";

const REFERANS_ANA_BETIK = 402_849;
const dizin = path.resolve(process.argv[2] ?? path.join(import.meta.dirname, "..", "dist"));

function sikistir(veri) {
  return brotliCompressSync(veri, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: 11,
      [constants.BROTLI_PARAM_LGWIN]: 22,
      [constants.BROTLI_PARAM_SIZE_HINT]: veri.length,
    },
  }).length;
}
const bicim = (n) => n.toLocaleString("en-US").padStart(10);

const sayfa = readFileSync(path.join(dizin, "index.html"), "utf8");
const betik = /<script[^>]*type="module"[^>]*src="([^"]+)"/.exec(sayfa)?.[1];
const stil = /<link[^>]*rel="stylesheet"[^>]*href="([^"]+)"/.exec(sayfa)?.[1];
if (!betik || !stil) throw new Error("index.html names no entry script or main style sheet");
if (/<script(?![^>]*\bsrc=)[^>]*>|<style[\s>]/.test(sayfa)) console.log("UYARI: start page holds an inline script or style");

console.log(`build: ${dizin}\n`);
console.log("                          decoded     brotli");
for (const [ad, yol] of [["entry script", betik], ["main style sheet", stil]]) {
  const veri = readFileSync(path.join(dizin, yol));
  console.log(`${ad.padEnd(20)}${bicim(veri.length)} ${bicim(sikistir(veri))}  ${yol}`);
}
const ana = readFileSync(path.join(dizin, betik)).length;
const fark = ana - REFERANS_ANA_BETIK;
console.log(`\nentry script vs the reference main script (${REFERANS_ANA_BETIK.toLocaleString("en-US")} bytes): ${fark >= 0 ? "+" : ""}${fark.toLocaleString("en-US")} bytes (${((ana / REFERANS_ANA_BETIK) * 100).toFixed(1)} %)\n`);

const varliklar = path.join(dizin, "assets");
const dosyalar = readdirSync(varliklar)
  .map((ad) => ({ ad, veri: readFileSync(path.join(varliklar, ad)) }))
  .filter((d) => statSync(path.join(varliklar, d.ad)).isFile())
  .sort((a, b) => b.veri.length - a.veri.length);
let toplam = 0;
let toplamSikisik = 0;
console.log("assets/                                          decoded     brotli");
for (const d of dosyalar) {
  const s = sikistir(d.veri);
  toplam += d.veri.length;
  toplamSikisik += s;
  console.log(`${d.ad.padEnd(46)}${bicim(d.veri.length)} ${bicim(s)}`);
}
const kok = readdirSync(dizin).filter((ad) => statSync(path.join(dizin, ad)).isFile());
for (const ad of kok) {
  const veri = readFileSync(path.join(dizin, ad));
  toplam += veri.length;
  toplamSikisik += sikistir(veri);
}
const tur = (uz) => dosyalar.filter((d) => d.ad.endsWith(uz)).length;
console.log(
  `\n${dosyalar.length + kok.length} files (${kok.length} at the root, ${tur(".js")} scripts, ${tur(".css")} style sheets, ${tur(".woff2") + tur(".woff")} fonts): ` +
    `${toplam.toLocaleString("en-US")} bytes decoded, ${toplamSikisik.toLocaleString("en-US")} compressed`,
);
