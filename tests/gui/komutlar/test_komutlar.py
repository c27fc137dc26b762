"""The program's own commands and the plug-in operations, called from a page of the real window."""
import glob
import http.server
import json
import os
import re
import signal
import subprocess
import threading
import time
import unittest
import urllib.request

from Xlib import X, XK
from Xlib.ext import xtest

from bildirim import BildirimServisi
from ornek_servis import OrnekServis
from program import Profil, Program
from webdriver import Oturum, WebDriverHatasi

VERI = ("data", "com.quorvin.desktop")

CAGIR = """var bitti = arguments[arguments.length - 1];
window.__QUORVIN__.invoke(arguments[0], arguments[1]).then(
  function (d) { bitti({ok: true, deger: d === undefined ? null : d}); },
  function (h) { bitti({ok: false, hata: String(h)}); });"""

# The bridge's HTTP sequence: fetch, send, then the body chunk by chunk.
HTTP = """var bitti = arguments[arguments.length - 1];
var q = window.__QUORVIN__, url = arguments[0], basliklar = arguments[1] || [];
(async function () {
  var rid = await q.invoke("http.fetch", {method: "GET", url: url, headers: basliklar, body: null});
  var c = await q.invoke("http.send", {rid: rid});
  var n = 0;
  for (;;) { var p = await q.invoke("http.read_body", {rid: c.rid}); n += atob(p.data).length; if (p.done) break; }
  return {status: c.status, statusText: c.statusText, url: c.url, headers: c.headers, bayt: n};
})().then(function (d) { bitti({ok: true, deger: d}); }, function (h) { bitti({ok: false, hata: String(h)}); });"""


class DisSunucu:
    """A host outside the HTTP scope (127.0.0.1 is not localhost for the scope); counts requests."""

    def __init__(self):
        self.istekler = []
        dis = self

        class Isleyici(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                dis.istekler.append(self.path)
                self.send_response(200)
                self.send_header("Content-Length", "2")
                self.end_headers()
                self.wfile.write(b"ok")

            def log_message(self, *a):
                pass

        self.sunucu = http.server.HTTPServer(("127.0.0.1", 0), Isleyici)
        self.adres = "http://127.0.0.1:%d" % self.sunucu.server_address[1]
        threading.Thread(target=self.sunucu.serve_forever, daemon=True).start()

    def durdur(self):
        self.sunucu.shutdown()


def json_oku(yol):
    with open(yol) as f:
        return json.load(f)


def metin_oku(yol):
    with open(yol) as f:
        return f.read()


def cagir(oturum, komut, argumanlar=None):
    return oturum.async_betik(CAGIR, komut, argumanlar or {})


def _bus(yontem, *argumanlar):
    return subprocess.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                           "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus." + yontem, *argumanlar],
                          capture_output=True, text=True).stdout


def program_bitene_kadar_bekle(sure=5.0):
    """A new launch is handed to a running instance: the last one must be gone first. The
    program hides on close, so one that outlives its WebDriver session is ended here."""
    for sinyal in (None, signal.SIGTERM, signal.SIGKILL):
        if sinyal is not None:
            pid = re.search(r"uint32 (\d+)", _bus("GetConnectionUnixProcessID", "com.quorvin.desktop"))
            if pid:
                try:
                    os.kill(int(pid.group(1)), sinyal)
                except ProcessLookupError:
                    pass
        son = time.monotonic() + sure
        while time.monotonic() < son:
            if "false" in _bus("NameHasOwner", "com.quorvin.desktop"):
                return
            time.sleep(0.1)


def hazir(oturum):
    oturum.bekle("return document.readyState === 'complete' && !!window.__QUORVIN__")


