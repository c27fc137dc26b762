"""Bridge answers after quiet moments: the web engine makes the context a message arrives in anew
after about 10 s without use; answering a message after such a gap, or late, must leave nothing
of that context behind in the program."""
import time
import unittest

from program import ozel_bellek
from webdriver import raporlu_oturum

MIB = 1024 * 1024

CAGRILAR = """var bitti = arguments[arguments.length - 1], q = window.__QUORVIN__;
var url = arguments[0];
(async function () {
  var surum = await q.invoke("app.version");
  var y = await q.invoke("http.fetch", {method: "GET", url: url, headers: [], body: null, timeout: 60000, whole: true});
  return [typeof surum, y.status, y.text.length];
})().then(bitti, function (h) { bitti("hata: " + String((h && h.message) || h)); });"""


class SessizAralik(unittest.TestCase):
    def test_answers_after_quiet_gaps_keep_no_memory(self):
        servis, o, raporlar = raporlu_oturum(self)
        o.surucu.set_script_timeout(60)
        o.bekle("return document.readyState === 'complete' && !!window.__QUORVIN__", sure=30)
        pid = o.program_pid()
        hemen, gec = servis.adres + "/__test/buyuk?bayt=64", servis.adres + "/__test/buyuk?bayt=64&gecikme=11000"
        self.assertEqual(o.async_betik(CAGRILAR, hemen), ["string", 200, 64])
        time.sleep(1)
        once = ozel_bellek(pid)
        # Each round: a call after a quiet gap (a new context), then an answer that comes after
        # that context's time is up. Before the mend, each round kept two contexts (~1.3 MiB).
        for _ in range(3):
            time.sleep(11)
            self.assertEqual(o.async_betik(CAGRILAR, gec), ["string", 200, 64])
        time.sleep(1)
        artis = ozel_bellek(pid) - once
        self.assertLess(artis, 1.5 * MIB, "uc sessiz turda ozel bellek %.2f MiB artti" % (artis / MIB))
        self.assertEqual(raporlar(), "")


if __name__ == "__main__":
    unittest.main(verbosity=2)
