/*
 * Puts a Ctrl/Meta+Q key listener into each page that finishes loading; the flag it sets on the
 * page's window object keeps a second run in the same document from adding another.
 */
#include "lib/cikis_kisayolu.hpp"

#include <cstdio>
#include <string>

namespace quorvin::lib {

const std::string_view CIKIS_KISAYOLU_BETIGI = R"JS(
(function () {
  if (window.__quorvinCikisKisayolu) return;
  window.__quorvinCikisKisayolu = true;
  window.addEventListener("keydown", function (olay) {
    var kontrol = olay.ctrlKey || olay.metaKey;
    if (!kontrol || olay.shiftKey || olay.altKey) return;
    if (olay.key !== "q" && olay.key !== "Q") return;
    olay.preventDefault();
    var kopru = window.__QUORVIN__;
    if (kopru && typeof kopru.invoke === "function") {
      kopru.invoke("uygulamadan_cik");
    }
  });
})();
)JS";

void cikis_kisayolu_kur(kabuk::Pencere& p, const kabuk::SayfaYukleme& olay) {
  // A new document starts without the flag, so the script has to run again after each load.
  if (olay.tur != kabuk::YuklemeTuru::Bitti) return;
  p.betik_calistir(std::string(CIKIS_KISAYOLU_BETIGI), [](kabuk::Hata h) {
    if (h) std::fprintf(stderr, "[tepsi] cikis kisayolu kurulamadi: %s\n", h->c_str());
  });
}

}  // namespace quorvin::lib
