#!/usr/bin/env node
// Prints the size of the web core (bridge, service client, session, cache, keys, normalisers,
// shared hooks and the kits they pull in) as one minified bundle: decoded and brotli-compressed.
import { build } from "vite";
import { mkdtempSync, writeFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { brotliCompressSync, constants } from "node:zlib";

const kok = path.resolve(import.meta.dirname, "..");
const moduller = [
  "src/cekirdek/kopru/index.ts",
  "src/cekirdek/api/istemci.ts",
  "src/cekirdek/api/oturum.ts",
  "src/cekirdek/veri/onbellek.ts",
  "src/cekirdek/veri/anahtarlar.ts",
  "src/cekirdek/veri/normalizasyon.ts",
  "src/cekirdek/veri/sorgular.ts",
];

const gecici = mkdtempSync(path.join(tmpdir(), "quorvin-boyut-"));
const giris = path.join(gecici, "cekirdek.js");
writeFileSync(giris, moduller.map((m) => `export * from ${JSON.stringify(path.join(kok, m))};`).join("\n") + "\n");

try {
  const sonuc = await build({
    configFile: false,
    root: kok,
    logLevel: "silent",
    define: {
      __API_BASE_URL__: JSON.stringify("https://api.example"),
      __SITE_URL__: JSON.stringify("https://example"),
      __STREAM_URL__: JSON.stringify("wss://stream.example"),
      __MASAUSTU__: "true",
      "process.env.NODE_ENV": JSON.stringify("production"),
    },
    build: {
      write: false,
      target: "es2022",
      minify: true,
      modulePreload: false,
      rollupOptions: { input: giris, preserveEntrySignatures: "strict" },
    },
  });
  const ciktilar = (Array.isArray(sonuc) ? sonuc : [sonuc]).flatMap((s) => s.output);
  const kod = Buffer.concat(ciktilar.filter((c) => c.type === "chunk").map((c) => Buffer.from(c.code)));
  const brotli = brotliCompressSync(kod, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } });
  const bicim = (n) => n.toLocaleString("en-US");
  console.log(`web core bundle: ${bicim(kod.length)} bytes decoded, ${bicim(brotli.length)} bytes brotli`);
} finally {
  rmSync(gecici, { recursive: true, force: true });
}
