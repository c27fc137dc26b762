#!/usr/bin/env python3
"""Prints the resident memory of the real program (its own process, not the web engine's)
idle, after 1,000 answers of 1 MiB whose bodies the page never reads (each one held under its
one-time path, its answer acknowledged as the bridge does), and then each second past the time
the shell drops unread bodies. Then whole answers many at once, as the page reads them (at
once): the peak resident memory of the program and the answers that failed, for 8 bodies of
200 MiB that are not text, 4 texts of 100 MiB, and 32 bodies of 40 MiB, 16 at a time. Then the
time small JSON answers take while one slow answer of 256 MiB - 16 B arrives, and the memory
left above idle once answers without a length, waiting for room beside a held 200 MiB body,
are given up.

QUORVIN_GOVDE_OMRU_SN shortens that time for a quicker run (the program's default is 120 s);
QUORVIN_GOVDE_OKUNMAYAN=0 leaves the unread answers out, for more runs of the rest.

Run inside the private desktop session of the GUI tests:
  QUORVIN_PROGRAM=build/src/quorvin tests/gui/oturum.sh /usr/bin/python3 bench/govde_bellegi.py
"""
import os
import sys
import threading
import time

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(KOK, "tests", "gui"))

from ornek_servis import OrnekServis  # noqa: E402
from program import PROGRAM, Profil  # noqa: E402
from webdriver import Oturum  # noqa: E402

ADET = 1000
MIB = 1024 * 1024
SINIR_MIB = 256
OMUR = int(os.environ.get("QUORVIN_GOVDE_OMRU_SN", "120"))

# As the bridge does: an answer that carries a held body is acknowledged when it comes.
ALINDI = """function alindi(q, y) {
  if (y && typeof y.bodyUrl === "string") q.invoke("http.body_ack", {bodyUrl: y.bodyUrl}).catch(function () {});
  return y;
}
"""

# Unread answers: `n` whole fetches of a body that is not text, so each is held for bodyUrl.
BIRAK = ALINDI + """var bitti = arguments[arguments.length - 1], q = window.__QUORVIN__;
var url = arguments[0], n = arguments[1];
(async function () {
  for (var i = 0; i < n; i++) {
    var y = alindi(q, await q.invoke("http.fetch", {method: "GET", url: url, headers: [], body: null, timeout: 30000, whole: true}));
    if (typeof y.bodyUrl !== "string") throw new Error("govde tutulmadi");
  }
  return n;
})().then(bitti, function (h) { bitti(String(h)); });"""


# Whole answers `ayni_anda` at a time until `adet` are done; a body that comes as a path is read
# at once, as the bridge does.
AYNI_ANDA = ALINDI + """var bitti = arguments[arguments.length - 1], q = window.__QUORVIN__;
var url = arguments[0], adet = arguments[1], ayni_anda = arguments[2], metin = arguments[3];
(async function () {
  var sonraki = 0, tamam = 0, hatalar = [];
  async function isci() {
    while (sonraki < adet) {
      sonraki++;
      try {
        var y = alindi(q, await q.invoke("http.fetch", {method: "GET", url: url, headers: [], body: null, timeout: 300000, whole: true}));
        if (typeof y.text !== "string") {
          var r = await fetch(y.bodyUrl);
          if (!r.ok) throw new Error("govde okunamadi (" + r.status + ")");
          if (metin) await r.text();
          else await r.arrayBuffer();
        }
        tamam++;
      } catch (h) {
        hatalar.push(String((h && h.message) || h));
      }
    }
  }
  var isciler = [];
  for (var i = 0; i < ayni_anda; i++) isciler.push(isci());
  await Promise.all(isciler);
  return {tamam: tamam, hatalar: hatalar};
})().then(bitti, function (h) { bitti({tamam: 0, hatalar: [String(h)]}); });"""

# One slow large answer, and meanwhile small ones one after another: how long each small one
# took (ms, or its error) and how the large one ended.
YANINDA = ALINDI + """var bitti = arguments[arguments.length - 1], q = window.__QUORVIN__;
var buyuk = arguments[0], kucuk = arguments[1], adet = arguments[2];
function iste(url, sure) {
  return q.invoke("http.fetch", {method: "GET", url: url, headers: [], body: null, timeout: sure, whole: true});
}
(async function () {
  var b = iste(buyuk, 45000).then(function (y) { alindi(q, y); return "geldi"; }, function (h) { return String(h); });
  await new Promise(function (r) { setTimeout(r, 1000); });
  var sureler = [];
  for (var i = 0; i < adet; i++) {
    var t = performance.now();
    try {
      await iste(kucuk, 60000);
      sureler.push(Math.round(performance.now() - t));
    } catch (h) {
      sureler.push(String(h));
    }
  }
  return {sureler: sureler, buyuk: await b};
})().then(bitti, function (h) { bitti({sureler: [String(h)], buyuk: ""}); });"""

# A body held (its answer not acknowledged: it stays its first 30 s), then answers without a
# length that wait for room and are given up (time-out).
VAZGECILEN = """var bitti = arguments[arguments.length - 1], q = window.__QUORVIN__;
var tutulan = arguments[0], parcali = arguments[1], adet = arguments[2];
(async function () {
  var y = await q.invoke("http.fetch", {method: "GET", url: tutulan, headers: [], body: null, timeout: 60000, whole: true});
  if (typeof y.bodyUrl !== "string") throw new Error("govde tutulmadi");
  var isler = [];
  for (var i = 0; i < adet; i++)
    isler.push(q.invoke("http.fetch", {method: "GET", url: parcali, headers: [], body: null, timeout: 3000, whole: true})
      .then(function () { return "geldi"; }, function (h) { return String(h); }));
  return await Promise.all(isler);
})().then(bitti, function (h) { bitti([String(h)]); });"""

