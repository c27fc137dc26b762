#include "kabuk/eklentiler/guncelleyici/manifest.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "kabuk/eklentiler/guncelleyici/imza.hpp"

namespace quorvin::kabuk::guncelleyici {

namespace {

std::string metin_alani(const nlohmann::json& nesne, const char* ad) {
    auto alan = nesne.find(ad);
    if (alan == nesne.end() || !alan->is_string()) return {};
    return alan->get<std::string>();
}

std::string kucuk_harf(std::string_view s) {
    std::string cikti(s);
    std::transform(cikti.begin(), cikti.end(), cikti.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return cikti;
}

}  // namespace

ManifestCozumu manifest_coz(std::string_view govde) {
    nlohmann::json belge;
    try {
        belge = nlohmann::json::parse(govde);
    } catch (const nlohmann::json::exception& hata) {
        return {std::nullopt, std::string("latest.json okunamadi: ") + hata.what()};
    }
    if (!belge.is_object()) return {std::nullopt, "latest.json gecersiz: nesne degil"};
    Manifest m;
    m.surum = metin_alani(belge, "version");
    if (m.surum.empty()) return {std::nullopt, "latest.json gecersiz: version yok"};
    m.notlar = metin_alani(belge, "notes");
    m.tarih = metin_alani(belge, "pub_date");
    if (auto platformlar = belge.find("platforms");
        platformlar != belge.end() && platformlar->is_object()) {
        for (const auto& [ad, paket] : platformlar->items()) {
            if (!paket.is_object()) continue;
            PaketBilgisi bilgi{metin_alani(paket, "url"), metin_alani(paket, "signature")};
            if (!bilgi.adres.empty() && !bilgi.imza.empty()) m.platformlar[ad] = std::move(bilgi);
        }
    }
    return {std::move(m), {}};
}

GuncellemeSecimi guncelleme_sec(const Manifest& manifest, std::string_view mevcut_surum,
                                std::string_view platform) {
    auto karsilastirma = surum_karsilastir(manifest.surum, mevcut_surum);
    if (!karsilastirma)
        return {std::nullopt, "latest.json gecersiz: surum okunamadi: " + manifest.surum};
    if (*karsilastirma <= 0) return {};

    auto paket = manifest.platformlar.find(std::string(platform));
    if (paket == manifest.platformlar.end())
        return {std::nullopt, "latest.json icinde bu platform icin paket yok: " + std::string(platform)};
    if (!adres_izinli(paket->second.adres))
        return {std::nullopt, "guncelleme paketi adresi izinli degil: " + paket->second.adres};
    return {Guncelleme{manifest.surum, manifest.notlar, manifest.tarih, paket->second.adres,
                       paket->second.imza},
            {}};
}

bool adres_izinli(std::string_view adres) {
    auto ayrac = adres.find("://");
    if (ayrac == std::string_view::npos) return false;
    std::string sema = kucuk_harf(adres.substr(0, ayrac));
    std::string_view kalan = adres.substr(ayrac + 3);
    std::string_view otorite = kalan.substr(0, kalan.find_first_of("/?#"));
    if (otorite.empty() || otorite.find('@') != std::string_view::npos) return false;
    if (otorite.find_first_of(" \t\r\n\\") != std::string_view::npos) return false;

    std::string_view makine = otorite;
    if (makine.starts_with('[')) {
        auto kapanis = makine.find(']');
        if (kapanis == std::string_view::npos) return false;
        std::string_view sonra = makine.substr(kapanis + 1);
        if (!sonra.empty() && !sonra.starts_with(':')) return false;
        makine = makine.substr(0, kapanis + 1);
    } else if (auto iki_nokta = makine.find(':'); iki_nokta != std::string_view::npos) {
        makine = makine.substr(0, iki_nokta);
    }
    if (makine.empty()) return false;
    std::string_view port = otorite.substr(makine.size());
    if (!port.empty()) {
        port.remove_prefix(1);
        if (port.find_first_not_of("0123456789") != std::string_view::npos) return false;
    }

    if (sema == "https") return true;
    if (sema != "http") return false;
    std::string ad = kucuk_harf(makine);
    return ad == "localhost" || ad == "127.0.0.1" || ad == "[::1]";
}

}  // namespace quorvin::kabuk::guncelleyici
