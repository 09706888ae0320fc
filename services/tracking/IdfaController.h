#pragma once

#include "framework/analytics/AnalyticsParameters.h"
#include "sdk/tracking/TrackingAuthorization.h"

#include <memory>

namespace engine {
class Container;
}
namespace Orvik::Core::Platform::Interfaces {
class IAnalytics;
}

namespace IDFA::Core {

// Asks the tracking-authorisation question on iPhone and reports the player's answer.
class IdfaController {
public:
    static constexpr const char* MIN_IOS_VERSION = "14.5";
    static constexpr const char* SHOWED_KEY = "IDFA_REQUEST_SHOWED";

    IdfaController();

    void Inject(engine::Container& container);
    void SetDependencies(std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> analytics,
                         std::shared_ptr<sdk::TrackingAuthorization> prompt);

    // Puts the question and completes at once; the answer is reported when it comes.
    void ShowRequest();
    // Reports the answer of the prompt (logged; denied and authorised send their events).
    void WaitResult(sdk::TrackingAuthorization::Status status);

    bool IsRequestShowed() const;
    void SetIsRequestShowed(bool value);
    bool CheckIOSVersion() const { return false; }

    bool Completed = false;

private:
    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> m_analytics;
    std::shared_ptr<sdk::TrackingAuthorization> prompt_;
    Orvik::Core::Platform::Analytics::AnalyticsParameters m_analyticsParams;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace IDFA::Core
