// A local stand-in for the exchange's public ticker stream: WebSocket at /stream?streams=a@ticker/b@ticker,
// sending combined-stream envelopes with 24-hour ticker fields once a second (`akis_aralik_ms`).
// Tests can also send bursts, a pair outside the list or text that does not parse (`gonder`).
import { createHash } from "node:crypto";
import { hisseBul } from "./veri/borsalar.mjs";
import { anlikFiyat, yuvarlaFiyat } from "./veri/fiyat.mjs";
import { birim } from "./veri/rastgele.mjs";

const GUID = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

function cerceve(metin, opkod = 0x1) {
  const veri = Buffer.from(metin);
  const n = veri.length;
  const bas = n < 126 ? Buffer.from([0x80 | opkod, n]) : n < 65536 ? Buffer.from([0x80 | opkod, 126, n >> 8, n & 255]) : null;
  if (bas) return Buffer.concat([bas, veri]);
  const uzun = Buffer.alloc(10);
  uzun[0] = 0x80 | opkod;
  uzun[1] = 127;
  uzun.writeBigUInt64BE(BigInt(n), 2);
  return Buffer.concat([uzun, veri]);
}

/** The ticker of one pair at an instant; the price also wiggles with the wall clock's seconds. */
export function tickerMesaji(parite, t, saniye = Math.floor(Date.now() / 1000)) {
  const temel = parite.replace(/usdt$/i, "").toUpperCase();
  const h = hisseBul("crypto", temel);
  if (!h) return null;
  const { fiyat, degisim, barlar } = anlikFiyat(h, t);
  const canli = yuvarlaFiyat(fiyat * (1 + 0.0006 * Math.sin(saniye * 1.3 + birim(`ws:${temel}`) * 6.28)));
  const dun = barlar[barlar.length - 1];
  const hacim = 5e6 * 10 ** (3.5 * birim(`wq:${temel}`)) * (1 + 0.02 * Math.sin(saniye / 7));
  return {
    stream: `${parite.toLowerCase()}@ticker`,
    data: {
      e: "24hrTicker", E: t, s: `${temel}USDT`, c: String(canli), P: degisim.toFixed(3),
      h: String(yuvarlaFiyat(Math.max(dun.yuksek, canli))), l: String(yuvarlaFiyat(Math.min(dun.dusuk, canli))), q: hacim.toFixed(2),
    },
  };
}

export class Akis {
  constructor(ayarlar) {
    this.ayarlar = ayarlar;
    this.baglantilar = new Set();
  }

  /** Handles an HTTP upgrade; refuses it while the stream switch is off. */
  yukselt(req, soket) {
    const url = new URL(req.url, "http://localhost");
    const anahtar = req.headers["sec-websocket-key"];
    if (url.pathname !== "/stream" || !anahtar || this.ayarlar.deger.akis_kapali) {
      soket.end("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n");
      return;
    }
    const kabul = createHash("sha1").update(anahtar + GUID).digest("base64");
    soket.write(`HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: ${kabul}\r\n\r\n`);
    const pariteler = (url.searchParams.get("streams") ?? "").split("/").map((s) => s.replace(/@ticker$/i, "")).filter(Boolean);
    const gonder = () => {
      const t = this.ayarlar.simdi();
      const aralik = this.ayarlar.deger.akis_aralik_ms;
      // faster than once a second the price also moves between messages
      const saniye = aralik < 1000 ? Date.now() / 1000 : undefined;
      for (const p of pariteler) {
        const m = tickerMesaji(p, t, saniye);
        if (m && !soket.destroyed) soket.write(cerceve(JSON.stringify(m)));
      }
    };
    const baglanti = { soket, zamanlayici: null, gonder };
    // a steady pace: each round is due one interval after the previous one was due
    let vade = Date.now() + 50;
    const sirada = () => {
      if (soket.destroyed) return;
      gonder();
      vade = Math.max(vade + this.ayarlar.deger.akis_aralik_ms, Date.now());
      baglanti.zamanlayici = setTimeout(sirada, vade - Date.now());
    };
    baglanti.zamanlayici = setTimeout(sirada, 50);
    this.baglantilar.add(baglanti);
    const bitir = () => {
      clearTimeout(baglanti.zamanlayici);
      this.baglantilar.delete(baglanti);
    };
    soket.on("data", (veri) => {
      const opkod = veri[0] & 0x0f;
      if (opkod === 0x8) {
        soket.end(cerceve("", 0x8));
      } else if (opkod === 0x9) {
        soket.write(cerceve("", 0xa));
      }
    });
    soket.on("close", bitir);
    soket.on("error", bitir);
  }

  /** Drops every open stream connection, as a network failure would. */
  kes() {
    const n = this.baglantilar.size;
    for (const b of this.baglantilar) {
      clearTimeout(b.zamanlayici);
      b.soket.destroy();
    }
    this.baglantilar.clear();
    return n;
  }

  /**
   * Sends to every open connection at once: `patlama` n rounds of every asked pair, `yabanci`
   * an envelope for a pair outside the list, `bozuk` a text that does not parse.
   * Answers the number of connections reached.
   */
  gonder(tur, adet = 1) {
    for (const b of this.baglantilar) {
      if (b.soket.destroyed) continue;
      if (tur === "patlama") for (let i = 0; i < adet; i++) b.gonder();
      else if (tur === "yabanci") {
        const m = { stream: "dogebtc@ticker", data: { e: "24hrTicker", s: "DOGEBTC", c: "0.0000031", P: "1.0", h: "0.0000032", l: "0.0000030", q: "12.5" } };
        b.soket.write(cerceve(JSON.stringify(m)));
      } else if (tur === "bozuk") b.soket.write(cerceve('{"stream": "btcusdt@ticker", "data": {"s": "BTCUSDT", "c": '));
      else throw new Error(`bilinmeyen gönderim: ${tur}`);
    }
    return [...this.baglantilar].filter((b) => !b.soket.destroyed).length;
  }
}
