"""The stock screen's tabs, the score leaderboard and the score report card in the real window."""
import json
import unittest

from selenium.webdriver.common.keys import Keys

from webdriver import ENTER, OturumluTest, tuslar

SEKME_TIKLA = """var ad = arguments[0];
                 var s = Array.from(document.querySelectorAll('[role=tab]')).find(function (e) { return e.innerText === ad; });
                 if (s) s.click(); return !!s;"""


class SkorEkranlari(OturumluTest):
    def sekme(self, ad):
        self.assertTrue(self.oturum.betik(SEKME_TIKLA, ad), ad)

    def icerir(self, css, metin, aciklama):
        self.oturum.bekle("var e = document.querySelector(%s); return !!e && e.innerText.indexOf(%s) >= 0;"
                          % (json.dumps(css), json.dumps(metin)), sure=20, aciklama=aciklama)

    def test_1_stock_tabs(self):
        o = self.oturum
        o.betik("location.hash = '#/hisse/bist/THYAO';")
        o.bekle("return Array.from(document.querySelectorAll('[role=tab]')).some(function (e) {"
                " return e.innerText === 'Quorvin Skoru'; })", sure=20, aciklama="hisse sekmeleri")
        for ad, metin in [("Quorvin Skoru", "Quorvin skoru "), ("DCF", "İçsel değer "), ("Dalio", "Dalio risk skoru "),
                          ("Graham", "Graham sayısı "), ("Piotroski", "F-Skoru ")]:
            self.sekme(ad)
            self.icerir(".hsk-govde", metin, ad)
        self.sekme("Analist")
        self.icerir(".hsk-govde", "Konsensüs: ", "konsensus")
        o.bekle("return document.querySelectorAll('.hsk-islem').length > 3", sure=20, aciklama="iceriden islemler")
        o.ekran_goruntusu("gercek-pencere-analist.png")
        self.sekme("Finansallar")
        o.bekle("return !!document.querySelector('[role=grid][aria-label=\"THYAO temel finansallar\"] .vt-satir')",
                sure=20, aciklama="finansal satirlar")

    def test_2_leaderboard_and_report_card(self):
        o = self.oturum
        o.betik("location.hash = '#/skorlar';")
        o.bekle("return document.querySelectorAll('[aria-label=\"Skor liderlik tablosu\"] .vt-satir').length > 5",
                sure=20, aciklama="skor satirlari")
        o.betik("document.querySelector('.sk-kutu').focus();")
        tuslar(o, Keys.ARROW_UP)  # from no selection: the last row
        o.bekle("return !!document.querySelector('.sk-alt .sk-alt-sembol')", sure=20, aciklama="skor tarihi seridi")
        sembol = o.betik("return document.querySelector('.sk-alt-sembol').innerText;")
        o.ekran_goruntusu("gercek-pencere-skorlar.png")
        tuslar(o, ENTER)
        o.bekle("return location.hash === '#/hisse/bist/' + encodeURIComponent(%s)" % json.dumps(sembol), aciklama="hisse rotasi")
        o.betik("location.hash = '#/karne';")
        o.bekle("return !!document.querySelector('[role=table][aria-label=\"Metrik isabet tablosu\"]')", sure=20, aciklama="karne")
        self.assertEqual(o.betik("return Array.from(document.querySelectorAll('.kr-ufuk')).map(function (e) { return e.innerText; });"),
                         ["Haftalık", "Aylık", "Çeyreklik"])
        self.sekme("DFM")
        self.icerir(".kr-govde", "Bu borsa için karne hesaplanmadı", "karne 404")


if __name__ == "__main__":
    unittest.main(verbosity=2)
