#!/usr/bin/env python3
"""Prints two figures of the real program: the round trip of one invoke from the page to the
native side and back (median of 1,000), and the HTTP plug-in's throughput for a 1 MiB body
from the sample service as a ratio to curl fetching the same address in the same run.

Run inside the private desktop session of the GUI tests:
  QUORVIN_PROGRAM=build/src/quorvin tests/gui/oturum.sh /usr/bin/python3 bench/komut_olcumu.py
"""
import os
import statistics
import subprocess
import sys

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(KOK, "tests", "gui"))

from ornek_servis import OrnekServis  # noqa: E402
from program import Profil  # noqa: E402
from webdriver import Oturum  # noqa: E402

CAGRI_SAYISI = 1000
GETIRME_SAYISI = 20
MIB = 1024 * 1024

GIDIS_DONUS = """var bitti = arguments[arguments.length - 1], q = window.__QUORVIN__;
var komut = arguments[0], n = arguments[1];
(async function () {
  for (var i = 0; i < 50; i++) await q.invoke(komut).catch(function () {});
  // The page's clock is coarsened to whole milliseconds: each sample is a batch of ten
  // sequential calls, so n calls give n / 10 per-call times.
  var sureler = [];
  for (var i = 0; i < n / 10; i++) {
    var t = performance.now();
    for (var j = 0; j < 10; j++) await q.invoke(komut).catch(function () {});
    sureler.push((performance.now() - t) / 10);
  }
  return sureler;
})().then(bitti, function (h) { bitti(String(h)); });"""

# The bridge's HTTP sequence, with the body decoded to text as the bridge does.
GETIR = """var bitti = arguments[arguments.length - 1], q = window.__QUORVIN__;
var url = arguments[0], n = arguments[1];
(async function () {
  var sureler = [];
  for (var i = 0; i < n + 2; i++) {
    var t = performance.now();
    var rid = await q.invoke("http.fetch", {method: "GET", url: url, headers: [], body: null});
    var c = await q.invoke("http.send", {rid: rid});
    var parcalar = [], toplam = 0;
    for (;;) {
      var p = await q.invoke("http.read_body", {rid: c.rid});
      var ikili = atob(p.data), b = new Uint8Array(ikili.length);
      for (var j = 0; j < ikili.length; j++) b[j] = ikili.charCodeAt(j);
      parcalar.push(b); toplam += b.length;
      if (p.done) break;
    }
    var hepsi = new Uint8Array(toplam), yer = 0;
    for (var k = 0; k < parcalar.length; k++) { hepsi.set(parcalar[k], yer); yer += parcalar[k].length; }
    var metin = new TextDecoder().decode(hepsi);
    if (metin.length !== %d) throw new Error("eksik govde: " + metin.length);
    if (i >= 2) sureler.push(performance.now() - t);
  }
  return sureler;
})().then(bitti, function (h) { bitti(String(h)); });""" % MIB


def curl_suresi(url):
    cikti = subprocess.run(["curl", "-s", "-o", "/dev/null", "-w", "%{time_total}", url], check=True,
                           capture_output=True, text=True).stdout
    return float(cikti) * 1000.0


def main():
    servis = OrnekServis()
    profil = Profil()
    oturum = Oturum(profil)
    try:
        oturum.bekle("return document.readyState === 'complete' && !!window.__QUORVIN__")
        for komut, aciklama in (("app.version", "plug-in operation app.version"),
                                ("token_oku", "native command token_oku (Secret Service)")):
            sureler = oturum.async_betik(GIDIS_DONUS, komut, CAGRI_SAYISI)
            if not isinstance(sureler, list):
                raise SystemExit("olcum basarisiz: %s" % sureler)
            print("invoke round trip, %s: median %.3f ms, p90 %.3f ms (%d calls in batches of 10)"
                  % (aciklama, statistics.median(sureler), statistics.quantiles(sureler, n=10)[-1], CAGRI_SAYISI))

        url = servis.adres + "/__test/buyuk"
        for _ in range(2):
            curl_suresi(url)
        eklenti = oturum.async_betik(GETIR, url, GETIRME_SAYISI)
        if not isinstance(eklenti, list):
            raise SystemExit("olcum basarisiz: %s" % eklenti)
        curl = [curl_suresi(url) for _ in range(GETIRME_SAYISI)]
        e, c = statistics.median(eklenti), statistics.median(curl)
        print("HTTP plug-in, 1 MiB body: median %.2f ms (%.1f MiB/s); curl: median %.2f ms (%.1f MiB/s); "
              "throughput ratio plug-in/curl %.3f" % (e, 1000.0 / e, c, 1000.0 / c, c / e))
    finally:
        oturum.kapat()
        profil.sil()
        servis.durdur()


if __name__ == "__main__":
    main()
