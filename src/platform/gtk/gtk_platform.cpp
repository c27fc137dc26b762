/*
 * Runs the shell on GTK and WebKitGTK. GtkPlatform holds one GtkApplication, made on first need,
 * and one web context shared by its windows; each GtkPencere joins a GTK window to a web view and
 * passes their signals to its listener. Page files are served by the context's scheme handler,
 * which finds the window through a pointer stored on the view, while script messages arrive on a
 * channel and are answered through their reply object. The application has to exist before a
 * window is created, and the first activation inside the loop is what runs the ready callback.
 */
#include "platform/gtk/gtk_platform.hpp"
#include "platform/gtk/cizim_politikasi.hpp"
#include "platform/gtk/web_bildirim.hpp"

#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <optional>
#include <vector>

namespace quorvin::platform::gtk {

using kabuk::Hata;
using kabuk::Sonuc;

namespace {

// The detail after `::` in the signal name connected in GtkPencere's constructor must be this same
// text, or messages reach no handler.
constexpr const char* kMesajKanali = "quorvin";

// Heap box that carries a std::function through GLib's untyped data pointer.
struct AnaIs {
  std::function<void()> is;
};

gboolean ana_is_calistir(gpointer veri) {
  auto* a = static_cast<AnaIs*>(veri);
  a->is();
  // Removing the source makes the job run once; the box itself is freed by the destroy notifier,
  // not here.
  return G_SOURCE_REMOVE;
}

// Being the source's destroy notifier, it also frees a job whose source is removed before it ran.
void ana_is_sil(gpointer veri) { delete static_cast<AnaIs*>(veri); }

// A message is answered through its reply's error message, a plain string: the envelope, then,
// when a long text travels beside it, a line break and the text (the envelope's JSON has none).
// A reply value would have to be made in the context the engine deserialised the message in,
// which the engine drops on its own timer and makes anew; a value or context held for a late
// answer would be let go by the shell after the engine let go of it, tearing its VM down outside
// the engine's own release. A string reply holds nothing of the engine's, whenever it is sent.
std::string yanit_metni(const std::string& zarf, const std::optional<std::string>& yanindaki) {
  if (!yanindaki) return zarf;
  std::string metin;
  // The 1 is the line break: a 7-byte envelope with a 5-byte text takes 13 bytes, in a single
  // allocation.
  metin.reserve(zarf.size() + 1 + yanindaki->size());
  metin.append(zarf).append(1, '\n').append(*yanindaki);
  return metin;
}

#ifdef QUORVIN_YEREL_AKIS_HOSTU
// Only in a build whose stream origin is this machine (the sample service's stand-in): trust the
// certificate the stand-in made for its run, named by QUORVIN_AKIS_SERTIFIKASI, for that host.
void yerel_akis_sertifikasi(WebKitWebContext* baglam) {
  const char* yol = g_getenv("QUORVIN_AKIS_SERTIFIKASI");
  // An unset or empty variable leaves certificate checking as it was.
  if (!yol || !*yol) return;
  GError* hata = nullptr;
  GTlsCertificate* sertifika = g_tls_certificate_new_from_file(yol, &hata);
  if (!sertifika) {
    std::fprintf(stderr, "[akis] yerel akis sertifikasi okunamadi: %s\n", hata ? hata->message : yol);
    if (hata) g_error_free(hata);
    return;
  }
  webkit_web_context_allow_tls_certificate_for_host(baglam, sertifika, QUORVIN_YEREL_AKIS_HOSTU);
  g_object_unref(sertifika);
}
#endif

}  // namespace

// ---- window ----------------------------------------------------------------------------

class GtkPencere final : public kabuk::PlatformPencere {
 public:
  // The order matters: scripts and the message channel are set up before the view exists, and the
  // signals are connected before the first load starts, so no early event is missed.
  GtkPencere(GtkPlatform& platform, const kabuk::PencereAyari& ayar, const kabuk::WebAyari& web,
             kabuk::PencereDinleyici& d, WebKitWebContext* baglam)
      : platform_(platform), dinleyici_(d) {
    pencere_ = gtk_application_window_new(platform.uygulama_);
    // GTK holds its own reference to a toplevel window; this one keeps `pencere_` a valid object
    // even after the widget has been destroyed, until the destructor lets go.
    g_object_ref_sink(pencere_);
    gtk_window_set_title(GTK_WINDOW(pencere_), ayar.baslik.c_str());
    gtk_window_set_default_size(GTK_WINDOW(pencere_), ayar.genislik, ayar.yukseklik);
    GdkGeometry ipucu{};
    ipucu.min_width = ayar.en_az_genislik;
    ipucu.min_height = ayar.en_az_yukseklik;
    gtk_window_set_geometry_hints(GTK_WINDOW(pencere_), nullptr, &ipucu, GDK_HINT_MIN_SIZE);
    if (ayar.ortala) gtk_window_set_position(GTK_WINDOW(pencere_), GTK_WIN_POS_CENTER);
    gtk_window_set_resizable(GTK_WINDOW(pencere_), ayar.yeniden_boyutlanabilir);
    gtk_window_set_decorated(GTK_WINDOW(pencere_), ayar.dekorlu);

    // The empty area is the page's background colour, before and behind the page.
    char renk[64];
    std::snprintf(renk, sizeof renk, "rgba(%d,%d,%d,%.3f)", ayar.arka_plan.kirmizi, ayar.arka_plan.yesil,
                  ayar.arka_plan.mavi, ayar.arka_plan.alfa / 255.0);
    GtkCssProvider* css = gtk_css_provider_new();
    std::string kural = std::string("window { background-color: ") + renk + "; }";
    gtk_css_provider_load_from_data(css, kural.c_str(), -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(pencere_), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);

    WebKitUserContentManager* icerik = webkit_user_content_manager_new();
    const char* izinli[] = {nullptr, nullptr};
    std::string kalip = web.koken + "/*";
    izinli[0] = kalip.c_str();
    for (const auto& b : web.baslangic_betikleri) {
      WebKitUserScript* betik = webkit_user_script_new(b.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                       WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, izinli, nullptr);
      webkit_user_content_manager_add_script(icerik, betik);
      webkit_user_script_unref(betik);
    }
    webkit_user_content_manager_register_script_message_handler_with_reply(icerik, kMesajKanali, nullptr);
    g_signal_connect(icerik, "script-message-with-reply-received::quorvin", G_CALLBACK(mesaj_geldi), this);

    // These properties can be set only at construction, which is why the view is made with
    // g_object_new and not adjusted afterwards.
    gorunum_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", baglam, "user-content-manager", icerik,
                                            "is-controlled-by-automation", web.otomasyon ? TRUE : FALSE, nullptr));
    g_object_unref(icerik);
    cizim_politikasini_uygula(gorunum_);
    // The context's scheme handler reads this pointer back to learn which window a request belongs
    // to.
    g_object_set_data(G_OBJECT(gorunum_), "quorvin-pencere", this);
    // GDK wants channels from 0 to 1, so a channel of 51 becomes 0.2.
    GdkRGBA arka{ayar.arka_plan.kirmizi / 255.0, ayar.arka_plan.yesil / 255.0, ayar.arka_plan.mavi / 255.0,
                 ayar.arka_plan.alfa / 255.0};
    webkit_web_view_set_background_color(gorunum_, &arka);
    gtk_container_add(GTK_CONTAINER(pencere_), GTK_WIDGET(gorunum_));

