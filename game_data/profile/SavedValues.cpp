#include "game_data/profile/SavedValues.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

namespace Profile::Impl {

// The store answers the default for a value of another kind, so two different defaults that
// both come back mean the key holds something else.
std::optional<int> SavedValues::ReadInt(std::string_view key) {
    using engine::PlayerPrefs;
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    const int a = PlayerPrefs::GetInt(key, 0);
    if (a != 0) return a;
    if (PlayerPrefs::GetInt(key, 1) == 0) return 0;
    engine::Log::Warning("Saved value '{}' is not a whole number; it is treated as absent", key);
    return std::nullopt;
}

std::optional<std::string> SavedValues::ReadString(std::string_view key) {
    using engine::PlayerPrefs;
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    static constexpr std::string_view kProbeA = "\x01probe-a";
    static constexpr std::string_view kProbeB = "\x01probe-b";
    std::string value = PlayerPrefs::GetString(key, kProbeA);
    if (value == kProbeA && PlayerPrefs::GetString(key, kProbeB) == kProbeB) {
        engine::Log::Warning("Saved value '{}' is not a text; it is treated as absent", key);
        return std::nullopt;
    }
    return value;
}

bool SavedValues::IsPlainText(std::string_view text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

}  // namespace Profile::Impl
