// The tray icon over libayatana-appindicator3 (StatusNotifierItem with a D-Bus menu).
// AppIndicator exports no tooltip and no icon clicks: the tooltip text is the item's Title,
// and the host's activation (SecondaryActivate) is reported as a left double click.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <libayatana-appindicator/app-indicator.h>

#include <map>
#include <memory>
#include <sstream>

#include "platform/gtk/gtk_platform.hpp"

namespace quorvin::platform::gtk {

using kabuk::Hata;

namespace {

// "CmdOrCtrl+Q" and the like, as a GTK key and modifiers; false when not understood.
bool hizlandirici_coz(const std::string& metin, guint& tus, GdkModifierType& kip) {
  // Both outputs are cleared first, so a call that returns false can still have changed them;
  // menu_ayarla reads them only after true.
  tus = 0;
  kip = static_cast<GdkModifierType>(0);
  std::stringstream s(metin);
  std::string parca;
  std::vector<std::string> parcalar;
  while (std::getline(s, parca, '+')) parcalar.push_back(parca);
  if (parcalar.empty()) return false;
  // The last part is the key and the ones before it must be modifiers: "CmdOrCtrl+Shift+Q" splits
  // into three, the loop ORs control and shift into kip, and "Q" is left for the lookup below. One
  // unknown modifier rejects the whole text.
  for (std::size_t i = 0; i + 1 < parcalar.size(); ++i) {
    gchar* k = g_ascii_strdown(parcalar[i].c_str(), -1);
    std::string ad = k;
    g_free(k);
    if (ad == "cmdorctrl" || ad == "commandorcontrol" || ad == "ctrl" || ad == "control")
      kip = static_cast<GdkModifierType>(kip | GDK_CONTROL_MASK);
    else if (ad == "shift")
      kip = static_cast<GdkModifierType>(kip | GDK_SHIFT_MASK);
    else if (ad == "alt")
      kip = static_cast<GdkModifierType>(kip | GDK_MOD1_MASK);
    else if (ad == "super" || ad == "meta")
      kip = static_cast<GdkModifierType>(kip | GDK_SUPER_MASK);
    else
      return false;
  }
  // Lowercasing turns "Q" into "q", the key value without Shift; Shift counts only when it is
  // written as a modifier.
  gchar* k = g_ascii_strdown(parcalar.back().c_str(), -1);
  tus = gdk_keyval_from_name(k);
  g_free(k);
  // GDK answers an unknown name with VoidSymbol, not with zero, so both are refused.
  return tus != 0 && tus != GDK_KEY_VoidSymbol;
}

// Same ids, separators and accelerators in the same order: texts can change in place.
bool ayni_yapi(const std::vector<kabuk::TepsiGirdisi>& a, const std::vector<kabuk::TepsiGirdisi>& b) {
  // Sizes are compared first because the loop indexes b with a's range. Label and enabled state
  // are left out on purpose: a difference there does not need a new menu.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].id != b[i].id || a[i].ayirici != b[i].ayirici || a[i].hizlandirici != b[i].hizlandirici) return false;
  return true;
}

// Ties one indicator, its GTK menu and an optional PNG together. kur must succeed before the other
// calls, since they use gosterge_ without checking it. Signal handlers receive this object as a
// plain pointer, so it must stay at its address while the menu can still send signals.
class GtkTepsi final : public kabuk::PlatformTepsi {
 public:
  GtkTepsi(kabuk::TepsiDinleyici& d) : dinleyici_(d) {}
  // Also runs after a kur that stopped halfway, hence the check on each member: the indicator may
  // not exist yet, and the path is set only once a PNG has been written.
  ~GtkTepsi() override {
    // The indicator is left to the end of the process: the loop and its bus are gone by now.
    if (gosterge_) app_indicator_set_status(gosterge_, APP_INDICATOR_STATUS_PASSIVE);
    if (!ikon_yolu_.empty()) g_unlink(ikon_yolu_.c_str());
  }

  // Builds in a fixed order: icon file, indicator, menu, title, and only then the active status,
  // so the icon is not announced before it has a menu. An engaged Hata means failure and {} means
  // success.
  Hata kur(const kabuk::TepsiAyari& ayar) {
    std::string ikon;
    if (ayar.ikon) {
      auto yol = ikon_yaz(ayar.kimlik, *ayar.ikon);
      if (!yol) return yol.hata_metni();
      ikon = ikon_yolu_ = *yol;
    }
    gosterge_ = app_indicator_new(ayar.kimlik.c_str(), ikon.c_str(), APP_INDICATOR_CATEGORY_APPLICATION_STATUS);
    if (!gosterge_) return std::string("tepsi ikonu olusturulamadi");
    // The tooltip text doubles as the icon's accessible description; ipucu_ayarla keeps the two in
    // step later.
    if (!ikon.empty()) app_indicator_set_icon_full(gosterge_, ikon.c_str(), ayar.ipucu.c_str());
    if (Hata h = menu_ayarla(ayar.menu)) return h;
    app_indicator_set_title(gosterge_, ayar.ipucu.c_str());
    app_indicator_set_status(gosterge_, APP_INDICATOR_STATUS_ACTIVE);
    return {};
  }

