#pragma once
// The desktop's secret store as the shell offers it: one text value per (service, entry
// name). Backends report failures by kind; the program turns them into its own texts.
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorvin::kabuk {

enum class GizliHataTuru {
  KayitYok,    // nothing stored under the names
  Platform,    // the store answered with a failure
  Erisilemez,  // the store cannot be reached (no service, locked, prompt dismissed)
  Utf8Degil,   // the stored value is not valid UTF-8
  CokUzun,     // a name or value exceeds the store's limit
  Gecersiz,    // a name is not acceptable to the store
  Belirsiz,    // more than one stored item matches
};

struct GizliHata {
  GizliHataTuru tur = GizliHataTuru::Platform;
  std::string aciklama;                 // the store's own description
  std::string oznitelik;                // CokUzun, Gecersiz: which name or value
  std::size_t sinir = 0;                // CokUzun: the limit in characters
  std::vector<std::string> eslesenler;  // Belirsiz: a description of each match
};

class GizliDepo {
 public:
  virtual ~GizliDepo() = default;
  virtual std::variant<std::string, GizliHata> oku(const std::string& servis, const std::string& ad) = 0;
  // Replaces any value stored before.
  virtual std::optional<GizliHata> yaz(const std::string& servis, const std::string& ad, const std::string& deger) = 0;
  virtual std::optional<GizliHata> sil(const std::string& servis, const std::string& ad) = 0;
};

}  // namespace quorvin::kabuk