    g_signal_connect(pencere_, "delete-event", G_CALLBACK(kapatma), this);
    g_signal_connect(pencere_, "configure-event", G_CALLBACK(yapilandirma), this);
    g_signal_connect(pencere_, "window-state-event", G_CALLBACK(durum_olayi), this);
    g_signal_connect(pencere_, "focus-in-event", G_CALLBACK(odak_geldi), this);
    g_signal_connect(pencere_, "focus-out-event", G_CALLBACK(odak_gitti), this);
    g_signal_connect(gorunum_, "load-changed", G_CALLBACK(yukleme), this);
    g_signal_connect(gorunum_, "decide-policy", G_CALLBACK(politika), this);
    web_bildirimlerini_bagla(gorunum_, platform_, web.koken);

    // The view is shown and loaded even when the window itself starts hidden, so the page is
    // already running by the time the window is first shown.
    gtk_widget_show(GTK_WIDGET(gorunum_));
    webkit_web_view_load_uri(gorunum_, web.baslangic_url.c_str());
    if (ayar.gorunur) gtk_widget_show(pencere_);
  }

  ~GtkPencere() override {
    // Leaving the list first keeps the automation callback from handing out a window that is being
    // torn down.
    std::erase(platform_.pencereler_, this);
    if (pencere_) {
      // Destroying the widget can emit signals, so the handlers on the window and the view are cut
      // before that; otherwise they would run on a half-destroyed object.
      g_signal_handlers_disconnect_by_data(pencere_, this);
      g_signal_handlers_disconnect_by_data(gorunum_, this);
      gtk_widget_destroy(pencere_);
      g_object_unref(pencere_);
    }
  }

  WebKitWebView* gorunum() const { return gorunum_; }
  kabuk::PencereDinleyici& dinleyici() { return dinleyici_; }

  Hata goster() override {
    gtk_widget_show(pencere_);
    return {};
  }
  Hata gizle() override {
    // Hiding keeps the widget and its page alive, so a later goster() brings back the same page
    // without a reload.
    gtk_widget_hide(pencere_);
    return {};
  }
  Hata kucultmeyi_kaldir() override {
    gtk_window_deiconify(GTK_WINDOW(pencere_));
    return {};
  }
  Hata odakla() override {
    gtk_window_present(GTK_WINDOW(pencere_));
    return {};
  }
  // This is GTK's visible flag: a minimized window still counts as visible, a hidden one does not.
  bool gorunur_mu() const override { return gtk_widget_get_visible(pencere_); }
  bool maksimize_mi() const override { return gtk_window_is_maximized(GTK_WINDOW(pencere_)); }
  // Comes from the last window-state event, so a call to tam_ekran_yap() shows here only after the
  // window system has answered.
  bool tam_ekran_mi() const override { return tam_ekran_; }
  bool dekorlu_mu() const override { return gtk_window_get_decorated(GTK_WINDOW(pencere_)); }
  kabuk::Geometri geometri() const override {
    kabuk::Geometri g;
    gtk_window_get_position(GTK_WINDOW(pencere_), &g.x, &g.y);
    gtk_window_get_size(GTK_WINDOW(pencere_), &g.genislik, &g.yukseklik);
    return g;
  }
  void geometri_ayarla(const kabuk::Geometri& g) override {
    // The constructor may have asked for centring, which would compete with the restored position
    // when the window is placed.
    gtk_window_set_position(GTK_WINDOW(pencere_), GTK_WIN_POS_NONE);
    gtk_window_move(GTK_WINDOW(pencere_), g.x, g.y);
    gtk_window_resize(GTK_WINDOW(pencere_), g.genislik, g.yukseklik);
  }
  // Maximizing is a request to the window manager; maksimize_mi() can keep giving the old answer
  // until it is carried out.
  void maksimize_et(bool e) override {
    if (e)
      gtk_window_maximize(GTK_WINDOW(pencere_));
    else
      gtk_window_unmaximize(GTK_WINDOW(pencere_));
  }
  void tam_ekran_yap(bool e) override {
    if (e)
      gtk_window_fullscreen(GTK_WINDOW(pencere_));
    else
      gtk_window_unfullscreen(GTK_WINDOW(pencere_));
  }
  void dekor_ayarla(bool e) override { gtk_window_set_decorated(GTK_WINDOW(pencere_), e); }

  void betik_calistir(const std::string& betik, std::function<void(Hata)> bitti) override {
    // The evaluation ends after this function has returned, so the callback moves to the heap;
    // betik_bitti takes it over and frees it.
    auto* b = new std::function<void(Hata)>(std::move(bitti));
    webkit_web_view_evaluate_javascript(gorunum_, betik.c_str(), static_cast<gssize>(betik.size()), nullptr, nullptr,
                                        nullptr, betik_bitti, b);
  }

 private:
  static void betik_bitti(GObject* kaynak, GAsyncResult* sonuc, gpointer veri) {
    // Owning the box from the first line frees it on every path, after the callback has run.
    std::unique_ptr<std::function<void(Hata)>> bitti(static_cast<std::function<void(Hata)>*>(veri));
    GError* hata = nullptr;
    JSCValue* deger = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(kaynak), sonuc, &hata);
    if (deger) g_object_unref(deger);
    // Stays empty on success. A script that throws sets `hata`, and its message is what the
    // callback gets.
    Hata h;
    if (hata) {
      h = hata->message;
      g_error_free(hata);
    }
    // The caller may have passed an empty function, and calling one would throw.
    if (*bitti) (*bitti)(h);
  }

  static gboolean kapatma(GtkWidget*, GdkEvent*, gpointer veri) {
    auto* p = static_cast<GtkPencere*>(veri);
    // TRUE stops GTK's default answer to a close request, which is to destroy the window; so the
    // listener returns true to keep it.
    return p->dinleyici_.kapatma_istegi() ? TRUE : FALSE;
  }

  static gboolean yapilandirma(GtkWidget*, GdkEventConfigure* o, gpointer veri) {
    auto* p = static_cast<GtkPencere*>(veri);
    // One event can report both changes. With 0,0 800x600 remembered, an event of 10,0 800x600
    // gives only Tasindi, while 10,0 900x600 gives Tasindi and then Boyutlandi.
    if (o->x != p->son_.x || o->y != p->son_.y) p->dinleyici_.pencere_olayi(kabuk::PencereOlayTuru::Tasindi);
    if (o->width != p->son_.genislik || o->height != p->son_.yukseklik)
      p->dinleyici_.pencere_olayi(kabuk::PencereOlayTuru::Boyutlandi);
    p->son_ = {o->x, o->y, o->width, o->height};
    // FALSE lets GTK's own handler see the event too, which it needs for its layout.
    return FALSE;
  }

  static gboolean durum_olayi(GtkWidget*, GdkEventWindowState* o, gpointer veri) {
    auto* p = static_cast<GtkPencere*>(veri);
    // Updated before the listener is told, so that a listener asking tam_ekran_mi() gets the new
    // state.
    p->tam_ekran_ = (o->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
    // Sent for any state change, also one that leaves the size alone, so a listener must not take
    // it as proof of a new size.
    p->dinleyici_.pencere_olayi(kabuk::PencereOlayTuru::Boyutlandi);
    return FALSE;
  }

  static gboolean odak_geldi(GtkWidget*, GdkEvent*, gpointer veri) {
    static_cast<GtkPencere*>(veri)->dinleyici_.pencere_olayi(kabuk::PencereOlayTuru::OdakKazandi);
    // Returning FALSE lets GTK go on with its own focus handling.
    return FALSE;
  }
  static gboolean odak_gitti(GtkWidget*, GdkEvent*, gpointer veri) {
    static_cast<GtkPencere*>(veri)->dinleyici_.pencere_olayi(kabuk::PencereOlayTuru::OdakKaybetti);
    return FALSE;
  }

  // Only the start and the end of a load are passed on. WebKit also reports FINISHED after a
  // failed load, so Bitti means that loading has ended, not that it succeeded.
  static void yukleme(WebKitWebView* v, WebKitLoadEvent olay, gpointer veri) {
    auto* p = static_cast<GtkPencere*>(veri);
    const char* uri = webkit_web_view_get_uri(v);
    if (olay == WEBKIT_LOAD_STARTED)
      p->dinleyici_.sayfa_yuklemesi(kabuk::YuklemeTuru::Basladi, uri ? uri : "");
    else if (olay == WEBKIT_LOAD_FINISHED)
      p->dinleyici_.sayfa_yuklemesi(kabuk::YuklemeTuru::Bitti, uri ? uri : "");
  }

  // The window never leaves the application's own origin; new windows are never opened.
  static gboolean politika(WebKitWebView*, WebKitPolicyDecision* karar, WebKitPolicyDecisionType tur, gpointer veri) {
    auto* p = static_cast<GtkPencere*>(veri);
    if (tur == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
      // Having decided, the handler returns TRUE so that WebKit does not apply its default as
      // well.
      webkit_policy_decision_ignore(karar);
      return TRUE;
    }
    if (tur == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
      auto* gezinme = WEBKIT_NAVIGATION_POLICY_DECISION(karar);
      WebKitNavigationAction* eylem = webkit_navigation_policy_decision_get_navigation_action(gezinme);
      WebKitURIRequest* istek = webkit_navigation_action_get_request(eylem);
      const char* uri = webkit_uri_request_get_uri(istek);
      // A navigation without an address is refused without asking the listener.
      if (!uri || !p->dinleyici_.gezinme_izni(uri)) {
        webkit_policy_decision_ignore(karar);
        return TRUE;
      }
    }
    // FALSE leaves the decision to WebKit's default; permitted navigations and response decisions
    // both end up here.
    return FALSE;
  }

  static gboolean mesaj_geldi(WebKitUserContentManager*, JSCValue* mesaj, WebKitScriptMessageReply* yanit,
                              gpointer veri) {
    auto* p = static_cast<GtkPencere*>(veri);
    // The address comes from the view, not from anything in the message.
    const char* uri = webkit_web_view_get_uri(p->gorunum_);
    // A message that is not a string is not dropped: it goes on with an empty body, so the
    // listener can still answer it.
    char* metin = jsc_value_is_string(mesaj) ? jsc_value_to_string(mesaj) : nullptr;
    std::string govde = metin ? metin : "";
    g_free(metin);
    // The answer may come long after this handler has returned, so the reply needs its own
    // reference. The callback gives it back, and must therefore be called exactly once: a second
    // call would use a released reply, and none would leave the page waiting.
    webkit_script_message_reply_ref(yanit);
    p->dinleyici_.ipc(uri ? uri : "", govde, [yanit](std::string zarf, std::optional<std::string> yanindaki) {
      webkit_script_message_reply_return_error_message(yanit, yanit_metni(zarf, yanindaki).c_str());
      webkit_script_message_reply_unref(yanit);
    });
    return TRUE;
  }

  GtkPlatform& platform_;
  // Held by reference, so the listener must outlive the window.
  kabuk::PencereDinleyici& dinleyici_;
  GtkWidget* pencere_ = nullptr;
  // Not a reference of its own: the view belongs to the window it was added to and goes with it.
  WebKitWebView* gorunum_ = nullptr;
  // Geometry from the last configure event, kept only to tell a move from a resize.
  kabuk::Geometri son_;
  bool tam_ekran_ = false;
};

