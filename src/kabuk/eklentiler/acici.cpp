#include "kabuk/eklentiler/eklentiler.hpp"

namespace quorvin::kabuk::eklentiler {
namespace {

class Eklenti_acici final : public Eklenti {
 public:
  std::string_view ad() const override { return "opener"; }
};

}  // namespace

std::unique_ptr<Eklenti> acici() { return std::make_unique<Eklenti_acici>(); }

}  // namespace quorvin::kabuk::eklentiler
