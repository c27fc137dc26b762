#include "kabuk/eklentiler/eklentiler.hpp"

namespace quorvin::kabuk::eklentiler {
namespace {

class Eklenti_http final : public Eklenti {
 public:
  std::string_view ad() const override { return "http"; }
};

}  // namespace

std::unique_ptr<Eklenti> http() { return std::make_unique<Eklenti_http>(); }

}  // namespace quorvin::kabuk::eklentiler
