#pragma once
// An in-memory secret store for tests, with failures that can be injected per operation.
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kabuk/gizli_depo.hpp"

namespace quorvin::platform::sahte {

class SahteGizliDepo final : public kabuk::GizliDepo {
 public:
  using Anahtar = std::pair<std::string, std::string>;  // service, entry name
  // Decides whether one operation fails: given the operation ("oku", "yaz", "sil"), the
  // entry name and the number of that operation so far (1 = first).
  using Ariza =
      std::function<std::optional<kabuk::GizliHata>(const std::string& islem, const std::string& ad, int sira)>;

  std::variant<std::string, kabuk::GizliHata> oku(const std::string& servis, const std::string& ad) override;
  std::optional<kabuk::GizliHata> yaz(const std::string& servis, const std::string& ad,
                                      const std::string& deger) override;
  std::optional<kabuk::GizliHata> sil(const std::string& servis, const std::string& ad) override;

  void ariza_ata(Ariza a);
  // Sets or removes an entry by hand, as a user in the desktop's key manager would.
  void koy(const std::string& servis, const std::string& ad, const std::string& deger);
  void kaldir(const std::string& servis, const std::string& ad);
  std::map<Anahtar, std::string> girdiler();
  // Every operation in order: "yaz erisim_tokeni", "sil oturum_kullanici", ...
  std::vector<std::string> gunluk();

 private:
  std::optional<kabuk::GizliHata> ariza(const std::string& islem, const std::string& ad);
  std::mutex kilit_;
  std::map<Anahtar, std::string> girdiler_;
  std::map<std::string, int> sayac_;
  std::vector<std::string> gunluk_;
  Ariza ariza_;
};

}  // namespace quorvin::platform::sahte
