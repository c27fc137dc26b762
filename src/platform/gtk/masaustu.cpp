// Desktop services of the GTK backend: notifications, the default handler of an address,
// showing a file in its folder, and restart.
#include <gio/gio.h>
#include <gtk/gtk.h>
#include <libnotify/notify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/gtk/gtk_platform.hpp"

namespace quorvin::platform::gtk {

using kabuk::Hata;

namespace {

// Takes ownership of e and frees it, so callers must not touch it afterwards. A null error or
// message falls back to the given text.
Hata hata_al(GError* e, const char* varsayilan) {
  std::string m = e && e->message ? e->message : varsayilan;
  if (e) g_error_free(e);
  return m;
}

// The caller owns one reference in either case: the application's connection is borrowed and gets
// an extra one, while g_bus_get_sync already returns one. Null when no session bus can be reached.
GDBusConnection* oturum_yolu() {
  GApplication* u = g_application_get_default();
  GDBusConnection* c = u ? g_application_get_dbus_connection(u) : nullptr;
  return c ? G_DBUS_CONNECTION(g_object_ref(c)) : g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
}

// Gives the unique name back before exec, so the new image does not find itself running.
void ad_birak(const char* yontem) {
  GApplication* u = g_application_get_default();
  const char* kimlik = u ? g_application_get_application_id(u) : nullptr;
  GDBusConnection* c = u ? g_application_get_dbus_connection(u) : nullptr;
  // Without an application id or a bus connection there is no name to give back or reclaim.
  if (!kimlik || !c) return;
  // RequestName takes the name and a flags word, ReleaseName the name alone, so the signatures
  // differ.
  GVariant* parametre =
      std::strcmp(yontem, "RequestName") == 0 ? g_variant_new("(su)", kimlik, 0u) : g_variant_new("(s)", kimlik);
  // The call waits for the answer, up to 2000 ms, because exec must not overtake the release.
  // Errors are ignored: the restart goes on either way.
  GVariant* r = g_dbus_connection_call_sync(c, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                            yontem, parametre, nullptr, G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
  if (r) g_variant_unref(r);
}

std::string calistirilabilir_yol() {
  std::vector<char> yol(4096);
  // readlink adds no terminating zero, so the string is built from the returned length. A failure
  // gives an empty path, which yeniden_baslat reports.
  ssize_t n = ::readlink("/proc/self/exe", yol.data(), yol.size() - 1);
  if (n <= 0) return {};
  return std::string(yol.data(), static_cast<std::size_t>(n));
}

// Taken at load: once an update has replaced the file, the link names the old, deleted one.
const std::string kCalistirilabilir = calistirilabilir_yol();

}  // namespace

Hata GtkPlatform::bildirim_goster(const std::string& baslik, const std::string& govde) {
  // Initialised on the first call; while that fails, each later call tries again, so a service
  // that starts late is still picked up.
  static bool hazir = notify_init("Quorvin");
  if (!hazir && !(hazir = notify_init("Quorvin"))) return std::string("bildirim servisi baslatilamadi");
  // The body is shown as plain text: markup in it is escaped.
  gchar* duz = g_markup_escape_text(govde.c_str(), static_cast<gssize>(govde.size()));
  NotifyNotification* b = notify_notification_new(baslik.c_str(), duz, nullptr);
  g_free(duz);
  if (const char* ad = g_get_prgname()) notify_notification_set_hint(b, "desktop-entry", g_variant_new_string(ad));
  std::string ikon =
      std::string(g_get_user_data_dir()) + "/" + (g_get_prgname() ? g_get_prgname() : "") + "/bildirim-ikonu.png";
  // The icon is optional: without the file the notification goes out with no image hint.
  if (g_file_test(ikon.c_str(), G_FILE_TEST_IS_REGULAR))
    notify_notification_set_hint(b, "image-path", g_variant_new_string(ikon.c_str()));
  GError* e = nullptr;
  gboolean tamam = notify_notification_show(b, &e);
  g_object_unref(b);
  if (!tamam || e) return hata_al(e, "bildirim gosterilemedi");
  return {};
}

Hata GtkPlatform::adres_ac(const std::string& url) {
  GError* e = nullptr;
  if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &e)) return hata_al(e, "adres acilamadi");
  return {};
}

Hata GtkPlatform::klasorde_goster(const std::string& yol) {
  GFile* dosya = g_file_new_for_path(yol.c_str());
  gchar* uri = g_file_get_uri(dosya);
  GFile* ust = g_file_get_parent(dosya);
  Hata sonuc;
  // The desktop's file manager, when one is on the bus; otherwise the folder's default handler.
  GDBusConnection* c = oturum_yolu();
  GVariant* r = nullptr;
  if (c) {
    // "^as" reads a null-terminated array of strings, so the closing nullptr is required; the
    // trailing "s" is the startup id, left empty.
    const gchar* uriler[] = {uri, nullptr};
    // No error is collected: a null result, whether from a missing service, a refusal or the 5000
    // ms limit, leads to the fallback below.
    r = g_dbus_connection_call_sync(c, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                    "org.freedesktop.FileManager1", "ShowItems", g_variant_new("(^ass)", uriler, ""),
                                    nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    g_object_unref(c);
  }
  if (r) {
    g_variant_unref(r);
  } else {
    // The root folder has no parent, so it is opened itself.
    gchar* ust_uri = g_file_get_uri(ust ? ust : dosya);
    GError* e = nullptr;
    if (!g_app_info_launch_default_for_uri(ust_uri, nullptr, &e)) sonuc = hata_al(e, "klasor acilamadi");
    g_free(ust_uri);
  }
  g_free(uri);
  if (ust) g_object_unref(ust);
  g_object_unref(dosya);
  return sonuc;
}

// Replaces the process image with the same arguments. It returns only on failure, and the program
// then keeps running.
Hata GtkPlatform::yeniden_baslat() {
  std::string yol = kCalistirilabilir;
  if (yol.empty()) return std::string("calistirilabilir dosya bulunamadi");

  std::ifstream f("/proc/self/cmdline", std::ios::binary);
  std::string satir((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::vector<std::string> argumanlar;
  // Arguments are separated by zero bytes: "quorvin\0--x\0" gives "quorvin" (0 to 7) and "--x" (8
  // to 11), then bas is 12, the size, and the loop ends. Empty arguments survive as empty strings.
  for (std::size_t bas = 0; bas < satir.size();) {
    auto son = satir.find('\0', bas);
    if (son == std::string::npos) son = satir.size();
    argumanlar.emplace_back(satir.substr(bas, son - bas));
    bas = son + 1;
  }
  if (argumanlar.empty()) argumanlar.emplace_back(yol);
  std::vector<char*> argv;
  // argv points into the strings of argumanlar, so that vector must not change from here on.
  for (auto& a : argumanlar) argv.push_back(a.data());
  argv.push_back(nullptr);

  // exec discards unwritten stdio buffers, so they are flushed first.
  std::fflush(nullptr);
  ad_birak("ReleaseName");
  ::execv(yol.c_str(), argv.data());
  // Saved at once, because the bus call that takes the name back may overwrite errno.
  int hata = errno;
  ad_birak("RequestName");
  return std::string("yeniden baslatilamadi: ") + std::strerror(hata);
}

}  // namespace quorvin::platform::gtk
