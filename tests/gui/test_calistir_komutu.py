"""The run command without a display, ended every way it can end: nothing it started is left
running, whether it started it itself or through its bus, its temporary folders are gone and no
socket of its session is left in the user's folders. It runs with the program already built (its
install and build steps do nothing here), in a process group of its own, as a terminal would run
it, and with a temp folder of its own, which must be empty at the end."""
import contextlib
import os
import shutil
import signal
import socket
import stat
import subprocess
import time
import unittest

from Xlib import display

from program import PROGRAM, Profil

KOK = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def isaretli_surecler(isaret):
    """Processes whose environment holds the entry `isaret` (zombies show none)."""
    bulunan = []
    for ad in os.listdir("/proc"):
        if not ad.isdigit():
            continue
        try:
            with open("/proc/%s/environ" % ad, "rb") as f:
                if isaret in f.read().split(b"\0"):
                    bulunan.append(int(ad))
        except OSError:
            pass
    return bulunan


def soketler(kok):
    """Sockets under `kok`: a bus or a service that did not end on its own leaves its socket."""
    bulunan = []
    for dizin, _, adlar in os.walk(kok):
        for ad in adlar:
            with contextlib.suppress(OSError):
                if stat.S_ISSOCK(os.lstat(os.path.join(dizin, ad)).st_mode):
                    bulunan.append(os.path.join(dizin, ad))
    return bulunan


def bekle(kosul, sure, aciklama):
    son = time.monotonic() + sure
    while not kosul():
        if time.monotonic() > son:
            raise AssertionError("zaman asimi: " + aciklama)
        time.sleep(0.1)


class Calistirma:
    """One run of the command: the program is up when this returns."""

    def __init__(self, profil, yigin):
        self.profil = profil
        self.tmp = profil.yol("tmp")
        kok = profil.yol("kok")
        derleme = profil.yol("derleme")
        for d in (self.tmp, os.path.join(kok, "scripts"), os.path.join(derleme, "src")):
            os.makedirs(d)
        os.symlink(os.path.join(KOK, "scripts", "calistir.sh"), os.path.join(kok, "scripts", "calistir.sh"))
        for ad in ("kur.sh", "derle.sh"):
            with open(os.path.join(kok, "scripts", ad), "w") as f:
                f.write(":\n")
        # a copy: the service starts only when run from where its file really is
        shutil.copytree(os.path.join(KOK, "tools", "ornek-servis"), os.path.join(kok, "tools", "ornek-servis"))
        os.symlink(os.path.abspath(PROGRAM), os.path.join(derleme, "src", "quorvin"))

        ortam = dict(profil.ortam, TMPDIR=self.tmp, QUORVIN_DERLEME=derleme)
        # no runtime folder either: what would go there goes to the profile's cache instead
        for ad in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "GNOME_KEYRING_CONTROL",
                   "XDG_RUNTIME_DIR", "QUORVIN_ORNEK_PORT"):
            ortam.pop(ad, None)
        self.isaret = ("TMPDIR=" + self.tmp).encode()
        self.cikti = open(profil.yol("cikti.log"), "w+")
        self.surec = subprocess.Popen(["bash", os.path.join(kok, "scripts", "calistir.sh")], env=ortam,
                                      stdin=subprocess.DEVNULL, stdout=self.cikti, stderr=subprocess.STDOUT,
                                      start_new_session=True)
        yigin.callback(self.temizle)

        bekle(lambda: "ornek-servis akis wss://" in self.metin() or self.bitti_mi(), 60, "ornek servis")
        bekle(lambda: self.ekran_adi() or self.bitti_mi(), 60, "sanal ekran")
        self.ekran = display.Display(self.ekran_adi())
        try:
            bekle(lambda: self.pencere_var() or self.bitti_mi(), 60, "program penceresi")
        finally:
            self.ekran.close()

    def bitti_mi(self):
        if self.surec.poll() is not None:
            raise AssertionError("komut erken bitti: %s\n%s" % (self.surec.returncode, self.metin()))
        return False

    def metin(self):
        self.cikti.flush()
        with open(self.cikti.name) as f:
            return f.read()

    def ekran_adi(self):
        for satir in self.metin().splitlines():
            if satir.startswith("Sanal ekran: "):
                return satir.split(": ", 1)[1].strip()
        return None

    def pencere_var(self):
        for p in self.ekran.screen().root.query_tree().children:
            with contextlib.suppress(Exception):
                if p.get_wm_name() == "Quorvin":
                    return True
        return False

    def program(self):
        gercek = os.path.realpath(PROGRAM)
        for pid in isaretli_surecler(self.isaret):
            with contextlib.suppress(OSError):
                if os.path.realpath("/proc/%d/exe" % pid) == gercek:
                    return pid
        raise AssertionError("program sureci bulunamadi")

    def ortam_degeri(self, pid, ad):
        with open("/proc/%d/environ" % pid, "rb") as f:
            for giris in f.read().split(b"\0"):
                if giris.startswith(ad.encode() + b"="):
                    return giris.split(b"=", 1)[1].decode()
        return None

    def kalanlar(self, sure=0):
        """What still runs of this run, after up to `sure` seconds for it to end: processes with
        its environment or in its group."""
        son = time.monotonic() + sure
        while True:
            kalan = self._kalanlar()
            if not kalan or time.monotonic() > son:
                return kalan
            time.sleep(0.1)

    def _kalanlar(self):
        kalan = set(isaretli_surecler(self.isaret))
        for ad in os.listdir("/proc"):
            if not ad.isdigit():
                continue
            with contextlib.suppress(OSError, IndexError, ValueError), open("/proc/%s/stat" % ad) as f:
                # the fields after the name: state, parent, group; a zombie no longer runs
                durum, _, grup = f.read().rsplit(")", 1)[1].split()[:3]
                if durum != "Z" and int(grup) == self.surec.pid:
                    kalan.add(int(ad))
        tanimlar = []
        for pid in sorted(kalan):
            with contextlib.suppress(OSError):
                with open("/proc/%d/cmdline" % pid, "rb") as f:
                    tanimlar.append("%d %s" % (pid, f.read().replace(b"\0", b" ").decode(errors="replace").strip()))
        return tanimlar

    def temizle(self):
        """Whatever a failed run left: TERM first (the display removes its lock files), then KILL."""
        for imza in (signal.SIGTERM, signal.SIGKILL):
            for pid in isaretli_surecler(self.isaret):
                with contextlib.suppress(ProcessLookupError):
                    os.kill(pid, imza)
            with contextlib.suppress(ProcessLookupError):
                os.killpg(self.surec.pid, imza)
            if not self.kalanlar(5):
                break
        with contextlib.suppress(subprocess.TimeoutExpired):
            self.surec.wait(timeout=5)
        self.cikti.close()