// ---- platform --------------------------------------------------------------------------

GtkPlatform::GtkPlatform(int, char**) {}

GtkPlatform::~GtkPlatform() {
  // Null when neither tek_ornek() nor dongu() was ever called.
  if (uygulama_) g_object_unref(uygulama_);
}

Hata GtkPlatform::uygulama_kimligi_ata(const std::string& kimlik) {
  // The automation session later reports this name as the application's.
  g_set_prgname(kimlik.c_str());
  return {};
}

void GtkPlatform::uygulama_gerekli(const std::string& kimlik) {
  // The first caller's identity wins: after tek_ornek() the empty one passed by dongu() changes
  // nothing.
  if (uygulama_) return;
  // An empty or invalid identity becomes null, which makes an application without single-instance
  // handling. `quorvin` has no dot and so is invalid; `a.b` would be accepted.
  uygulama_ =
      gtk_application_new(kimlik.empty() || !g_application_id_is_valid(kimlik.c_str()) ? nullptr : kimlik.c_str(),
                          G_APPLICATION_DEFAULT_FLAGS);
  g_signal_connect(uygulama_, "activate", G_CALLBACK(etkin), this);
}

Sonuc<bool> GtkPlatform::tek_ornek(const std::string& kimlik,
                                   std::function<void(std::vector<std::string>, std::string)> ikinci) {
  uygulama_gerekli(kimlik);
  ikinci_ = std::move(ikinci);
  GError* hata = nullptr;
  // Registering ahead of the loop tells a second launch that it is one before it builds a window.
  // A failure here is an error, distinct from the plain false for a remote instance.
  if (!g_application_register(G_APPLICATION(uygulama_), nullptr, &hata)) {
    std::string m = hata ? hata->message : "kayit basarisiz";
    if (hata) g_error_free(hata);
    return Sonuc<bool>::hata(m);
  }
  if (g_application_get_is_remote(G_APPLICATION(uygulama_))) {
    // Another instance runs: hand it this launch and end here. The activation is sent
    // asynchronously; flush it, or a quick exit can drop it.
    g_application_activate(G_APPLICATION(uygulama_));
    if (GDBusConnection* hat = g_application_get_dbus_connection(G_APPLICATION(uygulama_)))
      g_dbus_connection_flush_sync(hat, nullptr, nullptr);
    return false;
  }
  return true;
}

