#pragma once

#include "framework/geo/GeoData.h"

#include <optional>
#include <string>

namespace GDPR::Data {

// The consent-region service's reply: the country, the dialog to show ("gdpr", "ccpa" or
// "none") and the region's minimum age.
class GdprData : public ::Modules::Core::IpApi::Data::GeoData {
public:
    GdprData() { Country = "none"; }

    std::string DialogType = "gdpr";
    int MinAge = 16;

    bool InCalifornia() const { return DialogType == "ccpa"; }
    static bool IsKnownDialogType(const std::string& dialogType);

    // A reply that is not an object, or holds "country", "dialogType" or "minAge" of the wrong
    // kind, is no record (a failed try); a member left out keeps its value at creation. A
    // dialog type other than "gdpr", "ccpa" and "none" is logged and read as "gdpr".
    static std::optional<GdprData> FromJson(const nlohmann::json& json);
};

}  // namespace GDPR::Data
