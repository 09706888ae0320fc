/*
 * Maps the ad settings to named fields for the asset and lets SetKeys overlay the key part from
 * JSON text. Both use the same member names, so a renamed key must change in Fields, in SetKeys
 * and in the stored data.
 */
#include "services/ads/ApplovinAdConfig.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/data/FieldVisitor.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvik::Ads::Applovin {

void ApplovinAdConfig::Keys::Fields(engine::FieldVisitor& v) {
    v.Field("m_maxSdkKey", m_maxSdkKey);
    v.Field("m_bannerAdUnitId", m_bannerAdUnitId);
    v.Field("m_interstitialAdUnitId", m_interstitialAdUnitId);
    v.Field("m_rewardedlAdUnitId", m_rewardedlAdUnitId);
}

void ApplovinAdConfig::Fields(engine::FieldVisitor& v) {
    AbstractAdConfig::Fields(v);
    v.Field("m_keys", m_keys);
    v.Field("m_isChineseDisabled", m_isChineseDisabled);
    v.Field("m_verboseLogging", m_verboseLogging);
    v.Field("m_internetCheckUrl", m_internetCheckUrl);
}

namespace {

// A value of another type, such as a number or null, is treated as missing and leaves target
// alone; an empty string does replace it.
void ReadText(const nlohmann::json& json, const char* name, std::string& target) {
    auto it = json.find(name);
    if (it != json.end() && it->is_string()) target = it->get<std::string>();
}

// The two platforms are read separately: {"m_iosKey":"b1"} changes the iOS id and keeps the
// Android one.
void ReadKey(const nlohmann::json& json, const char* name, Orvik::Core::Ads::CrossPlatformKey& key) {
    auto it = json.find(name);
    if (it == json.end() || !it->is_object()) return;
    ReadText(*it, "m_androidKey", key.m_androidKey);
    ReadText(*it, "m_iosKey", key.m_iosKey);
}

}  // namespace

void ApplovinAdConfig::SetKeys(const std::string& text) {
    // Text that fails to parse becomes a null value here, so the one object check covers it as
    // well as arrays and plain values.
    const nlohmann::json json = engine::JsonText::Parse(text, "ApplovinAdConfig keys").value_or(nlohmann::json());
    if (!json.is_object()) {
        engine::Log::Error("ApplovinAdConfig: the keys are not a JSON object; nothing changed");
        return;
    }
    ReadText(json, "m_maxSdkKey", m_keys.m_maxSdkKey);
    ReadKey(json, "m_bannerAdUnitId", m_keys.m_bannerAdUnitId);
    ReadKey(json, "m_interstitialAdUnitId", m_keys.m_interstitialAdUnitId);
    ReadKey(json, "m_rewardedlAdUnitId", m_keys.m_rewardedlAdUnitId);
}

}  // namespace Orvik::Ads::Applovin
