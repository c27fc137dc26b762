"""A second program beside the first in one benchmark run: the program allows one instance per
D-Bus session, so the other one gets a session bus of its own, with an unlocked keyring on it
(the token store), on the same display."""
import os
import shutil
import subprocess
import tempfile

from program import Profil


class AyriOturum:
    """A private session bus with an unlocked Secret Service; `profil()` gives a profile whose
    program runs on that bus. Both stay children of this process and end in `durdur`."""

    def __init__(self):
        self.kok = tempfile.mkdtemp(prefix="quorvin-ayri-oturum-")
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.adres = self.bus.stdout.readline().strip()
        if not self.adres:
            raise SystemExit("ayri oturum veri yolu baslamadi")
        ortam = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.adres, HOME=self.kok, XDG_DATA_HOME=self.kok,
                     XDG_RUNTIME_DIR=self.kok)
        self.anahtarlik = subprocess.Popen(["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
                                           stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                           env=ortam, text=True)
        self.anahtarlik.stdin.write("\n")
        self.anahtarlik.stdin.close()
        subprocess.run(["gdbus", "wait", "--session", "--timeout", "20", "org.freedesktop.secrets"], env=ortam,
                       check=True)
        self.ortam = {"DBUS_SESSION_BUS_ADDRESS": self.adres, "GNOME_KEYRING_CONTROL": os.path.join(self.kok, "keyring")}

    def profil(self):
        p = Profil()
        p.ortam.update(self.ortam)
        return p

    def durdur(self):
        for s in (self.anahtarlik, self.bus):
            s.terminate()
            try:
                s.wait(timeout=10)
            except subprocess.TimeoutExpired:
                s.kill()
                s.wait()
        shutil.rmtree(self.kok, ignore_errors=True)
