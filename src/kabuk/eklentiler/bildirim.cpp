#include "kabuk/eklentiler/eklentiler.hpp"

namespace quorvin::kabuk::eklentiler {
namespace {

class Eklenti_bildirim final : public Eklenti {
 public:
  std::string_view ad() const override { return "notification"; }
};

}  // namespace

std::unique_ptr<Eklenti> bildirim() { return std::make_unique<Eklenti_bildirim>(); }

}  // namespace quorvin::kabuk::eklentiler
