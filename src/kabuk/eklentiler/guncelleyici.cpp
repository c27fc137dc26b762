#include "kabuk/eklentiler/eklentiler.hpp"

namespace quorvin::kabuk::eklentiler {
namespace {

class Eklenti_guncelleyici final : public Eklenti {
 public:
  std::string_view ad() const override { return "updater"; }
};

}  // namespace

std::unique_ptr<Eklenti> guncelleyici() { return std::make_unique<Eklenti_guncelleyici>(); }

}  // namespace quorvin::kabuk::eklentiler
