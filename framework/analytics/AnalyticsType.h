#pragma once

#include <cstdint>

namespace Orvik::Core::Platform::Analytics {

// Flags naming the analytics sinks an event goes to.
enum class AnalyticsType : uint32_t {
    None = 0,
    Facebook = 1,
    Firebase = 4,
    Appsflyer = 8,
    Amplitude = 16,
    UA = 12,
    Default = 16,
    All = 28,
};

constexpr AnalyticsType operator|(AnalyticsType a, AnalyticsType b) {
    return static_cast<AnalyticsType>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr AnalyticsType operator&(AnalyticsType a, AnalyticsType b) {
    return static_cast<AnalyticsType>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
// True when `flags` holds every bit of `flag` (and `flag` is not empty).
constexpr bool HasFlag(AnalyticsType flags, AnalyticsType flag) {
    return flag != AnalyticsType::None && (flags & flag) == flag;
}

}  // namespace Orvik::Core::Platform::Analytics
