"""The real window: size, close-to-hide, single instance, remembered geometry, start failures."""
import json
import os
import subprocess
import time
import unittest

from ornek_servis import OrnekServis
from program import PROGRAM, Profil, Program
from webdriver import Oturum


class Pencere(unittest.TestCase):
    def setUp(self):
        self.profil = Profil()
        self.programlar = []

    def tearDown(self):
        for p in self.programlar:
            p.durdur()
        self.profil.sil()

    def baslat(self, *argumanlar):
        p = Program(self.profil, argumanlar)
        self.programlar.append(p)
        return p

    def test_opens_main_centred_at_its_size_and_hides_on_close(self):
        p = self.baslat()
        w = p.pencere()
        p.bekle(lambda: p.gorunur_mu(w), aciklama="pencere gorunur")
        g = p.geometri(w)
        self.assertEqual((g["genislik"], g["yukseklik"]), (1440, 900))
        self.assertEqual((g["x"], g["y"]), ((1920 - 1440) // 2, (1080 - 900) // 2))
        hints = w.get_wm_normal_hints()
        self.assertEqual((hints.min_width, hints.min_height), (1024, 640))

        p.kapat_iste(w)
        p.bekle(lambda: not p.gorunur_mu(w), aciklama="pencere gizlendi")
        time.sleep(0.3)
        self.assertIsNone(p.surec.poll(), "kapatma sureci bitirmemeli")

        # A second launch shows the same window and ends at once.
        ikinci = subprocess.run([PROGRAM], env=self.profil.ortam, timeout=20, capture_output=True)
        self.assertEqual(ikinci.returncode, 0)
        p.bekle(lambda: p.gorunur_mu(w), aciklama="ikinci baslatma pencereyi gosterdi")
        self.assertEqual(p.pencere().id, w.id)
        self.assertIsNone(p.surec.poll())

    def test_window_state_survives_a_restart(self):
        oturum = Oturum(self.profil)
        oturum.bekle("return document.readyState === 'complete'")
        # Move and resize through X, then end through the program's own exit command.
        from Xlib import display
        ekran = display.Display()
        kok = ekran.screen().root
        w = next(c for c in kok.query_tree().children if c.get_wm_name() == "Quorvin")
        w.configure(x=100, y=50, width=1200, height=700)
        ekran.sync()
        time.sleep(0.5)
        oturum.betik("setTimeout(function () { window.__QUORVIN__.invoke('uygulamadan_cik'); }, 50); return true;")
        dosya = self.profil.yol("config", "com.quorvin.desktop", ".window-state.json")
        son = time.monotonic() + 10
        while not os.path.exists(dosya) and time.monotonic() < son:
            time.sleep(0.1)
        time.sleep(0.3)
        oturum.kapat()
        durum = json.load(open(dosya))
        self.assertEqual((durum["main"]["width"], durum["main"]["height"]), (1200, 700))
        self.assertEqual((durum["main"]["x"], durum["main"]["y"]), (100, 50))
        for bayrak in ("maximized", "visible", "decorations", "fullscreen"):
            self.assertIn(bayrak, durum["main"])

        p2 = self.baslat()
        w2 = p2.pencere()
        p2.bekle(lambda: p2.gorunur_mu(w2))
        p2.bekle(lambda: p2.geometri(w2) == {"x": 100, "y": 50, "genislik": 1200, "yukseklik": 700},
                 aciklama="geri yuklenen geometri: %s" % p2.geometri(w2))
        ekran.close()

    def test_the_tray_exit_does_not_wait_for_a_hanging_price_fetch(self):
        servis = OrnekServis(ortam={"ORNEK_AYAR": json.dumps({"yavas_ms": 20000, "yol_filtresi": "/api/prices"})})
        self.addCleanup(servis.durdur)
        p = self.baslat()
        w = p.pencere()
        p.bekle(lambda: p.gorunur_mu(w))
        time.sleep(1.0)  # the first price fetch is now waiting on the service
        prob = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tepsi_okuyucu.py")
        bas = time.monotonic()
        tik = subprocess.run(["/usr/bin/python3", prob, "--id", "quorvin-tepsi", "--click", "Çıkış", "--wait", "15",
                              "--settle", "0.2"],
                             capture_output=True, text=True, timeout=60)
        self.assertEqual(tik.returncode, 0, tik.stderr)
        self.assertEqual(p.bitis(10), 0)
        self.assertLess(time.monotonic() - bas, 6)

    def test_a_failing_context_ends_with_101(self):
        bozuk = os.path.join(os.path.dirname(PROGRAM), "quorvin_bozuk_baglam")
        sonuc = subprocess.run([bozuk], env=self.profil.ortam, timeout=20, capture_output=True, text=True)
        self.assertEqual(sonuc.returncode, 101)
        self.assertIn("uretilen baglam olusturulurken basarisiz oldu", sonuc.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
