#!/usr/bin/env python3
"""Prints the CPU time of the real program's process tree (the program and its WebKit
processes, read from /proc) on the watch list, signed in: one minute with the window shown,
then one minute with the window hidden, with what the page did in each minute (price
refreshes, nodes written to the page, stored cache writes, running animations). The sample
service's clock stands still, so the refreshes bring the same prices: whatever the page
writes then is work that changes nothing visible.

Run inside the private desktop session of the GUI tests, taking turns with the others:
  flock /tmp/quorvin-pencere.lock env QUORVIN_PROGRAM=build/src/quorvin \
      tests/gui/oturum.sh /usr/bin/python3 bench/izleme_cpu.py
SURE (seconds per minute measured, default 60) shortens a trial run.
"""
import json
import os
import sys
import time
import urllib.request

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(KOK, "tests", "gui"))
sys.path.insert(0, os.path.join(KOK, "bench"))

from Xlib import X, display, protocol  # noqa: E402

from ornek_servis import OrnekServis  # noqa: E402
from surec_cpu import alt_surecler, cpu  # noqa: E402
from program import Profil  # noqa: E402
from webdriver import Oturum  # noqa: E402

SURE = float(os.environ.get("SURE", "60"))

# Counts what the page does: cache writes to localStorage (with their time), nodes added to the
# table, and the animations running when asked. The bridge object is frozen, so price requests
# are counted where they are answered: at the sample service.
SAYAC = """if (!window.__olcu) {
  var o = window.__olcu = {yazma: 0, yazmaMs: 0, yazmaBayt: 0, dugum: 0, degisim: 0};
  var asil = Storage.prototype.setItem;
  Storage.prototype.setItem = function (k, v) {
    var t = performance.now();
    try { return asil.call(this, k, v); } finally {
      o.yazma++; o.yazmaMs += performance.now() - t; o.yazmaBayt += String(v).length;
    }
  };
  // The page's main thread: how long a 100 ms timer came late, in all and at most.
  o.gecikme = 0; o.enUzun = 0; o.anlar = [];
  var son = performance.now();
  setInterval(function () {
    var s = performance.now(), g = s - son - 100;
    if (g > 0) o.gecikme += g;
    if (g > o.enUzun) o.enUzun = g;
    son = s;
  }, 100);
  new MutationObserver(function (kayitlar) {
    o.anlar.push(Math.round(performance.now()));
    for (var i = 0; i < kayitlar.length; i++) { o.degisim++; o.dugum += kayitlar[i].addedNodes.length; }
  }).observe(document.body, {childList: true, subtree: true, characterData: true, attributes: true});
}
var o = window.__olcu, c = {};
for (var k in o) c[k] = o[k];
c.anlar = o.anlar.slice(-200); c.simdi = performance.now();
c.animasyon = document.getAnimations ? document.getAnimations().length : -1;
c.flas = document.querySelectorAll('.vt-flas').length;
c.gorunurluk = document.visibilityState;
return c;"""


def pencere_bul(ekran):
    for cocuk in ekran.screen().root.query_tree().children:
        try:
            if cocuk.get_wm_name() == "Quorvin":
                return cocuk
        except Exception:
            pass
    return None


def gorunur(p):
    return p.get_attributes().map_state == X.IsViewable


