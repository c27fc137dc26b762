#!/usr/bin/env python3
"""Prints the stock chart's first draw in the real program: the time from the price history's
arrival in the page (its body handed to the JSON reader) to the first drawn frame with the bars
on the chart, for 1,260 and 10,000 daily bars, with the chart as it opens (candles and volume)
and with Bollinger, RSI and MACD switched on; medians of several rounds, each a new stock.

The program talks to the sample service through a small proxy on the service's port that
answers the price histories itself (the symbol B<n>X<k> gets n bars) and passes every other
request on.

Run inside the private desktop session of the GUI tests:
  QUORVIN_PROGRAM=build/src/quorvin tests/gui/oturum.sh /usr/bin/python3 bench/grafik_olcumu.py
TUR (rounds, default 7) shortens a trial run.
"""
import datetime
import http.server
import json
import os
import random
import re
import socket
import statistics
import sys
import threading
import urllib.error
import urllib.request

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(KOK, "tests", "gui"))

from ornek_servis import OrnekServis  # noqa: E402
from program import Profil  # noqa: E402
from webdriver import Oturum  # noqa: E402

TUR = int(os.environ.get("TUR", "7"))
PORT = int(os.environ.get("QUORVIN_ORNEK_PORT", "8787"))
BAR_SAYILARI = (1260, 10000)


def mumlar(n, tohum):
    """`n` daily bars from 1990 on, a random walk of its own for each `tohum`."""
    r = random.Random(tohum)
    y = {"dates": [], "open": [], "high": [], "low": [], "close": [], "volume": [], "interval": "1d"}
    f = 100.0
    for i in range(n):
        o = f
        f = max(1.0, f * (1 + (r.random() - 0.5) * 0.04))
        y["dates"].append((datetime.date(1990, 1, 1) + datetime.timedelta(days=i)).isoformat())
        y["open"].append(o)
        y["close"].append(f)
        y["high"].append(max(o, f) * 1.005)
        y["low"].append(min(o, f) * 0.995)
        y["volume"].append(round(r.random() * 5e6))
    return json.dumps(y).encode()


def bos_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Vekil(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, port, hedef):
        self.hedef = hedef
        super().__init__(("127.0.0.1", port), _Isleyici)


class _Isleyici(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *a):
        pass

    def _yanit(self, durum, basliklar, govde):
        self.send_response(durum)
        for ad, deger in basliklar:
            if ad.lower() not in ("transfer-encoding", "connection", "content-length"):
                self.send_header(ad, deger)
        self.send_header("Content-Length", str(len(govde)))
        self.end_headers()
        self.wfile.write(govde)

    def _gec(self):
        m = re.match(r"^/api/ohlc/B(\d+)X(\w+)", self.path)
        uzunluk = int(self.headers.get("Content-Length") or 0)
        govde = self.rfile.read(uzunluk) if uzunluk else None
        if m:
            return self._yanit(200, [("Content-Type", "application/json")], mumlar(int(m.group(1)), m.group(2)))
        basliklar = {k: v for k, v in self.headers.items() if k.lower() not in ("host", "connection")}
        istek = urllib.request.Request(self.server.hedef + self.path, data=govde, headers=basliklar, method=self.command)
        try:
            with urllib.request.urlopen(istek, timeout=30) as y:
                self._yanit(y.status, y.getheaders(), y.read())
        except urllib.error.HTTPError as h:
            self._yanit(h.code, h.headers.items(), h.read())

    do_GET = do_POST = do_DELETE = do_PUT = do_OPTIONS = _gec


# Stamps the arrival of a price history (the moment its body is handed to the JSON reader) and
# the end of its reading.
KANCA = """if (!window.__grafikKancasi) {
  window.__grafikKancasi = true;
  var oku = JSON.parse;
  JSON.parse = function (m) {
    var bu = window.__ohlcVaris === undefined && typeof m === "string" && m.length > 1000 && m.indexOf('"dates"') >= 0;
    if (bu) window.__ohlcVaris = performance.now();
    var sonuc = oku.apply(this, arguments);
    if (bu) window.__ohlcOkundu = performance.now();
    return sonuc;
  };
}"""

