#pragma once

#include <string>

namespace Orvik::Core::Ads::State {

// The rewarded gate every rewarded request passes.
class IAdsStateChecker {
public:
    virtual ~IAdsStateChecker() = default;
    virtual void SetIsUnderShowing(bool value) = 0;
    virtual bool IsAdsAvailable(const std::string& placement) = 0;
    virtual void RewardVideoCallback() = 0;
};

}  // namespace Orvik::Core::Ads::State
