// The ticker stream over TLS (wss), as the exchange serves it on port 9443. The certificate is
// made here with openssl the first time a folder is used and kept in that folder only: no key
// is part of the repository.
import https from "node:https";
import { execFileSync } from "node:child_process";
import { chmodSync, existsSync, mkdirSync, mkdtempSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

/** The key and certificate in `dizin` (a fresh temporary folder when none is given), made when missing. */
export function sertifikaHazirla(dizin) {
  const d = dizin ?? mkdtempSync(path.join(tmpdir(), "quorvin-akis-"));
  mkdirSync(d, { recursive: true, mode: 0o700 });
  const anahtar = path.join(d, "anahtar.pem");
  const sertifika = path.join(d, "sertifika.pem");
  if (!existsSync(anahtar) || !existsSync(sertifika)) {
    execFileSync("openssl", [
      "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "7",
      "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1,IP:::1",
      "-keyout", anahtar, "-out", sertifika,
    ], { stdio: ["ignore", "ignore", "pipe"] });
    chmodSync(anahtar, 0o600);
  }
  return { dizin: d, anahtar, sertifika };
}

/** A TLS server that hands WebSocket upgrades to the stream; other requests get 426. */
export function tlsAkisKur(akis, dizin) {
  const s = sertifikaHazirla(dizin);
  const sunucu = https.createServer({ key: readFileSync(s.anahtar), cert: readFileSync(s.sertifika) }, (req, res) => {
    res.writeHead(426, { "Content-Type": "text/plain; charset=utf-8", Upgrade: "websocket" });
    res.end("Bu adres yalnız WebSocket bağlantısı kabul eder.\n");
  });
  sunucu.on("upgrade", (req, soket) => akis.yukselt(req, soket));
  // a client that drops the TLS handshake (an untrusted certificate) is no error of ours
  sunucu.on("tlsClientError", () => {});
  return {
    sertifika: s.sertifika,
    dizin: s.dizin,
    dinle(port = 0, host = "127.0.0.1") {
      return new Promise((coz, reddet) => {
        sunucu.once("error", reddet);
        sunucu.listen(port, host, () => coz(sunucu.address().port));
      });
    },
    kapat() {
      return new Promise((coz) => {
        sunucu.closeAllConnections?.();
        sunucu.close(() => coz());
      });
    },
  };
}
