// The baseline for the start-up and CPU figures: a bare WebKitGTK window of the same size with no
// project code but the asset table, showing a web build packed the way the program packs its own
// (one brotli stream per file) and served from memory through the same lookup.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kabuk/varliklar.hpp"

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
  GtkWidget* pencere = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(pencere), "Quorvin");
  gtk_window_set_default_size(GTK_WINDOW(pencere), 1440, 900);
  gtk_window_set_position(GTK_WINDOW(pencere), GTK_WIN_POS_CENTER);
  GtkWidget* gorunum = webkit_web_view_new();
  gtk_container_add(GTK_CONTAINER(pencere), gorunum);
  g_signal_connect(pencere, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  if (argc > 3) g_signal_connect(gorunum, "load-changed", G_CALLBACK(yuklendi), argv[3]);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(gorunum), "dosya://app/index.html");
  gtk_widget_show_all(pencere);
  gtk_main();
  return 0;
}
