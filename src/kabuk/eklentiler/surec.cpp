#include "kabuk/eklentiler/eklentiler.hpp"

namespace quorvin::kabuk::eklentiler {
namespace {

class Eklenti_surec final : public Eklenti {
 public:
  std::string_view ad() const override { return "process"; }
};

}  // namespace

std::unique_ptr<Eklenti> surec() { return std::make_unique<Eklenti_surec>(); }

}  // namespace quorvin::kabuk::eklentiler
