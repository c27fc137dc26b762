"""Reads a tray item over D-Bus as a tray host would: the item registered with the stand-in
watcher (tepsi_izleyici.py), its properties and its menu (com.canonical.dbusmenu); can click
a menu entry.

Usage: tepsi_okuyucu.py [--id ID] [--wait S] [--click-id N | --click LABEL] [--settle S]
Prints one JSON object: id, title, status, icon {name, theme_path}, bus_name, object_path,
menu [{id, type, label, enabled, shortcut, children}], and after a click "clicked" and "gone"
(whether the item left the bus within the settle time). Exit 2 when no such item appears.
"""
import argparse
import json
import sys
import time

import dbus

IZLEYICI = ("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher")
OGE = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"


def _duz(deger):
    """A D-Bus value as plain Python."""
    if isinstance(deger, (dbus.String, dbus.ObjectPath)):
        return str(deger)
    if isinstance(deger, dbus.Boolean):
        return bool(deger)
    if isinstance(deger, (dbus.Int16, dbus.Int32, dbus.Int64, dbus.UInt16, dbus.UInt32, dbus.UInt64, dbus.Byte)):
        return int(deger)
    if isinstance(deger, dbus.Double):
        return float(deger)
    if isinstance(deger, (dbus.Array, list, dbus.Struct, tuple)):
        return [_duz(d) for d in deger]
    if isinstance(deger, (dbus.Dictionary, dict)):
        return {str(k): _duz(v) for k, v in deger.items()}
    return deger


def _etiket(metin):
    """A menu label without its mnemonic marks ("__" stands for one underscore)."""
    return "\0".join(p.replace("_", "") for p in metin.split("__")).replace("\0", "_")


def _girdi(dugum):
    kimlik, ozellik, cocuklar = dugum
    o = _duz(ozellik)
    kisayol = o.get("shortcut") or []
    g = {
        "id": int(kimlik),
        "type": o.get("type", "standard") or "standard",
        "label": _etiket(o.get("label", "")),
        "enabled": o.get("enabled", True),
        "shortcut": "+".join(kisayol[0]) if kisayol else None,
        "children": [_girdi(c) for c in cocuklar if _duz(c[1]).get("visible", True)],
    }
    if "toggle-type" in o:
        g["toggle_type"], g["toggle_state"] = o["toggle-type"], o.get("toggle-state")
    return g


def ogeler(veriyolu):
    try:
        izleyici = veriyolu.get_object(*IZLEYICI)
        return [str(o) for o in izleyici.Get(IZLEYICI[0], "RegisteredStatusNotifierItems",
                                             dbus_interface=dbus.PROPERTIES_IFACE)]
    except dbus.DBusException:
        return []


def _ayir(oge):
    bolum = oge.index("/")
    return oge[:bolum], oge[bolum:]


def oku_oge(veriyolu, oge):
    ad, yol = _ayir(oge)
    o = _duz(veriyolu.get_object(ad, yol).GetAll(OGE, dbus_interface=dbus.PROPERTIES_IFACE))
    sonuc = {
        "id": o.get("Id"), "title": o.get("Title"), "status": o.get("Status"), "category": o.get("Category"),
        "icon": {"name": o.get("IconName"), "theme_path": o.get("IconThemePath")},
        "bus_name": ad, "object_path": yol, "menu_path": o.get("Menu"), "menu": [],
    }
    if sonuc["menu_path"]:
        menu = veriyolu.get_object(ad, sonuc["menu_path"])
        try:
            menu.AboutToShow(dbus.Int32(0), dbus_interface=MENU)
        except dbus.DBusException:
            pass
        _surum, kok = menu.GetLayout(dbus.Int32(0), dbus.Int32(-1), dbus.Array([], signature="s"), dbus_interface=MENU)
        sonuc["menu"] = _girdi(kok)["children"]
    return sonuc


def bul(veriyolu, kimlik, bekle):
    """The item with Id `kimlik` (any item when None); None if none answers within `bekle` s."""
    son = time.monotonic() + bekle
    while True:
        for oge in ogeler(veriyolu):
            try:
                t = oku_oge(veriyolu, oge)
            except dbus.DBusException as h:
                bul.son_hata = "%s: %s" % (oge, h.get_dbus_message())
                continue
            if kimlik is None or t["id"] == kimlik:
                return t
        if time.monotonic() >= son:
            return None
        time.sleep(0.1)


def _duzlestir(menu):
    for g in menu:
        yield g
        yield from _duzlestir(g["children"])


def tikla(veriyolu, t, oge_id):
    menu = veriyolu.get_object(t["bus_name"], t["menu_path"])
    menu.Event(dbus.Int32(oge_id), "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(int(time.time())),
               dbus_interface=MENU)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--id")
    ap.add_argument("--wait", type=float, default=10.0)
    ap.add_argument("--click-id", type=int)
    ap.add_argument("--click")
    ap.add_argument("--settle", type=float, default=0.3)
    a = ap.parse_args()
    veriyolu = dbus.SessionBus()
    t = bul(veriyolu, a.id, a.wait)
    if t is None:
        print("tepsi ogesi yok: %s (kayitli: %s; son hata: %s)" % (a.id or "herhangi", ogeler(veriyolu),
              getattr(bul, "son_hata", None)), file=sys.stderr)
        return 2
    if a.click_id is not None or a.click is not None:
        hedef = a.click_id
        if hedef is None:
            adaylar = [g for g in _duzlestir(t["menu"]) if g["label"] == a.click or g["label"].startswith(a.click)]
            if not adaylar:
                print("menude yok: %s" % a.click, file=sys.stderr)
                return 3
            hedef = adaylar[0]["id"]
        tikla(veriyolu, t, hedef)
        time.sleep(a.settle)
        oge = t["bus_name"] + t["object_path"]
        sonra = None
        if oge in ogeler(veriyolu) and veriyolu.name_has_owner(t["bus_name"]):
            try:
                sonra = oku_oge(veriyolu, oge)
            except dbus.DBusException:
                pass
        t = dict(sonra or t, clicked=hedef, gone=sonra is None)
    print(json.dumps(t, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
