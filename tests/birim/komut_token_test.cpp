/*
 * Checks the token commands through a whole shell: a test sends JSON messages from inside the
 * headless loop, compares the reply envelopes, and then looks at the fake secret store behind
 * them. The store is the shared state: its entries show what a command left, its log shows which
 * accesses were made and in what order, and an injected function makes chosen accesses fail. The
 * last test leaves the shell out and calls the secure_store functions directly.
 */
#include <gtest/gtest.h>

#include "komut_yardimci.hpp"
#include "secure_store/secure_store.hpp"

using namespace quorvin;
using kabuk::GizliHata;
using kabuk::GizliHataTuru;
using kabuk::Json;
using test::basari;
using test::komut;
using test::red;
using Gonder = test::KomutOrtami::Gonder;

namespace {

// Must equal the service name the commands use; otherwise entries placed or removed by hand would
// not show up in the replies.
const std::string kServis = "com.quorvin.desktop";
const Json kKaydet = komut("token_kaydet", {{"token", "t-123"}, {"kullanici", "quorvin_session_token"}});

// The fields are kind, text, attribute name, length limit and list of matches. The message of a
// platform failure needs only the text, so the rest stay empty.
GizliHata platform_hatasi(std::string aciklama) { return {GizliHataTuru::Platform, std::move(aciklama), {}, 0, {}}; }

TEST(TokenKomutlari, WalkTheThreeStoreStates) {
  test::KomutOrtami o;
  auto& depo = o.platform.gizli;
  o.calistir([&](const Gonder& gonder) {
    EXPECT_EQ(gonder(komut("token_oku")), basari(nullptr));  // empty
    EXPECT_EQ(gonder(kKaydet), basari(nullptr));
    EXPECT_EQ(gonder(komut("token_oku")), basari({{"token", "t-123"}, {"kullanici", "quorvin_session_token"}}));
    depo.kaldir(kServis, "oturum_kullanici");  // removed by hand: token only
    EXPECT_EQ(gonder(komut("token_oku")), basari({{"token", "t-123"}, {"kullanici", ""}}));
    depo.koy(kServis, "oturum_kullanici", "u");
    depo.kaldir(kServis, "erisim_tokeni");  // a user entry without a token reads as empty
    EXPECT_EQ(gonder(komut("token_oku")), basari(nullptr));
  });
  // The user entry is never read when there is no token.
  auto g = depo.gunluk();
  // The last command ran without a token. Had it gone on to the user entry, the log would end with
  // that read instead.
  EXPECT_EQ(g.back(), "oku erisim_tokeni");
}

TEST(TokenKomutlari, WritesTokenThenUserAndKeepsTheTokenWhenTheSecondWriteFails) {
  test::KomutOrtami o;
  auto& depo = o.platform.gizli;
  // `sira` is the running number of the store access, from 1. Here 1 is the token write of the
  // first save, 2 the token write of the second save, which passes, and 3 the user write of that
  // second save.
  depo.ariza_ata([](const std::string& islem, const std::string&, int sira) -> std::optional<GizliHata> {
    if (islem == "yaz" && sira == 1) return platform_hatasi("kilitli koleksiyon");
    if (islem == "yaz" && sira == 3) return GizliHata{GizliHataTuru::Erisilemez, "servis yok", {}, 0, {}};
    return std::nullopt;
  });
  o.calistir([&](const Gonder& gonder) {
    // First write fails: nothing is stored and the user entry is not touched.
    EXPECT_EQ(gonder(kKaydet), red("Platform secure storage failure: kilitli koleksiyon"));
    EXPECT_TRUE(depo.girdiler().empty());
    // Second write fails: the token stays, there is no roll-back.
    EXPECT_EQ(gonder(kKaydet), red("Couldn't access platform secure storage: servis yok"));
    // A save that failed halfway reads the same as a token whose user entry was removed: the user
    // comes back as an empty text.
    EXPECT_EQ(gonder(komut("token_oku")), basari({{"token", "t-123"}, {"kullanici", ""}}));
  });
  // A failed write is logged too. Two token writes in a row show that the first save stopped at
  // its failure; the user write appears only after the second token write had succeeded.
  EXPECT_EQ(depo.gunluk()[0], "yaz erisim_tokeni");
  EXPECT_EQ(depo.gunluk()[1], "yaz erisim_tokeni");
  EXPECT_EQ(depo.gunluk()[2], "yaz oturum_kullanici");
}

TEST(TokenKomutlari, ReadsArgumentsBeforeAnyWrite) {
  test::KomutOrtami o;
  o.calistir([&](const Gonder& gonder) {
    // The token is valid and only the user is missing, so a command that wrote each argument as
    // soon as it was read would already have stored the token here.
    auto y = gonder(komut("token_kaydet", {{"token", "t"}}));
    EXPECT_FALSE(y["ok"]);
    EXPECT_NE(y["hata"].get<std::string>().find("kullanici"), std::string::npos);
    // A number is refused as a token, not turned into text, and the error names the argument at
    // fault.
    y = gonder(komut("token_kaydet", {{"token", 7}, {"kullanici", "u"}}));
    EXPECT_FALSE(y["ok"]);
    EXPECT_NE(y["hata"].get<std::string>().find("token"), std::string::npos);
  });
  EXPECT_TRUE(o.platform.gizli.gunluk().empty());
}

TEST(TokenKomutlari, DeleteSucceedsWhenNothingIsStoredAndStopsAtTheFirstFailure) {
  test::KomutOrtami o;
  auto& depo = o.platform.gizli;
  o.calistir([&](const Gonder& gonder) {
    // Deleting is idempotent: a missing entry counts as deleted, both on a fresh store and when
    // repeated.
    EXPECT_EQ(gonder(komut("token_sil")), basari(nullptr));
    EXPECT_EQ(gonder(komut("token_sil")), basari(nullptr));
    EXPECT_EQ(gonder(kKaydet), basari(nullptr));
    EXPECT_EQ(gonder(komut("token_sil")), basari(nullptr));
    EXPECT_TRUE(depo.girdiler().empty());

    EXPECT_EQ(gonder(kKaydet), basari(nullptr));
    // Only the user entry refuses deletion. The token has to be deleted before it, or it would
    // still be there for the read below.
    depo.ariza_ata([](const std::string& islem, const std::string& ad, int) -> std::optional<GizliHata> {
      if (islem == "sil" && ad == "oturum_kullanici") return platform_hatasi("reddedildi");
      return std::nullopt;
    });
    EXPECT_EQ(gonder(komut("token_sil")), red("Platform secure storage failure: reddedildi"));
    // The token is gone; the leftover user entry reads as empty.
    EXPECT_EQ(depo.girdiler().size(), 1u);
    EXPECT_EQ(gonder(komut("token_oku")), basari(nullptr));
  });
}

TEST(TokenKomutlari, ReadFailuresRejectWithoutReturningTheToken) {
  test::KomutOrtami o;
  auto& depo = o.platform.gizli;
  depo.koy(kServis, "erisim_tokeni", "gizli-token");
  depo.koy(kServis, "oturum_kullanici", "u");
  // The token read succeeds and the user read fails after it, so the command already holds the
  // token when it has to reject.
  depo.ariza_ata([](const std::string& islem, const std::string& ad, int) -> std::optional<GizliHata> {
    if (islem == "oku" && ad == "oturum_kullanici") return GizliHata{GizliHataTuru::Utf8Degil, {}, {}, 0, {}};
    return std::nullopt;
  });
  o.calistir([&](const Gonder& gonder) {
    auto y = gonder(komut("token_oku"));
    EXPECT_EQ(y, red("Data is not UTF-8 encoded"));
    // Searches the whole serialized reply, so the token may not turn up under any other key
    // either.
    EXPECT_EQ(y.dump().find("gizli-token"), std::string::npos);
  });
}

TEST(TokenKomutlari, WithoutASecretStoreEveryTokenCommandIsRejected) {
  test::KomutOrtami o;
  // The platform then offers no store at all. The commands report this with the same prefix as an
  // unreachable store, and deleting fails here although it succeeds on an empty store.
  o.platform.gizli_depo_var = false;
  o.calistir([&](const Gonder& gonder) {
    for (const char* ad : {"token_oku", "token_sil"})
      EXPECT_EQ(gonder(komut(ad)), red("Couldn't access platform secure storage: gizli depo yok")) << ad;
    EXPECT_EQ(gonder(kKaydet), red("Couldn't access platform secure storage: gizli depo yok"));
  });
}

TEST(KomutIsleyici, RejectsEveryOtherName) {
  test::KomutOrtami o;
  o.calistir([&](const Gonder& gonder) {
    // Near misses of real names: one letter added, one cut off, another case, another character
    // for the underscore. They show that the whole name is compared exactly. The empty name gives
    // a text with two spaces in a row.
    for (const char* ad : {"token_okux", "token_ok", "Token_oku", "token_sil2", "token_kaydett", "uygulamadan_cikk",
                           "uygulamadan_ci", "tokenxkaydet", "", "store"})
      EXPECT_EQ(gonder(komut(ad)), red(std::string("Command ") + ad + " not found")) << ad;
  });
  EXPECT_TRUE(o.platform.gizli.gunluk().empty());
}

TEST(GuvenliDepo, FailureTextsFollowTheTable) {
  // One row for each failure kind. A row fills only the fields its text uses: the limit 2560
  // appears for the too-long value, and the count 2 comes from the size of the list of matches.
  struct Durum {
    GizliHata hata;
    const char* metin;
  } durumlar[] = {
      {{GizliHataTuru::Platform, "x", {}, 0, {}}, "Platform secure storage failure: x"},
      {{GizliHataTuru::Erisilemez, "y", {}, 0, {}}, "Couldn't access platform secure storage: y"},
      {{GizliHataTuru::Utf8Degil, {}, {}, 0, {}}, "Data is not UTF-8 encoded"},
      {{GizliHataTuru::CokUzun, {}, "password", 2560, {}},
       "Attribute 'password' is longer than platform limit of 2560 chars"},
      {{GizliHataTuru::Gecersiz, "cannot be empty", "user", 0, {}}, "Attribute user is invalid: cannot be empty"},
      {{GizliHataTuru::Belirsiz, {}, {}, 0, {"a", "b"}}, "Entry is matched by 2 credentials: [a, b]"},
      {{GizliHataTuru::KayitYok, {}, {}, 0, {}}, "No matching entry found in secure storage"},
  };
  for (const auto& d : durumlar) EXPECT_EQ(secure_store::hata_metni(d.hata), d.metin);

  platform::sahte::SahteGizliDepo depo;
  // An empty service or user is refused before the store is reached, which the empty log below
  // confirms.
  EXPECT_FALSE(secure_store::kayit_ac(&depo, "", "erisim_tokeni"));
  EXPECT_EQ(secure_store::kayit_yaz(&depo, kServis, "", "v"), "Attribute user is invalid: cannot be empty");
  EXPECT_TRUE(depo.gunluk().empty());
}

}  // namespace