WebKitWebContext* GtkPlatform::web_baglami(const kabuk::WebAyari& web) {
  // The context is built once, so the settings of the first call hold for all later windows.
  if (web_baglami_) return web_baglami_;
  web_baglami_ = webkit_web_context_new();
  // The interface is Turkish whatever the process locale; a "C" locale would otherwise reach
  // the page as an invalid language tag.
  const char* diller[] = {"tr-TR", "tr", nullptr};
  webkit_web_context_set_preferred_languages(web_baglami_, diller);
  WebKitSecurityManager* guvenlik = webkit_web_context_get_security_manager(web_baglami_);
  // Makes WebKit treat the custom scheme as a secure origin, as it does https; the next call lets
  // it take part in CORS requests.
  webkit_security_manager_register_uri_scheme_as_secure(guvenlik, web.sema.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(guvenlik, web.sema.c_str());
  web_bildirim_izni(web_baglami_, web.koken);
#ifdef QUORVIN_YEREL_AKIS_HOSTU
  yerel_akis_sertifikasi(web_baglami_);
#endif
  // The handler runs long after this call has returned, so it gets its own copy of the policy,
  // deleted by the last argument of the registration.
  auto* politika = new std::string(web.guvenlik_politikasi);
  webkit_web_context_register_uri_scheme(
      web_baglami_, web.sema.c_str(),
      [](WebKitURISchemeRequest* istek, gpointer veri) {
        const std::string& csp = *static_cast<std::string*>(veri);
        WebKitWebView* v = webkit_uri_scheme_request_get_web_view(istek);
        // A request may come without a view, or from one that carries no window pointer; both are
        // answered as not found below.
        auto* p = v ? static_cast<GtkPencere*>(g_object_get_data(G_OBJECT(v), "quorvin-pencere")) : nullptr;
        const char* uri = webkit_uri_scheme_request_get_uri(istek);
        GUri* ayrik = uri ? g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr) : nullptr;
        bool kendi = ayrik && g_strcmp0(g_uri_get_host(ayrik), "app") == 0;
        if (ayrik) g_uri_unref(ayrik);
        if (!p || !kendi) {
          GError* h = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "bilinmeyen istek");
          webkit_uri_scheme_request_finish_error(istek, h);
          g_error_free(h);
          return;
        }
        // Only the path is handed over, so a query string makes no difference to which file is
        // found.
        auto yanit = p->dinleyici().sema_istegi(webkit_uri_scheme_request_get_path(istek));
        if (!yanit) {
          GError* h = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, yanit.hata_metni().c_str());
          webkit_uri_scheme_request_finish_error(istek, h);
          g_error_free(h);
          return;
        }
        // The bytes live until WebKit is done with them, and whatever keeps count of them with.
        struct Tasinan {
          // Members are destroyed in reverse order, so the bytes are freed before this token is
          // released.
          std::shared_ptr<void> omur;
          std::vector<std::uint8_t> govde;
        };
        // The body moves to the heap before its address is taken. From here on only the content
        // type and the html flag of `yanit` are used, as those were not moved.
        auto* tasinan = new Tasinan{std::move(yanit->omur), std::move(yanit->govde)};
        GBytes* bayt = g_bytes_new_with_free_func(
            tasinan->govde.data(), tasinan->govde.size(), [](gpointer v2) { delete static_cast<Tasinan*>(v2); },
            tasinan);
        GInputStream* akis = g_memory_input_stream_new_from_bytes(bayt);
        WebKitURISchemeResponse* cevap =
            webkit_uri_scheme_response_new(akis, static_cast<gint64>(g_bytes_get_size(bayt)));
        webkit_uri_scheme_response_set_status(cevap, 200, "OK");
        webkit_uri_scheme_response_set_content_type(cevap, yanit->icerik_turu.c_str());
        // The response takes ownership of these headers, so they are not freed here.
        SoupMessageHeaders* basliklar = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
        soup_message_headers_append(basliklar, "Content-Type", yanit->icerik_turu.c_str());
        soup_message_headers_append(basliklar, "X-Content-Type-Options", "nosniff");
        // The content policy goes out with HTML answers only.
        if (yanit->html) soup_message_headers_append(basliklar, "Content-Security-Policy", csp.c_str());
        webkit_uri_scheme_response_set_http_headers(cevap, basliklar);
        webkit_uri_scheme_request_finish_with_response(istek, cevap);
        // These drop only the local references. The response holds the stream and the stream holds
        // the bytes, so the body goes when WebKit releases the last of them.
        g_object_unref(cevap);
        g_object_unref(akis);
        g_bytes_unref(bayt);
      },
      politika, [](gpointer v) { delete static_cast<std::string*>(v); });

  if (web.otomasyon) {
    webkit_web_context_set_automation_allowed(web_baglami_, TRUE);
    g_signal_connect(web_baglami_, "automation-started",
                     G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* oturum, gpointer veri) {
                       WebKitApplicationInfo* bilgi = webkit_application_info_new();
                       webkit_application_info_set_name(bilgi, g_get_prgname());
                       webkit_automation_session_set_application_info(oturum, bilgi);
                       webkit_application_info_unref(bilgi);
                       g_signal_connect(oturum, "create-web-view",
                                        G_CALLBACK(+[](WebKitAutomationSession*, gpointer v) -> WebKitWebView* {
                                          auto* pl = static_cast<GtkPlatform*>(v);
                                          // The driver gets the first window still open rather
                                          // than a new one, or null when there is none.
                                          return pl->pencereler_.empty() ? nullptr : pl->pencereler_.front()->gorunum();
                                        }),
                                        veri);
                     }),
                     this);
  }
  return web_baglami_;
}

