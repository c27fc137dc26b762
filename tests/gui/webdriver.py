"""WebDriver sessions of the real program: Debian's Selenium driving WebKitWebDriver."""
import unittest
import subprocess
import os

from selenium.common.exceptions import WebDriverException
from selenium.webdriver import Remote
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait
from selenium.webdriver.webkitgtk.options import Options
from selenium.webdriver.webkitgtk.service import Service

from ornek_servis import OrnekServis
from program import PROGRAM, Profil

WebDriverHatasi = WebDriverException

KONTROL = Keys.CONTROL
ALT = Keys.ALT
SHIFT = Keys.SHIFT
ENTER = Keys.ENTER
ESC = Keys.ESCAPE


class _Secenekler(Options):
    # No browser name: WebKitWebDriver would compare it with the program's own.
    @property
    def default_capabilities(self):
        return {}


class Oturum:
    """Starts WebKitWebDriver in the profile's environment; it starts the program with automation allowed."""

    def __init__(self, profil, argumanlar=(), program=PROGRAM):
        self.program = os.path.realpath(program)
        self.servis = Service("WebKitWebDriver", env=profil.ortam)
        self.servis.start()
        secenekler = _Secenekler()
        secenekler.binary_location = os.path.abspath(program)
        for a in ("--automation", *argumanlar):
            secenekler.add_argument(a)
        try:
            self.surucu = Remote(command_executor=self.servis.service_url, options=secenekler)
        except Exception:
            self.servis.stop()
            raise
        self.surucu.set_script_timeout(60)

    def baslik(self):
        return self.surucu.title

    def program_pid(self):
        """The program's process: the child of the WebDriver service running our executable."""
        surucu = self.servis.process.pid
        for ad in os.listdir("/proc"):
            if not ad.isdigit():
                continue
            try:
                with open("/proc/%s/stat" % ad) as f:
                    ebeveyn = int(f.read().rsplit(")", 1)[1].split()[1])
                if ebeveyn == surucu and os.path.realpath("/proc/%s/exe" % ad) == self.program:
                    return int(ad)
            except (OSError, ValueError, IndexError):
                continue
        raise AssertionError("program sureci bulunamadi")

    def betik(self, kaynak, *argumanlar):
        return self.surucu.execute_script(kaynak, *argumanlar)

    def async_betik(self, kaynak, *argumanlar):
        """`kaynak` ends by calling arguments[arguments.length - 1] with the result."""
        return self.surucu.execute_async_script(kaynak, *argumanlar)

    def bekle(self, kaynak, sure=15.0, aciklama=None):
        """Waits until the script returns a truthy value; returns it."""
        try:
            return WebDriverWait(self.surucu, sure, poll_frequency=0.1, ignored_exceptions=(WebDriverException,)).until(
                lambda s: s.execute_script(kaynak))
        except WebDriverException:
            try:
                metin = self.betik("return location.href + ' | ' + document.body.innerText.slice(0, 400)")
            except WebDriverException as h:
                metin = str(h)
            raise AssertionError("zaman asimi: %s (sayfa: %s)" % (aciklama or kaynak, metin)) from None

    def giris_yap(self, kullanici="demo", sifre="demo123"):
        """Signs in through the form and waits for the frame and its default module; a module
        opened before that could be replaced by the default one."""
        self.bekle("return !!document.querySelector('#giris-kullanici')", sure=20, aciklama="giris formu")
        self.yaz("#giris-kullanici", kullanici)
        self.yaz("#giris-sifre", sifre)
        self.tikla(".giris-dugme")
        self.bekle("return !!document.querySelector('.ca')", sure=20, aciklama="cerceve")
        self.bekle("return location.hash.indexOf('#/piyasalar') === 0", sure=20, aciklama="varsayilan modul")

    def eleman(self, css):
        return self.surucu.find_element(By.CSS_SELECTOR, css)

    def tikla(self, css):
        self.eleman(css).click()

    def yaz(self, css, metin):
        self.eleman(css).send_keys(metin)

    def ekran_goruntusu(self, ad):
        """Saves the window's picture under $QUORVIN_EKRAN_DIZINI, when it is set."""
        dizin = os.environ.get("QUORVIN_EKRAN_DIZINI")
        if not dizin:
            return
        os.makedirs(dizin, exist_ok=True)
        # The X display's own picture: the web view's snapshot waits for a composited frame,
        # which a window drawn without the GL compositor never makes.
        subprocess.run(["import", "-window", "root", os.path.join(dizin, ad)], check=False, timeout=30,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def kapat(self):
        try:
            self.surucu.quit()
        except Exception:
            pass
        try:
            self.servis.stop()
        except Exception:
            pass


def calisiyor(pid):
    """Whether process `pid` is still running (a zombie has ended)."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def tuslar(oturum, *basilanlar):
    """Holds the modifiers among `basilanlar` and presses the rest in turn."""
    degistiriciler = [t for t in basilanlar if t in (KONTROL, ALT, SHIFT)]
    zincir = ActionChains(oturum.surucu)
    for d in degistiriciler:
        zincir.key_down(d)
    for t in basilanlar:
        if t not in degistiriciler:
            zincir.send_keys(t)
    for d in reversed(degistiriciler):
        zincir.key_up(d)
    zincir.perform()


def raporlu_oturum(test):
    """For one test: the sample service, a fresh profile whose sanitizer reports go to files, and
    the program; undone after the test. Returns the service, the session and the report reader."""
    servis = OrnekServis()
    test.addCleanup(servis.durdur)
    profil = Profil()
    test.addCleanup(profil.sil)
    raporlar = profil.sanitizer_raporu()
    oturum = Oturum(profil)
    test.addCleanup(oturum.kapat)
    return servis, oturum, raporlar


class OturumluTest(unittest.TestCase):
    """A test class with the sample service, a fresh profile and the program signed in as demo;
    everything is undone after the class, also when the set-up fails half-way."""

    servis_ortami = None  # extra environment of the sample service

    @classmethod
    def setUpClass(cls):
        cls.servis = OrnekServis(ortam=cls.servis_ortami) if cls.servis_ortami else OrnekServis()
        cls.addClassCleanup(cls.servis.durdur)
        cls.profil = Profil()
        cls.addClassCleanup(cls.profil.sil)
        cls.oturum = Oturum(cls.profil)
        cls.addClassCleanup(cls.oturum.kapat)
        cls.oturum.giris_yap()
