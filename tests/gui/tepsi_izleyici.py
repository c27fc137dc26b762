"""A stand-in tray host for the private session bus: the StatusNotifierWatcher that tray items
register with (AppIndicator shows its item only when a host is there).

Usage: tepsi_izleyici.py [--hazir DOSYA]   (writes DOSYA once the watcher's name is taken)
"""
import argparse
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

AD = "org.kde.StatusNotifierWatcher"
YOL = "/StatusNotifierWatcher"


class Izleyici(dbus.service.Object):
    def __init__(self, veriyolu):
        self.veriyolu = veriyolu
        self.ogeler = []  # "bus name" + "object path"
        self.sahipler = {}
        super().__init__(dbus.service.BusName(AD, veriyolu), YOL)
        veriyolu.add_signal_receiver(self._sahip_degisti, "NameOwnerChanged", "org.freedesktop.DBus",
                                     "org.freedesktop.DBus", "/org/freedesktop/DBus")

    def _sahip_degisti(self, ad, eski, yeni):
        if yeni:
            return
        for oge in [o for o in self.ogeler if o.startswith(ad + "/") or o == ad]:
            self.ogeler.remove(oge)
            self.StatusNotifierItemUnregistered(oge)

    @dbus.service.method(AD, in_signature="s", out_signature="", sender_keyword="gonderen")
    def RegisterStatusNotifierItem(self, servis, gonderen=None):
        # Items give either their object path (AppIndicator) or a bus name.
        oge = gonderen + servis if servis.startswith("/") else servis + "/StatusNotifierItem"
        if oge not in self.ogeler:
            self.ogeler.append(oge)
            self.StatusNotifierItemRegistered(oge)

    @dbus.service.method(AD, in_signature="s", out_signature="")
    def RegisterStatusNotifierHost(self, servis):
        pass

    @dbus.service.signal(AD, signature="s")
    def StatusNotifierItemRegistered(self, oge):
        pass

    @dbus.service.signal(AD, signature="s")
    def StatusNotifierItemUnregistered(self, oge):
        pass

    @dbus.service.signal(AD, signature="")
    def StatusNotifierHostRegistered(self):
        pass

    def _ozellikler(self):
        return {"RegisteredStatusNotifierItems": dbus.Array(self.ogeler, signature="s"),
                "IsStatusNotifierHostRegistered": dbus.Boolean(True),
                "ProtocolVersion": dbus.Int32(0)}

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, arayuz, ad):
        return self._ozellikler()[ad]

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, arayuz):
        return self._ozellikler() if arayuz in (AD, "") else {}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--hazir")
    a = ap.parse_args()
    DBusGMainLoop(set_as_default=True)
    veriyolu = dbus.SessionBus()
    izleyici = Izleyici(veriyolu)  # noqa: F841
    if a.hazir:
        with open(a.hazir, "w") as f:
            f.write("hazir\n")
    try:
        GLib.MainLoop().run()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
