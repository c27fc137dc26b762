"""Agenda, news and newsletters in the real window, with a newsletter issue of hostile markup."""
import json
import unittest

from selenium.webdriver.common.keys import Keys

from webdriver import OturumluTest, tuslar


def say(secici):
    return "document.querySelectorAll(%s).length" % json.dumps(secici)


class IcerikEkranlari(OturumluTest):
    servis_ortami = {"ORNEK_BULTEN_ZARARLI": "true"}

    def test_1_agenda(self):
        o = self.oturum
        o.betik("location.hash = '#/ajanda';")
        o.bekle("return %s > 0" % say("[role=grid][aria-label='Ajanda kayıtları'] [role=row]"), sure=20, aciklama="ajanda satirlari")
        o.bekle("return !!document.querySelector('.aj-detay-sembol')", aciklama="olay kunyesi")
        o.betik("document.querySelector('.aj-liste').focus();")
        once = o.betik("return document.querySelector('.aj-satir-sec').getAttribute('aria-rowindex');")
        tuslar(o, Keys.ARROW_DOWN)
        o.bekle("return document.querySelector('.aj-satir-sec').getAttribute('aria-rowindex') === %s" % json.dumps(str(int(once) + 1)),
                aciklama="ok tusu")
        self.assertGreater(o.betik("return %s;" % say(".aj-izgara .aj-hucre")), 27)
        o.ekran_goruntusu("gercek-pencere-ajanda.png")

    def test_2_news(self):
        o = self.oturum
        o.betik("location.hash = '#/haberler';")
        o.bekle("return %s > 20" % say("[role=listbox][aria-label='Haber akışı'] [role=option]"), sure=20, aciklama="haber akisi")
        o.bekle("return %s > 0" % say(".hb-paragraf"), sure=20, aciklama="tam metin")
        self.assertNotRegex(o.betik("return document.querySelector('.hb-liste').innerText;"), r"&(#\d+|[a-z]+);")
        o.ekran_goruntusu("gercek-pencere-haberler.png")

    def test_3_hostile_newsletter(self):
        o = self.oturum
        o.betik("location.hash = '#/bultenler';")
        o.bekle("return !!document.querySelector('.bt-b-alinti')", sure=20, aciklama="zararli sayi")
        self.assertEqual(o.betik("return document.querySelector('.bt-b-alinti').textContent;"),
                         "Alıntı <script>window.__zarar=7</script> metin olarak")
        self.assertEqual(o.betik("return %s;" % say(".bt-okuyucu script, .bt-okuyucu img, .bt-okuyucu iframe, .bt-okuyucu a, .bt-okuyucu [onclick]")), 0)
        self.assertIsNone(o.betik("return window.__zarar === undefined ? null : window.__zarar;"))
        kaynaklar = o.betik("return performance.getEntriesByType('resource').map(function (e) { return e.name; });")
        self.assertEqual([k for k in kaynaklar if "127.0.0.1:9/" in k], [])
        o.ekran_goruntusu("gercek-pencere-bultenler.png")


if __name__ == "__main__":
    unittest.main()
