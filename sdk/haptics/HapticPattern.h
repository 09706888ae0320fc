#pragma once

#include <array>
#include <string_view>

namespace sdk {

// The device's named vibration patterns. None plays nothing.
enum class HapticPattern { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

// Names in value order, for settings files and logs.
inline constexpr std::array<std::string_view, 8> kHapticPatternNames{
    "Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact", "HeavyImpact", "None"};

}  // namespace sdk
