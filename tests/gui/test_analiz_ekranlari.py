"""Research bench, radar, simulation and Islamic screening in the real window."""
import json
import unittest

from selenium.webdriver.common.keys import Keys

from webdriver import ENTER, OturumluTest, tuslar

SEKME_TIKLA = """var ad = arguments[0];
                 var s = Array.from(document.querySelectorAll('[role=tab]')).find(function (e) { return e.innerText.indexOf(ad) === 0; });
                 if (s) s.click(); return !!s;"""


def satirlar(etiket):
    return "document.querySelectorAll('[role=grid][aria-label=%s] .vt-satir')" % json.dumps(etiket)


class AnalizEkranlari(OturumluTest):
    def sekme(self, ad):
        self.assertTrue(self.oturum.betik(SEKME_TIKLA, ad), ad)

    def test_1_research_bench(self):
        o = self.oturum
        o.betik("location.hash = '#/arastirma';")
        o.bekle("return %s.length === 15" % satirlar("Aday strateji tablosu"), sure=20, aciklama="aday satirlari")
        o.betik("document.querySelector('.ar-tablo').focus();")
        tuslar(o, Keys.ARROW_DOWN)
        o.bekle("return !!document.querySelector('[aria-label=\"Aday stratejinin özkaynak eğrisi\"]')", sure=20, aciklama="ozkaynak egrisi")
        self.sekme("İzleme")
        o.bekle("return document.querySelectorAll('.ar-kart').length === 5", sure=20, aciklama="izleme kartlari")
        o.ekran_goruntusu("gercek-pencere-arastirma.png")

    def test_2_radar(self):
        o = self.oturum
        o.betik("location.hash = '#/radar';")
        o.bekle("return %s.length === 18" % satirlar("Radar sinyal listesi"), sure=20, aciklama="radar satirlari")
        o.betik("document.querySelector('.rd-tablo').focus();")
        tuslar(o, Keys.ARROW_DOWN)
        o.bekle("return !!document.querySelector('.rd-ayrinti')", sure=20, aciklama="sinyal ayrintisi")
        sembol = o.betik("return document.querySelector('.rd-ayrinti .rd-sembol').innerText;")
        tuslar(o, ENTER)
        o.bekle("return location.hash === '#/hisse/us/' + encodeURIComponent(%s)" % json.dumps(sembol), aciklama="hisse rotasi")
        o.betik("location.hash = '#/radar';")
        o.bekle("return %s.length > 0" % satirlar("Radar sinyal listesi"), sure=20, aciklama="radar geri")
        self.sekme("Kağıt Takip")
        o.bekle("return !!document.querySelector('[aria-label=\"Kağıt portföy kümülatif getirisi ve endeks karşılaştırması\"]')",
                sure=20, aciklama="seyir grafigi")

    def test_3_simulation(self):
        o = self.oturum
        o.betik("location.hash = '#/simulasyon';")
        o.bekle("return %s.length === 8" % satirlar("Monte Carlo senaryoları"), sure=20, aciklama="senaryolar")
        o.betik("%s[0].click();" % satirlar("Monte Carlo senaryoları"))
        o.bekle("return !!document.querySelector('[aria-label=\"Monte Carlo yüzdelik dağılım yolları\"]')", sure=20, aciklama="yelpaze")
        o.ekran_goruntusu("gercek-pencere-simulasyon.png")
        self.sekme("Stratejiler")
        o.bekle("return %s.length === 10" % satirlar("Önerilen stratejiler"), sure=20, aciklama="stratejiler")
        self.sekme("Faktör İsabeti")
        o.bekle("return %s.length === 12" % satirlar("Faktör isabet oranları"), sure=20, aciklama="faktorler")

    def test_4_islamic_screening(self):
        o = self.oturum
        o.betik("location.hash = '#/islami';")
        o.bekle("return !!document.querySelector('.isl-hizli-dugme')", sure=20, aciklama="hizli secim")
        o.yaz("input[aria-label='Taranacak sembolü ara']", "sise")
        tuslar(o, ENTER)
        o.bekle("return %s.length === 8" % satirlar("Katılım standartları tablosu"), sure=20, aciklama="standartlar")
        self.assertEqual(o.betik("return document.querySelector('.isl-sembol').innerText;"), "SISE")
        o.ekran_goruntusu("gercek-pencere-islami.png")

    def test_5_research_signals_in_smallest_window(self):
        """At 1024 x 640 the rail is at its narrowest and the window's scrollbar takes room in it:
        a symbol of up to six characters still shows whole beside the date and the figures."""
        o = self.oturum
        o.surucu.set_window_size(1024, 640)
        o.bekle("return innerWidth === 1024", aciklama="pencere eni")
        o.betik("location.hash = '#/arastirma';")
        o.bekle("return %s.length > 0" % satirlar("Aday strateji tablosu"), sure=20, aciklama="aday satirlari")
        self.sekme("Sinyal")
        o.bekle("return document.querySelectorAll('.ar-sinyal .ar-sembol').length > 0", sure=20, aciklama="sinyal satirlari")
        o.ekran_goruntusu("gercek-pencere-arastirma-sinyal-1024.png")
        semboller = o.betik("""return Array.from(document.querySelectorAll('.ar-sinyal .ar-sembol'))
                                 .map(function (e) { return [e.innerText, e.scrollWidth > e.clientWidth]; });""")
        self.assertTrue(any(len(m) >= 5 for m, _ in semboller), semboller)
        self.assertEqual([m for m, kesik in semboller if kesik and len(m) <= 6], [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