class Komutlar(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.servis = OrnekServis()
        cls.dis = DisSunucu()

    @classmethod
    def tearDownClass(cls):
        cls.servis.durdur()
        cls.dis.durdur()

    def setUp(self):
        self.profil = Profil()
        self.oturum = None

    def tearDown(self):
        if self.oturum:
            self.kapat()
        self.profil.sil()

    def ac(self):
        self.oturum = Oturum(self.profil)
        hazir(self.oturum)
        return self.oturum

    def kapat(self):
        self.oturum.kapat()
        self.oturum = None
        program_bitene_kadar_bekle()

    def test_the_token_lives_in_the_secret_store_and_survives_a_restart(self):
        token = "tkn-%d-gizli" % time.monotonic_ns()
        # A session the sample service knows, so the interface's own start does not sign it out.
        istek = urllib.request.Request(self.servis.adres + "/__test/oturum", data=json.dumps({"token": token}).encode(),
                                       headers={"Content-Type": "application/json"}, method="POST")
        urllib.request.urlopen(istek, timeout=5).read()
        o = self.ac()
        self.assertEqual(cagir(o, "token_sil"), {"ok": True, "deger": None})
        self.assertEqual(cagir(o, "token_sil"), {"ok": True, "deger": None})  # nothing stored: still fine
        self.assertEqual(cagir(o, "token_oku"), {"ok": True, "deger": None})
        self.assertEqual(cagir(o, "token_kaydet", {"token": token, "kullanici": "quorvin_session_token"}),
                         {"ok": True, "deger": None})
        eksik = cagir(o, "token_kaydet", {"token": "baska"})
        self.assertFalse(eksik["ok"])
        self.assertIn("kullanici", eksik["hata"])
        self.assertEqual(cagir(o, "token_okuu"), {"ok": False, "hata": "Command token_okuu not found"})
        self.kapat()

        o = self.ac()
        self.assertEqual(cagir(o, "token_oku")["deger"], {"token": token, "kullanici": "quorvin_session_token"})
        # Neither the page's storage nor any file of the profile holds it.
        self.assertFalse(o.betik("for (var i = 0; i < localStorage.length; i++)"
                                 "  if (localStorage.getItem(localStorage.key(i)).indexOf(arguments[0]) >= 0) return true;"
                                 "return false;", token))
        self.assertEqual(cagir(o, "token_sil"), {"ok": True, "deger": None})
        self.assertEqual(cagir(o, "token_oku"), {"ok": True, "deger": None})
        self.kapat()
        for yol in glob.glob(self.profil.yol("**"), recursive=True):
            if os.path.isfile(yol):
                with open(yol, "rb") as f:
                    self.assertNotIn(token.encode(), f.read(), yol)

    def test_each_used_operation_answers_and_others_are_refused(self):
        o = self.ac()
        beklenen = {"app.version": "0.2.3", "app.name": "Quorvin", "app.identifier": "com.quorvin.desktop",
                    "notification.is_permission_granted": True, "notification.request_permission": "granted"}
        for komut, deger in beklenen.items():
            self.assertEqual(cagir(o, komut), {"ok": True, "deger": deger}, komut)
        self.assertIsInstance(cagir(o, "app.shell_version")["deger"], str)
        self.assertEqual(o.betik("return Notification.permission"), "granted")
        self.assertEqual(cagir(o, "window.hide"), {"ok": False, "hata": "window.hide bu pencere icin izinli degil (main)"})
        self.assertEqual(cagir(o, "notification.get_active"),
                         {"ok": False, "hata": "notification.get_active desteklenmiyor"})

        # Events: a listener receives what the page emits, and stops after unlisten.
        olay = o.async_betik("""var bitti = arguments[arguments.length - 1], q = window.__QUORVIN__;
            var id = q.geriCagirim(function (v) { bitti(v.payload); });
            q.invoke("event.listen", {event: "deneme", handler: id}).then(function () {
              return q.invoke("event.emit", {event: "deneme", payload: {a: 1}}); });""")
        self.assertEqual(olay, {"a": 1})

        # Store: set without save lands in the file.
        rid = cagir(o, "store.load", {"path": "tercihler.json", "options": {"autoSave": True}})["deger"]
        self.assertEqual(cagir(o, "store.set", {"rid": rid, "key": "deneme", "value": [1, "iki"]})["ok"], True)
        self.assertEqual(cagir(o, "store.get", {"rid": rid, "key": "deneme"})["deger"], [[1, "iki"], True])
        dosya = self.profil.yol(*VERI, "tercihler.json")
        son = time.monotonic() + 5
        while time.monotonic() < son:
            if os.path.exists(dosya) and json_oku(dosya).get("deneme") == [1, "iki"]:
                break
            time.sleep(0.05)
        self.assertEqual(json_oku(dosya)["deneme"], [1, "iki"])
        self.assertFalse(cagir(o, "store.load", {"path": "../disari.json"})["ok"])

        # Opener: only web, mail and phone addresses.
        for url in ("file:///etc/passwd", "javascript:alert(1)", "smb://sunucu/pay"):
            self.assertFalse(cagir(o, "opener.open_url", {"url": url})["ok"], url)


    def test_notifications_reach_the_desktop_service_as_plain_text(self):
        servis = BildirimServisi()
        self.addCleanup(servis.durdur)
        o = self.ac()
        # The page's own Notification object, then the plug-in's operation.
        self.assertTrue(o.betik("new Notification('THYAO', {body: '<b>Hedef</b> & asildi'}); return true;"))
        self.assertEqual(cagir(o, "notification.notify", {"title": "GARAN", "body": "<i>x</i>"}),
                         {"ok": True, "deger": None})
        gelen = sorted(((b["app_name"], b["summary"], b["body"]) for b in servis.bekle(2)), key=lambda b: b[1])
        self.assertEqual(gelen, [
            ("Quorvin", "GARAN", "&lt;i&gt;x&lt;/i&gt;"),
            ("Quorvin", "THYAO", "&lt;b&gt;Hedef&lt;/b&gt; &amp; asildi"),
        ])

    def test_http_scope_is_checked_before_connecting_and_on_every_redirect(self):
        o = self.ac()
        tamam = o.async_betik(HTTP, self.servis.adres + "/__test/buyuk?bayt=70000")
        self.assertTrue(tamam["ok"], tamam)
        self.assertEqual((tamam["deger"]["status"], tamam["deger"]["statusText"], tamam["deger"]["bayt"]), (200, "OK", 70000))
        self.assertIn(["Content-Type", "application/json; charset=utf-8"], tamam["deger"]["headers"])

        disari = o.async_betik(HTTP, self.dis.adres + "/dogrudan")
        self.assertFalse(disari["ok"])
        self.assertIn("kapsam", disari["hata"])
        self.assertFalse(o.async_betik(HTTP, "https://example.org/")["ok"])

        hedef = self.dis.adres + "/yonlendirilen"
        yonlenen = o.async_betik(HTTP, self.servis.adres + "/__test/yonlendir?durum=302&hedef=" + hedef,
                                 [["Authorization", "Bearer gizli"]])
        self.assertFalse(yonlenen["ok"])
        self.assertIn("kapsam", yonlenen["hata"])
        self.assertEqual(self.dis.istekler, [])  # refused before connecting, both times

        ic = o.async_betik(HTTP, self.servis.adres + "/__test/yonlendir?durum=307&hedef=/api/market-status")
        self.assertTrue(ic["ok"], ic)
        self.assertEqual(ic["deger"]["url"], self.servis.adres + "/api/market-status")

    def test_a_corrupt_preferences_file_is_set_aside(self):
        klasor = self.profil.yol(*VERI)
        os.makedirs(klasor, exist_ok=True)
        with open(os.path.join(klasor, "tercihler.json"), "w") as f:
            f.write('{"calisma_alani": {"bolun')
        o = self.ac()
        rid = cagir(o, "store.load", {"path": "tercihler.json", "options": {"autoSave": True}})["deger"]
        self.assertEqual(cagir(o, "store.get", {"rid": rid, "key": "calisma_alani"})["deger"], [None, False])
        cagir(o, "store.set", {"rid": rid, "key": "k", "value": 1})
        self.assertEqual(cagir(o, "store.save", {"rid": rid}), {"ok": True, "deger": None})
        self.assertEqual(json_oku(os.path.join(klasor, "tercihler.json"))["k"], 1)
        kenarda = glob.glob(os.path.join(klasor, "tercihler.json.bozuk-*"))
        self.assertEqual(len(kenarda), 1)
        with open(kenarda[0]) as f:
            self.assertEqual(f.read(), '{"calisma_alani": {"bolun')

    def test_outward_links_open_in_the_desktop_handler(self):
        # A stand-in default handler for web and mail addresses that records what it gets.
        kayit = self.profil.yol("acilan.txt")
        betik = self.profil.yol("kayit.sh")
        with open(betik, "w") as f:
            f.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' % kayit)
        os.chmod(betik, 0o755)
        os.makedirs(self.profil.yol("data", "applications"), exist_ok=True)
        with open(self.profil.yol("data", "applications", "quorvin-kayit.desktop"), "w") as f:
            f.write("[Desktop Entry]\nType=Application\nName=Kayit\nExec=%s %%u\n"
                    "MimeType=x-scheme-handler/https;x-scheme-handler/mailto;\n" % betik)
        os.makedirs(self.profil.yol("config"), exist_ok=True)
        with open(self.profil.yol("config", "mimeapps.list"), "w") as f:
            f.write("[Default Applications]\nx-scheme-handler/https=quorvin-kayit.desktop\n"
                    "x-scheme-handler/mailto=quorvin-kayit.desktop\n")
        o = self.ac()
        tikla = """var a = document.createElement("a");
            a.href = arguments[0]; a.target = arguments[1]; a.textContent = "bag";
            document.body.appendChild(a);
            var olay = new MouseEvent("click", {bubbles: true, cancelable: true, button: 0,
                                                 ctrlKey: arguments[2], altKey: arguments[3]});
            var gitti = a.dispatchEvent(olay);
            a.remove();
            return !gitti;"""
        self.assertTrue(o.betik(tikla, "https://example.com/kilavuz?a=1&b=2", "_blank", False, False))
        self.assertTrue(o.betik(tikla, "mailto:destek@example.com", "", True, False))
        self.assertFalse(o.betik(tikla, "https://example.com/alt", "_blank", False, True))  # Alt: not taken
        self.assertFalse(o.betik(tikla, "#yerel", "", False, False))  # an ordinary in-page link
        son = time.monotonic() + 10
        while time.monotonic() < son:
            if os.path.exists(kayit) and len(metin_oku(kayit).splitlines()) >= 2:
                break
            time.sleep(0.1)
        self.assertEqual(sorted(metin_oku(kayit).splitlines()),
                         ["https://example.com/kilavuz?a=1&b=2", "mailto:destek@example.com"])

    def test_a_reload_installs_exactly_one_exit_listener(self):
        o = self.ac()
        o.surucu.refresh()
        hazir(o)
        o.bekle("return window.__quorvinCikisKisayolu === true")
        # Each installed listener reads the modifier state of a key press once; this one
        # matches no shortcut, so nothing else happens.
        sayi = o.betik("""var n = 0, olay = new KeyboardEvent("keydown", {key: "x", cancelable: true});
            Object.defineProperty(olay, "ctrlKey", {get: function () { n++; return false; }});
            window.dispatchEvent(olay);
            return n;""")
        self.assertEqual(sayi, 1)


def tus(ekran, *adlar):
    kodlar = [ekran.keysym_to_keycode(XK.string_to_keysym(a)) for a in adlar]
    for k in kodlar:
        xtest.fake_input(ekran, X.KeyPress, k)
    for k in reversed(kodlar):
        xtest.fake_input(ekran, X.KeyRelease, k)
    ekran.sync()


class CikisKisayolu(unittest.TestCase):
    def test_ctrl_q_ends_with_zero_and_ctrl_shift_q_does_nothing(self):
        profil = Profil()
        program = Program(profil)
        try:
            p = program.pencere()
            program.bekle(lambda: program.gorunur_mu(p), aciklama="pencere gorundu")
            time.sleep(2.0)  # the page finishes loading and gets the shortcut
            p.set_input_focus(X.RevertToParent, X.CurrentTime)
            program.ekran.sync()
            for birlesim in (("Control_L", "Shift_L", "q"), ("Control_L", "Alt_L", "q"), ("q",)):
                tus(program.ekran, *birlesim)
                time.sleep(0.5)
                self.assertIsNone(program.surec.poll(), birlesim)
            tus(program.ekran, "Control_L", "q")
            self.assertEqual(program.bitis(10), 0, program.stderr())
        finally:
            program.durdur()
            profil.sil()


if __name__ == "__main__":
    unittest.main()
