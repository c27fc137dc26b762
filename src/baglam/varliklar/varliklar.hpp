#pragma once
#include "kabuk/varliklar.hpp"

namespace quorvin::baglam::varliklar {

// The web interface built into the executable (generated from web/dist at build time).
kabuk::VarlikTablosu gomulu_varliklar();

}  // namespace quorvin::baglam::varliklar
