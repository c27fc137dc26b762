"""The web interface inside the real program, driven through WebDriver."""
import http.server
import threading
import time
import unittest

from program import Profil
from webdriver import Oturum


class UctanUca(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.profil = Profil()
        cls.addClassCleanup(cls.profil.sil)
        cls.oturum = Oturum(cls.profil)
        cls.addClassCleanup(cls.oturum.kapat)
        cls.oturum.bekle("return document.readyState === 'complete'")

    def getir(self, yol):
        return self.oturum.async_betik(
            """var bitti = arguments[arguments.length - 1];
            fetch(arguments[0]).then(function (r) { return r.text().then(function (t) {
              bitti({durum: r.status, tur: r.headers.get('content-type'), csp: r.headers.get('content-security-policy'), govde: t});
            }); }).catch(function (e) { bitti({hata: String(e)}); });""", yol)

    def test_title_and_rendered_interface(self):
        self.assertEqual(self.oturum.baslik(), "Quorvin")
        self.oturum.bekle("return document.getElementById('root').innerText.toUpperCase().indexOf('QUORVIN') >= 0",
                          aciklama="arayuz cizildi")
        self.assertTrue(self.oturum.betik("return typeof window.__QUORVIN__.invoke === 'function'"))
        self.assertTrue(self.oturum.betik("return location.href.indexOf('quorvin://app/') === 0"))

    def test_the_own_scheme_answers_from_the_table(self):
        kok = self.getir("/")
        self.assertEqual(kok["durum"], 200)
        self.assertIn('<div id="root"></div>', kok["govde"])
        self.assertTrue(kok["tur"].startswith("text/html"))
        self.assertTrue(kok["csp"].startswith("default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'"))
        self.assertTrue(kok["csp"].endswith("frame-ancestors 'none'"))
        self.assertEqual(self.getir("/index.html")["govde"], kok["govde"])
        self.assertEqual(self.getir("/hisse")["govde"], kok["govde"])
        betik = self.oturum.betik("return document.querySelector('script[type=module]').getAttribute('src')")
        js = self.getir(betik)
        self.assertEqual(js["durum"], 200)
        self.assertTrue(js["tur"].startswith("text/javascript"))
        self.assertIsNone(js["csp"])
        self.assertNotIn("<html", js["govde"][:200])
        # The start page holds no inline script or style.
        self.assertNotRegex(kok["govde"], r"<script(?![^>]*\bsrc=)[^>]*>")
        self.assertNotIn("<style", kok["govde"])

    def test_the_policy_blocks_inline_scripts_frames_and_workers(self):
        sonuc = self.oturum.async_betik("""
          var bitti = arguments[arguments.length - 1];
          var ihlaller = [];
          document.addEventListener('securitypolicyviolation', function (e) { ihlaller.push(e.effectiveDirective); });
          var s = document.createElement('script');
          s.textContent = 'window.__satirici = 1;';
          document.body.appendChild(s);
          var f = document.createElement('iframe');
          f.src = '/index.html';
          document.body.appendChild(f);
          var isci = 'olusturuldu';
          try { new Worker('/index.js'); } catch (e) { isci = 'engellendi'; }
          setTimeout(function () { bitti({satirici: window.__satirici === undefined ? null : 1, ihlaller: ihlaller, isci: isci}); }, 500);
        """)
        self.assertIsNone(sonuc["satirici"])
        self.assertIn("script-src-elem", sonuc["ihlaller"])
        self.assertIn("frame-src", sonuc["ihlaller"])
        self.assertTrue(sonuc["isci"] == "engellendi" or "worker-src" in sonuc["ihlaller"], sonuc)

    def test_a_script_made_child_frame_never_loads_foreign_content(self):
        istekler = []

        class Isleyici(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                istekler.append(self.path)
                self.send_response(200)
                self.send_header("Content-Type", "text/html")
                self.end_headers()
                self.wfile.write(b"<p>yabanci</p>")

            def log_message(self, *a):
                pass

        sunucu = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Isleyici)
        threading.Thread(target=sunucu.serve_forever, daemon=True).start()
        self.addCleanup(sunucu.server_close)
        self.addCleanup(sunucu.shutdown)
        adres = "http://127.0.0.1:%d" % sunucu.server_address[1]
        konumlar = self.oturum.async_betik("""
          var bitti = arguments[arguments.length - 1], adres = arguments[0];
          var dogrudan = document.createElement('iframe');
          dogrudan.src = adres + '/dogrudan';
          document.body.appendChild(dogrudan);
          var bos = document.createElement('iframe');
          document.body.appendChild(bos);
          try { bos.contentWindow.location.href = adres + '/gezinme'; } catch (e) {}
          setTimeout(function () {
            bitti([dogrudan, bos].map(function (f) {
              try { return f.contentWindow.location.href; } catch (e) { return 'yabanci'; }
            }));
          }, 2000);
        """, adres)
        self.assertEqual(istekler, [])
        self.assertNotIn("yabanci", konumlar)
        for k in konumlar:
            self.assertFalse(k.startswith(adres), konumlar)

    def test_the_window_never_leaves_its_own_origin(self):
        self.oturum.betik("window.location.href = 'https://disarisi.example/'; return true;")
        time.sleep(0.5)
        self.assertTrue(self.oturum.betik("return location.href.indexOf('quorvin://app/') === 0"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
