"""Helpers of the tray and update tests: the test build, the sample service, the tray probe and
the stand-in notification server."""
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from ornek_servis import OrnekServis  # noqa: E402
from program import PROGRAM  # noqa: E402
from bildirim import BildirimServisi  # noqa: E402,F401

KOK = os.path.dirname(os.path.abspath(__file__))
TEST_PROGRAMI = os.path.join(os.path.dirname(PROGRAM), "quorvin_guncelleme_testi")
IMZACI = os.path.join(os.path.dirname(PROGRAM), "quorvin_imzaci")
GIZLI_ANAHTAR = os.path.join(os.path.dirname(PROGRAM), "tepsi-anahtar", "gizli.anahtar")
PROB = os.path.join(os.path.dirname(KOK), "tepsi_okuyucu.py")
# The service origin the test build is made with (QUORVIN_TEST_SERVIS_KOKU).
SERVIS_PORTU = int(os.environ.get("QUORVIN_TEST_SERVIS_PORT", "8797"))


def program_kopyala(profil):
    """A private copy of the test build: an update replaces the file it runs from."""
    dizin = profil.yol("uygulama")
    os.makedirs(dizin, exist_ok=True)
    hedef = os.path.join(dizin, "quorvin")
    shutil.copy2(TEST_PROGRAMI, hedef)
    return hedef


def pid_bul(yol):
    """The process running the executable at `yol`, if any."""
    for ad in os.listdir("/proc"):
        if not ad.isdigit():
            continue
        try:
            if os.readlink("/proc/%s/exe" % ad) == yol:
                return int(ad)
        except OSError:
            pass
    return None


def program_bitir(yol):
    """Ends a program that WebDriver started: it may outlive the driver and keep the instance."""
    pid = pid_bul(yol)
    if pid is None:
        return
    os.kill(pid, signal.SIGKILL)
    son = time.monotonic() + 10
    while os.path.exists("/proc/%d" % pid) and time.monotonic() < son:
        time.sleep(0.05)


def imzala(dosya, icerik=None):
    """Signs `dosya` (or, for a tampered package, the other file `icerik`) into dosya.minisig."""
    subprocess.run([IMZACI, "imzala", GIZLI_ANAHTAR, dosya] + ([icerik] if icerik else []), check=True)
    return dosya + ".minisig"


class Servis(OrnekServis):
    """The sample service on the test build's port, with its run-time switches."""

    def __init__(self, ortam=None):
        with socket.socket() as s:
            if s.connect_ex(("127.0.0.1", SERVIS_PORTU)) == 0:
                raise AssertionError("port %d kullanimda; ornek servis baslatilamaz" % SERVIS_PORTU)
        super().__init__(port=SERVIS_PORTU, ortam=ortam)

    def ayarla(self, **degerler):
        istek = urllib.request.Request(self.adres + "/__test/ayar", data=json.dumps(degerler).encode(),
                                       method="POST", headers={"Content-Type": "application/json"})
        urllib.request.urlopen(istek, timeout=5).read()


def tepsi_oku(bekle=15):
    c = subprocess.run(["/usr/bin/python3", PROB, "--id", "quorvin-tepsi", "--wait", str(bekle)],
                       capture_output=True, text=True, timeout=bekle + 15)
    if c.returncode != 0:
        raise AssertionError("tepsi okunamadi (%d): %s" % (c.returncode, c.stderr))
    return json.loads(c.stdout)


def tepsi_bekle(kosul, sure=20.0, aciklama="tepsi"):
    son = time.monotonic() + sure
    tepsi = None
    while time.monotonic() < son:
        tepsi = tepsi_oku()
        if kosul(tepsi):
            return tepsi
        time.sleep(0.2)
    raise AssertionError("zaman asimi: %s (%s)" % (aciklama, json.dumps(tepsi, ensure_ascii=False)[:2000]))


def girdi(tepsi, onek):
    for g in tepsi["menu"]:
        if g["label"].startswith(onek):
            return g
    raise AssertionError("menude yok: " + onek)


def tikla(tepsi, onek):
    g = girdi(tepsi, onek)
    c = subprocess.run(["/usr/bin/python3", PROB, "--id", "quorvin-tepsi", "--click-id", str(g["id"]), "--settle", "0.3"],
                       capture_output=True, text=True, timeout=30)
    if c.returncode != 0:
        raise AssertionError("tiklanamadi (%d): %s" % (c.returncode, c.stderr))
    return json.loads(c.stdout)


