/*
 * Translates tray clicks and update-check outcomes into plain values that the shell carries out;
 * nothing here touches a window or emits an event. Menu ids become one of the TepsiEylemi
 * alternatives, and an instrument click also carries a script and a JSON payload for the same
 * route. The two are encoded separately, so a failed script still leaves a payload to emit.
 */
#include "tepsi/olaylar.hpp"

#include <nlohmann/json.hpp>

#include "tepsi/fiyat_durumu.hpp"
#include "tepsi/menu.hpp"

namespace quorvin::tepsi {

using Json = nlohmann::ordered_json;

namespace {
std::string json_yaz(const Json& deger) {
  // Texts from outside may hold broken UTF-8: replace rather than throw.
  return deger.dump(-1, ' ', false, Json::error_handler_t::replace);
}
}  // namespace

TepsiEylemi tepsi_menu_olayi(std::string_view id) {
  if (id == MENU_GOSTER) return PencereyiGoster{};
  if (id == MENU_GUNCELLEME) return GuncellemeyiDenetle{};
  if (id == MENU_CIKIS) return Cik{0};
  if (id.starts_with(MENU_ENSTRUMAN_ONEKI)) {
    std::string_view sembol = id.substr(MENU_ENSTRUMAN_ONEKI.size());
    for (const Enstruman& satir : ENSTRUMANLAR) {
      // The rest of the id must equal a symbol exactly; if none does, the loop ends and the click
      // does nothing.
      if (satir.sembol != sembol) continue;
      RotaBetigi betik = rota_betigi(satir.rota);
      Gezin gezin{std::string(satir.sembol),
                  std::string(satir.rota),
                  betik.betik,
                  {},
                  rota_olayi_yuku(satir.sembol, satir.rota)};
      if (!betik.betik) gezin.hata_satiri = "[tepsi] rota kodlanamadi: " + betik.hata;
      return gezin;
    }
  }
  return Hicbiri{};
}

// Encoding the route as JSON quotes and escapes it, so a quote mark inside it cannot end the
// script's string. Unlike json_yaz, this dump is strict: invalid UTF-8 throws, and the caller gets
// the error text instead of a script with an altered route.
RotaBetigi rota_betigi(std::string_view rota) {
  try {
    return {"window.location.hash = " + Json(rota).dump() + ";", {}};
  } catch (const Json::exception& hata) {
    return {std::nullopt, hata.what()};
  }
}

std::string rota_olayi_yuku(std::string_view sembol, std::string_view rota) {
  Json yuk;
  // The first key turns the null value into an object, and ordered_json keeps the keys in
  // insertion order.
  yuk["sembol"] = sembol;
  yuk["rota"] = rota;
  return json_yaz(yuk);
}

bool ikon_olayi_pencereyi_gosterir(IkonOlayiTuru tur, FareDugmesi dugme) {
  return tur == IkonOlayiTuru::CiftTiklama && dugme == FareDugmesi::Sol;
}

// Each outcome fills the same three payload keys, with surum null unless there is a new version. A
// failed check differs from "no update" by kontrol_edildi being false, and only it sets
// hata_satiri.
GuncellemeBildirimi guncelleme_bildirimi(const GuncellemeYaniti& yanit) {
  Json yuk;
  GuncellemeBildirimi bildirim{"Quorvin", {}, {}, std::nullopt};
  if (std::holds_alternative<GuncellemeYok>(yanit)) {
    bildirim.govde = "Quorvin güncel.";
    yuk["kontrol_edildi"] = true;
    yuk["var"] = false;
    yuk["surum"] = nullptr;
  } else if (const auto* yeni = std::get_if<YeniSurum>(&yanit)) {
    bildirim.govde = "Yeni sürüm yayında: " + yeni->surum;
    yuk["kontrol_edildi"] = true;
    yuk["var"] = true;
    yuk["surum"] = yeni->surum;
  } else {
    const auto& hata = std::get<GuncellemeHatasi>(yanit);
    bildirim.hata_satiri = "[tepsi] guncelleme kontrolu basarisiz: " + hata.metin;
    bildirim.govde = "Güncelleme kontrolü yapılamadı.";
    yuk["kontrol_edildi"] = false;
    yuk["var"] = false;
    yuk["surum"] = nullptr;
  }
  bildirim.olay_yuku = json_yaz(yuk);
  return bildirim;
}

std::string bildirim_hatasi_satiri(std::string_view hata) {
  return "[tepsi] bildirim gosterilemedi: " + std::string(hata);
}

}  // namespace quorvin::tepsi
