"""The stored query cache across a quit: an answer shown just before Ctrl+Q is there at the next start."""
import json
import time
import unittest
import urllib.request

from ornek_servis import OrnekServis
from program import Profil
from webdriver import KONTROL, Oturum, WebDriverHatasi, calisiyor, tuslar

HABERLER = "[role=listbox][aria-label='Haber akışı'] [role=option]"


class KaliciOnbellek(unittest.TestCase):
    def setUp(self):
        self.servis = OrnekServis()
        self.addCleanup(self.servis.durdur)
        self.profil = Profil()
        self.addCleanup(self.profil.sil)

    def ayar(self, deger):
        istek = urllib.request.Request(self.servis.adres + "/__test/ayar", data=json.dumps(deger).encode(),
                                       headers={"Content-Type": "application/json"}, method="POST")
        urllib.request.urlopen(istek, timeout=10).read()

    def oturum(self):
        o = Oturum(self.profil)
        self.addCleanup(o.kapat)
        return o

    def test_an_answer_shown_just_before_quitting_is_shown_from_the_stored_copy_at_the_next_start(self):
        o = self.oturum()
        o.giris_yap()
        o.betik("location.hash = '#/haberler';")
        o.bekle("return document.querySelectorAll(%s).length > 20" % json.dumps(HABERLER), sure=30, aciklama="haber akisi")
        baslik = o.betik("return document.querySelector(%s).innerText;" % json.dumps(HABERLER))
        pid = o.program_pid()
        time.sleep(0.2)
        try:
            tuslar(o, KONTROL, "q")
        except WebDriverHatasi:
            pass  # the session may end with the program before the keys are answered
        son = time.monotonic() + 20
        while calisiyor(pid) and time.monotonic() < son:
            time.sleep(0.05)
        self.assertFalse(calisiyor(pid), "Ctrl+Q programi bitirmedi")
        o.kapat()

        # The feed's service now keeps every answer back: what the next start shows is the stored copy.
        self.ayar({"yavas_ms": 60000, "yol_filtresi": "/api/news"})
        o = self.oturum()
        o.bekle("return !!document.querySelector('.ca')", sure=30, aciklama="oturum geri geldi")
        o.betik("location.hash = '#/haberler';")
        o.bekle("return document.querySelectorAll(%s).length > 20" % json.dumps(HABERLER), sure=20,
                aciklama="saklanan haber akisi")
        self.assertEqual(o.betik("return document.querySelector(%s).innerText;" % json.dumps(HABERLER)), baslik)


if __name__ == "__main__":
    unittest.main(verbosity=2)
