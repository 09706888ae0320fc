#pragma once

namespace Orvik::Core::Platform::Analytics {

// The player's analytics consent.
enum class AnalyticsStatus { Enabled = 0, Disabled = 1, Awaiting = 2 };

}  // namespace Orvik::Core::Platform::Analytics
