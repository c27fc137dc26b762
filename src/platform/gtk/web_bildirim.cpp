/*
 * Connects a web view's notification signals to the desktop service. Permission requests and
 * notifications are both checked against the view's current address, and only pages of the own
 * origin pass. An accepted notification is copied into a queue, and a single worker thread hands
 * it to GtkPlatform::bildirim_goster. The platform is held as a plain pointer throughout, so it
 * must outlive the views and the queued work.
 */
#include "platform/gtk/web_bildirim.hpp"

#include <webkit2/webkit2.h>

#include <cstdio>
#include <memory>

#include "platform/gtk/gtk_platform.hpp"

namespace quorvin::platform::gtk {

namespace {

struct Baglanti {
  GtkPlatform* platform;
  std::string koken;
};

bool kendi_sayfasi(WebKitWebView* v, const std::string& koken) {
  const char* uri = webkit_web_view_get_uri(v);
  if (!uri) return false;
  std::string u(uri);
  return u == koken || u.rfind(koken + "/", 0) == 0;
}

gboolean izin_istegi(WebKitWebView* v, WebKitPermissionRequest* istek, gpointer veri) {
  // FALSE leaves other kinds of request to the next handler or WebKit's default.
  if (!WEBKIT_IS_NOTIFICATION_PERMISSION_REQUEST(istek)) return FALSE;
  auto* b = static_cast<Baglanti*>(veri);
  if (kendi_sayfasi(v, b->koken))
    webkit_permission_request_allow(istek);
  else
    webkit_permission_request_deny(istek);
  return TRUE;
}

struct Gosterilecek {
  GtkPlatform* platform;
  std::string baslik, govde;
};

// The desktop's notification service may be slow to answer: one worker shows them in order,
// away from the main thread.
void goster(gpointer veri, gpointer) {
  std::unique_ptr<Gosterilecek> g(static_cast<Gosterilecek*>(veri));
  if (auto h = g->platform->bildirim_goster(g->baslik, g->govde))
    std::fprintf(stderr, "[bildirim] gosterilemedi: %s\n", h->c_str());
}

gboolean bildirim_goster(WebKitWebView* v, WebKitNotification* bildirim, gpointer veri) {
  auto* b = static_cast<Baglanti*>(veri);
  if (!kendi_sayfasi(v, b->koken)) return TRUE;  // swallowed: foreign pages never notify
  static GThreadPool* havuz = g_thread_pool_new(goster, nullptr, 1, FALSE, nullptr);
  const char* baslik = webkit_notification_get_title(bildirim);
  const char* govde = webkit_notification_get_body(bildirim);
  // The texts belong to the notification, so they are copied; goster takes ownership of the object
  // and deletes it.
  g_thread_pool_push(havuz, new Gosterilecek{b->platform, baslik ? baslik : "", govde ? govde : ""}, nullptr);
  return TRUE;
}

}  // namespace

void web_bildirim_izni(WebKitWebContext* baglam, const std::string& koken) {
  WebKitSecurityOrigin* o = webkit_security_origin_new_for_uri((koken + "/").c_str());
  GList* izinli = g_list_append(nullptr, o);
  webkit_web_context_initialize_notification_permissions(baglam, izinli, nullptr);
  // Frees only the list nodes; the origin is released separately.
  g_list_free(izinli);
  webkit_security_origin_unref(o);
}

void web_bildirimlerini_bagla(WebKitWebView* gorunum, GtkPlatform& platform, const std::string& koken) {
  // Both handlers share this object, but only the second connection deletes it, so the first must
  // not outlive the second.
  auto* b = new Baglanti{&platform, koken};
  g_signal_connect_data(gorunum, "permission-request", G_CALLBACK(izin_istegi), b, nullptr, G_CONNECT_DEFAULT);
  g_signal_connect_data(
      gorunum, "show-notification", G_CALLBACK(bildirim_goster), b,
      [](gpointer v, GClosure*) { delete static_cast<Baglanti*>(v); }, G_CONNECT_DEFAULT);
}

}  // namespace quorvin::platform::gtk