def kapat_iste(ekran, p):
    """The window manager's close button: the program hides its window."""
    olay = protocol.event.ClientMessage(window=p, client_type=ekran.intern_atom("WM_PROTOCOLS"),
                                        data=(32, [ekran.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
    p.send_event(olay)
    ekran.flush()


def bekle(kosul, sure, aciklama):
    son = time.monotonic() + sure
    while time.monotonic() < son:
        if kosul():
            return
        time.sleep(0.1)
    raise SystemExit("zaman asimi: " + aciklama)


def fiyat_istekleri(servis):
    with urllib.request.urlopen(servis.adres + "/__test/istekler", timeout=10) as c:
        return json.loads(c.read()).get("/api/prices", 0)


def dakika(oturum, servis, surec_koku, baslik):
    pidler = alt_surecler(surec_koku)
    once_sayac = oturum.betik(SAYAC)
    once_istek = fiyat_istekleri(servis)
    once = cpu(pidler)
    t0 = time.monotonic()
    saniyelik, onceki = [], sum(once.values())
    while time.monotonic() - t0 < SURE:
        time.sleep(1.0)
        simdi = sum(cpu(pidler).values())
        saniyelik.append(simdi - onceki)
        onceki = simdi
    sonra = cpu(pidler)
    gecen = time.monotonic() - t0
    sonra_sayac = oturum.betik(SAYAC)
    istek = fiyat_istekleri(servis) - once_istek
    # Seconds (from the start of the minute) in which the page's DOM changed.
    bas = sonra_sayac["simdi"] - gecen * 1000.0
    saniyeler = sorted({int((a - bas) // 1000) for a in sonra_sayac["anlar"] if a >= bas})
    en_yogun = max(range(len(saniyelik)), key=lambda i: saniyelik[i])
    fark = {ad: sonra.get(ad, 0.0) - once.get(ad, 0.0) for ad in sonra}
    toplam = sum(fark.values())
    ayrinti = ", ".join("%s %.2f s" % (ad, s) for ad, s in sorted(fark.items(), key=lambda x: -x[1]))
    sirali = sorted(saniyelik)
    print("%s: CPU %.2f s over %.0f s (%.1f %% of one core); per second: median %.3f s, busiest three %s; %s"
          % (baslik, toplam, gecen, 100.0 * toplam / gecen, sirali[len(sirali) // 2],
             " ".join("%.2f" % x for x in sirali[-3:][::-1]), ayrinti))
    d = {k: sonra_sayac[k] - once_sayac[k] for k in ("yazma", "yazmaBayt", "yazmaMs", "dugum", "degisim")}
    print("  page: %d price requests answered by the service, %d nodes added in %d DOM changes, %d cache writes (%d chars, %.1f ms); "
          "now %d animations, %d flash markers, document %s"
          % (istek, d["dugum"], d["degisim"], d["yazma"], d["yazmaBayt"], d["yazmaMs"],
             sonra_sayac["animasyon"], sonra_sayac["flas"], sonra_sayac["gorunurluk"]))
    print("  busiest second: %d; seconds with DOM changes: %s; the page's 100 ms timer came late by %.0f ms in all, "
          "%.0f ms at most" % (en_yogun, saniyeler or "none", sonra_sayac["gecikme"] - once_sayac["gecikme"], sonra_sayac["enUzun"]))
    return toplam


def main():
    servis = OrnekServis()
    # The service's clock stands still: a refresh brings the same prices, so nothing visible changes.
    istek = urllib.request.Request(servis.adres + "/__test/ayar", method="POST", data=json.dumps(
        {"sabit_saat": int(time.time() * 1000)}).encode(), headers={"Content-Type": "application/json"})
    urllib.request.urlopen(istek, timeout=10).read()
    profil = Profil()
    oturum = Oturum(profil)
    ekran = display.Display()
    try:
        o = oturum
        o.bekle("return !!document.querySelector('#giris-kullanici')", aciklama="giris formu")
        o.yaz("#giris-kullanici", "demo")
        o.yaz("#giris-sifre", "demo123")
        o.tikla(".giris-dugme")
        o.bekle("return !!document.querySelector('.ca')", sure=30, aciklama="cerceve")
        # The start route comes first; a route set before it would be replaced.
        o.bekle("return location.hash.indexOf('#/piyasalar') === 0", sure=30, aciklama="varsayilan modul")
        o.betik("location.hash = '#/watchlist'")
        o.bekle("return document.querySelectorAll('.izl [role=row]').length > 2 && "
                "!document.querySelector('.izl') .innerText.includes('fiyatlar yükleniyor')", sure=30,
                aciklama="izleme listesi")
        satir = o.betik("return document.querySelectorAll('.izl [role=row]').length - 1")
        time.sleep(3)  # the first paint and the first cache write settle
        kok = oturum.servis.process.pid
        p = pencere_bul(ekran)
        if p is None or not gorunur(p):
            raise SystemExit("pencere gorunur degil")
        print("watch list of %d rows, signed in as demo; %s" % (satir, o.betik("return location.hash")))
        acik = dakika(o, servis, kok, "window shown")
        kapat_iste(ekran, p)
        bekle(lambda: not gorunur(p), 10, "pencere gizlenmedi")
        gizli = dakika(o, servis, kok, "window hidden")
        print("CPU hidden/shown: %.2f" % (gizli / acik if acik else float("nan")))
    finally:
        ekran.close()
        oturum.kapat()
        profil.sil()
        servis.durdur()


if __name__ == "__main__":
    main()
