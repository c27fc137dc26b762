// The baseline for the start-up and CPU figures: a bare WebKitGTK window of the same size with no
// project code but the asset table, showing a web build packed the way the program packs its own
// (one brotli stream per file) and served from memory through the same lookup. It draws under the
// program's policy unless CIZIM says gl, dogrudan or varsayilan (the engine's own), and prints the
// policy that ran as its first stdout line. For a driver: each stdin line is a script to run,
// answered by a line "= <JSON>" or "! <error>"; the page's
// window.webkit.messageHandlers.olcum.postMessage(x) prints "@ <JSON>".
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kabuk/varliklar.hpp"
#include "platform/gtk/cizim_politikasi.hpp"

namespace {

namespace kabuk = quorvin::kabuk;

std::string blob;
std::vector<std::string> yollar;
std::vector<kabuk::VarlikGirdisi> girdiler;
kabuk::VarlikTablosu tablo;

// The package: the blob varlik_uretici writes and an index of "path offset size" lines.
bool paket_oku(const char* blob_yolu, const char* dizin_yolu) {
  std::ifstream b(blob_yolu, std::ios::binary), d(dizin_yolu);
  if (!b || !d) return false;
  std::ostringstream s;
  s << b.rdbuf();
  blob = s.str();
  std::string yol;
  std::size_t konum = 0, boyut = 0;
  std::vector<std::pair<std::size_t, std::size_t>> araliklar;
  while (d >> yol >> konum >> boyut) {
    if (konum + boyut > blob.size()) return false;
    yollar.push_back(yol);
    araliklar.emplace_back(konum, boyut);
  }
  const auto* taban = reinterpret_cast<const std::uint8_t*>(blob.data());
  for (std::size_t i = 0; i < yollar.size(); ++i)
    girdiler.push_back({yollar[i], {taban + araliklar[i].first, araliklar[i].second}});
  tablo = kabuk::VarlikTablosu(girdiler);
  return !girdiler.empty();
}

void istek(WebKitURISchemeRequest* r, gpointer) {
  auto yanit = kabuk::varlik_sun(tablo, webkit_uri_scheme_request_get_path(r));
  if (!yanit) {
    GError* h = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "yok");
    webkit_uri_scheme_request_finish_error(r, h);
    g_error_free(h);
    return;
  }
  auto* govde = new std::vector<std::uint8_t>(std::move(yanit->govde));
  GBytes* bayt = g_bytes_new_with_free_func(
      govde->data(), govde->size(), [](gpointer v) { delete static_cast<std::vector<std::uint8_t>*>(v); }, govde);
  GInputStream* akis = g_memory_input_stream_new_from_bytes(bayt);
  WebKitURISchemeResponse* cevap = webkit_uri_scheme_response_new(akis, static_cast<gint64>(g_bytes_get_size(bayt)));
  webkit_uri_scheme_response_set_status(cevap, 200, "OK");
  webkit_uri_scheme_response_set_content_type(cevap, yanit->icerik_turu.c_str());
  webkit_uri_scheme_request_finish_with_response(r, cevap);
  g_object_unref(cevap);
  g_object_unref(akis);
  g_bytes_unref(bayt);
}

// A script to run once the page has loaded (argv[3]), e.g. to take the focus off the form so
// no caret blinks while CPU is measured.
void yuklendi(WebKitWebView* v, WebKitLoadEvent olay, gpointer betik) {
  if (olay != WEBKIT_LOAD_FINISHED) return;
  // The form mounts after the load: give the page a moment.
  g_timeout_add(1500, [](gpointer b) -> gboolean {
    auto* ikili = static_cast<std::pair<WebKitWebView*, const char*>*>(b);
    webkit_web_view_evaluate_javascript(ikili->first, ikili->second, -1, nullptr, nullptr, nullptr, nullptr, nullptr);
    delete ikili;
    return G_SOURCE_REMOVE;
  }, new std::pair<WebKitWebView*, const char*>(v, static_cast<const char*>(betik)));
}

void json_yaz(const char* on, JSCValue* deger) {
  char* json = deger ? jsc_value_to_json(deger, 0) : nullptr;
  std::printf("%s %s\n", on, json ? json : "null");
  std::fflush(stdout);
  g_free(json);
}