# One first draw: a new stock's answer arrives; the time to the frame after its bars are set,
# with its parts: reading the body, from there to the block showing the new bar count (the
# page's render), and from there to the second frame.
CIZ = """var bitti = arguments[arguments.length - 1], hedef = arguments[0], n = String(arguments[1]);
window.__ohlcVaris = undefined;
var islendi;
var gozcu = new MutationObserver(function () {
  var e = document.querySelector("[data-bar-sayisi]");
  if (islendi === undefined && window.__ohlcVaris !== undefined && e && e.getAttribute("data-bar-sayisi") === n) islendi = performance.now();
});
gozcu.observe(document.body, {subtree: true, attributes: true, attributeFilter: ["data-bar-sayisi"]});
location.hash = hedef;
(async function () {
  var son = performance.now() + 30000;
  while (islendi === undefined) {
    if (performance.now() > son) throw new Error("grafik cizilmedi");
    await new Promise(function (r) { setTimeout(r, 0); });
  }
  gozcu.disconnect();
  await new Promise(function (r) { requestAnimationFrame(function () { requestAnimationFrame(r); }); });
  var v = window.__ohlcVaris;
  return [performance.now() - v, window.__ohlcOkundu - v, islendi - window.__ohlcOkundu];
})().then(bitti, function (h) { bitti(String(h)); });"""

GOSTERGE = """var s = '[data-gosterge="' + arguments[0] + '"]', e = document.querySelector(s);
return e && !e.disabled ? e.getAttribute("aria-pressed") : null;"""


def gostergeler(oturum, acik):
    for g in ("bollinger", "rsi", "macd"):
        durum = oturum.bekle(GOSTERGE.replace("arguments[0]", json.dumps(g)), aciklama="gosterge " + g)
        if (durum == "true") != acik:
            oturum.tikla('[data-gosterge="%s"]' % g)


def ciz(oturum, n, k):
    r = oturum.async_betik(CIZ, "#/hisse/bist/B%dX%s" % (n, k), n)
    if not isinstance(r, list):
        raise SystemExit("olcum basarisiz: %s" % r)
    return r


def main():
    servis = OrnekServis(port=bos_port())
    vekil = Vekil(PORT, servis.adres)
    threading.Thread(target=vekil.serve_forever, daemon=True).start()
    profil = Profil()
    oturum = Oturum(profil)
    olcum = {}
    try:
        oturum.giris_yap()
        oturum.betik(KANCA)
        for n in BAR_SAYILARI:
            oturum.betik("location.hash = arguments[0]", "#/hisse/bist/B%dXisitma" % n)
            oturum.bekle("var e = document.querySelector('[data-bar-sayisi]'); return e && e.getAttribute('data-bar-sayisi') === '%d'" % n,
                         sure=30, aciklama="ilk grafik")
            for acik in (False, True):
                gostergeler(oturum, acik)
                ciz(oturum, n, "i%d" % acik)  # warm-up
                olcum[(n, acik)] = [ciz(oturum, n, "%s%d" % ("a" if acik else "k", t)) for t in range(TUR)]
    finally:
        oturum.kapat()
        profil.sil()
        vekil.shutdown()
        vekil.server_close()
        servis.durdur()
    print("Stock chart in the real window, answer in the page to first drawn frame (median of %d rounds, ms):" % TUR)
    print("%-26s %8s %10s   %s" % ("", "total", "min..max", "parts: reading the body / render / to the second frame"))
    for n in BAR_SAYILARI:
        for acik in (False, True):
            l = olcum[(n, acik)]
            parcalar = [(x[0], x[1], x[2], x[0] - x[1] - x[2]) for x in l]
            med = [statistics.median(x[i] for x in parcalar) for i in range(4)]
            toplam = [x[0] for x in l]
            print("%-26s %8.1f %5.0f..%-5.0f %.1f / %.1f / %.1f" % (
                "{:,} bars".format(n) + (" + indicators" if acik else ""), med[0], min(toplam), max(toplam),
                med[1], med[2], med[3]))

if __name__ == "__main__":
    main()
