#!/usr/bin/env python3
"""CPU of the real program's process tree (the program and its WebKit processes, read from
/proc, so paint and composite are included) where the grids flash, beside a bare WebKitGTK
window (bench_ciplak_pencere) that shows the same pages: the browser build of the current
sources, signed in as demo against the same sample service and stream stand-in. Both run at
once under the same drawing policy (the program's rule; both are printed), are sampled at the
same seconds (each tree re-read every second: the web, network and GPU processes come after
start) and take turns on top of the other every few seconds, so both see the same machine load:

- signed in, window shown on the market overview, nothing else happening: CPU in the minute
  around a refresh of its lists and the busiest second (the refresh flashes the changed cells
  at once), each window around its own refresh; it waits up to six minutes while the exchange
  is closed;
- the crypto board at the stream stand-in's default pace (every pair once a second): cores.

Run inside the private desktop session of the GUI tests, taking turns with the other real-window runs:
  flock /tmp/quorvin-pencere.lock env QUORVIN_PROGRAM=<build>/src/quorvin \\
      tests/gui/oturum.sh /usr/bin/python3 bench/flas_cpu.py
The stream stand-in listens on the port of the program's stream origin (its build folder's
QUORVIN_AKIS_KOKU). SURE (seconds on the overview, default 60; 0 leaves it out) and SURE_KRIPTO
(default 30) shorten a trial run. EK_KURAL adds style rules to both pages after sign-in (through
the style sheet's API, which the page's policy allows), to compare a variant of the flash without
a rebuild. CIZIM=gl, dogrudan or varsayilan (the engine's own) forces the bare window's drawing
policy.
"""
import json
import os
import re
import shutil
import sys
import tempfile
import time
import urllib.request

from Xlib import X, display

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(KOK, "tests", "gui"))
sys.path.insert(0, os.path.join(KOK, "bench"))

from ciplak import CiplakPencere, ciplak_komutu, onbellek_degeri, program_cizimi  # noqa: E402
from ornek_servis import OrnekServis  # noqa: E402
from program import PROGRAM, Profil  # noqa: E402
from surec_cpu import alt_surecler, ornekle  # noqa: E402
from webdriver import Oturum  # noqa: E402

SURE = float(os.environ.get("SURE", "60"))
SURE_KRIPTO = float(os.environ.get("SURE_KRIPTO", "30"))
# Seconds each window stays on top before the other is raised.
NOBET = 5
# The overview's stock list, refreshed with the exchange's hours.
LISTE_YOLU = "/api/market/bist"
DERLEME = os.path.dirname(os.path.dirname(os.path.abspath(PROGRAM)))

# Flash markers started since the counter was set up, and those on the page now.
FLAS_SAYACI = """if (!window.__flas) {
  window.__flas = 0;
  document.addEventListener('animationstart', function (e) {
    if (e.animationName === 'vt-flas-cik') window.__flas++;
  }, true);
}
return [window.__flas, document.querySelectorAll('.vt-flas').length];"""

# The bare window reports each request for the stock list (its requests go through fetch).
ISTEK_BILDIRICI = """if (!window.__istekBildirici) {
  window.__istekBildirici = true;
  var f = window.fetch;
  window.fetch = function (u) {
    if (new URL(String((u && u.url) || u), location.href).pathname === %s)
      window.webkit.messageHandlers.olcum.postMessage('istek');
    return f.apply(this, arguments);
  };
}""" % json.dumps(LISTE_YOLU)

TABLOLAR = "return document.querySelectorAll('.vt-satir').length > 10"
CANLI_KRIPTO = ("var g = document.querySelector('[role=grid][aria-label=\"Kripto pariteleri\"]');"
                "return !!g && g.getAttribute('aria-rowcount') === '31' && "
                "document.querySelector('.mod-kripto .panel-bas .rozet').innerText === 'CANLI'")


def istek_sayisi(servis, yol):
    with urllib.request.urlopen(servis.adres + "/__test/istekler", timeout=10) as c:
        return json.loads(c.read()).get(yol, 0)


