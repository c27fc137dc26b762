"""Starts the sample service for a test on the port the program was built for."""
import os
import subprocess
import time
import urllib.request

KOK = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class OrnekServis:
    def __init__(self, port=int(os.environ.get("QUORVIN_ORNEK_PORT", "8787")), ortam=None):
        self.port = port
        self.adres = "http://localhost:%d" % port
        self.surec = subprocess.Popen(["node", os.path.join(KOK, "tools/ornek-servis/sunucu.mjs")],
                                      env=dict(os.environ, PORT=str(port), **(ortam or {})),
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        son = time.monotonic() + 15
        while True:
            try:
                urllib.request.urlopen(self.adres + "/api/market-status", timeout=2).read()
                return
            except Exception:
                if self.surec.poll() is not None or time.monotonic() > son:
                    raise AssertionError("ornek servis baslamadi")
                time.sleep(0.1)

    def durdur(self):
        self.surec.terminate()
        try:
            self.surec.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.surec.kill()
