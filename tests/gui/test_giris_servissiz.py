"""Sign-in while the service is down, then once it is up. A failed request reaches the page as
a rejection before the page asks for its body; the test also runs on the sanitizer build,
where any memory or undefined-behaviour fault of that path ends the program with a report."""
import os
import socket
import unittest

from ornek_servis import OrnekServis
from program import Profil
from webdriver import Oturum


class GirisServissiz(unittest.TestCase):
    def setUp(self):
        self.profil = Profil()
        self.addCleanup(self.profil.sil)
        self.raporlar = self.profil.sanitizer_raporu()
        port = int(os.environ.get("QUORVIN_ORNEK_PORT", "8787"))
        with socket.socket() as s:
            if s.connect_ex(("127.0.0.1", port)) == 0:
                self.fail("port %d kullanimda; servis kapaliyken giris denenemez" % port)

    def test_sign_in_fails_plainly_while_the_service_is_down_and_works_once_it_is_up(self):
        o = Oturum(self.profil)
        self.addCleanup(o.kapat)
        o.bekle("return !!document.querySelector('#giris-kullanici')", sure=30, aciklama="giris formu")
        o.yaz("#giris-kullanici", "demo")
        o.yaz("#giris-sifre", "demo123")
        for _ in range(2):
            o.tikla(".giris-dugme")
            hata = o.bekle("var h = document.querySelector('.giris-hata');"
                           "var d = document.querySelector('.giris-dugme');"
                           "return h && d && !d.disabled && h.innerText.trim();", sure=30, aciklama="giris hatasi")
            self.assertEqual(hata, "İnternet bağlantınızı kontrol edin.")
        self.assertEqual(self.raporlar(), "")

        servis = OrnekServis()
        self.addCleanup(servis.durdur)
        o.tikla(".giris-dugme")
        o.bekle("return !!document.querySelector('.ca')", sure=30, aciklama="oturum acildi")
        self.assertEqual(self.raporlar(), "")


if __name__ == "__main__":
    unittest.main(verbosity=2)
