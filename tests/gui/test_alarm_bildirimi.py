"""A price alert that fires while the window is hidden in the tray: one desktop notification, never twice."""
import json
import time
import unittest
import urllib.request

from Xlib import X, display, protocol

from bildirim import BildirimServisi
from ornek_servis import OrnekServis
from program import Profil
from webdriver import Oturum


def pencere_bul(ekran, baslik="Quorvin"):
    for cocuk in ekran.screen().root.query_tree().children:
        try:
            if cocuk.get_wm_name() == baslik:
                return cocuk
        except Exception:
            pass
    return None


def kapat_iste(ekran, p):
    """Asks the window to close, as the window manager's close button does: it hides to the tray."""
    olay = protocol.event.ClientMessage(window=p, client_type=ekran.intern_atom("WM_PROTOCOLS"),
                                        data=(32, [ekran.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
    p.send_event(olay)
    ekran.flush()


class AlarmBildirimi(unittest.TestCase):
    def setUp(self):
        self.servis = OrnekServis()
        self.addCleanup(self.servis.durdur)
        self.bildirim = BildirimServisi()
        self.addCleanup(self.bildirim.durdur)
        self.profil = Profil()
        self.addCleanup(self.profil.sil)
        self.oturum = Oturum(self.profil)
        self.addCleanup(self.oturum.kapat)
        self.ekran = display.Display()
        self.addCleanup(self.ekran.close)

    def alarm_kur(self, token, govde):
        istek = urllib.request.Request(self.servis.adres + "/api/alerts", data=json.dumps(govde).encode(), method="POST",
                                       headers={"Content-Type": "application/json", "Authorization": "Bearer " + token})
        urllib.request.urlopen(istek, timeout=10).read()

    def test_an_alert_fired_while_hidden_is_notified_once(self):
        o = self.oturum
        o.giris_yap()
        token = o.async_betik("var b = arguments[arguments.length - 1];"
                              "window.__QUORVIN__.invoke('token_oku').then(function (k) { b(k.token); });")
        o.bekle("return location.hash.indexOf('#/piyasalar') === 0", aciklama="varsayilan modul")
        o.betik("location.hash = '#/alarmlar'; return true;")
        o.bekle("return location.hash === '#/alarmlar'", aciklama="alarm rotasi")
        o.bekle("return document.querySelector('[role=tab]') && document.querySelector('[role=tab]').textContent === 'Tümü (6)'",
                sure=30, aciklama="alarm listesi")
        # The first list is the baseline: the alert that had already fired is recorded, not notified.
        o.bekle("return (document.querySelector('.al-bildirim') || {}).textContent"
                " === 'Bildirim açık — tetiklenen alarm masaüstüne düşer'", aciklama="bildirim hazir")

        # A page timer that counts seconds, to see that timers keep running while hidden.
        o.betik("window.__tik = 0; setInterval(function () { window.__tik++; }, 1000); return true;")
        p = pencere_bul(self.ekran)
        self.assertIsNotNone(p)
        kapat_iste(self.ekran, p)
        o.bekle("return document.visibilityState === 'hidden'", aciklama="pencere gizli")
        once = o.betik("return window.__tik")
        o.bekle("return window.__tik >= %d" % (once + 3), sure=20, aciklama="gizliyken sayac")

        # Fires at the service's next list; the screen's 60-second check finds it while hidden.
        self.alarm_kur(token, {"ticker": "ASELS", "market": "bist", "target_price": 0.01, "condition": "above"})
        gelen = self.bildirim.bekle(1, sure=150)
        self.assertEqual(len(gelen), 1, gelen)
        self.assertEqual(gelen[0]["app_name"], "Quorvin")
        self.assertEqual(gelen[0]["summary"], "Alarm tetiklendi — ASELS")
        self.assertEqual(gelen[0]["body"], "ASELS hedefin üstüne çıktı. Hedef: 0,01 (BIST)")
        self.assertEqual(o.betik("return document.visibilityState"), "hidden")

        # The next check (seen by an alert that does not fire) notifies nothing again.
        self.alarm_kur(token, {"ticker": "KCHOL", "market": "bist", "target_price": 999999, "condition": "above"})
        o.bekle("return document.querySelector('[role=tab]').textContent === 'Tümü (8)'", sure=150, aciklama="sonraki liste")
        self.assertEqual(len(self.bildirim.bildirimler()), 1, self.bildirim.bildirimler())
        durum = o.betik("return document.querySelector('.al-bildirim').textContent")
        self.assertRegex(durum, r"^Bildirim gönderildi · 1 alarm · \d\d:\d\d$")


if __name__ == "__main__":
    unittest.main(verbosity=2)
