"""What the page's channel gives back in the real engine: results and refusals as they were sent,
text answers of every shape whole (short ones in the envelope, long ones beside it, line breaks,
U+0000, a byte-order mark dropped), whether the answer is ready at once or comes later."""
import unittest

from webdriver import raporlu_oturum

# Every case: the text the service answers, sent as the body of a POST to /__test/yanki; resolves
# to what the page got, or the refusal.
METINLER = """var bitti = arguments[arguments.length - 1], q = window.__QUORVIN__;
var url = arguments[0], metinler = arguments[1];
function base64(metin) {
  var b = new TextEncoder().encode(metin), s = "";
  for (var i = 0; i < b.length; i += 0x8000) s += String.fromCharCode.apply(null, b.subarray(i, i + 0x8000));
  return btoa(s);
}
Promise.all(metinler.map(function (m) {
  return q.invoke("http.fetch", {method: "POST", url: url, headers: [["Content-Type", "application/json"]],
                                 body: base64(JSON.stringify({metin: m})), timeout: 30000, whole: true})
    .then(function (y) { return y.status === 200 ? y.text : "durum " + y.status; },
          function (h) { return "hata: " + String(h); });
})).then(bitti, function (h) { bitti(["betik: " + String(h)]); });"""

CAGRILAR = """var bitti = arguments[arguments.length - 1], q = window.__QUORVIN__;
Promise.all(arguments[0].map(function (c) {
  return q.invoke(c[0], c[1]).then(function (d) { return ["deger", d]; }, function (h) {
    return ["ret", typeof h, String(h)];
  });
})).then(bitti, function (h) { bitti(["betik: " + String(h)]); });"""

UZUN = "şğüİı\n{\"ok\":false}\r\n😀 " * 400  # beyond the few KiB that go inside the envelope


class KanalYanitlari(unittest.TestCase):
    def setUp(self):
        self.servis, self.o, self.raporlar = raporlu_oturum(self)
        self.o.bekle("return document.readyState === 'complete' && !!window.__QUORVIN__", sure=30)

    def test_text_answers_arrive_whole_in_every_shape(self):
        durumlar = [
            ("short", "merhaba", "merhaba"),
            ("short with U+0000", "a\u0000b\nc", "a\u0000b\nc"),
            ("long, Turkish, line breaks", UZUN, UZUN),
            ("long with U+0000", UZUN + "\u0000" + UZUN, UZUN + "\u0000" + UZUN),
            ("long with a byte-order mark", "\ufeff" + UZUN, UZUN),
            ("empty", "", ""),
        ]
        sonuc = self.o.async_betik(METINLER, self.servis.adres + "/__test/yanki", [d[1] for d in durumlar])
        for (ad, _, beklenen), gelen in zip(durumlar, sonuc):
            with self.subTest(ad):
                self.assertEqual(gelen, beklenen)
        self.assertEqual(self.raporlar(), "")

    def test_results_and_refusals_at_once_and_later(self):
        cagrilar = [
            ["app.version", None],
            ["app.name", {}],
            ["bilinmeyen_komut", None],
            ["fs.read_file", {"path": "/etc/passwd"}],
            # refused by the plug-in after its worker ran (out of the HTTP scope)
            ["http.fetch", {"method": "GET", "url": "https://example.org/", "headers": [], "body": None, "whole": True}],
            # refused later: nothing listens there
            ["http.fetch", {"method": "GET", "url": "http://127.0.0.1:9/", "headers": [], "body": None, "whole": True,
                            "timeout": 10000}],
        ]
        sonuc = self.o.async_betik(CAGRILAR, cagrilar)
        self.assertEqual(sonuc[0][0], "deger")
        self.assertRegex(sonuc[0][1], r"^\d+\.\d+\.\d+")
        self.assertEqual(sonuc[1], ["deger", "Quorvin"])
        self.assertEqual(sonuc[2], ["ret", "string", "Command bilinmeyen_komut not found"])
        self.assertEqual(sonuc[3], ["ret", "string", "fs.read_file bu pencere icin izinli degil (main)"])
        for s in sonuc[4:]:
            self.assertEqual(s[:2], ["ret", "string"], s)
            self.assertTrue(s[2], s)


if __name__ == "__main__":
    unittest.main(verbosity=2)
