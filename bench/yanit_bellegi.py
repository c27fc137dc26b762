#!/usr/bin/env python3
"""Prints how the real program's private memory grows while bridge answers come after quiet
moments, beside a reference build run at the same time (QUORVIN_REFERANS_PROGRAM, for instance
an earlier commit's build; optional).

1. Rounds (QUORVIN_BELLEK_TUR, default 30), on the sign-in page: 12 s without any call, then a
   bare command (app.version) and an http.fetch answered 0.5 s, 5 s or 20 s late, in turn.
2. Signed in and visible on the market overview (its refresh comes after a quiet minute) for
   QUORVIN_BELLEK_DAKIKA minutes (default 30) with a healthy service, then as long again with
   every service answer 35 s late.
QUORVIN_BELLEK_BOLUM picks parts: "tur", "saglikli", "gec" (comma-separated; default all).

Private memory is Private_Clean + Private_Dirty of /proc/<pid>/smaps_rollup: of the program's
own process, and of it with the web engine's processes it started. Growth is the last sample
less the first one taken after warming up (the first round, or the first minute).

Run inside the private desktop session of the GUI tests:
  QUORVIN_PROGRAM=build/src/quorvin QUORVIN_REFERANS_PROGRAM=/path/to/old/quorvin \\
    tests/gui/oturum.sh /usr/bin/python3 bench/yanit_bellegi.py
"""
import os
import sys
import threading
import time
import urllib.request

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(KOK, "tests", "gui"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ayri_oturum import AyriOturum  # noqa: E402
from ornek_servis import OrnekServis  # noqa: E402
from program import PROGRAM, Profil, ozel_bellek  # noqa: E402
from surec_cpu import alt_surecler  # noqa: E402
from webdriver import Oturum  # noqa: E402

MIB = 1024 * 1024
TUR = int(os.environ.get("QUORVIN_BELLEK_TUR", "30"))
DAKIKA = float(os.environ.get("QUORVIN_BELLEK_DAKIKA", "30"))
BOLUMLER = set(os.environ.get("QUORVIN_BELLEK_BOLUM", "tur,saglikli,gec").split(","))
GECIKMELER = (500, 5000, 20000)

CAGRILAR = """var bitti = arguments[arguments.length - 1], q = window.__QUORVIN__;
var url = arguments[0];
(async function () {
  await q.invoke("app.version");
  var y = await q.invoke("http.fetch", {method: "GET", url: url, headers: [], body: null, timeout: 60000, whole: true});
  return y.status;
})().then(bitti, function (h) { bitti("hata: " + String((h && h.message) || h)); });"""


class Taraf:
    """One program under measurement."""

    def __init__(self, ad, program, profil):
        self.ad, self.profil = ad, profil
        self.oturum = Oturum(profil, program=program)
        self.oturum.surucu.set_script_timeout(120)
        self.oturum.bekle("return document.readyState === 'complete' && !!window.__QUORVIN__", sure=30)
        self.pid = self.oturum.program_pid()
        self.ornekler = []

    def olc(self):
        kendi = ozel_bellek(self.pid)
        hepsi = 0
        for p in alt_surecler(self.pid):
            try:
                hepsi += ozel_bellek(p)
            except OSError:
                pass
        return kendi, hepsi

    def kapat(self):
        self.oturum.kapat()
        self.profil.sil()


def hepsinde(taraflar, is_):
    """Runs `is_(taraf)` on every side at the same time; returns their results in order."""
    sonuclar = [None] * len(taraflar)

    def calistir(i, t):
        try:
            sonuclar[i] = is_(t)
        except Exception as h:  # reported, not fatal for the other side
            sonuclar[i] = "hata: %s" % h
    isler = [threading.Thread(target=calistir, args=(i, t)) for i, t in enumerate(taraflar)]
    for i in isler:
        i.start()
    for i in isler:
        i.join()
    return sonuclar


def ozetle(baslik, taraflar, ornekler):
    print(baslik)
    for t in taraflar:
        o = ornekler[t.ad]
        if len(o) < 2:
            print("  %s: too few samples" % t.ad)
            continue
        (k0, h0), (k1, h1) = o[0], o[-1]
        print("  %-10s own process %.1f -> %.1f MiB (growth %+.2f MiB); with the web engine's processes %.1f -> %.1f MiB"
              " (growth %+.2f MiB); %d samples" % (t.ad, k0 / MIB, k1 / MIB, (k1 - k0) / MIB, h0 / MIB, h1 / MIB,
                                                    (h1 - h0) / MIB, len(o)))
    sys.stdout.flush()


def turlar(servis, taraflar):
    ornekler = {t.ad: [] for t in taraflar}
    hatalar = 0
    for n in range(TUR + 1):
        time.sleep(12)
        url = servis.adres + "/__test/buyuk?bayt=64&gecikme=%d" % GECIKMELER[n % len(GECIKMELER)]
        for t, s in zip(taraflar, hepsinde(taraflar, lambda t: t.oturum.async_betik(CAGRILAR, url))):
            if s != 200:
                hatalar += 1
                print("  %s, round %d: %s" % (t.ad, n, s))
        time.sleep(1)
        if n == 0:
            continue  # warm-up
        for t in taraflar:
            ornekler[t.ad].append(t.olc())
    ozetle("%d rounds of [12 s quiet, app.version, http.fetch answered 0.5/5/20 s late] (%d failed calls):"
           % (TUR, hatalar), taraflar, ornekler)


def gozlem(baslik, taraflar):
    ornekler = {t.ad: [] for t in taraflar}
    time.sleep(60)  # warm-up: the overview's first loads and refresh
    son = time.monotonic() + DAKIKA * 60
    while True:
        for t in taraflar:
            ornekler[t.ad].append(t.olc())
        if time.monotonic() >= son:
            break
        time.sleep(min(60, max(0, son - time.monotonic())))
    ozetle(baslik, taraflar, ornekler)


def main():
    servis = OrnekServis()
    ayri = None
    taraflar = []
    try:
        taraflar.append(Taraf("this build", PROGRAM, Profil()))
        referans = os.environ.get("QUORVIN_REFERANS_PROGRAM")
        if referans:
            ayri = AyriOturum()
            taraflar.append(Taraf("reference", referans, ayri.profil()))
        if "tur" in BOLUMLER:
            turlar(servis, taraflar)
        if BOLUMLER & {"saglikli", "gec"}:
            hepsinde(taraflar, lambda t: t.oturum.giris_yap())
        if "saglikli" in BOLUMLER:
            gozlem("%g minutes signed in on the market overview, healthy service:" % DAKIKA, taraflar)
        if "gec" in BOLUMLER:
            istek = urllib.request.Request(servis.adres + "/__test/ayar", data=b'{"yavas_ms": 35000}',
                                           headers={"Content-Type": "application/json"}, method="POST")
            urllib.request.urlopen(istek, timeout=10).read()
            gozlem("%g minutes signed in on the market overview, every service answer 35 s late:" % DAKIKA, taraflar)
    finally:
        for t in taraflar:
            t.kapat()
        if ayri:
            ayri.durdur()
        servis.durdur()


if __name__ == "__main__":
    main()
