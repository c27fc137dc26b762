"""CPU time of a process and all its descendants, read from /proc (the program and its WebKit
processes: paint and composite included), second by second. The tree is read again at every
sample: the web, network and GPU processes start after the program does."""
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


def _stat(p):
    """(name, start time, CPU seconds used so far) of process `p`, or None once it is gone."""
    try:
        with open("/proc/%d/stat" % p) as f:
            metin = f.read()
    except OSError:
        return None
    alanlar = metin.rsplit(")", 1)[1].split()
    return metin[metin.index("(") + 1:metin.rindex(")")], alanlar[19], (int(alanlar[11]) + int(alanlar[12])) / TIK


def cpu(pidler):
    """CPU seconds used so far per process name (utime + stime)."""
    toplam = {}
    for p in pidler:
        s = _stat(p)
        if s:
            toplam[s[0]] = toplam.get(s[0], 0.0) + s[2]
    return toplam


class Agac:
    """CPU seconds a process tree has used since the first reading, per process name. Each
    reading finds the tree's members again; a process new since the last reading counts all it
    has used (it started after that reading), one that ended loses its last part second."""

    def __init__(self, kok):
        self.kok = kok
        self.toplam = {}
        self.son = self._uyeler()

    def _uyeler(self):
        uyeler = {}
        for p in alt_surecler(self.kok):
            s = _stat(p)
            if s:
                uyeler[(p, s[1])] = (s[0], s[2])
        return uyeler

    def oku(self):
        simdi = self._uyeler()
        for anahtar, (ad, saniye) in simdi.items():
            once = self.son.get(anahtar)
            self.toplam[ad] = self.toplam.get(ad, 0.0) + saniye - (once[1] if once else 0.0)
        self.son = simdi
        return dict(self.toplam)


def ornekle(koklar, sure, bitti=None):
    """The trees of `koklar` sampled at the same moments, every second for `sure` seconds or
    until `bitti(saniye)` says so (it is called after every sample): one Olcum per root."""
    agaclar = [Agac(k) for k in koklar]
    bas = time.monotonic()
    anlar = [[(bas, {})] for _ in agaclar]
    while time.monotonic() - bas < sure and not (bitti and bitti(len(anlar[0]) - 1)):
        time.sleep(1.0)
        an = time.monotonic()
        for a, liste in zip(agaclar, anlar):
            liste.append((an, a.oku()))
    return [Olcum(k, anlar=liste) for k, liste in zip(koklar, anlar)]


class Olcum:
    """CPU of a process tree, sampled every second for `sure` seconds or until `bitti(saniye)`
    says so: in all, per process name and per second, over the whole run or a window of it."""

    def __init__(self, kok, sure=0, bitti=None, anlar=None):
        self.anlar = anlar if anlar is not None else ornekle([kok], sure, bitti)[0].anlar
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
