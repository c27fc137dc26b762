"""CPU time of a process and all its descendants, read from /proc (the program and its WebKit
processes: paint and composite included), second by second."""
import os
import time

TIK = os.sysconf("SC_CLK_TCK")


def alt_surecler(kok):
    """`kok` (pid) and every descendant of it found in /proc."""
    ebeveyn = {}
    for ad in os.listdir("/proc"):
        if not ad.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % ad) as f:
                alanlar = f.read().rsplit(")", 1)[1].split()
            ebeveyn[int(ad)] = int(alanlar[1])
        except OSError:
            continue
    sonuc, bekleyen = [kok], [kok]
    while bekleyen:
        p = bekleyen.pop()
        for c, e in ebeveyn.items():
            if e == p:
                sonuc.append(c)
                bekleyen.append(c)
    return sonuc


def cpu(pidler):
    """CPU seconds used so far per process name (utime + stime)."""
    toplam = {}
    for p in pidler:
        try:
            with open("/proc/%d/stat" % p) as f:
                metin = f.read()
        except OSError:
            continue
        ad = metin[metin.index("(") + 1:metin.rindex(")")]
        alanlar = metin.rsplit(")", 1)[1].split()
        toplam[ad] = toplam.get(ad, 0.0) + (int(alanlar[11]) + int(alanlar[12])) / TIK
    return toplam


class Olcum:
    """CPU of a process tree, sampled every second for `sure` seconds or until `bitti(saniye)`
    says so: in all, per process name and per second, over the whole run or a window of it."""

    def __init__(self, kok, sure, bitti=None):
        pidler = alt_surecler(kok)
        self.anlar = [(time.monotonic(), cpu(pidler))]
        while self.anlar[-1][0] - self.anlar[0][0] < sure and not (bitti and bitti(len(self.anlar) - 1)):
            time.sleep(1.0)
            self.anlar.append((time.monotonic(), cpu(pidler)))
        self.pencere(0, len(self.anlar) - 1)

    def pencere(self, bas, son):
        """Keeps the figures of seconds `bas` to `son` only."""
        bas, son = max(0, bas), min(son, len(self.anlar) - 1)
        toplamlar = [sum(c.values()) for _, c in self.anlar[bas:son + 1]]
        self.saniyelik = [b - a for a, b in zip(toplamlar, toplamlar[1:])]
        once, sonra = self.anlar[bas][1], self.anlar[son][1]
        self.surecler = {ad: sonra.get(ad, 0.0) - once.get(ad, 0.0) for ad in sonra}
        self.toplam = sum(self.surecler.values())
        self.gecen = self.anlar[son][0] - self.anlar[bas][0]

    @property
    def cekirdek(self):
        return self.toplam / self.gecen

    @property
    def dakikada(self):
        return self.toplam * 60.0 / self.gecen

    @property
    def en_yogun(self):
        return max(self.saniyelik) if self.saniyelik else 0.0

    def ayrinti(self):
        return ", ".join("%s %.2f s" % (ad, s) for ad, s in sorted(self.surecler.items(), key=lambda x: -x[1]) if s > 0)
