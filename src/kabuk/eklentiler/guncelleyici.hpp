#pragma once
// The updater plug-in's own entry points: the check that the tray shares, and the plug-in
// with a chosen install target for tests.
#include <filesystem>
#include <memory>

#include "kabuk/eklentiler/guncelleyici/manifest.hpp"
#include "kabuk/kabuk.hpp"

namespace quorvin::kabuk::guncelleyici {

// Reads the manifest from the context's endpoints in turn (the first one that answers) and
// picks a strictly newer version with a package for this platform.
GuncellemeSecimi guncelleme_denetle(const Baglam& baglam);

struct GuncelleyiciSecenekleri {
  // The file an install replaces; empty: the running executable, as it was at start.
  std::filesystem::path hedef;
};

}  // namespace quorvin::kabuk::guncelleyici

namespace quorvin::kabuk::eklentiler {
std::unique_ptr<Eklenti> guncelleyici(guncelleyici::GuncelleyiciSecenekleri secenekler);
}
