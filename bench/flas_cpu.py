#!/usr/bin/env python3
"""CPU of the real program's process tree (the program and its WebKit processes, read from
/proc, so paint and composite are included) where the grids flash, with a bare WebKitGTK
window (bench_ciplak_pencere, idle on the same sign-in page) measured the same way beside it:

- signed in, window shown on the market overview, nothing else happening: CPU in the minute
  around a refresh of its lists and the busiest second (the refresh flashes the changed cells
  at once); it waits for that refresh, up to six minutes while the exchange is closed;
- the crypto board at the stream stand-in's default pace (every pair once a second): cores.

Run inside the private desktop session of the GUI tests, taking turns with the others:
  flock /tmp/quorvin-gui.lock env QUORVIN_PROGRAM=<build>/src/quorvin QUORVIN_ORNEK_PORT=<api port> \\
      tests/gui/oturum.sh /usr/bin/python3 bench/flas_cpu.py
The stream stand-in listens on the port of the program's stream origin (its build folder's
QUORVIN_AKIS_KOKU). SURE (seconds on the overview, default 60; 0 leaves it out) and SURE_KRIPTO
(default 30) shorten a trial run. EK_KURAL adds style rules to the page after sign-in (through the style
sheet's API, which the page's policy allows), to compare a variant of the flash without a rebuild.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(KOK, "tests", "gui"))
sys.path.insert(0, os.path.join(KOK, "bench"))

from ciplak import ciplak_komutu, onbellek_degeri  # noqa: E402
from ornek_servis import OrnekServis  # noqa: E402
from program import PROGRAM, Profil  # noqa: E402
from surec_cpu import Olcum  # noqa: E402
from webdriver import Oturum  # noqa: E402

SURE = float(os.environ.get("SURE", "60"))
SURE_KRIPTO = float(os.environ.get("SURE_KRIPTO", "30"))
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


def istek_sayisi(servis, yol):
    with urllib.request.urlopen(servis.adres + "/__test/istekler", timeout=10) as c:
        return json.loads(c.read()).get(yol, 0)


def ciplak_olc(komut, sureler):
    """The bare window, idle on its page, over each of `sureler` seconds in turn."""
    profil = tempfile.mkdtemp(prefix="quorvin-ciplak-")
    ortam = dict(os.environ, HOME=profil, XDG_CONFIG_HOME=profil + "/c", XDG_DATA_HOME=profil + "/d",
                 XDG_CACHE_HOME=profil + "/k")
    s = subprocess.Popen(komut, env=ortam, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(8)  # start-up, the page and its fonts settle
        return [Olcum(s.pid, sure) for sure in sureler]
    finally:
        s.terminate()
        s.wait()
        shutil.rmtree(profil, ignore_errors=True)


def yaz(baslik, program, ciplak, flas):
    print("%s: program %.2f CPU-s over %.0f s (%.3f cores; %.2f s a minute, busiest second %.2f s), "
          "bare window %.2f s a minute (busiest second %.2f s); %d flashes started"
          % (baslik, program.toplam, program.gecen, program.cekirdek, program.dakikada, program.en_yogun,
             ciplak.dakikada, ciplak.en_yogun, flas))
    print("  program: %s" % program.ayrinti())


def main():
    akis = onbellek_degeri(DERLEME, "QUORVIN_AKIS_KOKU") or ""
    m = re.match(r"^wss://(localhost|127\.0\.0\.1):(\d+)$", akis)
    if not m:
        raise SystemExit("program yerel akis icin derlenmedi (QUORVIN_AKIS_KOKU=%s)" % akis)
    # the bare window's form has the focus at first: a blinking caret would be all it measures
    ciplak = ciplak_komutu(DERLEME) + ["document.activeElement && document.activeElement.blur()"]
    dizin = tempfile.mkdtemp(prefix="quorvin-akis-")
    servis = OrnekServis(ortam={"QUORVIN_AKIS_PORT": m.group(2), "ORNEK_AKIS_DIZINI": dizin})
    profil = Profil()
    profil.ortam["QUORVIN_AKIS_SERTIFIKASI"] = os.path.join(dizin, "sertifika.pem")
    oturum = None
    try:
        oturum = Oturum(profil)
        o = oturum
        o.giris_yap()
        o.bekle("return document.querySelectorAll('.vt-satir').length > 10", sure=30, aciklama="piyasa tablolari")
        if os.environ.get("EK_KURAL"):
            o.betik("var s = new CSSStyleSheet(); s.replaceSync(arguments[0]);"
                    "document.adoptedStyleSheets = document.adoptedStyleSheets.concat([s]);", os.environ["EK_KURAL"])
            print("extra rules: %s" % os.environ["EK_KURAL"])
        time.sleep(5)  # the first paint and the first cache write settle
        kok = oturum.servis.process.pid
        print("signed in as demo, %s; stream %s; page %s" % (PROGRAM, akis, o.betik("return location.hash")))

        # The overview refreshes its lists every minute while the exchange is open, every five
        # minutes while it is closed: sample until a refresh of the stock list has come and gone,
        # then keep the minute around it.
        once = o.betik(FLAS_SAYACI)[0]
        ilk = istek_sayisi(servis, LISTE_YOLU)
        yenileme = []

        def bitti(saniye):
            if not yenileme and istek_sayisi(servis, LISTE_YOLU) > ilk:
                yenileme.append(saniye)
            return bool(yenileme) and saniye >= yenileme[0] + SURE / 2

        genel = None
        if SURE:
            genel = Olcum(kok, 6 * 60 + SURE, bitti)
            if not yenileme:
                raise SystemExit("piyasa listesi alti dakikada yenilenmedi")
            genel.pencere(yenileme[0] - int(SURE / 2), yenileme[0] + int(SURE / 2))
        genel_flas = o.betik(FLAS_SAYACI)[0] - once

        o.betik("location.hash = '#/kripto'")
        o.bekle("var g = document.querySelector('[role=grid][aria-label=\"Kripto pariteleri\"]');"
                "return g && g.getAttribute('aria-rowcount') === '31' && "
                "document.querySelector('.mod-kripto .panel-bas .rozet').innerText === 'CANLI'",
                sure=30, aciklama="canli kripto tablosu")
        time.sleep(3)
        once = o.betik(FLAS_SAYACI)[0]
        kripto = Olcum(kok, SURE_KRIPTO)
        kripto_flas = o.betik(FLAS_SAYACI)[0] - once
    finally:
        if oturum:
            oturum.kapat()
        profil.sil()
        servis.durdur()
        shutil.rmtree(dizin, ignore_errors=True)

    ciplak_genel, ciplak_kripto = ciplak_olc(ciplak, [SURE or 1, SURE_KRIPTO])
    if genel:
        yaz("market overview, signed in, window shown, the minute around a refresh", genel, ciplak_genel, genel_flas)
        print("goal: overview <= 0.30 s a minute and no second above 0.15 s: %s"
              % ("met" if genel.dakikada <= 0.30 and genel.en_yogun <= 0.15 else "missed"))
    yaz("crypto board, every pair once a second", kripto, ciplak_kripto, kripto_flas)
    print("goal: crypto board <= 0.25 cores: %s" % ("met" if kripto.cekirdek <= 0.25 else "missed"))


if __name__ == "__main__":
    main()
