"""Figures in the real window at 1024 x 640, in the full window and in half panels: every stat
figure of every module shows whole (the portfolio's distribution tab too, whose content is taller
than its pane), and no grid cell shows part of its content: it is whole, or ends in an ellipsis
with the whole text as its tooltip."""
import json
import os
import re
import time
import unittest

import test_kripto_akisi as kripto
from webdriver import KONTROL, tuslar

KOK = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def moduller():
    """(route, name) of every module, as the interface lists them."""
    with open(os.path.join(KOK, "web/src/ortak/modulBilgileri.ts"), encoding="utf-8") as f:
        return re.findall(r'\{ yol: "([^"]+)", ad: "([^"]+)"', f.read())


# Tabs whose stat cards or grids differ from the module's first view.
SEKMELER = {"portfoy": ["Dağılım"], "radar": ["Kağıt Takip"], "simulasyon": ["Stratejiler"]}
# What shows once a screen has its data, where placeholders alone do not tell.
HAZIR = {"kripto": ".kripto-tablo .vt-satir", "portfoy": ".istatistik-deger"}

# Problems of the panel `arguments[0]`: a stat figure or grid cell cut by a box that clips it
# (a scroller counts only where the part is beyond its scroll range), covered where it shows, or
# a text reaching past its box's padding unless a grid cell ends it in an ellipsis and its tooltip,
# once the pointer is over it, holds the whole text.
KESIKLER = r"""
var kok = document.querySelector(arguments[0]);
if (!kok) return [arguments[0] + ' yok'];
var hatalar = [];
kok.querySelectorAll('.istatistik-deger, [role=gridcell]').forEach(function (el) {
  var sayi = el.classList.contains('istatistik-deger');
  var ad = (sayi ? 'istatistik ' : 'hücre ') + JSON.stringify((el.textContent || '').trim());
  var h = el.getBoundingClientRect();
  if (h.width === 0 && h.height === 0) { if (sayi) hatalar.push(ad + ' boyutsuz'); return; }
  if (h.width === 0 || h.height === 0) { hatalar.push(ad + ' ' + Math.round(h.width) + 'x' + Math.round(h.height) + ' px'); return; }
  var hedef = {l: h.left, r: h.right, u: h.top, a: h.bottom};
  for (var a = el.parentElement; a && a !== kok.parentElement; a = a.parentElement) {
    var st = getComputedStyle(a);
    var r = a.getBoundingClientRect();
    var kutu = {l: r.left + a.clientLeft, u: r.top + a.clientTop};
    kutu.r = kutu.l + a.clientWidth; kutu.a = kutu.u + a.clientHeight;
    var yeni = {l: hedef.l, r: hedef.r, u: hedef.u, a: hedef.a};
    var eksenler = [['l', 'r', st.overflowX, 'scrollLeft', 'scrollWidth'], ['u', 'a', st.overflowY, 'scrollTop', 'scrollHeight']];
    for (var i = 0; i < 2; i++) {
      var e = eksenler[i], bas = e[0], son = e[1], tasma = e[2];
      if (tasma === 'auto' || tasma === 'scroll') {
        var konum = hedef[bas] - kutu[bas] + a[e[3]];
        if (konum < -0.5 || konum + hedef[son] - hedef[bas] > a[e[4]] + 0.5) { hatalar.push(ad + ' kaydırılarak da görülemiyor'); return; }
        yeni[bas] = kutu[bas]; yeni[son] = kutu[son];
      } else if (tasma !== 'visible' || st.clipPath !== 'none') {
        var sinir = tasma !== 'visible' ? kutu : {l: r.left, r: r.right, u: r.top, a: r.bottom};
        if (hedef[bas] < sinir[bas] - 0.5 || hedef[son] > sinir[son] + 0.5) {
          hatalar.push(ad + ' kırpılıyor (' + [hedef.l, hedef.u, hedef.r, hedef.a].map(Math.round) + ' / ' + [sinir.l, sinir.u, sinir.r, sinir.a].map(Math.round) + ')');
          return;
        }
      }
    }
    hedef = yeni;
  }
  if (sayi) {
    // nothing covers a figure brought into view
    el.scrollIntoView({block: 'nearest', inline: 'nearest'});
    var g = el.getBoundingClientRect();
    var ust = document.elementFromPoint(g.left + g.width / 2, g.top + g.height / 2);
    if (!ust || !(el.contains(ust) || ust.contains(el))) { hatalar.push(ad + ' örtülüyor'); return; }
  }
  var aralik = document.createRange();
  aralik.selectNodeContents(el);
  var flas = el.querySelector(':scope > .vt-flas');
  if (flas) aralik.setEndBefore(flas);
  var ic = aralik.getBoundingClientRect();
  var es = getComputedStyle(el);
  var g2 = el.getBoundingClientRect();
  var sol = g2.left + parseFloat(es.borderLeftWidth) + parseFloat(es.paddingLeft);
  var sag = g2.right - parseFloat(es.borderRightWidth) - parseFloat(es.paddingRight);
  if (ic.width === 0 || (ic.left >= sol - 0.5 && ic.right <= sag + 0.5)) return;
  var kesik = [el].concat(Array.from(el.querySelectorAll('*'))).find(function (e) {
    return getComputedStyle(e).textOverflow === 'ellipsis' && e.scrollWidth > e.clientWidth;
  });
  if (!kesik || sayi) { hatalar.push(ad + ' kutusuna sığmıyor'); return; }
  kesik.dispatchEvent(new MouseEvent('mouseover', {bubbles: true}));
  var tam = (kesik.textContent || '').replace(/\s+/g, ' ').trim();
  for (var b = kesik; b && el.contains(b); b = b.parentElement) if ((b.getAttribute('title') || '').indexOf(tam) >= 0) return;
  hatalar.push(ad + ' "…" ile bitiyor, ipucunda tamamı yok');
});
return hatalar;
"""

