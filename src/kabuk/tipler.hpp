#pragma once
// Small shared vocabulary of the shell.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace quorvin::kabuk {

using Json = nlohmann::ordered_json;

// An operation's outcome: nothing on success, the error text on failure.
using Hata = std::optional<std::string>;

// A value or an error text.
template <typename T>
class Sonuc {
 public:
  Sonuc(T deger) : ic_(std::move(deger)) {}  // NOLINT: implicit by design
  static Sonuc hata(std::string metin) { return Sonuc(HataMetni{std::move(metin)}); }

  bool tamam() const { return std::holds_alternative<T>(ic_); }
  explicit operator bool() const { return tamam(); }
  T& deger() { return std::get<T>(ic_); }
  const T& deger() const { return std::get<T>(ic_); }
  T& operator*() { return deger(); }
  const T& operator*() const { return deger(); }
  T* operator->() { return &deger(); }
  const T* operator->() const { return &deger(); }
  const std::string& hata_metni() const { return std::get<HataMetni>(ic_).metin; }

 private:
  struct HataMetni {
    std::string metin;
  };
  explicit Sonuc(HataMetni h) : ic_(std::move(h)) {}
  std::variant<T, HataMetni> ic_;
};

}  // namespace quorvin::kabuk
