#pragma once

#include "engine/platform/IWallClock.h"
#include "framework/storage/PersistentValue.h"

#include <chrono>
#include <string>

namespace CustomPlugins::AdsAndAnalytics::OrvikAds {

// What the user-acquisition events keep for the installation: first and last launch, the
// session and watched-ad counts and what was sent already. The first launch is stored as UTC
// ISO 8601 ("...Z"), the last launch as local time with its offset ("...+02:00").
class AnalyticsData : public Orvik::Storage::PersistentValue {
public:
    static constexpr const char* kTypeName = "CustomPlugins.AdsAndAnalytics.OrvikAds.AnalyticsData";

    std::string TypeName() const override { return kTypeName; }
    void Write(nlohmann::json& out) const override;
    // A member that is missing or of another kind keeps its value; an unreadable date throws.
    void Read(const nlohmann::json& in) override;

    static std::string FormatUtc(std::chrono::system_clock::time_point utc);
    static std::string FormatLocal(const engine::LocalDateTime& local);
    // ISO 8601 with "Z" or an offset ±hh:mm; false for anything else.
    static bool Parse(const std::string& text, engine::LocalDateTime& out);

    std::chrono::system_clock::time_point m_firstLaunch{};
    engine::LocalDateTime m_lastLaunch{};
    int m_loggedSession = 0;
    int m_sessionsCount = 0;
    int m_loggedSet = 0;
    int m_watchedAdsCount = 0;
    int m_loggedWatchedAds = 0;
    bool m_dayOneEventSended = false;
    bool m_dayOneLongSessionSended = false;
    bool m_dayTwoLongSessionSended = false;
    bool m_dayThreeLongSessionSended = false;
    bool m_wasDay1Retention = false;
    bool m_monetizationEventSent = false;
};

}  // namespace CustomPlugins::AdsAndAnalytics::OrvikAds
