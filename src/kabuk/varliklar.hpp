#pragma once
// The embedded web files: one brotli stream per file, keyed by its path from the web root.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kabuk/tipler.hpp"

namespace quorvin::kabuk {

struct VarlikGirdisi {
  std::string_view yol;  // "/index.html", "/assets/..."
  std::span<const std::uint8_t> brotli;
};

class VarlikTablosu {
 public:
  VarlikTablosu() = default;
  VarlikTablosu(std::span<const VarlikGirdisi> girdiler, std::vector<std::string> genel_betik_ozetleri = {});

  // Exact lookup: the compressed stream, or null.
  const VarlikGirdisi* bul(std::string_view yol) const;
  std::size_t boyut() const { return girdiler_.size(); }
  std::span<const VarlikGirdisi> girdiler() const { return girdiler_; }
  // Hashes of scripts the shell may add to every page's policy.
  const std::vector<std::string>& genel_betik_ozetleri() const { return ozetler_; }

 private:
  std::span<const VarlikGirdisi> girdiler_;
  std::unordered_map<std::string_view, const VarlikGirdisi*> dizin_;
  std::vector<std::string> ozetler_;
};

struct VarlikYaniti {
  std::string yol;  // the key that answered
  std::string icerik_turu;
  std::vector<std::uint8_t> govde;
  bool html = false;
  std::shared_ptr<void> omur;  // let go after the bytes: the body store counts them until then
};

// Content type by the file's kind.
std::string icerik_turu(std::string_view yol);

// Answers one request path of the application's own origin: exact, then ".html", then
// "/index.html", then the start page. Fails only when the table lacks the start page or a
// stream does not decode.
Sonuc<VarlikYaniti> varlik_sun(const VarlikTablosu& tablo, std::string_view istek_yolu);

// Decodes one complete brotli stream.
Sonuc<std::vector<std::uint8_t>> brotli_coz(std::span<const std::uint8_t> akis);

}  // namespace quorvin::kabuk