def ctrl_c(c):
    os.killpg(c.surec.pid, signal.SIGINT)


def girisli_ctrl_c(c):
    # The session token the sign-in keeps, put into the run's keyring the same way.
    veriyolu = c.ortam_degeri(c.program(), "DBUS_SESSION_BUS_ADDRESS")
    subprocess.run(["secret-tool", "store", "--label=Quorvin oturumu", "service", "com.quorvin.desktop",
                    "account", "oturum"], input=b"jeton", check=True, timeout=30,
                   env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=veriyolu))
    ctrl_c(c)


def kacak_hizmet(c):
    """Has the run's bus start a service that gets away from it: it forks into a session of its
    own, its parent exits, and it ignores HUP, INT and TERM."""
    hizmetler = os.path.join(c.profil.ortam["XDG_DATA_HOME"], "dbus-1", "services")
    os.makedirs(hizmetler)
    kimlik, betik = c.profil.yol("kacak.pid"), c.profil.yol("kacak.sh")
    with open(betik, "w") as f:
        f.write("setsid sh -c 'trap \"\" HUP INT TERM; echo $$ >\"$1\"; exec sleep 600' _ %s &\n" % kimlik)
    with open(os.path.join(hizmetler, "com.quorvin.Kacak.service"), "w") as f:
        f.write("[D-BUS Service]\nName=com.quorvin.Kacak\nExec=/bin/sh %s\n" % betik)
    veriyolu = c.ortam_degeri(c.program(), "DBUS_SESSION_BUS_ADDRESS")
    subprocess.run(["dbus-send", "--session", "--dest=com.quorvin.Kacak", "/", "com.quorvin.Kacak.Uyan"],
                   env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=veriyolu), check=True, timeout=30)
    bekle(lambda: os.path.exists(kimlik) and os.path.getsize(kimlik) > 0, 30, "kacak hizmet")
    with open(kimlik) as f:
        pid = int(f.read())
    if os.getsid(pid) == c.surec.pid:
        raise AssertionError("hizmet komutun oturumunda kaldi")


def terminal_kapanir(c):
    # HUP to every process of the group; a bus takes it as "reload", the display as "reset".
    kacak_hizmet(c)
    os.killpg(c.surec.pid, signal.SIGHUP)


def ctrl_q(c):
    # The shortcut works once the page has loaded: sent again until the program quits.
    ortam = dict(os.environ, DISPLAY=c.ekran_adi())
    son = time.monotonic() + 60
    while c.surec.poll() is None and time.monotonic() < son:
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quorvin$", "windowfocus", "--sync",
                        "key", "ctrl+q"], env=ortam, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=30)
        with contextlib.suppress(subprocess.TimeoutExpired):
            c.surec.wait(timeout=1)


def komuta_term(c):
    c.surec.send_signal(signal.SIGTERM)


def program_coker(c):
    os.kill(c.program(), signal.SIGKILL)


class CalistirmaKomutu(unittest.TestCase):
    def setUp(self):
        for port in (8787, 9443):
            with socket.socket() as s:
                if s.connect_ex(("127.0.0.1", port)) == 0:
                    self.fail("port %d kullanimda; komut kendi servisini baslatamaz" % port)

    def test_every_way_the_run_ends_leaves_no_process_and_no_folder(self):
        vakalar = [
            ("Ctrl+C in its terminal", ctrl_c, -signal.SIGINT),
            ("Ctrl+C after a sign-in", girisli_ctrl_c, -signal.SIGINT),
            ("its terminal closed, a service its bus started gone astray", terminal_kapanir, -signal.SIGHUP),
            ("TERM to the command alone", komuta_term, -signal.SIGTERM),
            ("Ctrl+Q in the program's window", ctrl_q, 0),
            ("the program failing", program_coker, 128 + signal.SIGKILL),
        ]
        for ad, bitir, kod in vakalar:
            with self.subTest(ad), contextlib.ExitStack() as yigin:
                profil = Profil()
                yigin.callback(profil.sil)
                c = Calistirma(profil, yigin)
                bitir(c)
                try:
                    c.surec.wait(timeout=60)
                except subprocess.TimeoutExpired:
                    self.fail("komut bitmedi\n" + c.metin())
                self.assertEqual(c.kalanlar(15), [])
                self.assertEqual(os.listdir(c.tmp), [])
                self.assertEqual(soketler(profil.kok), [])
                self.assertEqual(c.surec.returncode, kod, c.metin())


if __name__ == "__main__":
    unittest.main(verbosity=2)
