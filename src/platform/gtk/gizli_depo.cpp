// The secret store over the Secret Service (libsecret): one item per (service, entry name).
#include <libsecret/secret.h>

#include "platform/gtk/gtk_platform.hpp"

namespace quorvin::platform::gtk {

namespace {

using kabuk::GizliHata;
using kabuk::GizliHataTuru;

const SecretSchema* sema() {
  // Lookups match on the two attributes alone, not on the schema's name; the entry with a null
  // name ends the attribute list.
  static const SecretSchema s = {"com.quorvin.desktop.Kayit",
                                 SECRET_SCHEMA_DONT_MATCH_NAME,
                                 {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                  {"entry", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                  {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                 0,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr};
  return &s;
}

// A store that cannot be reached (no bus, no service, locked, prompt dismissed) is told
// apart from one that answered with a failure.
GizliHata hata_cevir(GError* e) {
  GizliHata h;
  h.aciklama = e && e->message ? e->message : "bilinmeyen hata";
  // G_IO_ERROR_FAILED is the catch-all code, so it counts as Platform, while G_IO_ERROR_CANCELLED,
  // for example, gives Erisilemez. A null error also gives Platform, with the fallback text.
  bool erisim = e && (e->domain == G_DBUS_ERROR || (e->domain == G_IO_ERROR && e->code != G_IO_ERROR_FAILED) ||
                      (e->domain == SECRET_ERROR && e->code == SECRET_ERROR_IS_LOCKED));
  h.tur = erisim ? GizliHataTuru::Erisilemez : GizliHataTuru::Platform;
  // The error is consumed here, so a caller must not touch it after passing it in.
  if (e) g_error_free(e);
  return h;
}

// The item went away between finding and using it (another call deleted it meanwhile).
bool kayboldu(const GError* e) {
  return e && e->domain == G_DBUS_ERROR &&
         (e->code == G_DBUS_ERROR_UNKNOWN_OBJECT || e->code == G_DBUS_ERROR_UNKNOWN_INTERFACE ||
          e->code == G_DBUS_ERROR_UNKNOWN_METHOD);
}

// Attempts in total, the first included, for an item that vanishes while it is being used.
constexpr int kDeneme = 3;

// The table borrows the strings and copies nothing, so both arguments must outlive it.
GHashTable* oznitelikler(const std::string& servis, const std::string& ad) {
  GHashTable* t = g_hash_table_new(g_str_hash, g_str_equal);
  g_hash_table_insert(t, const_cast<char*>("service"), const_cast<char*>(servis.c_str()));
  g_hash_table_insert(t, const_cast<char*>("entry"), const_cast<char*>(ad.c_str()));
  return t;
}

class SecretDeposu final : public kabuk::GizliDepo {
 public:
  // Attempts 1 and 2 can ask for another round through `tekrar`; attempt 3 gets a null pointer, so
  // its result is returned whatever it is and the loop ends.
  std::variant<std::string, GizliHata> oku(const std::string& servis, const std::string& ad) override {
    for (int deneme = 1;; ++deneme) {
      bool tekrar = false;
      auto sonuc = bir_kez_oku(servis, ad, deneme < kDeneme ? &tekrar : nullptr);
      if (!tekrar) return sonuc;
    }
  }

  std::variant<std::string, GizliHata> bir_kez_oku(const std::string& servis, const std::string& ad, bool* tekrar) {
    GError* e = nullptr;
    GHashTable* oz = oznitelikler(servis, ad);
    // ALL makes duplicates show up, which a search for the first match would hide; UNLOCK can
    // bring up the desktop's unlock prompt.
    auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
    GList* ogeler = secret_password_searchv_sync(sema(), oz, flags, nullptr, &e);
    g_hash_table_unref(oz);
    if (e) return hata_cevir(e);
    // This result stands when the search succeeds but finds nothing.
    std::variant<std::string, GizliHata> sonuc = GizliHata{GizliHataTuru::KayitYok, {}, {}, 0, {}};
    guint n = g_list_length(ogeler);
    // Two or more matches are not chosen between: the caller gets their labels instead of a
    // secret.
    if (n > 1) {
      GizliHata h{GizliHataTuru::Belirsiz, {}, {}, 0, {}};
      for (GList* l = ogeler; l; l = l->next) {
        gchar* etiket = secret_retrievable_get_label(SECRET_RETRIEVABLE(l->data));
        h.eslesenler.push_back(etiket ? etiket : "");
        g_free(etiket);
      }
      sonuc = h;
    } else if (n == 1) {
      GError* e2 = nullptr;
      SecretValue* deger = secret_retrievable_retrieve_secret_sync(SECRET_RETRIEVABLE(ogeler->data), nullptr, &e2);
      if (e2) {
        if (deger) secret_value_unref(deger);
        // Only a vanished item calls for a new search. The error is still converted, because that
        // also frees it.
        if (tekrar && kayboldu(e2)) *tekrar = true;
        sonuc = hata_cevir(e2);
      } else if (!deger) {
        // A retrieval that gives neither an error nor a value is reported as a locked item.
        sonuc = GizliHata{GizliHataTuru::Erisilemez, "kayit kilitli", {}, 0, {}};
      } else {
        gsize uzunluk = 0;
        const gchar* veri = secret_value_get(deger, &uzunluk);
        if (!g_utf8_validate(veri, static_cast<gssize>(uzunluk), nullptr))
          sonuc = GizliHata{GizliHataTuru::Utf8Degil, {}, {}, 0, {}};
        else
          sonuc = std::string(veri, uzunluk);
        secret_value_unref(deger);
      }
    }
    g_list_free_full(ogeler, g_object_unref);
    return sonuc;
  }

  std::optional<GizliHata> yaz(const std::string& servis, const std::string& ad, const std::string& deger) override {
    // With an explicit length the check also fails on a NUL byte inside the value, so `c_str()`
    // below cannot cut the value short.
    if (!g_utf8_validate(deger.data(), static_cast<gssize>(deger.size()), nullptr))
      return GizliHata{GizliHataTuru::Utf8Degil, {}, {}, 0, {}};
    GError* e = nullptr;
    GHashTable* oz = oznitelikler(servis, ad);
    std::string etiket = ad + "@" + servis;
    gboolean tamam =
        secret_password_storev_sync(sema(), oz, SECRET_COLLECTION_DEFAULT, etiket.c_str(), deger.c_str(), nullptr, &e);
    g_hash_table_unref(oz);
    if (!tamam || e) return hata_cevir(e);
    return std::nullopt;
  }

  std::optional<GizliHata> sil(const std::string& servis, const std::string& ad) override {
    GError* e = nullptr;
    gboolean silindi = FALSE;
    for (int deneme = 1; deneme <= kDeneme; ++deneme) {
      // An earlier attempt's error must be cleared before `e` is passed in again; the last
      // attempt's error stays for the check after the loop.
      if (e) g_clear_error(&e);
      GHashTable* oz = oznitelikler(servis, ad);
      silindi = secret_password_clearv_sync(sema(), oz, nullptr, &e);
      g_hash_table_unref(oz);
      if (!kayboldu(e)) break;
    }
    if (e) return hata_cevir(e);
    // No error and nothing removed means that no item matched.
    if (!silindi) return GizliHata{GizliHataTuru::KayitYok, {}, {}, 0, {}};
    return std::nullopt;
  }
};

}  // namespace

kabuk::GizliDepo* GtkPlatform::gizli_depo() {
  // One store serves the whole process, built on the first call; the caller must not delete the
  // pointer.
  static SecretDeposu depo;
  return &depo;
}

}  // namespace quorvin::platform::gtk
