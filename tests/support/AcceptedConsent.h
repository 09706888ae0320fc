#pragma once

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SqlitePreferences.h"

#include <filesystem>
#include <string>

namespace testsupport {

// The consent keys of a player who accepted the privacy policy and both choices in an earlier
// run, as their save holds them: the game starts without asking.
inline void SaveAcceptedConsent() {
    engine::PlayerPrefs::SetInt("DialogShown", 1);
    engine::PlayerPrefs::SetInt("AcceptPrivacyPolicy", 1);
    engine::PlayerPrefs::SetInt("ShareAdvertisementData", 1);
    engine::PlayerPrefs::SetInt("ShareAnalyticsAndSupportData", 1);
}

// The same, written into the preferences file of the data folder `dataDir` before a run opens it.
inline void SaveAcceptedConsent(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    engine::SqlitePreferences saved((dataDir / "prefs.db").string());
    saved.SetInt("DialogShown", 1);
    saved.SetInt("AcceptPrivacyPolicy", 1);
    saved.SetInt("ShareAdvertisementData", 1);
    saved.SetInt("ShareAnalyticsAndSupportData", 1);
    saved.Save();
}

}  // namespace testsupport
