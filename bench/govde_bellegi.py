#!/usr/bin/env python3
"""Prints the resident memory of the real program (its own process, not the web engine's)
idle, after 1,000 answers of 1 MiB whose bodies the page never reads (each one held under its
one-time path), and then each second past the time the shell drops unread bodies.

QUORVIN_GOVDE_OMRU_SN shortens that time for a quicker run (the program's default is 120 s).

Run inside the private desktop session of the GUI tests:
  QUORVIN_PROGRAM=build/src/quorvin tests/gui/oturum.sh /usr/bin/python3 bench/govde_bellegi.py
"""
import os
import sys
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

# Unread answers: `n` whole fetches of a body that is not text, so each is held for bodyUrl.
BIRAK = """var bitti = arguments[arguments.length - 1], q = window.__QUORVIN__;
var url = arguments[0], n = arguments[1];
(async function () {
  for (var i = 0; i < n; i++) {
    var y = await q.invoke("http.fetch", {method: "GET", url: url, headers: [], body: null, timeout: 30000, whole: true});
    if (typeof y.bodyUrl !== "string") throw new Error("govde tutulmadi");
  }
  return n;
})().then(bitti, function (h) { bitti(String(h)); });"""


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
    finally:
        oturum.kapat()
        profil.sil()
        servis.durdur()


if __name__ == "__main__":
    main()
