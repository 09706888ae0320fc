#include "framework/geo/GeoData.h"

#include <algorithm>

namespace Modules::Core::IpApi::Data {

const std::vector<std::string> GeoData::EUROPEAN_CONTRIES = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK",
                                                              "EE", "FI", "FR", "DE", "GR", "HU", "IE",
                                                              "IT", "LV", "LT", "LU", "MT", "NL", "PL",
                                                              "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

bool GeoData::InEu() const {
    return std::find(EUROPEAN_CONTRIES.begin(), EUROPEAN_CONTRIES.end(), Country) != EUROPEAN_CONTRIES.end();
}

std::string GeoData::ToString() const {
    auto flag = [](bool b) { return b ? "True" : "False"; };
    return std::string("[PrivacyPoliceGeoData IsInited=") + flag(IsInited) + " InEu=" + flag(InEu()) +
           " InCn=" + flag(InCn()) + " Country=" + Country;
}

std::optional<GeoData> GeoData::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    GeoData data;
    if (auto it = json.find("cc"); it != json.end()) {
        if (!it->is_string()) return std::nullopt;
        data.Country = it->get<std::string>();
    }
    return data;
}

}  // namespace Modules::Core::IpApi::Data
