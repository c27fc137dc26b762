"""The bare window's page, made afresh on every run from the current web sources: the browser
build (it needs no native channel), packed by the program's own asset packer and served from
memory by bench_ciplak_pencere the way the program serves its embedded files; and the window's
driver. Both sides draw under the program's policy (bench/ciplak_pencere.cpp)."""
import json
import os
import queue
import re
import shutil
import subprocess
import tempfile
import threading
import time

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WEB = os.path.join(KOK, "web")
SATIR = re.compile(r'^\s*\{"((?:[^"\\]|\\.)*)", (\d+)u, (\d+)u\},$', re.M)


def onbellek_degeri(derleme, ad):
    try:
        with open(os.path.join(derleme, "CMakeCache.txt"), encoding="utf-8") as f:
            m = re.search(r"^%s:\w+=(.*)$" % re.escape(ad), f.read(), re.M)
    except OSError:
        return None
    return m.group(1).strip() if m else None


def ciplak_komutu(derleme):
    """Builds the page into `derleme`/ciplak-sayfa and returns the bare window's command line."""
    dizin = os.path.join(derleme, "ciplak-sayfa")
    dist = os.path.join(dizin, "dist")
    api = onbellek_degeri(derleme, "QUORVIN_API_KOKU") or "http://localhost:8787"
    ortam = dict(os.environ, QUORVIN_API_BASE_URL=api, QUORVIN_SITE_URL=api)
    # the program's stream origin, so the crypto board can run live in both
    akis = onbellek_degeri(derleme, "QUORVIN_AKIS_KOKU")
    if akis:
        ortam["QUORVIN_STREAM_URL"] = akis
    ortam.pop("QUORVIN_MASAUSTU", None)
    subprocess.run(["npx", "vite", "build", "--outDir", dist, "--emptyOutDir", "--bypass-lock", "--logLevel", "error"],
                   cwd=WEB, env=ortam, check=True)
    uretici = os.path.join(derleme, "src", "baglam", "varliklar", "varlik_uretici")
    tablo, blob = os.path.join(dizin, "tablo.cpp"), os.path.join(dizin, "paket.bin")
    subprocess.run([uretici, dist, tablo, blob], check=True, stdout=subprocess.DEVNULL)
    with open(tablo, encoding="utf-8") as f:
        satirlar = SATIR.findall(f.read())
    if not satirlar:
        raise SystemExit("ciplak pencerenin paketi bos")
    with open(os.path.join(dizin, "paket.dizin"), "w", encoding="utf-8") as f:
        for yol, konum, boyut in satirlar:
            f.write("%s %s %s\n" % (yol.replace('\\"', '"').replace("\\\\", "\\"), konum, boyut))
    return [os.path.join(derleme, "bench", "bench_ciplak_pencere"), blob, os.path.join(dizin, "paket.dizin")]


def program_cizimi():
    """The program's drawing policy, by its rule: the GL compositor off without /dev/dri."""
    return "NEVER" if not os.path.isdir("/dev/dri") else "varsayilan (GL birlestirici)"


def profil_ortami(kok):
    return dict(os.environ, HOME=kok, XDG_CONFIG_HOME=kok + "/c", XDG_DATA_HOME=kok + "/d", XDG_CACHE_HOME=kok + "/k")


class CiplakPencere:
    """The bare window in a fresh profile, driven through its standard input and output."""

    def __init__(self, komut, ortam=None):
        self.profil = tempfile.mkdtemp(prefix="quorvin-ciplak-")
        self.surec = subprocess.Popen(komut, env=dict(profil_ortami(self.profil), **(ortam or {})),
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                      text=True, bufsize=1)
        self.pid = self.surec.pid
        self.cizim = self.surec.stdout.readline().strip().partition("cizim: ")[2] or "?"
        self.cevaplar = queue.Queue()
        self.mesajlar = []  # (time, message) the page posted
        threading.Thread(target=self._oku, daemon=True).start()

    def _oku(self):
        for satir in self.surec.stdout:
            if satir.startswith("@ "):
                self.mesajlar.append((time.monotonic(), json.loads(satir[2:])))
            elif satir[:2] in ("= ", "! "):
                self.cevaplar.put(satir)

    def betik(self, kaynak):
        """Runs `kaynak` as a function body (as WebDriver does) and returns its value."""
        self.surec.stdin.write("(function () { %s })()\n" % kaynak.replace("\n", " "))
        self.surec.stdin.flush()
        satir = self.cevaplar.get(timeout=30)
        if satir.startswith("! "):
            raise RuntimeError("ciplak pencere: " + satir[2:].strip())
        return json.loads(satir[2:])

    def bekle(self, kaynak, sure=30.0, aciklama=None):
        son = time.monotonic() + sure
        while time.monotonic() < son:
            if self.betik(kaynak):
                return
            time.sleep(0.25)
        raise SystemExit("ciplak pencere beklenmedi: %s" % (aciklama or kaynak))

    def giris_yap(self, kullanici="demo", sifre="demo123"):
        """Signs in through the form, as the program's driver does, and waits for the default module."""
        self.bekle("return !!document.querySelector('#giris-kullanici')", aciklama="giris formu")
        self.betik("var yaz = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;"
                   "[['#giris-kullanici', %s], ['#giris-sifre', %s]].forEach(function (a) {"
                   "  var e = document.querySelector(a[0]); yaz.call(e, a[1]);"
                   "  e.dispatchEvent(new Event('input', {bubbles: true})); });"
                   "document.querySelector('.giris-dugme').click();" % (json.dumps(kullanici), json.dumps(sifre)))
        self.bekle("return !!document.querySelector('.ca') && location.hash.indexOf('#/piyasalar') === 0",
                   aciklama="varsayilan modul")

    def kapat(self):
        self.surec.terminate()
        self.surec.wait()
        shutil.rmtree(self.profil, ignore_errors=True)
