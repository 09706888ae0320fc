#include "services/consent/GdprData.h"

#include "engine/core/Log.h"

namespace GDPR::Data {

bool GdprData::IsKnownDialogType(const std::string& dialogType) {
    return dialogType == "gdpr" || dialogType == "ccpa" || dialogType == "none";
}

std::optional<GdprData> GdprData::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    // A member the reply leaves out keeps its value at creation: no "dialogType" reads as
    // "gdpr", no "minAge" as 16.
    const auto country = json.find("country");
    const auto dialogType = json.find("dialogType");
    const auto minAge = json.find("minAge");
    if ((country != json.end() && !country->is_string()) || (dialogType != json.end() && !dialogType->is_string()) ||
        (minAge != json.end() && !minAge->is_number_integer())) {
        engine::Log::Warning("GdprData: \"country\" and \"dialogType\" must be texts and \"minAge\" a whole number");
        return std::nullopt;
    }
    GdprData data;
    if (country != json.end()) data.Country = country->get<std::string>();
    if (dialogType != json.end()) data.DialogType = dialogType->get<std::string>();
    if (!IsKnownDialogType(data.DialogType)) {
        // A type we do not know (a new one, or a known one in other letters) may well need
        // consent: the player is asked. Logged by length only: the text came from outside.
        engine::Log::Error("GdprData: the consent-region service sent an unknown dialog type ({} bytes); read as \"gdpr\"",
                           data.DialogType.size());
        data.DialogType = "gdpr";
    }
    if (minAge != json.end()) {
        const int64_t age = minAge->get<int64_t>();
        data.MinAge = age < 0 || age > 200 ? 16 : static_cast<int>(age);
    }
    return data;
}

}  // namespace GDPR::Data
