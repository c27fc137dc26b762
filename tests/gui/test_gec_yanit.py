"""Bridge replies that come late: many rounds in one program, and a reply after the page has reloaded."""
import time
import unittest

from webdriver import WebDriverHatasi, calisiyor, raporlu_oturum

MIB = 1024 * 1024

# One other command, then whole fetches that end together about 15 s later: each `[query,
# time-out]` asks /__test/buyuk; resolves to what each one gave ("tamam" or the error).
TUR = """var bitti = arguments[arguments.length - 1], q = window.__QUORVIN__;
var kok = arguments[0], istekler = arguments[1];
(async function () {
  await q.invoke("app.version");
  return Promise.all(istekler.map(function (i) {
    return q.invoke("http.fetch", {method: "GET", url: kok + "/__test/buyuk?" + i[0], headers: [], body: null,
                                   timeout: i[1], whole: true})
      .then(function (y) { return y.status === 200 ? "tamam" : "durum " + y.status; },
            function (h) { return "hata: " + String((h && h.message) || h); });
  }));
})().then(bitti, function (h) { bitti(["betik: " + String(h)]); });"""

# A small answer 14.6 s late, and two slow 100 MiB answers that time out at 15 s.
GEC_KUCUK = ["bayt=64&gecikme=14600", 30000]
YAVAS_BUYUK = ["bayt=%d&tur=ikili&hiz=%d" % (100 * MIB, MIB), 15000]


class GecYanit(unittest.TestCase):
    def setUp(self):
        self.servis, self.o, self.raporlar = raporlu_oturum(self)
        self.o.surucu.set_script_timeout(90)
        self.o.bekle("return document.readyState === 'complete' && !!window.__QUORVIN__", sure=30)
        self.pid = self.o.program_pid()

    def tur(self, istekler):
        try:
            return self.o.async_betik(TUR, self.servis.adres, istekler)
        except WebDriverHatasi:
            self.assertTrue(calisiyor(self.pid), "program yanitlar gelirken coktu")
            raise

    def test_late_replies_round_after_round_and_after_a_reload(self):
        for n in range(3):
            sonuc = self.tur([GEC_KUCUK] if n == 0 else [YAVAS_BUYUK, YAVAS_BUYUK, GEC_KUCUK])
            self.assertTrue(calisiyor(self.pid), "program tur %d sirasinda coktu" % n)
            self.assertEqual(sonuc[-1], "tamam", sonuc)
            for s in sonuc[:-1]:
                self.assertTrue(s.startswith("hata"), sonuc)  # the slow ones end with their time-out

        # The page asks, then reloads before the answer: the reply goes to a page that is gone.
        self.o.betik("window.__QUORVIN__.invoke('http.fetch', {method: 'GET', url: arguments[0], headers: [],"
                     " body: null, timeout: 30000, whole: true}); setTimeout(function () { location.reload(); }, 200);",
                     self.servis.adres + "/__test/buyuk?bayt=64&gecikme=12000")
        time.sleep(1)
        self.o.bekle("return document.readyState === 'complete' && !!window.__QUORVIN__", sure=30)
        time.sleep(13)
        self.assertTrue(calisiyor(self.pid), "program sayfa yenilendikten sonraki yanitta coktu")
        self.assertEqual(self.tur([["bayt=64", 10000]]), ["tamam"])
        self.assertEqual(self.raporlar(), "")


if __name__ == "__main__":
    unittest.main(verbosity=2)
