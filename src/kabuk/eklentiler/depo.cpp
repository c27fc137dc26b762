#include "kabuk/eklentiler/eklentiler.hpp"

namespace quorvin::kabuk::eklentiler {
namespace {

class Eklenti_depo final : public Eklenti {
 public:
  std::string_view ad() const override { return "store"; }
};

}  // namespace

std::unique_ptr<Eklenti> depo() { return std::make_unique<Eklenti_depo>(); }

}  // namespace quorvin::kabuk::eklentiler
