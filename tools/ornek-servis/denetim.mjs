// Test-only endpoints that are not part of the maker's service.
import { HttpHatasi } from "./yanit.mjs";

/** Redirects to any given address, for tests of the native HTTP scope. */
export function yonlendir(sorgu, res) {
  const hedef = sorgu.get("hedef");
  if (!hedef) throw new HttpHatasi(400, "hedef parametresi gerekli.");
  const durum = Number(sorgu.get("durum") ?? 302);
  if (![301, 302, 303, 307, 308].includes(durum)) throw new HttpHatasi(400, "durum 301, 302, 303, 307 ya da 308 olmalı.");
  res.writeHead(durum, { Location: hedef, "Content-Length": 0 });
  res.end();
  return undefined;
}

export const MIB = 1024 * 1024;
let hazirGovde;

/**
 * Exactly `bayt` bytes (1 MiB by default): JSON text, raw bytes with tur=ham, bytes that are not
 * UTF-8 with tur=ikili. `gecikme=ms` holds the headers back; `hiz=bayt/s` sends the body at that
 * rate (else as fast as the reader takes it); `parcali=1` leaves `Content-Length` out.
 */
export function buyukGovde(sorgu, res) {
  const bayt = Number(sorgu.get("bayt") ?? MIB);
  if (!Number.isInteger(bayt) || bayt < 16 || bayt > 512 * MIB) throw new HttpHatasi(400, "bayt 16 ile 512 MiB arasında olmalı.");
  const gecikme = Number(sorgu.get("gecikme") ?? 0);
  if (!Number.isFinite(gecikme) || gecikme < 0 || gecikme > 600_000) throw new HttpHatasi(400, "gecikme 0 ile 600000 ms arasında olmalı.");
  const hiz = Number(sorgu.get("hiz") ?? 0);
  if (!Number.isFinite(hiz) || hiz < 0) throw new HttpHatasi(400, "hiz sıfır ya da pozitif olmalı.");
  const parcali = sorgu.get("parcali") === "1";
  const tur = sorgu.get("tur");
  const ikili = tur === "ham" || tur === "ikili";
  let govde;
  if (!ikili) {
    if (!hazirGovde || hazirGovde.length !== bayt) {
      const bas = '{"dolgu":"';
      const son = '"}';
      hazirGovde = Buffer.from(bas + "q".repeat(bayt - bas.length - son.length) + son);
    }
    govde = hazirGovde;
  }
  const parca = ikili ? Buffer.alloc(Math.min(bayt, 65536), tur === "ham" ? 0x5a : 0xff) : null;
  const dilim = (bas, n) => (ikili ? (n === parca.length ? parca : parca.subarray(0, n)) : govde.subarray(bas, bas + n));

  let kapandi = false;
  res.on("close", () => (kapandi = true));
  const basla = () => {
    if (kapandi) return;
    const basliklar = { "Content-Type": ikili ? "application/octet-stream" : "application/json; charset=utf-8" };
    if (!parcali) basliklar["Content-Length"] = bayt;
    res.writeHead(200, basliklar);
    let gonderilen = 0;
    if (hiz > 0) {
      // At the given rate, in ten steps a second.
      const adim = Math.max(1, Math.floor(hiz / 10));
      const zamanlayici = setInterval(() => {
        if (kapandi) return void clearInterval(zamanlayici);
        const n = Math.min(adim, bayt - gonderilen);
        for (let i = 0; i < n; ) {
          const k = Math.min(n - i, 65536);
          res.write(dilim(gonderilen + i, k));
          i += k;
        }
        gonderilen += n;
        if (gonderilen >= bayt) {
          clearInterval(zamanlayici);
          res.end();
        }
      }, 100);
      return;
    }
    // As fast as the reader takes it: a paused reader does not pile the body up here.
    const yaz = () => {
      while (gonderilen < bayt && !kapandi) {
        const n = Math.min(bayt - gonderilen, 65536);
        const sonraki = dilim(gonderilen, n);
        gonderilen += n;
        if (!res.write(sonraki)) return void res.once("drain", yaz);
      }
      res.end();
    };
    yaz();
  };
  if (gecikme > 0) setTimeout(basla, gecikme);
  else basla();
  return undefined;
}
