#pragma once
#include <string>

#include "kabuk/tipler.hpp"

namespace quorvin::kabuk {

// Writes the file whole or not at all: a temporary file beside it, flushed, then renamed.
Hata atomik_yaz(const std::string& yol, const std::string& icerik);
Sonuc<std::string> dosya_oku(const std::string& yol);
// Creates the folder and every missing parent.
Hata dizin_olustur(const std::string& yol);
// Removes the temporary files that writes of ended processes left in the folder (and its
// subfolders when `alt_klasorler`); returns how many were removed.
int yarim_yazimlari_sil(const std::string& klasor, bool alt_klasorler);

}  // namespace quorvin::kabuk
