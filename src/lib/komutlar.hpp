#pragma once
#include <memory>
#include <string>

#include "kabuk/kabuk.hpp"

namespace quorvin::lib {

// The program's own script commands: `token_kaydet`, `token_oku`, `token_sil`,
// `uygulamadan_cik`. Returns false for any other name.
bool komut_isleyici(kabuk::Uygulama& u, const std::string& ad, const std::shared_ptr<kabuk::Cagri>& cagri);

}  // namespace quorvin::lib
