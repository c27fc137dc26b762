/*
 * Registers the process under the program's identifier and hands the arguments of a later launch
 * to a callback. kur installs the handler and hazir supplies the application it needs; a launch
 * reported before hazir is dropped.
 */
#include "kabuk/eklentiler/eklentiler.hpp"

namespace quorvin::kabuk::eklentiler {
namespace {

class TekOrnek final : public Eklenti {
 public:
  explicit TekOrnek(IkinciBaslatma g) : geri_(std::move(g)) {}
  std::string_view ad() const override { return "single_instance"; }

  Hata kur(KurulumDurumu& d) override {
    auto birincil =
        d.platform.tek_ornek(d.baglam.kimlik.tanimlayici, [this](std::vector<std::string> a, std::string k) {
          if (uygulama_ && geri_) geri_(*uygulama_, std::move(a), std::move(k));
        });
    if (!birincil) return birincil.hata_metni();
    // Not being the first instance is no error: only the flag tells the caller.
    if (!*birincil) d.ikinci_ornek = true;
    return {};
  }
  void hazir(Uygulama& u) override { uygulama_ = &u; }

 private:
  IkinciBaslatma geri_;
  Uygulama* uygulama_ = nullptr;
};

}  // namespace

std::unique_ptr<Eklenti> tek_ornek(IkinciBaslatma geri_cagirim) {
  return std::make_unique<TekOrnek>(std::move(geri_cagirim));
}

}  // namespace quorvin::kabuk::eklentiler