void betik_bitti(GObject* kaynak, GAsyncResult* sonuc, gpointer) {
  GError* hata = nullptr;
  JSCValue* deger = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(kaynak), sonuc, &hata);
  if (!deger) {
    std::printf("! %s\n", hata ? hata->message : "?");
    std::fflush(stdout);
    if (hata) g_error_free(hata);
    return;
  }
  json_yaz("=", deger);
  g_object_unref(deger);
}

gboolean satir_geldi(GIOChannel* kanal, GIOCondition, gpointer gorunum) {
  gchar* satir = nullptr;
  gsize uzunluk = 0;
  if (g_io_channel_read_line(kanal, &satir, &uzunluk, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
    g_free(satir);
    return G_SOURCE_REMOVE;  // end of input: the window stays
  }
  webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(gorunum), satir, -1, nullptr, nullptr, nullptr, betik_bitti,
                                      nullptr);
  g_free(satir);
  return G_SOURCE_CONTINUE;
}

void mesaj_geldi(WebKitUserContentManager*, WebKitJavascriptResult* sonuc, gpointer) {
  json_yaz("@", webkit_javascript_result_get_js_value(sonuc));
}

// The program's rule unless CIZIM names one; returns the policy's name.
const char* cizim_sec(WebKitWebView* gorunum) {
  const std::string istenen = g_getenv("CIZIM") ? g_getenv("CIZIM") : "";
  WebKitSettings* ayar = webkit_web_view_get_settings(gorunum);
  if (istenen == "gl")
    webkit_settings_set_hardware_acceleration_policy(ayar, WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS);
  else if (istenen == "dogrudan")
    webkit_settings_set_hardware_acceleration_policy(ayar, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  else if (istenen != "varsayilan")
    quorvin::platform::gtk::cizim_politikasini_uygula(gorunum);
  switch (webkit_settings_get_hardware_acceleration_policy(ayar)) {
    case WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER: return "NEVER";
    case WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS: return "ALWAYS";
    default: return "ON_DEMAND";
  }
}

// The stream stand-in's certificate for its run (QUORVIN_AKIS_SERTIFIKASI), as the program trusts it.
void akis_sertifikasi(WebKitWebContext* baglam) {
  const char* yol = g_getenv("QUORVIN_AKIS_SERTIFIKASI");
  if (!yol || !*yol) return;
  GTlsCertificate* sertifika = g_tls_certificate_new_from_file(yol, nullptr);
  if (!sertifika) return;
  webkit_web_context_allow_tls_certificate_for_host(baglam, sertifika, "localhost");
  g_object_unref(sertifika);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    g_printerr("kullanim: bench_ciplak_pencere <paket.bin> <paket.dizin> [yuklenince betik]\n");
    return 2;
  }
  if (!paket_oku(argv[1], argv[2])) {
    g_printerr("bench_ciplak_pencere: paket okunamadi\n");
    return 1;
  }
  gtk_init(&argc, &argv);
  WebKitWebContext* baglam = webkit_web_context_get_default();
  webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(baglam), "dosya");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(webkit_web_context_get_security_manager(baglam), "dosya");
  webkit_web_context_register_uri_scheme(baglam, "dosya", istek, nullptr, nullptr);
  akis_sertifikasi(baglam);
  GtkWidget* pencere = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(pencere), "Quorvin");
  gtk_window_set_default_size(GTK_WINDOW(pencere), 1440, 900);
  gtk_window_set_position(GTK_WINDOW(pencere), GTK_WIN_POS_CENTER);
  WebKitUserContentManager* icerik = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler(icerik, "olcum");
  g_signal_connect(icerik, "script-message-received::olcum", G_CALLBACK(mesaj_geldi), nullptr);
  GtkWidget* gorunum = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", icerik, nullptr));
  g_object_unref(icerik);
  std::printf("cizim: %s\n", cizim_sec(WEBKIT_WEB_VIEW(gorunum)));
  std::fflush(stdout);
  GIOChannel* girdi = g_io_channel_unix_new(0);
  g_io_add_watch(girdi, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), satir_geldi, gorunum);
  g_io_channel_unref(girdi);
  gtk_container_add(GTK_CONTAINER(pencere), gorunum);
  g_signal_connect(pencere, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  if (argc > 3) g_signal_connect(gorunum, "load-changed", G_CALLBACK(yuklendi), argv[3]);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(gorunum), "dosya://app/index.html");
  gtk_widget_show_all(pencere);
  gtk_main();
  return 0;
}
