"""Starts the real program in a private profile and watches its window through X11."""
import glob
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time

from Xlib import X, display, protocol

KOK = os.path.dirname(os.path.abspath(__file__))
PROGRAM = os.environ.get("QUORVIN_PROGRAM", os.path.join(KOK, "../../build/src/quorvin"))


def ozel_bellek(pid):
    """The private memory of process `pid` in bytes (Private_Clean + Private_Dirty)."""
    toplam = 0
    with open("/proc/%d/smaps_rollup" % pid) as f:
        for satir in f:
            if satir.startswith(("Private_Clean:", "Private_Dirty:")):
                toplam += int(satir.split()[1]) * 1024
    return toplam


class Profil:
    """A user's folders, kept across restarts of the program."""

    def __init__(self):
        self.kok = tempfile.mkdtemp(prefix="quorvin-profil-")
        self.ortam = dict(os.environ)
        self.ortam.update(
            HOME=self.kok,
            XDG_CONFIG_HOME=os.path.join(self.kok, "config"),
            XDG_DATA_HOME=os.path.join(self.kok, "data"),
            XDG_CACHE_HOME=os.path.join(self.kok, "cache"),
        )

    def yol(self, *parcalar):
        return os.path.join(self.kok, *parcalar)

    def sanitizer_raporu(self):
        """Sends a sanitizer build's reports (AddressSanitizer's and UBSan's, which it runs as a
        part) to files of the profile instead of a stderr nobody reads; returns a reader of them."""
        rapor = self.yol("sanitizer", "rapor")
        os.makedirs(os.path.dirname(rapor), exist_ok=True)
        self.ortam["ASAN_OPTIONS"] = "detect_leaks=0:log_path=" + rapor
        self.ortam["UBSAN_OPTIONS"] = "print_stacktrace=1:halt_on_error=1:log_path=" + rapor

        def oku():
            metin = ""
            for yol in sorted(glob.glob(rapor + "*")):
                with open(yol, errors="replace") as f:
                    metin += f.read()
            return metin
        return oku

    def sil(self):
        """Removes the folders; a web process still ending may write into them (its shader
        cache) a moment after the first removal, so this repeats until the folder stays gone."""
        son = time.monotonic() + 5
        while True:
            shutil.rmtree(self.kok, ignore_errors=True)
            time.sleep(0.3)
            if not os.path.exists(self.kok) or time.monotonic() > son:
                return


class Program:
    def __init__(self, profil, argumanlar=(), program=PROGRAM):
        self.profil = profil
        self.hata_dosyasi = open(profil.yol("stderr-%d.log" % time.monotonic_ns()), "w+")
        self.surec = subprocess.Popen([program, *argumanlar], env=profil.ortam, stdout=subprocess.DEVNULL,
                                      stderr=self.hata_dosyasi)
        self.ekran = display.Display()

    def stderr(self):
        self.hata_dosyasi.flush()
        self.hata_dosyasi.seek(0)
        return self.hata_dosyasi.read()

    def pencere(self, sure=15.0, baslik="Quorvin"):
        """The top-level X window titled `baslik`, once it exists."""
        son = time.monotonic() + sure
        while time.monotonic() < son:
            p = self._bul(self.ekran.screen().root, baslik)
            if p is not None:
                return p
            if self.surec.poll() is not None:
                raise AssertionError("program bitti: %s\n%s" % (self.surec.returncode, self.stderr()))
            time.sleep(0.05)
        raise AssertionError("pencere bulunamadi")

    def _bul(self, kok, baslik):
        for cocuk in kok.query_tree().children:
            try:
                ad = cocuk.get_wm_name()
            except Exception:
                ad = None
            if ad == baslik:
                return cocuk
        return None

    def gorunur_mu(self, p):
        return p.get_attributes().map_state == X.IsViewable

    def bekle(self, kosul, sure=10.0, aciklama="kosul"):
        son = time.monotonic() + sure
        while time.monotonic() < son:
            if kosul():
                return
            time.sleep(0.05)
        raise AssertionError("zaman asimi: " + aciklama)

    def geometri(self, p):
        g = p.get_geometry()
        koord = p.translate_coords(self.ekran.screen().root, 0, 0)
        return {"x": -koord.x, "y": -koord.y, "genislik": g.width, "yukseklik": g.height}

    def kapat_iste(self, p):
        """Asks the window to close, as the window manager's close button does."""
        wm_protocols = self.ekran.intern_atom("WM_PROTOCOLS")
        wm_delete = self.ekran.intern_atom("WM_DELETE_WINDOW")
        olay = protocol.event.ClientMessage(window=p, client_type=wm_protocols, data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
        p.send_event(olay)
        self.ekran.flush()

    def boyutlandir(self, p, x, y, genislik, yukseklik):
        p.configure(x=x, y=y, width=genislik, height=yukseklik)
        self.ekran.flush()

    def bitis(self, sure=10.0):
        try:
            return self.surec.wait(timeout=sure)
        except subprocess.TimeoutExpired:
            return None

    def durdur(self):
        if self.surec.poll() is None:
            self.surec.send_signal(signal.SIGTERM)
            try:
                self.surec.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.surec.kill()
                self.surec.wait()
        self.ekran.close()