Sonuc<std::unique_ptr<kabuk::PlatformPencere>> GtkPlatform::pencere_olustur(const kabuk::PencereAyari& ayar,
                                                                            const kabuk::WebAyari& web,
                                                                            kabuk::PencereDinleyici& d) {
  if (!uygulama_) return Sonuc<std::unique_ptr<kabuk::PlatformPencere>>::hata("uygulama yok");
  // The setting belongs to the whole process and is only ever turned on here, so one dark window
  // makes the others dark too. It is set before the widgets are made.
  if (ayar.koyu_tema) g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", TRUE, nullptr);
  auto p = std::make_unique<GtkPencere>(*this, ayar, web, d, web_baglami(web));
  // The list only observes: the caller owns the window, whose destructor takes it off the list
  // again.
  pencereler_.push_back(p.get());
  return std::unique_ptr<kabuk::PlatformPencere>(std::move(p));
}

void GtkPlatform::etkin(GtkApplication*, void* veri) {
  auto* p = static_cast<GtkPlatform*>(veri);
  if (p->ilk_etkinlik_) {
    p->ilk_etkinlik_ = false;
    // The hold keeps the loop alive when no window is open; dongu_bitir() still ends it, since
    // quitting ignores holds.
    g_application_hold(G_APPLICATION(p->uygulama_));
    if (p->hazir_) p->hazir_();
    return;
  }
  // Later activations come from another launch. An activation carries no arguments or folder, so
  // both are passed on empty.
  if (p->ikinci_) p->ikinci_({}, {});
}

