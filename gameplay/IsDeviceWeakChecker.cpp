/*
 * Works out the Android API level from the operating system's description and classes the device
 * by it. The public queries share one state, computed and logged on the first call.
 */
#include "gameplay/IsDeviceWeakChecker.h"

#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"

#include <string>

namespace {

constexpr std::string_view kAndroidPrefix = "Android";
// Three digits give at most 999, so the sum below cannot overflow.
constexpr size_t kLevelCharacters = 3;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<int> IsDeviceWeakChecker::ReadAndroidApiLevel(std::string_view operatingSystem) {
    if (!operatingSystem.starts_with(kAndroidPrefix)) return std::nullopt;
    const size_t dash = operatingSystem.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    // "Android OS 9 / API-28 (X)" yields "28 ", trimmed to "28". A dash at the very end yields an
    // empty field, which is rejected below.
    std::string_view field = operatingSystem.substr(dash + 1, kLevelCharacters);
    while (!field.empty() && IsBlank(field.front())) field.remove_prefix(1);
    while (!field.empty() && IsBlank(field.back())) field.remove_suffix(1);
    if (field.empty()) return std::nullopt;
    int level = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        level = level * 10 + (c - '0');
    }
    return level;
}

const IsDeviceWeakChecker::State& IsDeviceWeakChecker::Checked() {
    static const State state = [] {
        const std::string description = engine::SystemInfo::OperatingSystem();
        const std::optional<int> level = ReadAndroidApiLevel(description);
        State s;
        s.androidAPILevel = level.value_or(0);
        // Decided from the optional and not from the stored 0, which would count as below 27 and
        // make every system without a level weak.
        s.isDeviceWeak = IsWeakLevel(level);
        if (level) {
            engine::Log::Info("Android API level - {}", *level);
        } else {
            engine::Log::Info("Android API level - none: \"{}\" is not an Android system; the device is not weak",
                              description);
        }
        return s;
    }();
    return state;
}

bool IsDeviceWeakChecker::IsDeviceWeak() { return Checked().isDeviceWeak; }
int IsDeviceWeakChecker::AndroidAPILevel() { return Checked().androidAPILevel; }