# (what, size in MiB, how many, how many at once, text)
AYNI_ANDA_DURUMLAR = [
    ("8 x 200 MiB, not text, all at once", 200, 8, 8, False),
    ("4 x 100 MiB text, all at once", 100, 4, 4, True),
    ("32 x 40 MiB, not text, 16 at a time", 40, 32, 16, False),
]


def program_pid(profil):
    """The program WebDriver started in this profile."""
    hedef = os.path.realpath(PROGRAM)
    for ad in os.listdir("/proc"):
        if not ad.isdigit():
            continue
        try:
            if os.path.realpath("/proc/%s/exe" % ad) != hedef:
                continue
            with open("/proc/%s/environ" % ad, "rb") as f:
                if ("HOME=" + profil.kok).encode() in f.read().split(b"\0"):
                    return int(ad)
        except OSError:
            continue
    raise SystemExit("program bulunamadi")


def rss_mib(pid):
    with open("/proc/%d/status" % pid) as f:
        for satir in f:
            if satir.startswith("VmRSS:"):
                return int(satir.split()[1]) / 1024.0
    return 0.0


def tepe_olc(pid, is_):
    """Runs `is_` while sampling the resident memory; returns its result and the peak."""
    tepe = [rss_mib(pid)]
    bitti = threading.Event()

    def olc():
        while not bitti.is_set():
            tepe[0] = max(tepe[0], rss_mib(pid))
            time.sleep(0.01)

    t = threading.Thread(target=olc)
    t.start()
    try:
        sonuc = is_()
    finally:
        bitti.set()
        t.join()
    return sonuc, tepe[0]


def ayni_anda(oturum, servis, pid, bos):
    oturum.surucu.set_script_timeout(600)
    for ad, mib, adet, birden, metin in AYNI_ANDA_DURUMLAR:
        url = servis.adres + "/__test/buyuk?bayt=%d%s" % (mib * MIB, "" if metin else "&tur=ikili")
        t = time.monotonic()
        r, tepe = tepe_olc(pid, lambda: oturum.async_betik(AYNI_ANDA, url, adet, birden, metin))
        hatalar = r["hatalar"]
        print("%s (%.1f s): peak %.1f MiB, %.1f MiB above idle (bound %d MiB); %d of %d failed%s"
              % (ad, time.monotonic() - t, tepe, tepe - bos, SINIR_MIB, len(hatalar), adet,
                 (": " + "; ".join(sorted(set(hatalar)))) if hatalar else ""))
        time.sleep(2)


def yaninda(oturum, servis):
    """Small answers while a slow large one arrives (4 MiB/s: it would take 64 s; it ends at its
    45 s time-out)."""
    buyuk = servis.adres + "/__test/buyuk?bayt=%d&tur=ikili&hiz=%d" % (SINIR_MIB * MIB - 16, 4 * MIB)
    r = oturum.async_betik(YANINDA, buyuk, servis.adres + "/api/market-status", 5)
    sureler = r["sureler"]
    print("5 small JSON answers, one after another, while a slow answer of %d MiB - 16 B arrives: %s ms; "
          "the large one: %s" % (SINIR_MIB, ", ".join(str(s) for s in sureler), r["buyuk"]))
    time.sleep(2)


def vazgecilen(oturum, servis, pid, bos):
    """Memory above idle after answers without a length that waited for room were given up."""
    tutulan = servis.adres + "/__test/buyuk?bayt=%d&tur=ikili" % (200 * MIB)
    parcali = servis.adres + "/__test/buyuk?bayt=%d&tur=ikili&parcali=1" % (100 * MIB)
    r = oturum.async_betik(VAZGECILEN, tutulan, parcali, 2)
    son = time.monotonic()
    olculen = []
    for saniye in (1, 5, 10):
        time.sleep(max(0.0, son + saniye - time.monotonic()))
        olculen.append("%d s: %.1f MiB" % (saniye, rss_mib(pid) - bos))
    print("200 MiB held, 2 answers of 100 MiB without a length given up while waiting (%s); above idle after %s"
          % (", ".join(sorted(set(r))), ", ".join(olculen)))


def okunmayan(oturum, servis, pid, bos):
    url = servis.adres + "/__test/buyuk?bayt=%d&tur=ikili" % MIB
    t = time.monotonic()
    r = oturum.async_betik(BIRAK, url, ADET)
    if r != ADET:
        raise SystemExit("olcum basarisiz: %s" % r)
    son = time.monotonic()
    dolu = rss_mib(pid)
    print("after %d unread 1 MiB answers (%.1f s): %.1f MiB, %.1f MiB above idle (bound %d MiB)"
          % (ADET, son - t, dolu, dolu - bos, SINIR_MIB))
    for saniye in range(OMUR - 2, OMUR + 8):
        time.sleep(max(0.0, son + saniye - time.monotonic()))
        m = rss_mib(pid)
        print("  %3d s after the last answer: %.1f MiB, %.1f MiB above idle" % (saniye, m, m - bos))


def main():
    servis = OrnekServis()
    profil = Profil()
    oturum = Oturum(profil)
    try:
        oturum.bekle("return document.readyState === 'complete' && !!window.__QUORVIN__")
        pid = program_pid(profil)
        time.sleep(3)
        bos = rss_mib(pid)
        print("resident memory of the program, idle: %.1f MiB" % bos)
        if os.environ.get("QUORVIN_GOVDE_OKUNMAYAN") != "0":
            okunmayan(oturum, servis, pid, bos)
        ayni_anda(oturum, servis, pid, bos)
        yaninda(oturum, servis)
        vazgecilen(oturum, servis, pid, bos)
    finally:
        oturum.kapat()
        profil.sil()
        servis.durdur()


if __name__ == "__main__":
    main()
