#pragma once
// Turning an HTTP body into UTF-8 text by the charset its Content-Type names.

#include <string>
#include <string_view>

namespace quorvin::tepsi {

// A byte-order mark wins over the header; an unnamed or unknown charset means UTF-8.
// Understands UTF-8, UTF-16LE/BE, windows-1252 (with its aliases ISO-8859-1, latin1,
// US-ASCII) and windows-1254 (ISO-8859-9, latin5). Malformed sequences become U+FFFD.
std::string govdeyi_coz(std::string_view baytlar, std::string_view icerik_turu);

// The charset parameter of a Content-Type value, lower case, quotes removed; "" if none.
std::string karakter_kumesi(std::string_view icerik_turu);

}  // namespace quorvin::tepsi
