"""A small WebDriver client for WebKitWebDriver driving the real program."""
import json
import os
import socket
import subprocess
import time
import urllib.error
import urllib.request

from program import PROGRAM


def _bos_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class WebDriverHatasi(Exception):
    pass


class Oturum:
    """Starts WebKitWebDriver, which starts the program with automation allowed."""

    def __init__(self, profil, argumanlar=(), program=PROGRAM):
        self.port = _bos_port()
        self.surucu = subprocess.Popen(["WebKitWebDriver", "--port=%d" % self.port], env=profil.ortam,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.kok = "http://127.0.0.1:%d" % self.port
        son = time.monotonic() + 10
        while True:
            try:
                self._istek("GET", "/status")
                break
            except Exception:
                if time.monotonic() > son:
                    raise
                time.sleep(0.1)
        yetenekler = {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": {"binary": os.path.abspath(program), "args": ["--automation", *argumanlar]}}}}
        try:
            cevap = self._istek("POST", "/session", yetenekler)
        except Exception:
            self.surucu.kill()
            self.surucu.wait()
            raise
        self.kimlik = cevap["sessionId"]

    def _istek(self, yontem, yol, govde=None):
        veri = None if govde is None else json.dumps(govde).encode()
        istek = urllib.request.Request(self.kok + yol, data=veri, method=yontem,
                                       headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(istek, timeout=60) as c:
                sonuc = json.loads(c.read() or b"{}")
        except urllib.error.HTTPError as h:
            raise WebDriverHatasi(h.read().decode(errors="replace"))
        return sonuc.get("value", sonuc)

    def komut(self, yontem, yol, govde=None):
        return self._istek(yontem, "/session/%s%s" % (self.kimlik, yol), govde)

    def baslik(self):
        return self.komut("GET", "/title")

    def betik(self, kaynak, *argumanlar):
        return self.komut("POST", "/execute/sync", {"script": kaynak, "args": list(argumanlar)})

    def async_betik(self, kaynak, *argumanlar):
        """`kaynak` ends by calling arguments[arguments.length - 1] with the result."""
        return self.komut("POST", "/execute/async", {"script": kaynak, "args": list(argumanlar)})

    def bekle(self, kaynak, sure=15.0, aciklama=None):
        """Waits until the script returns a truthy value; returns it."""
        son = time.monotonic() + sure
        while True:
            try:
                deger = self.betik(kaynak)
            except WebDriverHatasi:
                deger = None
            if deger:
                return deger
            if time.monotonic() > son:
                try:
                    metin = self.betik("return location.href + ' | ' + document.body.innerText.slice(0, 400)")
                except WebDriverHatasi as h:
                    metin = str(h)
                raise AssertionError("zaman asimi: %s (sayfa: %s)" % (aciklama or kaynak, metin))
            time.sleep(0.1)

    def eleman(self, css):
        e = self.komut("POST", "/element", {"using": "css selector", "value": css})
        return next(iter(e.values()))

    def tikla(self, css):
        self.komut("POST", "/element/%s/click" % self.eleman(css), {})

    def yaz(self, css, metin):
        self.komut("POST", "/element/%s/value" % self.eleman(css), {"text": metin})

    def ekran_goruntusu(self, ad):
        """Saves the window's picture under $QUORVIN_EKRAN_DIZINI, when it is set."""
        dizin = os.environ.get("QUORVIN_EKRAN_DIZINI")
        if not dizin:
            return
        import base64
        os.makedirs(dizin, exist_ok=True)
        with open(os.path.join(dizin, ad), "wb") as f:
            f.write(base64.b64decode(self.komut("GET", "/screenshot")))

    def kapat(self):
        try:
            self._istek("DELETE", "/session/%s" % self.kimlik)
        except Exception:
            pass
        self.surucu.terminate()
        try:
            self.surucu.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.surucu.kill()


# Key codes of the WebDriver keyboard.
KONTROL = "\ue009"
ALT = "\ue00a"
SHIFT = "\ue008"
ENTER = "\ue007"
ESC = "\ue00c"


def tus_dizisi(*basilanlar):
    """Holds the modifiers among `basilanlar` and presses the rest in turn."""
    degistiriciler = [t for t in basilanlar if t in (KONTROL, ALT, SHIFT)]
    digerleri = [t for t in basilanlar if t not in degistiriciler]
    adimlar = [{"type": "keyDown", "value": d} for d in degistiriciler]
    for t in digerleri:
        adimlar += [{"type": "keyDown", "value": t}, {"type": "keyUp", "value": t}]
    adimlar += [{"type": "keyUp", "value": d} for d in reversed(degistiriciler)]
    return {"actions": [{"type": "key", "id": "klavye", "actions": adimlar}]}


def tuslar(oturum, *basilanlar):
    oturum.komut("POST", "/actions", tus_dizisi(*basilanlar))
    oturum.komut("DELETE", "/actions")
