// The baseline for the start-up figures: a bare WebKitGTK window of the same size showing the
// same start page, its files read from the build folder on disk as they are requested.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

namespace {

std::string kok;

const char* tur(const std::string& yol) {
  auto biter = [&](const char* u) {
    return yol.size() >= strlen(u) && yol.compare(yol.size() - strlen(u), strlen(u), u) == 0;
  };
  if (biter(".html")) return "text/html";
  if (biter(".js")) return "text/javascript";
  if (biter(".css")) return "text/css";
  if (biter(".svg")) return "image/svg+xml";
  if (biter(".woff2")) return "font/woff2";
  if (biter(".woff")) return "font/woff";
  return "application/octet-stream";
}

void istek(WebKitURISchemeRequest* r, gpointer) {
  std::string yol = webkit_uri_scheme_request_get_path(r);
  if (yol.empty() || yol == "/") yol = "/index.html";
  gchar* icerik = nullptr;
  gsize boyut = 0;
  if (!g_file_get_contents((kok + yol).c_str(), &icerik, &boyut, nullptr) &&
      !g_file_get_contents((kok + "/index.html").c_str(), &icerik, &boyut, nullptr)) {
    GError* h = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "yok");
    webkit_uri_scheme_request_finish_error(r, h);
    g_error_free(h);
    return;
  }
  GInputStream* akis = g_memory_input_stream_new_from_data(icerik, static_cast<gssize>(boyut), g_free);
  webkit_uri_scheme_request_finish(r, akis, static_cast<gint64>(boyut), tur(yol));
  g_object_unref(akis);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    g_printerr("kullanim: bench_ciplak_pencere <web/dist klasoru>\n");
    return 2;
  }
  kok = argv[1];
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
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(gorunum), "dosya://app/index.html");
  gtk_widget_show_all(pencere);
  gtk_main();
  return 0;
}
