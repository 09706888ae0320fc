#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Modules::Core::IpApi::Data {

// The player's country as the lookup found it; "none" until then.
class GeoData {
public:
    static const std::vector<std::string> EUROPEAN_CONTRIES;

    virtual ~GeoData() = default;

    bool IsInited = false;
    std::string Country = "none";

    // Exact, case-sensitive membership of EUROPEAN_CONTRIES.
    bool InEu() const;
    bool InCn() const { return Country == "CN"; }

    // "[PrivacyPoliceGeoData IsInited={0} InEu={1} InCn={2} Country={3}"
    virtual std::string ToString() const;

    // Reads a reply object; the country is its "cc" text. None for anything that is not an
    // object, or whose "cc" is not a text.
    static std::optional<GeoData> FromJson(const nlohmann::json& json);
};

}  // namespace Modules::Core::IpApi::Data
