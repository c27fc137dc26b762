import { spawn, type ChildProcess } from "node:child_process";
import { existsSync } from "node:fs";
import path from "node:path";
import { preview, type PreviewServer } from "vite";
import { ORNEK_PORT, ARAYUZ_PORT } from "./ortam";

// Parallel runs on one machine each build into a folder of their own (scripts/e2e.sh).
const DIST_DIZINI = process.env.QUORVIN_TARAYICI_DIZINI ?? "dist-tarayici";

const kok = path.resolve(import.meta.dirname, "..");

async function bekle(url: string, sure = 15_000) {
  const son = Date.now() + sure;
  while (Date.now() < son) {
    try {
      await fetch(url);
      return;
    } catch {
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  throw new Error(`${url} yanıt vermedi`);
}

let servis: ChildProcess | undefined;
let arayuz: PreviewServer | undefined;

export async function setup() {
  const dist = path.join(kok, DIST_DIZINI);
  if (!existsSync(path.join(dist, "index.html"))) {
    throw new Error("dist-tarayici yok: önce `npm run build:tarayici` çalıştırın");
  }
  servis = spawn(process.execPath, [path.join(kok, "../tools/ornek-servis/sunucu.mjs")], {
    env: { ...process.env, PORT: String(ORNEK_PORT) },
    stdio: ["ignore", "ignore", "inherit"],
  });
  await bekle(`http://127.0.0.1:${ORNEK_PORT}/api/me`);
  arayuz = await preview({
    root: kok,
    configFile: false,
    build: { outDir: DIST_DIZINI },
    preview: { port: ARAYUZ_PORT, strictPort: true, host: "127.0.0.1" },
    logLevel: "error",
  });
}

export async function teardown() {
  await arayuz?.close();
  servis?.kill();
}
