// Size of the stock screen's own chunk (script and style sheet), decoded and
// brotli-compressed at the highest quality, as the native build embeds it.
// Run: node bench/parca-boyutu.mjs   (builds into a temporary folder with a manifest)
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { brotliCompressSync, constants } from "node:zlib";
import { build } from "vite";

const kok = path.resolve(import.meta.dirname, "..");
const cikti = mkdtempSync(path.join(tmpdir(), "quorvin-parca-"));
const REFERANS = 217_836;

try {
  await build({ root: kok, logLevel: "error", build: { outDir: cikti, manifest: true, emptyOutDir: true } });
  const manifest = JSON.parse(readFileSync(path.join(cikti, ".vite/manifest.json"), "utf8"));
  const olc = (dosya) => {
    const veri = readFileSync(path.join(cikti, dosya));
    const br = brotliCompressSync(veri, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } });
    return [veri.length, br.length];
  };
  const satir = (ad, [ham, br]) => console.log(`  ${ad.padEnd(44)} ${String(ham).padStart(9)} B decoded  ${String(br).padStart(8)} B brotli`);
  for (const modul of ["src/moduller/hisse/index.tsx", "src/moduller/piyasalar/index.tsx", "src/moduller/watchlist/index.tsx"]) {
    const giris = manifest[modul];
    if (!giris) continue;
    console.log(`${modul}:`);
    const js = olc(giris.file);
    satir(giris.file, js);
    let toplam = [...js];
    for (const css of giris.css ?? []) {
      const c = olc(css);
      satir(css, c);
      toplam = [toplam[0] + c[0], toplam[1] + c[1]];
    }
    // chunks that only this screen pulls in (shared ones are counted elsewhere)
    for (const ic of giris.imports ?? []) {
      const digerleri = Object.entries(manifest).filter(([k, v]) => k !== modul && (v.imports ?? []).includes(ic));
      if (digerleri.length > 0 || manifest[ic]?.isEntry) continue;
      const p = olc(manifest[ic].file);
      satir(`${manifest[ic].file} (own import)`, p);
      toplam = [toplam[0] + p[0], toplam[1] + p[1]];
    }
    satir("total", toplam);
    if (modul.includes("hisse")) console.log(`  reference build's stock chunk: ${REFERANS} B decoded (${((toplam[0] / REFERANS) * 100).toFixed(0)} %)`);
  }
} finally {
  rmSync(cikti, { recursive: true, force: true });
}
