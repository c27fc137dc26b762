"""A stand-in notification server on the session bus: records every Notify call as a JSON line."""
import argparse
import json
import sys

try:
    import dbus
    import dbus.service
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib
except ImportError:  # pyenv's python has no dbus; the system one does
    import os
    if sys.executable != "/usr/bin/python3":
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    raise

ARAYUZ = "org.freedesktop.Notifications"


class Servis(dbus.service.Object):
    def __init__(self, yol, kayit):
        super().__init__(yol, "/org/freedesktop/Notifications")
        self.kayit = kayit
        self.sira = 0

    @dbus.service.method(ARAYUZ, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, uygulama, degistir, ikon, baslik, govde, eylemler, ipuclari, sure):
        self.sira += 1
        ipucu = {str(k): str(v) for k, v in ipuclari.items() if k not in ("image-data", "icon_data")}
        with open(self.kayit, "a") as f:
            f.write(json.dumps({"app_name": str(uygulama), "app_icon": str(ikon), "summary": str(baslik),
                                "body": str(govde), "hints": ipucu}, ensure_ascii=False) + "\n")
        return self.sira

    @dbus.service.method(ARAYUZ, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["body"]

    @dbus.service.method(ARAYUZ, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("quorvin-test", "quorvin", "1", "1.2")

    @dbus.service.method(ARAYUZ, in_signature="u", out_signature="")
    def CloseNotification(self, kimlik):
        pass


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--kayit", required=True)
    a.add_argument("--hazir", required=True)
    s = a.parse_args()
    DBusGMainLoop(set_as_default=True)
    yol = dbus.SessionBus()
    ad = dbus.service.BusName(ARAYUZ, yol, do_not_queue=True)
    Servis(yol, s.kayit)
    open(s.hazir, "w").write("hazir\n")
    dongu = GLib.MainLoop()
    import signal
    signal.signal(signal.SIGTERM, lambda *_: dongu.quit())
    dongu.run()
    del ad


if __name__ == "__main__":
    main()
