/*
 * Builds the configuration value of the application: identity, one window, content policy,
 * permission table, updater, service origin, packaging data and embedded assets. baglam_olustur
 * assembles it, taking the service and stream roots from `ayar` and handing them to
 * guvenlik_politikasi and izin_tablosu, which cut them down to origins through koken. The window
 * label "main" ties the parts together, since the permissions are granted to that label.
 */
#include "baglam/baglam.hpp"

#include <array>

#include "baglam/ayarlar.hpp"
#include "baglam/varliklar/varliklar.hpp"

namespace quorvin::baglam {

std::string koken(std::string_view adres) {
  auto sema_sonu = adres.find("://");
  if (sema_sonu == std::string_view::npos) return {};
  auto yol = adres.find('/', sema_sonu + 3);
  return std::string(adres.substr(0, yol));
}

// base-uri, form-action and frame-ancestors do not fall back to default-src, so they have to be
// spelled out. The two origins widen connect-src alone; scripts and fonts still load from 'self'
// only.
std::string guvenlik_politikasi(std::string_view api_koku, std::string_view akis_koku) {
  // The count must match the list: with fewer entries the rest would be empty strings, and the
  // joining loop would still put a "; " before them.
  const std::array<std::string, 12> yonergeler = {
      "default-src 'self'",
      "script-src 'self'",
      "style-src 'self' 'unsafe-inline'",
      "img-src 'self' data:",
      "font-src 'self'",
      "connect-src 'self' quorvin-ipc: http://quorvin-ipc.localhost " + koken(api_koku) + " " + koken(akis_koku),
      "object-src 'none'",
      "frame-src 'none'",
      "worker-src 'none'",
      "base-uri 'self'",
      "form-action 'self'",
      "frame-ancestors 'none'",
  };
  std::string p;
  for (const auto& y : yonergeler) {
    if (!p.empty()) p += "; ";
    p += y;
  }
  return p;
}

namespace {

// Holds views, not copies: the names are literals, and the arrays behind the lists live as long as
// kGruplar because it is initialised at namespace scope.
struct Grup {
  std::string_view onek;
  std::initializer_list<std::string_view> islemler;
};

// Every plug-in operation a page of window `main` may call, by group.
const Grup kGruplar[] = {
    {"app",
     {"bundle_type", "identifier", "name", "version", "shell_version", "supports_multiple_windows", "register_listener",
      "remove_listener"}},
    {"event", {"emit", "emit_to", "listen", "unlisten"}},
    {"global_shortcut", {"register", "unregister", "is_registered"}},
    {"http", {"fetch", "send", "read_body", "cancel", "cancel_body", "body_ack"}},
    {"image", {"from_bytes", "from_path", "new", "rgba", "size"}},
    {"menu",
     {"new",
      "append",
      "prepend",
      "insert",
      "remove",
      "remove_at",
      "items",
      "get",
      "popup",
      "create_default",
      "set_as_app_menu",
      "set_as_window_menu",
      "text",
      "set_text",
      "is_enabled",
      "set_enabled",
      "set_accelerator",
      "set_as_window_submenu",
      "set_as_help_submenu",
      "is_checked",
      "set_checked",
      "set_icon"}},
    {"notification",
     {"is_permission_granted", "request_permission", "notify", "register_action_types", "register_listener", "cancel",
      "get_pending", "remove_active", "get_active", "check_permissions", "show", "batch", "list_channels",
      "delete_channel", "create_channel", "permission_state"}},
    {"opener", {"open_url", "reveal_item_in_dir"}},
    {"path", {"resolve_directory", "resolve", "normalize", "join", "dirname", "extname", "basename", "is_absolute"}},
    {"process", {"restart"}},
    {"resources", {"close"}},
    {"store",
     {"load", "get_store", "set", "get", "has", "delete", "clear", "reset", "keys", "values", "entries", "length",
      "reload", "save"}},
    {"tray",
     {"new", "get_by_id", "remove_by_id", "set_icon", "set_menu", "set_tooltip", "set_title", "set_visible",
      "set_temp_dir_path", "set_icon_as_template", "set_show_menu_on_left_click", "set_icon_with_as_template"}},
    {"updater", {"check", "download", "install", "download_and_install"}},
    {"webview", {"get_all_webviews", "webview_position", "webview_size", "toggle_devtools"}},
    {"window_state", {"filename", "save_window_state", "restore_state"}},
    {"window", {"get_all_windows",     "scale_factor",    "inner_position",
                "outer_position",      "inner_size",      "outer_size",
                "is_fullscreen",       "is_minimized",    "is_maximized",
                "is_focused",          "is_decorated",    "is_resizable",
                "is_maximizable",      "is_minimizable",  "is_closable",
                "is_visible",          "is_enabled",      "title",
                "current_monitor",     "primary_monitor", "monitor_from_point",
                "available_monitors",  "cursor_position", "theme",
                "is_always_on_top",    "is_skip_taskbar", "activate_window_menu",
                "is_content_protected"}},
};

}  // namespace

kabuk::IzinTablosu izin_tablosu(std::string_view api_koku) {
  std::vector<kabuk::IzinGirdisi> girdiler;
  // Group and operation are joined with a dot, so {"process", {"restart"}} becomes the entry
  // "process.restart" for "main". An operation absent from kGruplar gets no entry.
  for (const auto& g : kGruplar)
    for (auto islem : g.islemler) girdiler.push_back({std::string(g.onek) + "." + std::string(islem), "main"});
  std::vector<kabuk::AdresKalibi> http = {{koken(api_koku) + "/*"}, {"http://localhost:*"}};
  // These are the four schemes that `acilabilir` in the opener plug-in checks before it looks at
  // this scope, so a scheme added only here would still be refused.
  std::vector<kabuk::AdresKalibi> acici = {{"mailto:*"}, {"tel:*"}, {"http://*"}, {"https://*"}};
  return kabuk::IzinTablosu(std::move(girdiler), std::move(http), std::move(acici));
}

kabuk::Baglam baglam_olustur() {
  kabuk::Baglam b;
  b.kimlik = {"Quorvin", "0.2.3", "com.quorvin.desktop", "Cok-piyasa analiz ve izleme terminali", "quorvin-desktop"};

  kabuk::PencereAyari p;
  // Must equal the window name izin_tablosu writes into its entries, or the page's operations
  // would have no matching grant.
  p.etiket = "main";
  p.baslangic_sayfasi = "index.html";
  p.baslik = b.kimlik.urun_adi;
  p.genislik = 1440;
  p.yukseklik = 900;
  p.en_az_genislik = 1024;
  p.en_az_yukseklik = 640;
  p.ortala = true;
  p.koyu_tema = true;
  p.arka_plan = {10, 11, 13, 255};
  b.pencereler.push_back(p);

  b.guvenlik_politikasi = guvenlik_politikasi(ayar::kApiKoku, ayar::kAkisKoku);
  b.izinler = izin_tablosu(ayar::kApiKoku);
  // The manifest path hangs on the origin, so a path in kApiKoku does not carry over into the
  // update address.
  b.guncelleyici = {{koken(ayar::kApiKoku) + "/desktop/latest.json"}, ayar::kGuncellemeAnahtari, "passive"};
  b.servis_koku = koken(ayar::kApiKoku);
  b.paket = {"../dist",
             "http://localhost:1420/",
             {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns", "icons/icon.ico"},
             "kurulum/LISANS.txt"};
  b.varliklar = varliklar::gomulu_varliklar();
  return b;
}

}  // namespace quorvin::baglam
