"""A session as long as a user's, meant for the sanitizer build: sign in, open every module of
the rail once, stay idle through two cycles of the tray's price loop, sign out and quit. Any
memory or undefined-behaviour fault on the way ends the program with a report; none may come."""
import time
import unittest

from webdriver import calisiyor, raporlu_oturum

# The price loop fetches at start and then every 60 s; the idle time spans two more cycles.
BOSTA_SN = 130
MODUL_SAYISI = 23


class UzunOturum(unittest.TestCase):
    def setUp(self):
        self.servis, self.oturum, self.raporlar = raporlu_oturum(self)

    def raporsuz(self, an):
        metin = self.raporlar()
        self.assertEqual(metin, "", "%s: sanitizer raporu" % an)

    def test_sign_in_every_module_idle_sign_out_and_quit_without_a_report(self):
        o = self.oturum
        o.giris_yap()
        moduller = o.betik("return Array.from(document.querySelectorAll('.k-ray .k-nav .k-nav-etiket'))"
                           ".map(function (e) { return e.textContent; });")
        self.assertEqual(len(moduller), MODUL_SAYISI, moduller)
        for i, ad in enumerate(moduller):
            o.betik("document.querySelectorAll('.k-ray .k-nav')[arguments[0]].click();", i)
            o.bekle("var b = document.querySelectorAll('.k-ray .k-nav')[%d];"
                    "return b.getAttribute('aria-current') === 'page';" % i, sure=60, aciklama="modul acildi: " + ad)
            # Settled: its loading skeletons gone, and no panel caught an error of the screen.
            o.bekle("return !document.querySelector('.ca [aria-busy=true]');", sure=60, aciklama="modul yuklendi: " + ad)
            self.assertFalse(o.betik("return !!document.querySelector('.ca [role=alert].durum-hata');"), ad)
            self.raporsuz(ad)

        o.betik("location.hash = '#/watchlist';")
        son = time.monotonic() + BOSTA_SN
        while time.monotonic() < son:
            time.sleep(10)
            self.raporsuz("bosta")
        o.bekle("return !!document.querySelector('.kabuk');", aciklama="bosta kaldiktan sonra cerceve")

        o.tikla(".k-hesap")
        o.bekle("var m = Array.from(document.querySelectorAll('[role=menuitem]'))"
                ".find(function (e) { return e.textContent.trim() === 'Çıkış'; });"
                "if (m) m.click(); return !!m;", aciklama="cikis menusu")
        o.bekle("return !!document.querySelector('#giris-kullanici');", sure=30, aciklama="giris formu")

        # Quit through the program's own command and wait for the process to end, so that
        # anything its shutdown does is checked too.
        pid = o.program_pid()
        o.betik("setTimeout(function () { window.__QUORVIN__.invoke('uygulamadan_cik'); }, 50); return true;")
        son = time.monotonic() + 60
        while time.monotonic() < son and calisiyor(pid):
            time.sleep(0.2)
        self.assertFalse(calisiyor(pid), "program cikmadi")
        self.raporsuz("cikis")


if __name__ == "__main__":
    unittest.main(verbosity=2)