  // Takes one of two paths. With an unchanged structure the existing widgets get new texts and
  // states, so a menu the host has open is not replaced; otherwise a whole new menu is built and
  // swapped in.
  Hata menu_ayarla(const std::vector<kabuk::TepsiGirdisi>& menu) override {
    if (menu_ && ayni_yapi(girdiler_, menu)) {
      for (const auto& g : menu)
        if (!g.ayirici) yerinde_guncelle(g.id, g.metin, g.etkin);
      girdiler_ = menu;
      return {};
    }
    GtkWidget* yeni = gtk_menu_new();
    GtkAccelGroup* grup = gtk_accel_group_new();
    gtk_menu_set_accel_group(GTK_MENU(yeni), grup);
    std::map<std::string, GtkWidget*> ogeler;
    GtkWidget* etkinlestirme = nullptr;
    for (const auto& g : menu) {
      GtkWidget* oge = g.ayirici ? gtk_separator_menu_item_new() : gtk_menu_item_new_with_label(g.metin.c_str());
      if (!g.ayirici) {
        gtk_widget_set_sensitive(oge, g.etkin);
        guint tus;
        GdkModifierType kip;
        // A shortcut that cannot be parsed is dropped without an error; the entry still appears
        // and works, just without the accelerator.
        if (!g.hizlandirici.empty() && hizlandirici_coz(g.hizlandirici, tus, kip))
          gtk_widget_add_accelerator(oge, "activate", grup, tus, kip, GTK_ACCEL_VISIBLE);
        // The item owns its copy of the id and frees it with itself, so tiklandi does not depend
        // on the caller's menu vector.
        g_object_set_data_full(G_OBJECT(oge), "quorvin-id", g_strdup(g.id.c_str()), g_free);
        g_signal_connect(oge, "activate", G_CALLBACK(tiklandi), this);
        // Separators never get here, so they cannot be found by id. If an id repeats, the last
        // item takes the map slot.
        ogeler[g.id] = oge;
        if (!etkinlestirme && g.etkin) etkinlestirme = oge;
      }
      gtk_widget_show(oge);
      gtk_menu_shell_append(GTK_MENU_SHELL(yeni), oge);
    }
    // The menu holds its own reference to the group, so the local one can go.
    g_object_unref(grup);
    gtk_widget_show(yeni);
    // The host's activation reaches the indicator as the activation of one visible, enabled
    // menu item; that item reports it as an icon event instead of a click.
    if (etkinlestirme) g_signal_connect(etkinlestirme, "mnemonic-activate", G_CALLBACK(etkinlestirildi), this);
    app_indicator_set_menu(gosterge_, GTK_MENU(yeni));
    // Null when the menu has no enabled entry; then there is no item to carry the activation.
    app_indicator_set_secondary_activate_target(gosterge_, etkinlestirme);
    // These three change together: the widget pointers are held without a reference, and old ones
    // must not be looked up after the indicator has moved to the new menu.
    menu_ = yeni;
    ogeler_ = std::move(ogeler);
    girdiler_ = menu;
    return {};
  }

  // Changes the widget first and then the stored copy, so girdiler_ keeps describing what is
  // shown. An unknown id, or that of a separator, gives an error and changes nothing.
  Hata girdi_guncelle(const std::string& id, const std::string& metin, bool etkin) override {
    if (!yerinde_guncelle(id, metin, etkin)) return "menu girdisi yok: " + id;
    for (auto& g : girdiler_)
      if (g.id == id) g.metin = metin, g.etkin = etkin;
    return {};
  }

  Hata ipucu_ayarla(const std::string& metin) override {
    app_indicator_set_title(gosterge_, metin.c_str());
    if (!ikon_yolu_.empty()) app_indicator_set_icon_full(gosterge_, ikon_yolu_.c_str(), metin.c_str());
    return {};
  }

