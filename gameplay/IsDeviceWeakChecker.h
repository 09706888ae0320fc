#pragma once

#include <optional>
#include <string_view>

// Tells from the Android API level whether the device is weak (API level 26 and below). The
// level is read from the operating system's description once, at the first use, and never
// changes afterwards.
class IsDeviceWeakChecker {
public:
    static constexpr int kFirstStrongApiLevel = 27;

    static bool IsDeviceWeak();
    // 0 when the description gives no level (not an Android system).
    static int AndroidAPILevel();

    // The level an Android description such as "Android OS 8.1.0 / API-27 (OPM1...)" gives: the
    // 3 characters after its first "-", as a decimal number with blanks allowed around it. None
    // for any other description, so a desktop kernel version such as "6.1.0-26" is not taken
    // for an API level.
    static std::optional<int> ReadAndroidApiLevel(std::string_view operatingSystem);
    static bool IsWeakLevel(std::optional<int> apiLevel) { return apiLevel && *apiLevel < kFirstStrongApiLevel; }

private:
    struct State {
        int androidAPILevel = 0;
        bool isDeviceWeak = false;
    };
    static const State& Checked();
};
