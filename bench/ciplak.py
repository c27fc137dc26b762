"""The bare window's page, made afresh on every run from the current web sources: the browser
build (it needs no native channel), packed by the program's own asset packer and served from
memory by bench_ciplak_pencere the way the program serves its embedded files."""
import os
import re
import subprocess

KOK = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WEB = os.path.join(KOK, "web")
SATIR = re.compile(r'^\s*\{"((?:[^"\\]|\\.)*)", (\d+)u, (\d+)u\},$', re.M)


def onbellek_degeri(derleme, ad):
    try:
        with open(os.path.join(derleme, "CMakeCache.txt"), encoding="utf-8") as f:
            m = re.search(r"^%s:\w+=(.*)$" % re.escape(ad), f.read(), re.M)
    except OSError:
        return None
    return m.group(1).strip() if m else None


def ciplak_komutu(derleme):
    """Builds the page into `derleme`/ciplak-sayfa and returns the bare window's command line."""
    dizin = os.path.join(derleme, "ciplak-sayfa")
    dist = os.path.join(dizin, "dist")
    api = onbellek_degeri(derleme, "QUORVIN_API_KOKU") or "http://localhost:8787"
    ortam = dict(os.environ, QUORVIN_API_BASE_URL=api, QUORVIN_SITE_URL=api)
    ortam.pop("QUORVIN_MASAUSTU", None)
    subprocess.run(["npx", "vite", "build", "--outDir", dist, "--emptyOutDir", "--bypass-lock", "--logLevel", "error"],
                   cwd=WEB, env=ortam, check=True)
    uretici = os.path.join(derleme, "src", "baglam", "varliklar", "varlik_uretici")
    tablo, blob = os.path.join(dizin, "tablo.cpp"), os.path.join(dizin, "paket.bin")
    subprocess.run([uretici, dist, tablo, blob], check=True, stdout=subprocess.DEVNULL)
    with open(tablo, encoding="utf-8") as f:
        satirlar = SATIR.findall(f.read())
    if not satirlar:
        raise SystemExit("ciplak pencerenin paketi bos")
    with open(os.path.join(dizin, "paket.dizin"), "w", encoding="utf-8") as f:
        for yol, konum, boyut in satirlar:
            f.write("%s %s %s\n" % (yol.replace('\\"', '"').replace("\\\\", "\\"), konum, boyut))
    return [os.path.join(derleme, "bench", "bench_ciplak_pencere"), blob, os.path.join(dizin, "paket.dizin")]
