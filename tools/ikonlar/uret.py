#!/usr/bin/env python3
"""Draws Quorvin's icons and writes them as PNG files and as C++ byte arrays.

Run from anywhere: python3 tools/ikonlar/uret.py
Writes icons/*.png, icons/icon.ico, icons/icon.icns,
src/tepsi/tepsi_ikonu_verisi.cpp and src/kimlik/bildirim_ikonu_verisi.cpp.
Only the standard library is used; the output is byte-for-byte reproducible.
"""
import math
import pathlib
import struct
import zlib

KOK = pathlib.Path(__file__).resolve().parents[2]

KREM = (243, 233, 210)      # glyph colour
ZEMIN = (20, 22, 26)        # tile behind the glyph in the application icons
VURGU = (214, 168, 74)      # small rising bar in the application icons


def _parca_uzakligi(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def q_harfi(x, y):
    """True inside the glyph: a ring with a tail, in unit coordinates."""
    d = math.hypot(x - 0.47, y - 0.46)
    if 0.25 <= d <= 0.37:
        return True
    return _parca_uzakligi(x, y, 0.58, 0.60, 0.82, 0.85) <= 0.065


def yuvarlak_kare(x, y, r=0.2):
    cx = min(max(x, r), 1 - r)
    cy = min(max(y, r), 1 - r)
    return math.hypot(x - cx, y - cy) <= r


def ciz(boyut, zeminli):
    """RGBA rows; each pixel is averaged over a 4 x 4 grid of samples."""
    n = 4
    satirlar = []
    for j in range(boyut):
        satir = bytearray()
        for i in range(boyut):
            toplam = [0.0, 0.0, 0.0, 0.0]
            for sj in range(n):
                for si in range(n):
                    x = (i + (si + 0.5) / n) / boyut
                    y = (j + (sj + 0.5) / n) / boyut
                    renk = None
                    if zeminli:
                        gx, gy = (x - 0.1) / 0.8, (y - 0.1) / 0.8
                        if yuvarlak_kare(x, y):
                            renk = ZEMIN
                            if q_harfi(gx, gy):
                                renk = KREM
                            elif 0.16 <= gx <= 0.26 and 0.62 <= gy <= 0.92:
                                renk = VURGU
                    elif q_harfi(x, y):
                        renk = KREM
                    if renk is not None:
                        toplam[0] += renk[0]
                        toplam[1] += renk[1]
                        toplam[2] += renk[2]
                        toplam[3] += 1
            kapsam = toplam[3]
            if kapsam == 0:
                satir += b"\0\0\0\0"
            else:
                satir += bytes(round(toplam[k] / kapsam) for k in range(3))
                satir.append(round(255 * kapsam / (n * n)))
        satirlar.append(bytes(satir))
    return satirlar


def _parca(tur, veri):
    return struct.pack(">I", len(veri)) + tur + veri + struct.pack(">I", zlib.crc32(tur + veri))


def _suzgecle(satirlar, bpp=4):
    """Adaptive row filters (least sum of absolute differences)."""
    cikti = bytearray()
    onceki = bytes(len(satirlar[0]))
    for satir in satirlar:
        adaylar = []
        for tur in range(5):
            s = bytearray()
            for k, b in enumerate(satir):
                a = satir[k - bpp] if k >= bpp else 0
                u = onceki[k]
                c = onceki[k - bpp] if k >= bpp else 0
                if tur == 0:
                    t = 0
                elif tur == 1:
                    t = a
                elif tur == 2:
                    t = u
                elif tur == 3:
                    t = (a + u) // 2
                else:
                    p = a + u - c
                    pa, pb, pc = abs(p - a), abs(p - u), abs(p - c)
                    t = a if pa <= pb and pa <= pc else (u if pb <= pc else c)
                s.append((b - t) & 0xFF)
            adaylar.append((sum(v if v < 128 else 256 - v for v in s), tur, s))
        _, tur, s = min(adaylar)
        cikti.append(tur)
        cikti += s
        onceki = satir
    return bytes(cikti)


def png(satirlar, phys):
    h = len(satirlar)
    w = len(satirlar[0]) // 4
    veri = b"\x89PNG\r\n\x1a\n"
    veri += _parca(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    if phys:
        veri += _parca(b"pHYs", struct.pack(">IIB", 2835, 2835, 1))
    veri += _parca(b"IDAT", zlib.compress(_suzgecle(satirlar), 9))
    veri += _parca(b"IEND", b"")
    return veri


def ico(pngler):
    """ICO whose images are stored as PNG."""
    bas = struct.pack("<HHH", 0, 1, len(pngler))
    konum = 6 + 16 * len(pngler)
    dizin, govde = b"", b""
    for boyut, veri in pngler:
        k = 0 if boyut >= 256 else boyut
        dizin += struct.pack("<BBBBHHII", k, k, 0, 0, 1, 32, len(veri), konum + len(govde))
        govde += veri
    return bas + dizin + govde


def icns(girdiler):
    govde = b"".join(tur + struct.pack(">I", 8 + len(v)) + v for tur, v in girdiler)
    return b"icns" + struct.pack(">I", 8 + len(govde)) + govde


def cpp_dizisi(yol, baslik, ad_alani, ad, veri):
    satirlar = []
    for k in range(0, len(veri), 16):
        satirlar.append("  " + ", ".join(f"0x{b:02x}" for b in veri[k:k + 16]) + ",")
    metin = (
        "// Generated by tools/ikonlar/uret.py; edit the script, not this file.\n"
        f'#include "{baslik}"\n\n'
        f"namespace {ad_alani} {{\n\n"
        "namespace {\n"
        f"constexpr std::uint8_t veri[{len(veri)}] = {{\n" + "\n".join(satirlar) + "\n};\n"
        "}  // namespace\n\n"
        f"const std::span<const std::uint8_t> {ad}{{veri}};\n\n"
        f"}}  // namespace {ad_alani}\n"
    )
    yol.write_text(metin)


def main():
    tepsi = png(ciz(32, zeminli=False), phys=True)
    bildirim = png(ciz(128, zeminli=True), phys=False)
    buyuk = png(ciz(256, zeminli=True), phys=False)
    kucuk = png(ciz(32, zeminli=True), phys=False)

    ikonlar = KOK / "icons"
    ikonlar.mkdir(exist_ok=True)
    (ikonlar / "32x32.png").write_bytes(kucuk)
    (ikonlar / "128x128.png").write_bytes(bildirim)
    (ikonlar / "128x128@2x.png").write_bytes(buyuk)
    (ikonlar / "icon.ico").write_bytes(ico([(32, kucuk), (128, bildirim), (256, buyuk)]))
    (ikonlar / "icon.icns").write_bytes(icns([(b"ic07", bildirim), (b"ic08", buyuk)]))

    cpp_dizisi(KOK / "src/tepsi/tepsi_ikonu_verisi.cpp", "tepsi/ikon.hpp",
               "quorvin::tepsi", "TEPSI_IKONU", tepsi)
    cpp_dizisi(KOK / "src/kimlik/bildirim_ikonu_verisi.cpp", "kimlik/kimlik.hpp",
               "quorvin::kimlik", "BILDIRIM_IKONU", bildirim)
    print(f"tepsi ikonu {len(tepsi)} bayt, bildirim ikonu {len(bildirim)} bayt")


if __name__ == "__main__":
    main()
