#!/usr/bin/env python3
"""Prints figures of the real program: the round trip of one invoke from the page to the
native side and back (median of 1,000), and the time of a service answer of 16 B, 64 KiB
and 1 MiB from the sample service read as text by the page, the plug-in's old three-call
base64 form and the bridge's one-call form, each against curl fetching the same address in
the same run (throughput ratio curl time / page time; 1.0 is as fast as curl). curl keeps one
connection: the first transfer opens it and is not counted, so name lookup and connecting are
outside its figure, as they are for the program's reused connections.

With QUORVIN_REFERANS_PROGRAM naming another build of the program (an earlier commit's, say),
that build runs beside this one, on a session bus of its own, and every figure is taken for
both in the same alternating rounds.

Run inside the private desktop session of the GUI tests:
  QUORVIN_PROGRAM=build/src/quorvin [QUORVIN_REFERANS_PROGRAM=...] tests/gui/oturum.sh /usr/bin/python3 bench/komut_olcumu.py
"""
import os
import statistics
import subprocess
import sys

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(KOK, "tests", "gui"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ayri_oturum import AyriOturum  # noqa: E402
from ornek_servis import OrnekServis  # noqa: E402
from program import PROGRAM, Profil  # noqa: E402
from webdriver import Oturum  # noqa: E402

CAGRI_SAYISI = 1000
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

# One sample: `k` sequential fetches of `url` (the page's clock is coarsened to whole
# milliseconds, so small bodies are timed in batches), each body decoded to text and checked.
# "eski": the three-call form with the body as base64 in channel messages, decoded as the
# bridge used to. "yeni": the bridge's one-call form, as yerel.ts does it: http.fetch with
# whole: true, then the body read from bodyUrl when it is not inline. Returns the time per
# fetch and, for "yeni", the part spent in the invoke (the native transfer and the reply) and
# the part until the body's response arrived. "bayt": "yeni" for a body that is not UTF-8, so
# it always comes from bodyUrl: at sizes that go inline it shows what the other path costs.
# A text longer than a few KiB comes beside the reply's JSON, as a string of its own.
GETIR = """var bitti = arguments[arguments.length - 1], q = window.__QUORVIN__;
var yol = arguments[0], url = arguments[1], k = arguments[2], bayt = arguments[3];
async function eski() {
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
  for (var i = 0; i < parcalar.length; i++) { hepsi.set(parcalar[i], yer); yer += parcalar[i].length; }
  return new TextDecoder().decode(hepsi);
}
var cagri = 0, yanit = 0;
async function yeni() {
  var t = performance.now();
  var y = await q.invoke("http.fetch", {method: "GET", url: url, headers: [], body: null, timeout: 30000, whole: true});
  var t2 = performance.now();
  cagri += t2 - t;
  if (typeof y.text === "string") {
    if (yol === "bayt") throw new Error("govde satir ici geldi");
    return y.text;
  }
  var g = await fetch(y.bodyUrl);
  if (!g.ok) throw new Error("govde okunamadi: " + g.status);
  yanit += performance.now() - t2;
  // Bytes that are not text are read as bytes; the length check is the same.
  return yol === "bayt" ? {length: (await g.arrayBuffer()).byteLength} : g.text();
}
(async function () {
  var f = yol === "eski" ? eski : yeni;
  var t = performance.now();
  for (var i = 0; i < k; i++) {
    var metin = await f();
    if (metin.length !== bayt) throw new Error("eksik govde: " + metin.length + " / " + bayt);
  }
  return {ms: (performance.now() - t) / k, cagri: cagri / k, yanit: yanit / k};
})().then(bitti, function (h) { bitti(String(h)); });"""

# Body sizes, fetches per sample, samples per path (alternating rounds).
BOYUTLAR = ((16, "16 B", 20, 30), (64 * 1024, "64 KiB", 5, 30), (MIB, "1 MiB", 2, 30))
# QUORVIN_KOMUT_BOYUTLAR="16,1048576" measures only those sizes; "0" none (round trips only).
if os.environ.get("QUORVIN_KOMUT_BOYUTLAR"):
    _secilen = {int(b) for b in os.environ["QUORVIN_KOMUT_BOYUTLAR"].split(",")}
    BOYUTLAR = tuple(b for b in BOYUTLAR if b[0] in _secilen)
HEDEF = {16: " (goal <= 0.8 ms)", MIB: " (goal <= 12 ms)"}


def curl_ornegi(url, k):
    """Mean time of `k` transfers of `url` over one reused connection: one curl run makes k + 1,
    the first opens the connection and is dropped (time_connect of the rest is zero)."""
    cikti = subprocess.run(["curl", "-s", "-w", "%{time_total} %{time_connect}\\n"] + ["-o", "/dev/null", url] * (k + 1),
                           check=True, capture_output=True, text=True).stdout.split()
    sureler = [float(t) - float(c) for t, c in zip(cikti[2::2], cikti[3::2])]
    return 1000.0 * sum(sureler) / k


def sayfa_ornegi(oturum, yol, url, k, bayt):
    r = oturum.async_betik(GETIR, yol, url, k, bayt)
    if not isinstance(r, dict):
        raise SystemExit("olcum basarisiz (%s): %s" % (yol, r))
    return r


def main():
    servis = OrnekServis()
    taraflar = [("", Profil(), PROGRAM)]
    ayri = None
    referans = os.environ.get("QUORVIN_REFERANS_PROGRAM")
    if referans:
        # The reference build beside this one, measured in the same rounds.
        ayri = AyriOturum()
        taraflar = [("this build: ", taraflar[0][1], PROGRAM), ("reference: ", ayri.profil(), referans)]
    oturumlar = []
    try:
        for ad, profil, program in taraflar:
            o = Oturum(profil, program=program)
            oturumlar.append((ad, o))
            o.bekle("return document.readyState === 'complete' && !!window.__QUORVIN__")
        for komut, aciklama in (("app.version", "plug-in operation app.version"),
                                ("token_oku", "native command token_oku (Secret Service)")):
            sureler = {ad: [] for ad, _ in oturumlar}
            for _ in range(4):  # alternating batches
                for ad, o in oturumlar:
                    s = o.async_betik(GIDIS_DONUS, komut, CAGRI_SAYISI // 4)
                    if not isinstance(s, list):
                        raise SystemExit("olcum basarisiz: %s" % s)
                    sureler[ad] += s
            for ad, _ in oturumlar:
                print("%sinvoke round trip, %s: median %.3f ms, p90 %.3f ms (%d calls in batches of 10)"
                      % (ad, aciklama, statistics.median(sureler[ad]), statistics.quantiles(sureler[ad], n=10)[-1],
                         CAGRI_SAYISI))

        for bayt, ad, k, tur in BOYUTLAR:
            url = servis.adres + "/__test/buyuk?bayt=%d" % bayt
            ikili = url + "&tur=ikili"
            for _ in range(2):  # warm-up: connections, caches, the page's compiled code
                curl_ornegi(url, k)
                for _, o in oturumlar:
                    sayfa_ornegi(o, "eski", url, k, bayt)
                    sayfa_ornegi(o, "yeni", url, k, bayt)
                    sayfa_ornegi(o, "bayt", ikili, k, bayt)
            yollar = [("curl", None, None)] + [(yol, t, o) for t, o in oturumlar for yol in ("eski", "yeni", "bayt")]
            olcum = {(y, t): [] for y, t, _ in yollar}
            for r in range(tur):
                for yol, t, o in yollar[r % len(yollar):] + yollar[:r % len(yollar)]:
                    if yol == "curl":
                        olcum[(yol, t)].append({"ms": curl_ornegi(url, k)})
                    else:
                        olcum[(yol, t)].append(sayfa_ornegi(o, yol, ikili if yol == "bayt" else url, k, bayt))

            def med(yol, t, alan="ms"):
                return statistics.median(o[alan] for o in olcum[(yol, t)])

            c = med("curl", None)
            print("HTTP %s body (medians of %d alternating samples of %d fetches; ratio = curl time / time): curl %.3f ms"
                  " (reused connection)" % (ad, tur, k, c))
            for t, _ in oturumlar:
                print("  %sbefore, three calls with base64: %.3f ms, ratio %.3f" % (t, med("eski", t), c / med("eski", t)))
                for yol, aciklama in (("yeni", "after, one call as the bridge does it%s" % HEDEF.get(bayt, "")),
                                      ("bayt", "  the same body as bytes, always from bodyUrl")):
                    y, ca, ya = med(yol, t), med(yol, t, "cagri"), med(yol, t, "yanit")
                    print("  %s%s: %.3f ms, ratio %.3f; invoke %.3f ms, body response %.3f ms, body read %.3f ms"
                          % (t, aciklama, y, c / y, ca, ya, y - ca - ya))
            if len(oturumlar) == 2:
                print("  this build / reference, one call as the bridge does it: %.3f"
                      % (med("yeni", oturumlar[0][0]) / med("yeni", oturumlar[1][0])))
    finally:
        for _, o in oturumlar:
            o.kapat()
        for _, profil, _ in taraflar:
            profil.sil()
        if ayri:
            ayri.durdur()
        servis.durdur()


if __name__ == "__main__":
    main()
