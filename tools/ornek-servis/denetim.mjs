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

/** Exactly `bayt` bytes (1 MiB by default): JSON text, raw bytes with tur=ham, bytes that are not UTF-8 with tur=ikili. */
export function buyukGovde(sorgu, res) {
  const bayt = Number(sorgu.get("bayt") ?? MIB);
  if (!Number.isInteger(bayt) || bayt < 16 || bayt > 512 * MIB) throw new HttpHatasi(400, "bayt 16 ile 512 MiB arasında olmalı.");
  const tur = sorgu.get("tur");
  if (tur === "ham" || tur === "ikili") {
    res.writeHead(200, { "Content-Type": "application/octet-stream", "Content-Length": bayt });
    const parca = Buffer.alloc(Math.min(bayt, 65536), tur === "ham" ? 0x5a : 0xff);
    let kalan = bayt;
    // As fast as the reader takes it: a paused reader does not pile the body up here.
    const yaz = () => {
      while (kalan > 0) {
        const n = Math.min(kalan, parca.length);
        kalan -= n;
        if (!res.write(n === parca.length ? parca : parca.subarray(0, n))) return void res.once("drain", yaz);
      }
      res.end();
    };
    yaz();
    return undefined;
  }
  if (!hazirGovde || hazirGovde.length !== bayt) {
    const bas = '{"dolgu":"';
    const son = '"}';
    hazirGovde = Buffer.from(bas + "q".repeat(bayt - bas.length - son.length) + son);
  }
  res.writeHead(200, { "Content-Type": "application/json; charset=utf-8", "Content-Length": bayt });
  res.end(hazirGovde);
  return undefined;
}