int GtkPlatform::dongu(std::function<void()> hazir) {
  uygulama_gerekli("");
  // Must be stored before the loop starts, because the first activation calls it.
  hazir_ = std::move(hazir);
  // The application gets a fixed argument list, as GApplication would reject the program's own
  // options, such as `--otomasyon`, as unknown.
  char ad[] = "quorvin";
  char* argv[] = {ad, nullptr};
  int durum = g_application_run(G_APPLICATION(uygulama_), 1, argv);
  // A failure of the loop itself wins over the requested code: after dongu_bitir(3) a clean run
  // returns 3, but a run that ends with 1 returns 1.
  return durum == 0 ? cikis_kodu_ : durum;
}

void GtkPlatform::dongu_bitir(int kod) {
  // The code is stored before quitting, since dongu() reads it as soon as the loop returns.
  cikis_kodu_ = kod;
  if (uygulama_) g_application_quit(G_APPLICATION(uygulama_));
}

void GtkPlatform::ana_isle(std::function<void()> is) {
  // GLib allows adding a source from any thread, so this is how a worker gets a job onto the main
  // loop. Default priority puts it ahead of redraws and ordinary idle work.
  g_idle_add_full(G_PRIORITY_DEFAULT, ana_is_calistir, new AnaIs{std::move(is)}, ana_is_sil);
}

Sonuc<std::string> GtkPlatform::dizin(kabuk::DizinTuru tur) {
  // Any kind other than Yapilandirma gets the data directory.
  const char* d = tur == kabuk::DizinTuru::Yapilandirma ? g_get_user_config_dir() : g_get_user_data_dir();
  if (!d || !*d) return Sonuc<std::string>::hata("kullanici dizini bulunamadi");
  return std::string(d);
}

}  // namespace quorvin::platform::gtk
