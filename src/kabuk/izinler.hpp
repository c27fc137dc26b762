#pragma once
// The resolved permission table of the windows and the address scopes of the HTTP and
// opener plug-ins.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quorvin::kabuk {

struct IzinGirdisi {
  std::string islem;    // "<plug-in>.<operation>"
  std::string pencere;  // window label
};

// One address pattern: scheme, host and port exact ("*" as the port: any port), path a
// prefix pattern ending in "*" or exact. Addresses are compared by their parsed parts, so
// "http://localhost:80@evil.example/" never passes as localhost.
struct AdresKalibi {
  std::string kalip;  // as written: "https://api.example.com/*", "http://localhost:*", "mailto:*"
};

struct Url {
  std::string sema;            // lower case, without ":"
  std::string ana_bilgisayar;  // lower case; empty for mailto:, tel:
  int port = -1;               // explicit or the scheme's default; -1 when none
  std::string yol;             // path with query, "/" when empty; the rest for opaque schemes
  bool hiyerarsik = false;
};

// Parses an absolute URL strictly (no user info, no spaces or control characters).
bool url_coz(std::string_view metin, Url& url);
bool kaliba_uyar(const AdresKalibi& kalip, std::string_view adres);
bool kapsamda(const std::vector<AdresKalibi>& kapsam, std::string_view adres);

class IzinTablosu {
 public:
  IzinTablosu() = default;
  IzinTablosu(std::vector<IzinGirdisi> girdiler, std::vector<AdresKalibi> http_kapsami,
              std::vector<AdresKalibi> acici_kapsami);

  bool izinli(std::string_view islem, std::string_view pencere) const;
  const std::vector<IzinGirdisi>& girdiler() const { return girdiler_; }
  const std::vector<AdresKalibi>& http_kapsami() const { return http_; }
  const std::vector<AdresKalibi>& acici_kapsami() const { return acici_; }

 private:
  std::vector<IzinGirdisi> girdiler_;
  std::unordered_set<std::string> anahtarlar_;  // "window\noperation"
  std::vector<AdresKalibi> http_, acici_;
};

// The shell's refusal text for an operation outside the table.
std::string izin_reddi(std::string_view islem, std::string_view pencere);

}  // namespace quorvin::kabuk