SEKME_TIKLA = """var ad = arguments[1];
                 var s = Array.from(document.querySelectorAll(arguments[0] + ' [role=tab]'))
                   .find(function (e) { return e.innerText.indexOf(ad) === 0; });
                 if (s) s.click(); return !!s;"""


class IzgaraTasma(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        # the crypto board's live grid reads the sample service's stream
        kripto.kur(cls, True)
        o = cls.oturum
        o.surucu.set_window_size(1024, 640)
        o.bekle("return innerWidth === 1024", aciklama="pencere eni")

    def panel(self, yan, ad):
        return '[aria-label="%s panel — %s"]' % (yan, ad)

    def bak(self, panel, adim):
        """The panel's problems once it has settled: its placeholders gone and two looks in a row
        finding the same (or time run out)."""
        o = self.oturum
        son = time.monotonic() + 20
        onceki = None
        while True:
            hatalar = o.betik(KESIKLER, panel)
            bekleyen = o.betik("return document.querySelectorAll(arguments[0] + ' .iskelet').length", panel)
            if (not bekleyen and hatalar in ([], onceki)) or time.monotonic() > son:
                break
            onceki = hatalar
            time.sleep(0.2)
        o.ekran_goruntusu("izgara-%s.png" % adim)
        return ["%s: %s" % (adim, h) for h in hatalar]

    def modul(self, yan, yol, ad, adim):
        o = self.oturum
        panel = self.panel(yan, ad)
        tam = "/hisse/bist/THYAO" if yol == "hisse" else "/" + yol
        o.betik("location.hash = arguments[0];", "#" + tam)
        o.bekle("return !!document.querySelector(%s)" % json.dumps(panel), sure=20, aciklama=panel)
        if yol in HAZIR:
            o.bekle("return !!document.querySelector(%s)" % json.dumps(panel + " " + HAZIR[yol]), sure=20,
                    aciklama="%s verisi" % yol)
        hatalar = self.bak(panel, "%s-%s" % (adim, yol))
        for sekme in SEKMELER.get(yol, []):
            self.assertTrue(o.betik(SEKME_TIKLA, panel, sekme), sekme)
            hatalar += self.bak(panel, "%s-%s-%s" % (adim, yol, sekme))
        return hatalar

    def test_1_full_window(self):
        hatalar = []
        for yol, ad in moduller():
            hatalar += self.modul("Sol", yol, ad, "1024")
        self.assertEqual(hatalar, [])

    def test_2_half_panels(self):
        o = self.oturum
        o.betik("location.hash = '#/piyasalar';")
        o.bekle("return !!document.querySelector(%s)" % json.dumps(self.panel("Sol", "Piyasalar")), sure=20, aciklama="piyasalar")
        tuslar(o, KONTROL, "\\")
        o.bekle("return !!document.querySelector('.ca-bolunmus')", sure=20, aciklama="bolunmus calisma alani")
        # modules open in the focused panel, once the address follows it
        o.bekle("return location.hash !== '#/piyasalar'", sure=20, aciklama="adres sag paneli izliyor")
        o.bekle("return !!document.querySelector('.ca-panel-odakli[aria-label^=\"Sağ panel\"]')", sure=20, aciklama="sag panel odakta")
        hatalar = []
        for yol, ad in moduller():
            hatalar += self.modul("Sağ", yol, ad, "1024-sag")
        # the distribution tab in the left half as well
        tuslar(o, KONTROL, "1")
        o.bekle("return !!document.querySelector('.ca-panel-odakli[aria-label^=\"Sol panel\"]')", sure=20, aciklama="sol panel odakta")
        hatalar += self.modul("Sol", "portfoy", "Portföy", "1024-sol")
        self.assertEqual(hatalar, [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