 private:
  bool yerinde_guncelle(const std::string& id, const std::string& metin, bool etkin) {
    auto it = ogeler_.find(id);
    if (it == ogeler_.end()) return false;
    // Values that are already right are not set again, which spares the exported menu needless
    // change signals.
    if (metin != gtk_menu_item_get_label(GTK_MENU_ITEM(it->second)))
      gtk_menu_item_set_label(GTK_MENU_ITEM(it->second), metin.c_str());
    if (static_cast<bool>(gtk_widget_get_sensitive(it->second)) != etkin) gtk_widget_set_sensitive(it->second, etkin);
    return true;
  }

  // AppIndicator takes icon names or files: the pixels go to a PNG in the user's runtime folder.
  static kabuk::Sonuc<std::string> ikon_yaz(const std::string& kimlik, const kabuk::TepsiResmi& r) {
    using R = kabuk::Sonuc<std::string>;
    // The product is computed in size_t, four bytes per pixel: a 16 by 16 icon needs at least 1024
    // bytes. A shorter buffer would let the pixbuf read past its end.
    if (r.genislik == 0 || r.yukseklik == 0 || r.rgba.size() < std::size_t{r.genislik} * r.yukseklik * 4)
      return R::hata("tepsi ikonu gecersiz");
    const char* program = g_get_prgname();
    std::string dizin = std::string(g_get_user_runtime_dir()) + "/" + (program ? program : "quorvin");
    if (g_mkdir_with_parents(dizin.c_str(), 0700) != 0) return R::hata("tepsi ikonu dizini olusturulamadi: " + dizin);
    std::string yol = dizin + "/" + kimlik + ".png";
    // The pixbuf borrows the caller's pixels without copying them, so it is released before this
    // function returns.
    GdkPixbuf* resim =
        gdk_pixbuf_new_from_data(r.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, static_cast<int>(r.genislik),
                                 static_cast<int>(r.yukseklik), static_cast<int>(r.genislik * 4), nullptr, nullptr);
    GError* e = nullptr;
    // Written under a side name and then renamed, so a reader of the final path finds a complete
    // PNG and not one half written.
    std::string gecici = yol + ".yeni";
    gboolean tamam = gdk_pixbuf_save(resim, gecici.c_str(), "png", &e, nullptr);
    g_object_unref(resim);
    if (!tamam) {
      std::string m = e ? e->message : "bilinmeyen hata";
      if (e) g_error_free(e);
      g_unlink(gecici.c_str());
      return R::hata("tepsi ikonu yazilamadi: " + m);
    }
    if (g_rename(gecici.c_str(), yol.c_str()) != 0) return R::hata("tepsi ikonu yazilamadi: " + yol);
    return yol;
  }

  static void tiklandi(GtkMenuItem* oge, gpointer veri) {
    // A host may deliver clicks on disabled entries too; they produce nothing.
    if (!gtk_widget_get_sensitive(GTK_WIDGET(oge))) return;
    auto* id = static_cast<const char*>(g_object_get_data(G_OBJECT(oge), "quorvin-id"));
    if (id) static_cast<GtkTepsi*>(veri)->dinleyici_.menu_tiklandi(id);
  }

  // Returning TRUE stops the signal before GTK's default handler, which would activate the item
  // and report a menu click as well.
  static gboolean etkinlestirildi(GtkWidget*, gboolean, gpointer veri) {
    static_cast<GtkTepsi*>(veri)->dinleyici_.ikon_olayi(
        {kabuk::TepsiIkonOlayTuru::CiftTiklama, kabuk::TepsiDugmesi::Sol});
    return TRUE;
  }

  kabuk::TepsiDinleyici& dinleyici_;
  AppIndicator* gosterge_ = nullptr;
  GtkWidget* menu_ = nullptr;
  std::vector<kabuk::TepsiGirdisi> girdiler_;
  std::map<std::string, GtkWidget*> ogeler_;
  // Empty when no icon was given or written; that also switches off the icon update in
  // ipucu_ayarla and the removal in the destructor.
  std::string ikon_yolu_;
};

}  // namespace

kabuk::Sonuc<std::unique_ptr<kabuk::PlatformTepsi>> GtkPlatform::tepsi_olustur(const kabuk::TepsiAyari& ayar,
                                                                               kabuk::TepsiDinleyici& dinleyici) {
  using R = kabuk::Sonuc<std::unique_ptr<kabuk::PlatformTepsi>>;
  // If kur fails, t is destroyed on return, and its destructor hides the indicator and removes any
  // icon file already written.
  auto t = std::make_unique<GtkTepsi>(dinleyici);
  if (Hata h = t->kur(ayar)) return R::hata(*h);
  return R(std::unique_ptr<kabuk::PlatformTepsi>(std::move(t)));
}

}  // namespace quorvin::platform::gtk
