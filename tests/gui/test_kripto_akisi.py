"""The crypto board in the real window: live rows over wss from the sample service's stream stand-in."""
import json
import os
import re
import shutil
import tempfile
import time
import unittest
import urllib.request

from ornek_servis import OrnekServis
from program import PROGRAM, Profil
from webdriver import KONTROL, Oturum, tuslar

AKIS_PORTU = 9443


def akis_koku():
    """The stream origin the program was built for, from its build folder's cache."""
    onbellek = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(PROGRAM))), "CMakeCache.txt")
    try:
        with open(onbellek, encoding="utf-8") as f:
            m = re.search(r"^QUORVIN_AKIS_KOKU:STRING=(.*)$", f.read(), re.M)
    except OSError:
        return None
    return m.group(1).strip() if m else None


def kur(cls, guven):
    """The service with its TLS stream, then the program signed in; with `guven` it trusts the run's certificate."""
    koku = akis_koku()
    if koku != "wss://localhost:%d" % AKIS_PORTU:
        raise unittest.SkipTest("program bu akis icin derlenmedi (QUORVIN_AKIS_KOKU=%s)" % koku)
    cls.dizin = tempfile.mkdtemp(prefix="quorvin-akis-")
    cls.addClassCleanup(shutil.rmtree, cls.dizin, True)
    cls.servis = OrnekServis(ortam={"QUORVIN_AKIS_PORT": str(AKIS_PORTU), "ORNEK_AKIS_DIZINI": cls.dizin})
    cls.addClassCleanup(cls.servis.durdur)
    cls.profil = Profil()
    cls.addClassCleanup(cls.profil.sil)
    cls.profil.ortam.pop("QUORVIN_AKIS_SERTIFIKASI", None)
    if guven:
        # the build made for the sample service trusts the certificate made for this run
        cls.profil.ortam["QUORVIN_AKIS_SERTIFIKASI"] = os.path.join(cls.dizin, "sertifika.pem")
    cls.oturum = Oturum(cls.profil)
    cls.addClassCleanup(cls.oturum.kapat)
    o = cls.oturum
    o.giris_yap()
    o.betik("location.hash = '#/kripto'; return true;")


class KriptoAkisi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        kur(cls, True)

    def servise(self, yol, govde=None):
        istek = urllib.request.Request(self.servis.adres + yol, data=json.dumps(govde or {}).encode(), method="POST",
                                       headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(istek, timeout=10) as c:
            return json.loads(c.read())

    def test_live_rows_over_wss_and_a_reconnect(self):
        o = self.oturum
        o.bekle("""var g = document.querySelector('[role=grid][aria-label="Kripto pariteleri"]');
                   if (!g || g.getAttribute('aria-rowcount') !== '31') return false;
                   var h = g.querySelectorAll('.vt-satir')[0].querySelectorAll('.vt-hucre');
                   return /^\\d{1,3}(\\.\\d{3})*,\\d{2}$/.test(h[1].innerText);""", sure=30, aciklama="canli satirlar")
        o.bekle("return document.querySelector('.mod-kripto .panel-bas .rozet').innerText === 'CANLI'", aciklama="canli rozeti")
        self.assertEqual(o.betik("return document.querySelector('.mod-kripto .tazelik').innerText;"), "Binance · Canlı")
        o.ekran_goruntusu("gercek-pencere-kripto.png")

        # the stand-in drops the connection: the board reconnects over wss by itself
        self.assertEqual(self.servise("/__test/akis-kes")["kesilen"], 1)
        son = time.monotonic() + 20
        while self.servise("/__test/akis-gonder", {"tur": "yabanci"})["ulasilan"] != 1:
            self.assertLess(time.monotonic(), son, "yeniden baglanmadi")
            time.sleep(0.2)
        o.bekle("return document.querySelector('.mod-kripto .panel-bas .rozet').innerText === 'CANLI'"
                " && document.querySelectorAll('[aria-label=\"Kripto pariteleri\"] .vt-satir').length > 10",
                sure=20, aciklama="yeniden baglandi")


# In the panel `arguments[0]`: the error state's title, text and button, one under the other, all
# below the panel's top and above the fall-back list's heading.
SIRA = """var p = document.querySelector(arguments[0]);
var parcalar = ['.kripto-kok', '.durum-baslik', '.durum-alt', '.durum-dugme', '.kripto-yedek-bas'].map(function (s) {
  var e = p.querySelector(s);
  return e ? e.getBoundingClientRect() : null;
});
if (parcalar.indexOf(null) >= 0) return 'eksik';
var hatalar = [];
for (var i = 1; i < parcalar.length; i++)
  if (parcalar[i].top < (i === 1 ? parcalar[0].top : parcalar[i - 1].bottom) - 0.5) hatalar.push(i);
return hatalar;"""


class GuvenilmeyenSertifika(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        kur(cls, False)

    def test_without_the_run_certificate_the_stream_stays_closed(self):
        o = self.oturum
        o.bekle("return document.body.innerText.indexOf('Binance akışına bağlanılamadı') >= 0", sure=30, aciklama="baglanamadi")
        self.assertEqual(o.betik("return document.querySelector('.mod-kripto .panel-bas .rozet').innerText;"), "KOPTU")
        o.bekle("return document.querySelectorAll('.kripto-yedek-satir').length === 31", sure=20, aciklama="yedek liste")

        # In a half panel at 1024 x 640 the error state keeps its height above the list.
        o.surucu.set_window_size(1024, 640)
        o.bekle("return innerWidth === 1024", aciklama="pencere eni")
        tuslar(o, KONTROL, "\\")
        sag = '[aria-label="Sağ panel — Kripto"]'
        o.bekle("return !!document.querySelector('.ca-panel-odakli[aria-label^=\"Sağ panel\"]')", sure=20,
                aciklama="sag panel odakta")
        o.betik("location.hash = '#/piyasalar'; setTimeout(function () { location.hash = '#/kripto'; }, 100);")
        o.bekle("return document.querySelectorAll(%s).length === 31" % json.dumps(sag + " .kripto-yedek-satir"),
                sure=30, aciklama="sag paneldeki yedek liste")
        self.assertEqual(o.betik(SIRA, sag), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
