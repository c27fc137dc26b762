"""A full update in the real program: check, download with progress, signature, replace and
restart into the new version; a tampered package and a replayed older signed one refused with
the program unchanged."""
import os
import signal
import sys
import time
import unittest

from selenium.common.exceptions import WebDriverException

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ortak import Servis, imzala, pid_bul, program_bitir, program_kopyala  # noqa: E402
from program import Profil  # noqa: E402
from webdriver import Oturum  # noqa: E402

# The "new version": a script that passes the updater's trial start, then notes where it
# runs and stays alive for a while.
YENI_SURUM = b"""#!/bin/sh
[ "$1" = --surum ] && echo 0.2.4 && exit 0
echo "$$ $*" > "$HOME/yeni-surum-calisti"
exec sleep 60
"""
# An older release, signed with the same key, served again under a newer version number.
ESKI_SURUM = b"""#!/bin/sh
[ "$1" = --surum ] && echo 0.2.1 && exit 0
echo "$$ $*" > "$HOME/eski-surum-calisti"
exec sleep 60
"""

GUNCELLE = """
const bitti = arguments[arguments.length - 1];
const q = window.__QUORVIN__;
const olaylar = [];
q.invoke("updater.check").then(function (g) {
  if (!g) return bitti({ guncelleme: null });
  const id = q.geriCagirim(function (o) { olaylar.push(o); });
  return q.invoke("updater.download_and_install", { rid: g.rid, onEvent: id }).then(
    function () { bitti({ guncelleme: g, olaylar: olaylar }); },
    function (e) { bitti({ guncelleme: g, olaylar: olaylar, hata: String(e) }); });
}, function (e) { bitti({ hata: String(e) }); });
"""


class Guncelleme(unittest.TestCase):
    def setUp(self):
        self.profil = Profil()
        self.program = program_kopyala(self.profil)
        with open(self.program, "rb") as f:
            self.eski = f.read()
        self.paket = self.profil.yol("quorvin-0.2.4.bin")
        with open(self.paket, "wb") as f:
            f.write(YENI_SURUM)
        self.temizlik = [self.profil.sil]

    def tearDown(self):
        for t in reversed(self.temizlik):
            t()

    def baslat(self, imza, surum="0.2.4"):
        servis = Servis({"ORNEK_GUNCELLEME_PAKETI": self.paket, "ORNEK_GUNCELLEME_IMZASI": imza,
                         "ORNEK_GUNCELLEME_SURUMU": surum})
        self.temizlik.append(servis.durdur)
        oturum = Oturum(self.profil, program=self.program)
        self.temizlik.append(lambda: program_bitir(self.program))
        self.temizlik.append(oturum.kapat)
        oturum.bekle("return document.readyState === 'complete' && !!window.__QUORVIN__")
        return oturum

    def test_check_download_verify_replace_and_restart_into_the_new_version(self):
        oturum = self.baslat(imzala(self.paket))
        pid = pid_bul(self.program)
        self.assertIsNotNone(pid)
        sonuc = oturum.async_betik(GUNCELLE)
        self.assertNotIn("hata", sonuc)
        g = sonuc["guncelleme"]
        self.assertEqual((g["version"], g["currentVersion"]), ("0.2.4", "0.2.3"))

        olaylar = sonuc["olaylar"]
        self.assertEqual(olaylar[0], {"event": "Started", "data": {"contentLength": len(YENI_SURUM)}})
        self.assertEqual(olaylar[-1], {"event": "Finished"})
        self.assertEqual(sum(o["data"]["chunkLength"] for o in olaylar[1:-1]), len(YENI_SURUM))
        with open(self.program, "rb") as f:
            self.assertEqual(f.read(), YENI_SURUM)
        self.assertTrue(os.access(self.program, os.X_OK))
        self.assertEqual(sorted(os.listdir(os.path.dirname(self.program))), ["quorvin"])

        # The restart replaces the running process with the new file, same process id.
        self.temizlik.append(lambda: os.kill(pid, signal.SIGKILL) if os.path.exists("/proc/%d" % pid) else None)
        # Later than the script's own answer needs on a busy machine; should the process still be
        # replaced before WebDriver has the answer, the marker below tells whether it restarted.
        try:
            oturum.betik("setTimeout(function () { window.__QUORVIN__.invoke('process.restart'); }, 500); return true;")
        except WebDriverException:
            pass
        isaret = self.profil.yol("yeni-surum-calisti")
        son = time.monotonic() + 15
        while not os.path.exists(isaret) and time.monotonic() < son:
            time.sleep(0.05)
        with open(isaret) as f:
            self.assertEqual(int(f.read().split()[0]), pid)

    def test_a_tampered_package_is_refused_and_the_program_stays(self):
        baska = self.profil.yol("baska.bin")
        with open(baska, "wb") as f:
            f.write(YENI_SURUM + b"# degistirildi\n")
        oturum = self.baslat(self._sahte_imza(baska))
        sonuc = oturum.async_betik(GUNCELLE)
        self.assertEqual(sonuc["guncelleme"]["version"], "0.2.4")
        self.assertIn("imza", sonuc["hata"])
        with open(self.program, "rb") as f:
            self.assertEqual(f.read(), self.eski)
        self.assertEqual(sorted(os.listdir(os.path.dirname(self.program))), ["quorvin"])
        # Still running and answering.
        self.assertEqual(oturum.betik("return 1 + 1"), 2)

    def test_a_replayed_older_signed_package_is_refused_and_the_program_stays(self):
        with open(self.paket, "wb") as f:
            f.write(ESKI_SURUM)
        oturum = self.baslat(imzala(self.paket), surum="0.2.9")
        sonuc = oturum.async_betik(GUNCELLE)
        self.assertEqual(sonuc["guncelleme"]["version"], "0.2.9")
        self.assertIn("imza dogrulanamadi", sonuc.get("hata", ""))
        with open(self.program, "rb") as f:
            self.assertEqual(f.read(), self.eski)
        self.assertEqual(sorted(os.listdir(os.path.dirname(self.program))), ["quorvin"])
        self.assertFalse(os.path.exists(self.profil.yol("eski-surum-calisti")))
        self.assertEqual(oturum.betik("return 1 + 1"), 2)

    def _sahte_imza(self, icerik):
        """A valid signature of other bytes, served as the package's signature."""
        kopya = self.profil.yol("imza", os.path.basename(self.paket))
        os.makedirs(os.path.dirname(kopya))
        with open(kopya, "wb") as f:
            f.write(b"")
        return imzala(kopya, icerik)


if __name__ == "__main__":
    unittest.main()
