#!/usr/bin/python3
"""Start-up figures under Xvfb: cold start to the first painted content and to the painted
sign-in form, and memory once idle (proportional set size of the process tree), for the program
and for a bare WebKitGTK window, alternating; each figure is the median of the ratios of the
pairs. Like for like, the bare window shows the same sign-in form: the browser build of the
current sources (it needs no native channel), made afresh on every run, packed and served from
memory the way the program serves its embedded files (bench/ciplak.py), and drawing under the
program's policy (both are printed; CIZIM=gl, dogrudan or varsayilan forces the bare window's).

Run inside a private session, taking turns with the other real-window runs (fixed ports):
  flock /tmp/quorvin-pencere.lock env QUORVIN_DERLEME=<build> tests/gui/oturum.sh /usr/bin/python3 bench/baslangic.py
TUR (rounds, default 7) shortens a trial run.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ciplak import ciplak_komutu, profil_ortami, program_cizimi  # noqa: E402

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DERLEME = os.environ.get("QUORVIN_DERLEME", os.path.join(KOK, "build"))
PROGRAM = os.path.join(DERLEME, "src", "quorvin")
TUR = int(os.environ.get("TUR", "7"))


def pencere_bul(ekran, baslik):
    for c in ekran.screen().root.query_tree().children:
        try:
            if c.get_wm_name() == baslik:
                return c
        except Exception:
            pass
    return None


def boyandi_mi(ekran, p):
    """True once the window shows more than its plain background."""
    try:
        g = p.get_geometry()
        if p.get_attributes().map_state != X.IsViewable:
            return False
        goruntu = p.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF)
    except Exception:
        return False
    veri = goruntu.data
    adim = 4 * 997
    ilk = veri[0:3]
    return any(veri[i:i + 3] != ilk for i in range(0, len(veri) - 4, adim))


def giris_formu_mu(p):
    """True once the sign-in form's accent-coloured button is painted (a block of #C9A84C)."""
    try:
        g = p.get_geometry()
        # The form stands in the middle of the window.
        goruntu = p.get_image(g.width // 2 - 250, g.height // 2 - 200, 500, 400, X.ZPixmap, 0xFFFFFFFF)
    except Exception:
        return False
    veri = goruntu.data
    say = 0
    for i in range(0, len(veri) - 4, 4 * 3):
        b, gr, r = veri[i], veri[i + 1], veri[i + 2]
        if abs(r - 0xC9) < 8 and abs(gr - 0xA8) < 8 and abs(b - 0x4C) < 8:
            say += 1
            if say > 1000:
                return True
    return False


def agac_bellegi(pid):
    """Proportional set size of the process and its descendants, in KiB: shared pages count
    once in all, so two processes of one tree are not charged twice for the same library."""
    toplam = 0
    bekleyen = [pid]
    while bekleyen:
        p = bekleyen.pop()
        try:
            with open("/proc/%d/smaps_rollup" % p) as f:
                for satir in f:
                    if satir.startswith("Pss:"):
                        toplam += int(satir.split()[1])
            with open("/proc/%d/task/%d/children" % (p, p)) as f:
                bekleyen += [int(x) for x in f.read().split()]
        except OSError:
            pass
    return toplam


def olc(komut, giris=False):
    profil = tempfile.mkdtemp(prefix="quorvin-bench-")
    ortam = profil_ortami(profil)
    ekran = display.Display()
    cikti = tempfile.TemporaryFile("w+")
    bas = time.monotonic()
    s = subprocess.Popen(komut, env=ortam, stdin=subprocess.DEVNULL, stdout=cikti, stderr=subprocess.DEVNULL)
    sure = giris_suresi = None
    p = None
    while time.monotonic() - bas < 30:
        p = pencere_bul(ekran, "Quorvin")
        if p is not None and boyandi_mi(ekran, p):
            sure = time.monotonic() - bas
            break
        time.sleep(0.005)
    while giris and p is not None and time.monotonic() - bas < 30:
        if giris_formu_mu(p):
            giris_suresi = time.monotonic() - bas
            break
        time.sleep(0.01)
    time.sleep(3)
    bellek = agac_bellegi(s.pid)
    s.terminate()
    s.wait()
    ekran.close()
    subprocess.run(["rm", "-rf", profil])
    # the bare window's first line names the drawing policy it ran under
    cikti.seek(0)
    cizim = cikti.readline().strip().partition("cizim: ")[2]
    cikti.close()
    if cizim:
        cizimler.add(cizim)
    return (sure, giris_suresi) if giris else sure, bellek


cizimler = set()


def main():
    ciplak = ciplak_komutu(DERLEME)
    yuk = os.getloadavg()
    ilk, giris, bellek = [], [], []
    for _ in range(TUR):
        (ps, pg), pb = olc([PROGRAM], giris=True)
        (cs, cg), cb = olc(ciplak, giris=True)
        if ps and cs:
            ilk.append((ps, cs))
        if pg and cg:
            giris.append((pg, cg))
        bellek.append((pb, cb))
    if not ilk or not giris:
        raise SystemExit("pencereler boyanmadi")

    def ozet(ciftler):
        return (statistics.median(p for p, _ in ciftler), statistics.median(c for _, c in ciftler),
                statistics.median(p / c for p, c in ciftler))

    print("cizim: program %s, ciplak pencere %s; yuk ortalamasi (1 dk) basta %.2f, sonda %.2f, %d cekirdek"
          % (program_cizimi(), "/".join(sorted(cizimler)) or "?", yuk[0], os.getloadavg()[0], os.cpu_count()))
    p, c, o = ozet(ilk)
    print("ilk boyama (soguk baslangic), %d cift: program %.0f ms, ciplak WebKitGTK penceresi %.0f ms, "
          "ciftlerin oran medyani %.2f" % (len(ilk), p * 1000, c * 1000, o))
    p, c, o = ozet(giris)
    print("giris formunun boyanmasina: program %.0f ms, ayni formu gosteren ciplak pencere %.0f ms, oran %.2f"
          % (p * 1000, c * 1000, o))
    p, c, o = ozet(bellek)
    print("bosta bellek (surec agaci, PSS): program %.1f MiB, ciplak pencere %.1f MiB, oran %.2f"
          % (p / 1024, c / 1024, o))


if __name__ == "__main__":
    sys.exit(main())
