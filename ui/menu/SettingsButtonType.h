#pragma once

#include <array>
#include <string_view>

// A fan-out button of the menu's settings; 3 is not used.
enum class SettingsButtonType { GDPR = 0, Vibro = 1, Sound = 2, Message = 4 };

inline constexpr std::array<std::string_view, 5> kSettingsButtonTypeNames{"GDPR", "Vibro", "Sound", "", "Message"};
