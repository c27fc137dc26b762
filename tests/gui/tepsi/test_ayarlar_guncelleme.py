"""The update from the settings screen in the real window: found, downloaded with visible
progress, verified, installed and restarted into the new version; a tampered package, a replayed
older signed one and a new executable that cannot start all leave the program as it was, with
the error stage on screen."""
import os
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ornek_servis import OrnekServis  # noqa: E402
from ortak import Servis, imzala, pid_bul, program_bitir, program_kopyala  # noqa: E402
from program import Profil  # noqa: E402
from webdriver import Oturum  # noqa: E402

# The new version: passes the updater's trial start, then notes where it runs. The padding
# makes the package long enough for its progress to be seen.
YENI_SURUM = (b"#!/bin/sh\n"
              b"[ \"$1\" = --surum ] && echo 0.2.4 && exit 0\n"
              b"echo \"$$ $*\" > \"$HOME/yeni-surum-calisti\"\n"
              b"exec sleep 60\n" + (b"# dolgu\n" * 96 * 1024))
BASLAMAYAN = b"#!/bin/sh\nexit 3\n"
# An older release signed with the same key, served again under a newer number.
ESKI_SURUM = b"#!/bin/sh\n[ \"$1\" = --surum ] && echo 0.2.1 && exit 0\nexec sleep 60\n"
NOTLAR = "Yenilikler:\n- <b>kalin</b> degil, duz metin"

TIKLA = """
var ad = arguments[0];
var e = Array.from(document.querySelectorAll('button')).find(function (b) { return b.textContent.trim() === ad; });
if (!e || e.disabled) return false;
e.click();
return true;
"""
METIN_VAR = "return document.body.innerText.indexOf(arguments[0]) >= 0;"


