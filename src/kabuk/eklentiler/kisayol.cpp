/*
 * Supplies a plug-in that carries only its name, global_shortcut, and overrides no other hook of
 * the base class.
 */
#include "kabuk/eklentiler/eklentiler.hpp"

namespace quorvin::kabuk::eklentiler {
namespace {

class Eklenti_kisayol final : public Eklenti {
 public:
  std::string_view ad() const override { return "global_shortcut"; }
};

}  // namespace

std::unique_ptr<Eklenti> kisayol() { return std::make_unique<Eklenti_kisayol>(); }

}  // namespace quorvin::kabuk::eklentiler