def program_sureci(kok):
    """The program among the driver's descendants (the driver itself is not measured)."""
    hedef = os.path.realpath(PROGRAM)
    for p in alt_surecler(kok):
        try:
            if os.path.realpath("/proc/%d/exe" % p) == hedef:
                return p
        except OSError:
            pass
    return kok


class Pencereler:
    """The two top-level X windows, found by their process ids; raises them in turn."""

    def __init__(self, pidler):
        self.ekran = display.Display()
        pid_ozelligi = self.ekran.intern_atom("_NET_WM_PID")
        self.pencereler = []
        for pid in pidler:
            bulunan = None
            for c in self.ekran.screen().root.query_tree().children:
                try:
                    o = c.get_full_property(pid_ozelligi, X.AnyPropertyType)
                    if o and o.value[0] == pid and c.get_attributes().map_state == X.IsViewable:
                        bulunan = c
                except Exception:
                    pass
            if bulunan is None:
                raise SystemExit("pencere bulunamadi (pid %d)" % pid)
            self.pencereler.append(bulunan)
        # The bare window to the top left: neither window is ever wholly covered.
        self.pencereler[1].configure(x=0, y=0)
        self.ekran.sync()

    def sira(self, saniye):
        """Raises the window whose turn second `saniye` is in."""
        if saniye % NOBET == 0:
            self.pencereler[(saniye // NOBET) % 2].configure(stack_mode=X.Above)
            self.ekran.sync()


def yaz(baslik, program, ciplak, program_flas, ciplak_flas):
    print("%s:" % baslik)
    for ad, o, flas in (("program", program, program_flas), ("bare window", ciplak, ciplak_flas)):
        print("  %-11s %.2f CPU-s over %.0f s (%.3f cores; %.2f s a minute, busiest second %.2f s); "
              "%d flashes started" % (ad, o.toplam, o.gecen, o.cekirdek, o.dakikada, o.en_yogun, flas))
        print("  %-11s %s" % ("", o.ayrinti()))
    if ciplak.toplam > 0:
        print("  program / bare window: %.2f" % (program.cekirdek / ciplak.cekirdek))


def main():
    akis = onbellek_degeri(DERLEME, "QUORVIN_AKIS_KOKU") or ""
    m = re.match(r"^wss://(localhost|127\.0\.0\.1):(\d+)$", akis)
    if not m:
        raise SystemExit("program yerel akis icin derlenmedi (QUORVIN_AKIS_KOKU=%s)" % akis)
    komut = ciplak_komutu(DERLEME)
    yuk = os.getloadavg()
    dizin = tempfile.mkdtemp(prefix="quorvin-akis-")
    sertifika = os.path.join(dizin, "sertifika.pem")
    servis = OrnekServis(ortam={"QUORVIN_AKIS_PORT": m.group(2), "ORNEK_AKIS_DIZINI": dizin})
    profil = Profil()
    profil.ortam["QUORVIN_AKIS_SERTIFIKASI"] = sertifika
    oturum = ciplak = None
    try:
        oturum = Oturum(profil)
        o = oturum
        o.giris_yap()
        o.bekle(TABLOLAR, sure=30, aciklama="piyasa tablolari")
        ciplak = CiplakPencere(komut, {"QUORVIN_AKIS_SERTIFIKASI": sertifika})
        c = ciplak
        c.giris_yap()
        c.bekle(TABLOLAR, aciklama="ciplak pencerenin piyasa tablolari")
        if os.environ.get("EK_KURAL"):
            kural = ("var s = new CSSStyleSheet(); s.replaceSync(%s);"
                     "document.adoptedStyleSheets = document.adoptedStyleSheets.concat([s]);"
                     % json.dumps(os.environ["EK_KURAL"]))
            o.betik(kural)
            c.betik(kural)
            print("extra rules: %s" % os.environ["EK_KURAL"])
        kok = program_sureci(oturum.servis.process.pid)
        pencereler = Pencereler([kok, c.pid])
        c.betik(ISTEK_BILDIRICI)
        time.sleep(5)  # the first paint and the first cache write settle
        print("signed in as demo in both, %s; stream %s; pages: program %s, bare window %s"
              % (PROGRAM, akis, o.betik("return location.hash"), c.betik("return location.hash")))
        print("drawing policy: program %s (its rule: no GL compositor without /dev/dri), bare window %s"
              % (program_cizimi(), c.cizim))

        # The overview refreshes its lists every minute while the exchange is open, every five
        # minutes while it is closed: sample until a refresh of each window's stock list has
        # come and gone, then keep the minute around each. The service counts both windows'
        # requests; the bare window reports its own, the rest are the program's.
        o_once, c_once = o.betik(FLAS_SAYACI)[0], c.betik(FLAS_SAYACI)[0]
        ilk, c_ilk = istek_sayisi(servis, LISTE_YOLU), len(c.mesajlar)
        yenileme = {}
        fazla = []

        def bitti(saniye):
            pencereler.sira(saniye)
            if "ciplak" not in yenileme and len(c.mesajlar) > c_ilk:
                yenileme["ciplak"] = saniye
            if "program" not in yenileme:
                # a request the bare window has not reported yet may be counted already: the
                # excess must stand for two seconds running
                fazla.append(istek_sayisi(servis, LISTE_YOLU) - ilk - (len(c.mesajlar) - c_ilk) > 0)
                if fazla[-2:] == [True, True]:
                    yenileme["program"] = saniye - 1
            return len(yenileme) == 2 and saniye >= max(yenileme.values()) + SURE / 2

        genel = None
        if SURE:
            genel, c_genel = ornekle([kok, c.pid], 6 * 60 + SURE + 60, bitti)
            if len(yenileme) < 2:
                raise SystemExit("piyasa listesi alti dakikada yenilenmedi (%s)" % yenileme)
            for olcum, ad in ((genel, "program"), (c_genel, "ciplak")):
                olcum.pencere(yenileme[ad] - int(SURE / 2), yenileme[ad] + int(SURE / 2))
            print("stock list refreshed at second %d (program) and %d (bare window) of the sampling"
                  % (yenileme["program"], yenileme["ciplak"]))
        genel_flas, c_genel_flas = o.betik(FLAS_SAYACI)[0] - o_once, c.betik(FLAS_SAYACI)[0] - c_once

        for taraf in (o, c):
            taraf.betik("location.hash = '#/kripto'")
        o.bekle(CANLI_KRIPTO, sure=30, aciklama="canli kripto tablosu")
        c.bekle(CANLI_KRIPTO, aciklama="ciplak pencerenin canli kripto tablosu")
        time.sleep(3)
        o_once, c_once = o.betik(FLAS_SAYACI)[0], c.betik(FLAS_SAYACI)[0]
        kripto, c_kripto = ornekle([kok, c.pid], SURE_KRIPTO, lambda saniye: pencereler.sira(saniye))
        kripto_flas, c_kripto_flas = o.betik(FLAS_SAYACI)[0] - o_once, c.betik(FLAS_SAYACI)[0] - c_once
    finally:
        if ciplak:
            ciplak.kapat()
        if oturum:
            oturum.kapat()
        profil.sil()
        servis.durdur()
        shutil.rmtree(dizin, ignore_errors=True)

    print("load average (1 min) %.2f at start, %.2f at end, %d cores" % (yuk[0], os.getloadavg()[0], os.cpu_count()))
    if genel:
        yaz("market overview, signed in, window shown, the minute around each window's refresh", genel, c_genel,
            genel_flas, c_genel_flas)
        print("goal: overview <= 0.30 s a minute and no second above 0.15 s: %s"
              % ("met" if genel.dakikada <= 0.30 and genel.en_yogun <= 0.15 else "missed"))
    yaz("crypto board, every pair once a second", kripto, c_kripto, kripto_flas, c_kripto_flas)
    print("goal: crypto board <= 0.25 cores: %s" % ("met" if kripto.cekirdek <= 0.25 else "missed"))


if __name__ == "__main__":
    main()