class AyarlardanGuncelleme(unittest.TestCase):
    def setUp(self):
        self.profil = Profil()
        self.temizlik = [self.profil.sil]
        self.program = program_kopyala(self.profil)
        with open(self.program, "rb") as f:
            self.eski = f.read()
        self.paket = self.profil.yol("quorvin-0.2.4.bin")

    def tearDown(self):
        for t in reversed(self.temizlik):
            t()

    def ekran(self, ad):
        try:
            self.oturum.ekran_goruntusu(ad)
        except Exception:
            pass

    def tikla(self, ad):
        self.oturum.bekle(lambda_betik(TIKLA, ad), aciklama="dugme: " + ad)

    def metin_bekle(self, metin, sure=30):
        self.oturum.bekle(lambda_betik(METIN_VAR, metin), sure=sure, aciklama=metin)

    def guncellemeyi_bul(self, icerik, imza=None, surum="0.2.4"):
        """Serves `icerik` as version `surum` (signed, or with the given signature), signs in,
        opens the settings' version tab and checks: the new version is offered."""
        with open(self.paket, "wb") as f:
            f.write(icerik)
        servis = Servis({"ORNEK_GUNCELLEME_PAKETI": self.paket, "ORNEK_GUNCELLEME_IMZASI": imza or imzala(self.paket),
                         "ORNEK_GUNCELLEME_SURUMU": surum, "ORNEK_GUNCELLEME_NOTLARI": NOTLAR,
                         "ORNEK_PAKET_PARCA_MS": "150"})
        self.temizlik.append(servis.durdur)
        # The interface itself talks to the service on the main port: sign-in, profile.
        arayuz_servisi = OrnekServis()
        self.temizlik.append(arayuz_servisi.durdur)
        self.oturum = o = Oturum(self.profil, program=self.program)
        self.temizlik.append(lambda: program_bitir(self.program))
        self.temizlik.append(o.kapat)
        o.giris_yap()
        o.betik("location.hash = '/ayarlar'; return true;")
        o.bekle("var t = Array.from(document.querySelectorAll('[role=tab]')).find(function (e) {"
                " return e.textContent === 'Veri & sürüm'; }); if (t) t.click(); return !!t;", sure=20, aciklama="sekme")
        self.metin_bekle("v0.2.3")
        self.tikla("Güncellemeleri kontrol et")
        self.metin_bekle("Yeni sürüm hazır: " + surum)
        # The release notes are text, markup included.
        notlar = o.betik("var n = document.querySelector('.ay-notlar');"
                         " return n && {metin: n.textContent, ogeler: n.children.length};")
        self.assertEqual(notlar, {"metin": NOTLAR, "ogeler": 0})
        self.ekran("ayarlar-guncelleme-var.png")
        return o

    def programi_ve_klasoru_denetle(self):
        with open(self.program, "rb") as f:
            self.assertEqual(f.read(), self.eski)
        self.assertEqual(sorted(os.listdir(os.path.dirname(self.program))), ["quorvin"])
        self.assertEqual(self.oturum.betik("return 1 + 1"), 2)
        self.assertIsNotNone(pid_bul(self.program))

    def test_found_downloaded_with_progress_verified_installed_and_restarted(self):
        o = self.guncellemeyi_bul(YENI_SURUM)
        pid = pid_bul(self.program)
        self.assertIsNotNone(pid)
        self.temizlik.append(lambda: os.kill(pid, signal.SIGKILL) if os.path.exists("/proc/%d" % pid) else None)
        self.tikla("Şimdi güncelle")
        # Part of the way: the bar and the text show the share of the known size.
        ara = o.bekle("var c = document.querySelector('[role=progressbar]');"
                      " var m = document.querySelector('.ay-ilerleme-metin');"
                      " var v = c && Number(c.getAttribute('aria-valuenow'));"
                      " return v > 0 && v < 100 && m && {yuzde: v, metin: m.textContent};", sure=30, aciklama="ilerleme")
        self.assertRegex(ara["metin"], r"^İndiriliyor — %%%d \(\d+ KB / 768 KB\)$" % ara["yuzde"])
        self.ekran("ayarlar-guncelleme-iniyor.png")

        # The restart replaces the running process with the new file, same process id.
        isaret = self.profil.yol("yeni-surum-calisti")
        son = time.monotonic() + 60
        while not os.path.exists(isaret) and time.monotonic() < son:
            time.sleep(0.05)
        with open(isaret) as f:
            self.assertEqual(int(f.read().split()[0]), pid)
        with open(self.program, "rb") as f:
            self.assertEqual(f.read(), YENI_SURUM)
        self.assertEqual(sorted(os.listdir(os.path.dirname(self.program))), ["quorvin"])

    def test_a_tampered_package_leaves_the_program_and_shows_the_error_stage(self):
        baska = self.profil.yol("baska.bin")
        with open(baska, "wb") as f:
            f.write(YENI_SURUM + b"# degistirildi\n")
        kopya = self.profil.yol("imza", os.path.basename(self.paket))
        os.makedirs(os.path.dirname(kopya))
        open(kopya, "wb").close()
        self.guncellemeyi_bul(YENI_SURUM, imza=imzala(kopya, baska))
        self.tikla("Şimdi güncelle")
        self.metin_bekle("Güncelleme paketinin dijital imzası doğrulanamadı. Güvenlik gereği kurulum durduruldu.")
        self.metin_bekle("Teknik ayrıntı: imza dogrulanamadi: paket imzayla eslesmiyor")
        for ad in ("Tekrar dene", "İndirme sayfasını aç"):
            self.assertTrue(self.oturum.betik("var ad = arguments[0]; return Array.from(document.querySelectorAll('button'))"
                                              ".some(function (b) { return b.textContent.trim() === ad; });", ad))
        self.ekran("ayarlar-guncelleme-imza-hatasi.png")
        self.programi_ve_klasoru_denetle()

    def test_a_replayed_older_signed_package_is_refused_as_unverified(self):
        self.guncellemeyi_bul(ESKI_SURUM, surum="0.2.9")
        self.tikla("Şimdi güncelle")
        self.metin_bekle("Güncelleme paketinin dijital imzası doğrulanamadı. Güvenlik gereği kurulum durduruldu.")
        self.metin_bekle("Teknik ayrıntı: imza dogrulanamadi: paketin surumu yayinlanan surum degil")
        self.ekran("ayarlar-guncelleme-eski-paket.png")
        self.programi_ve_klasoru_denetle()

    def test_a_new_executable_that_cannot_start_leaves_the_program_up(self):
        self.guncellemeyi_bul(BASLAMAYAN)
        self.tikla("Şimdi güncelle")
        self.metin_bekle("Güncelleme kurulamadı. Paketi ")
        self.metin_bekle("Teknik ayrıntı: guncelleme kurulamadi: yeni surum denemede calismadi")
        self.assertFalse(self.oturum.betik("return !!document.querySelector('[role=progressbar]');"))
        self.ekran("ayarlar-guncelleme-baslamayan.png")
        self.programi_ve_klasoru_denetle()


def lambda_betik(kaynak, arguman):
    """A script for `bekle`, which passes no arguments: the argument is written in as JSON."""
    import json
    return "return (function () {%s}).apply(null, [%s]);" % (kaynak, json.dumps(arguman))


if __name__ == "__main__":
    unittest.main()
