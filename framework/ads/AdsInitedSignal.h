#pragma once

#include <string>

namespace Orvik::Core::Ads::Signals {

// Fired on the signal bus once the ad SDK has been asked to start.
struct AdsInitedSignal {
    std::string AdName;
};

}  // namespace Orvik::Core::Ads::Signals
