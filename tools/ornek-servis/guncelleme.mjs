// The updater's manifest and package download.
import { readFileSync, statSync, createReadStream } from "node:fs";
import path from "node:path";
import { HttpHatasi } from "./yanit.mjs";

export const MEVCUT_SURUM = "0.2.3";
export const PLATFORM = "linux-x86_64";

function kokAdres(req) {
  return `http://${req.headers.host ?? "localhost"}`;
}

/**
 * {version, notes, pub_date, platforms: {"linux-x86_64": {url, signature}}}; `signature` is the
 * text of the package's .minisig file. Without a configured package the manifest names the
 * current version and no platform.
 */
export function manifest(guncelleme, req, t) {
  if (!guncelleme) return { version: MEVCUT_SURUM, notes: "", pub_date: new Date(t).toISOString(), platforms: {} };
  let imza;
  let bilgi;
  try {
    bilgi = statSync(guncelleme.paket);
    imza = readFileSync(guncelleme.imza, "utf8");
  } catch (e) {
    throw new HttpHatasi(500, `Güncelleme paketi okunamadı: ${e.message}`);
  }
  return {
    version: guncelleme.surum,
    notes: guncelleme.notlar,
    pub_date: bilgi.mtime.toISOString(),
    platforms: {
      [PLATFORM]: { url: `${kokAdres(req)}/desktop/paket/${encodeURIComponent(path.basename(guncelleme.paket))}`, signature: imza },
    },
  };
}

/**
 * Streams the configured package with its length, so that the download can report progress;
 * with `parcaMs` in 64 KiB pieces that far apart, so that the progress can be watched.
 */
export function paketGonder(guncelleme, ad, res, parcaMs = 0) {
  if (!guncelleme || ad !== path.basename(guncelleme.paket)) throw new HttpHatasi(404, "Paket bulunamadı.");
  let boyut;
  try {
    boyut = statSync(guncelleme.paket).size;
  } catch {
    throw new HttpHatasi(404, "Paket bulunamadı.");
  }
  res.writeHead(200, { "Content-Type": "application/octet-stream", "Content-Length": boyut, "Content-Disposition": `attachment; filename="${ad}"` });
  const akis = createReadStream(guncelleme.paket, { highWaterMark: 64 * 1024 });
  if (!(parcaMs > 0)) {
    akis.pipe(res);
    return undefined;
  }
  akis.on("data", (parca) => {
    akis.pause();
    res.write(parca);
    setTimeout(() => akis.resume(), parcaMs);
  });
  akis.on("end", () => res.end());
  akis.on("error", () => res.destroy());
  res.on("close", () => akis.destroy());
  return undefined;
}
