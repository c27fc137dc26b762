"""The web interface in the real window: sign-in, the split workspace, the palette, the screens."""
import unittest

from webdriver import ENTER, KONTROL, OturumluTest, tuslar


class Arayuz(OturumluTest):
    def test_1_sign_in_keeps_the_token_out_of_the_page_storage(self):
        o = self.oturum
        o.bekle("return location.hash.indexOf('#/piyasalar') === 0", aciklama="varsayilan modul")
        kayit = o.async_betik("var b = arguments[arguments.length - 1];"
                              "window.__QUORVIN__.invoke('token_oku').then(b, function (e) { b({hata: e}); });")
        self.assertEqual(kayit["kullanici"], "quorvin_session_token")
        self.assertTrue(kayit["token"])
        depolama = o.betik("var t = []; for (var i = 0; i < localStorage.length; i++) {"
                           " var k = localStorage.key(i); t.push(k + '=' + localStorage.getItem(k)); } return t.join('\\n');")
        self.assertNotIn(kayit["token"], depolama)
        gruplar = o.betik("return Array.from(document.querySelectorAll('.k-ray-grup-bas')).map(function (e) { return e.innerText; });")
        self.assertEqual(gruplar, ["PİYASA", "ANALİZ", "KİŞİSEL", "İÇERİK", "SİSTEM"])

    def test_2_market_screen_shows_rows(self):
        self.oturum.bekle("return document.querySelectorAll('[role=row]').length > 5", sure=20, aciklama="piyasa satirlari")

    def test_3_split_then_palette_round_trip(self):
        o = self.oturum
        tuslar(o, KONTROL, "\\")
        o.bekle("return !!document.querySelector('.ca.ca-bolunmus')", aciklama="iki panel")
        tuslar(o, KONTROL, "k")
        o.bekle("return !!document.querySelector('.kp-girdi')", aciklama="palet")
        o.yaz(".kp-girdi", "THYAO")
        o.bekle("return Array.from(document.querySelectorAll('[cmdk-item]')).some(function (e) {"
                " return e.innerText.indexOf('THYAO') >= 0; })", sure=15, aciklama="arama sonucu")
        tuslar(o, ENTER)
        o.bekle("return location.hash === '#/hisse/bist/THYAO'", aciklama="hisse rotasi")
        # Candles drawn: the chart's main canvas holds more than one colour.
        o.bekle("""var c = document.querySelector('canvas');
                   if (!c || c.width < 400) return false;
                   var d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
                   for (var i = 4; i < d.length; i += 4 * 7) if (d[i] !== d[0] || d[i + 1] !== d[1]) return true;
                   return false;""", sure=30, aciklama="grafik cizildi")
        o.ekran_goruntusu("gercek-pencere-iki-panel.png")


if __name__ == "__main__":
    unittest.main(verbosity=2)
