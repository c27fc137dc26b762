"""Starts the stand-in notification server on the private session bus and reads what it got."""
import json
import os
import shutil
import subprocess
import tempfile
import time


class BildirimServisi:
    """The stand-in notification server on the private session bus."""

    def __init__(self):
        self.dizin = tempfile.mkdtemp(prefix="bildirim-")
        self.kayit = os.path.join(self.dizin, "kayit.jsonl")
        hazir = os.path.join(self.dizin, "hazir")
        self.surec = subprocess.Popen(["/usr/bin/python3", os.path.join(os.path.dirname(os.path.abspath(__file__)), "bildirim_servisi.py"),
                                       "--kayit", self.kayit, "--hazir", hazir])
        son = time.monotonic() + 10
        while not os.path.exists(hazir):
            if self.surec.poll() is not None or time.monotonic() > son:
                raise AssertionError("bildirim servisi baslamadi")
            time.sleep(0.05)

    def bildirimler(self):
        if not os.path.exists(self.kayit):
            return []
        with open(self.kayit) as f:
            return [json.loads(s) for s in f if s.strip()]

    def bekle(self, adet, sure=20.0):
        son = time.monotonic() + sure
        while time.monotonic() < son:
            b = self.bildirimler()
            if len(b) >= adet:
                return b
            time.sleep(0.1)
        raise AssertionError("bildirim gelmedi: %s" % self.bildirimler())

    def durdur(self):
        self.surec.terminate()
        self.surec.wait(timeout=10)
        shutil.rmtree(self.dizin, ignore_errors=True)
