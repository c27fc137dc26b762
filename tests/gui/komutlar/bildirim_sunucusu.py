"""A stand-in notification service on the session bus: records every notification as one
JSON line (app name, summary, body) in the file named by the first argument."""
import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

KAYIT = sys.argv[1]


class Bildirimler(dbus.service.Object):
    sira = 0

    @dbus.service.method("org.freedesktop.Notifications", in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, uygulama, yerine, ikon, baslik, govde, eylemler, ipuclari, sure):
        with open(KAYIT, "a") as f:
            f.write(json.dumps({"uygulama": str(uygulama), "baslik": str(baslik), "govde": str(govde)}) + "\n")
        self.sira += 1
        return self.sira

    @dbus.service.method("org.freedesktop.Notifications", out_signature="as")
    def GetCapabilities(self):
        return ["body", "body-markup"]

    @dbus.service.method("org.freedesktop.Notifications", out_signature="ssss")
    def GetServerInformation(self):
        return ("kayit", "quorvin-test", "1", "1.2")

    @dbus.service.method("org.freedesktop.Notifications", in_signature="u")
    def CloseNotification(self, kimlik):
        pass


DBusGMainLoop(set_as_default=True)
yol = dbus.SessionBus()
ad = dbus.service.BusName("org.freedesktop.Notifications", yol)
Bildirimler(yol, "/org/freedesktop/Notifications")
open(KAYIT + ".hazir", "w").close()
GLib.MainLoop().run()
