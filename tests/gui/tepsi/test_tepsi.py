"""The tray of the real program: texts from the sample service, navigation, exit, and the
update check with its notification."""
import os
import re
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ortak import (PROB, BildirimServisi, Servis, girdi, imzala, program_bitir, program_kopyala,  # noqa: E402
                   tepsi_bekle, tepsi_oku, tikla)
from program import Profil, Program  # noqa: E402
from webdriver import Oturum  # noqa: E402

CANLI = "Fiyatlar 60 sn'de bir yenilenir"


def kapat_iste(ekran, pencere):
    """Asks the window to close, as the window manager's close button does."""
    from Xlib import X, protocol
    olay = protocol.event.ClientMessage(window=pencere, client_type=ekran.intern_atom("WM_PROTOCOLS"),
                                        data=(32, [ekran.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
    pencere.send_event(olay)
    ekran.flush()


def durum(tepsi):
    return tepsi["menu"][3]["label"]


class Tepsi(unittest.TestCase):
    def setUp(self):
        self.profil = Profil()
        self.program = program_kopyala(self.profil)
        self.temizlik = [self.profil.sil]

    def tearDown(self):
        for t in reversed(self.temizlik):
            t()

    def servis(self, **ortam):
        s = Servis(ortam)
        self.temizlik.append(s.durdur)
        return s

    def baslat(self):
        p = Program(self.profil, program=self.program)
        self.temizlik.append(p.durdur)
        return p

    def test_menu_and_tooltip_show_the_service_prices_and_exit_ends_with_0(self):
        self.servis()
        p = self.baslat()
        # The menu is replaced first, then the title.
        t = tepsi_bekle(lambda t: durum(t) == CANLI and "veri yok" not in t["title"], aciklama="canli durum")
        self.assertEqual((t["id"], t["status"]), ("quorvin-tepsi", "Active"))
        etiketler = [g["label"] if g["type"] != "separator" else "---" for g in t["menu"]]
        self.assertEqual(len(etiketler), 16)
        self.assertEqual(etiketler.count("---"), 4)
        self.assertEqual(etiketler[:3], ["Quorvin · sürüm 0.2.3", "---", "BIST · 15 dk gecikmeli veri"])
        self.assertEqual(etiketler[10:], ["---", "Pencereyi göster", "Güncellemeleri kontrol et", "---",
                                          "Pencereyi kapatmak uygulamayı tepside bırakır", "Çıkış"])
        satir = re.compile(r"^(BIST 100|THYAO|GARAN|ASELS|SISE) · \d{1,3}(\.\d{3})*,\d\d · ([+-]%\d+,\d\d|%0,00|—)$")
        for e in etiketler[5:10]:
            self.assertRegex(e, satir)
        self.assertEqual([g["enabled"] for g in t["menu"] if g["type"] != "separator"],
                         [False, False, False] + [True] * 7 + [False, True])
        self.assertEqual(girdi(t, "Çıkış")["shortcut"], "Control+q")
        # The tooltip is the item's title: the BIST 100 line between the product and the delay.
        self.assertEqual(t["title"], "Quorvin · " + etiketler[5] + " · 15 dk gecikmeli")
        ikon = t["icon"]["name"]
        with open(ikon, "rb") as f:
            png = f.read()
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual((int.from_bytes(png[16:20], "big"), int.from_bytes(png[20:24], "big")), (32, 32))
        self.assertEqual(p.stderr(), "")

        tikla(t, "Çıkış")
        self.assertEqual(p.bitis(), 0)
        # The item leaves the host with the process.
        c = subprocess.run(["/usr/bin/python3", PROB, "--id", "quorvin-tepsi", "--wait", "0"], capture_output=True,
                           text=True, timeout=30)
        self.assertEqual(c.returncode, 2, c.stdout)

    def test_without_the_service_the_tray_says_so(self):
        p = self.baslat()
        t = tepsi_bekle(lambda t: durum(t).startswith("Bağlantı yok"), aciklama="baglanti yok")
        self.assertEqual(durum(t), "Bağlantı yok · veri alınamadı")
        self.assertEqual(girdi(t, "THYAO")["label"], "THYAO · veri yok")
        self.assertIn("[tepsi] fiyat cekilemedi: ", p.stderr())

    def test_an_instrument_shows_the_window_and_sets_the_hash(self):
        self.servis()
        oturum = Oturum(self.profil, program=self.program)
        self.temizlik.append(lambda: program_bitir(self.program))
        self.temizlik.append(oturum.kapat)
        oturum.bekle("return document.readyState === 'complete' && !!window.__QUORVIN__")
        from Xlib import X, display
        ekran = display.Display()
        self.temizlik.append(ekran.close)
        pencere = next(c for c in ekran.screen().root.query_tree().children if c.get_wm_name() == "Quorvin")
        gorunur = lambda: pencere.get_attributes().map_state == X.IsViewable  # noqa: E731

        t = tepsi_bekle(lambda t: durum(t) == CANLI)
        for onek, hash_ in (("THYAO", "#/hisse/bist/THYAO"), ("BIST 100", "#/piyasalar")):
            # Closing hides the window to the tray.
            kapat_iste(ekran, pencere)
            son = time.monotonic() + 10
            while gorunur() and time.monotonic() < son:
                time.sleep(0.05)
            self.assertFalse(gorunur(), "pencere gizlenmeli")
            tikla(t, onek)
            son = time.monotonic() + 10
            while not gorunur() and time.monotonic() < son:
                time.sleep(0.05)
            self.assertTrue(gorunur(), onek + " pencereyi gostermeli")
            oturum.bekle("return location.hash === %r" % hash_, aciklama=hash_)

        # The host's activation of the icon (AppIndicator's stand-in for a double click).
        kapat_iste(ekran, pencere)
        son = time.monotonic() + 10
        while gorunur() and time.monotonic() < son:
            time.sleep(0.05)
        subprocess.run(["gdbus", "call", "--session", "--dest", t["bus_name"], "--object-path", t["object_path"],
                        "--method", "org.kde.StatusNotifierItem.SecondaryActivate", "0", "0"], check=True,
                       capture_output=True, timeout=10)
        son = time.monotonic() + 10
        while not gorunur() and time.monotonic() < son:
            time.sleep(0.05)
        self.assertTrue(gorunur(), "etkinlestirme pencereyi gostermeli")

    def test_update_check_raises_a_notification(self):
        bildirim = BildirimServisi()
        self.temizlik.append(bildirim.durdur)
        paket = self.profil.yol("paket.bin")
        with open(paket, "wb") as f:
            f.write(b"#!/bin/sh\nexit 0\n")
        servis = self.servis(ORNEK_GUNCELLEME_PAKETI=paket, ORNEK_GUNCELLEME_IMZASI=imzala(paket),
                             ORNEK_GUNCELLEME_SURUMU="0.2.4")
        p = self.baslat()
        t = tepsi_oku()

        tikla(t, "Güncellemeleri kontrol et")
        b = bildirim.bekle(1)[-1]
        self.assertEqual((b["summary"], b["body"]), ("Quorvin", "Yeni sürüm yayında: 0.2.4"))
        # Under the application's identity: its name, its desktop entry and its icon file.
        ikon = self.profil.yol("data", "com.quorvin.desktop", "bildirim-ikonu.png")
        self.assertEqual(b["app_name"], "Quorvin")
        self.assertEqual(b["hints"].get("desktop-entry"), "com.quorvin.desktop")
        self.assertEqual(b["hints"].get("image-path"), ikon)
        with open(self.profil.yol("data", "applications", "com.quorvin.desktop.desktop")) as f:
            girdi_metni = f.read()
        self.assertIn("Name=Quorvin\n", girdi_metni)
        self.assertIn("Icon=%s\n" % ikon, girdi_metni)

        servis.ayarla(guncelleme=None)
        tikla(t, "Güncellemeleri kontrol et")
        self.assertEqual(bildirim.bekle(2)[-1]["body"], "Quorvin güncel.")

        servis.durdur()
        tikla(t, "Güncellemeleri kontrol et")
        self.assertEqual(bildirim.bekle(3)[-1]["body"], "Güncelleme kontrolü yapılamadı.")
        self.assertIn("[tepsi] guncelleme kontrolu basarisiz: ", p.stderr())
        self.assertIsNone(p.surec.poll())


if __name__ == "__main__":
    unittest.main()
