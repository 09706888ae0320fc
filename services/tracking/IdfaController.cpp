/*
 * Asks for tracking permission through the prompt and turns the answer into log lines and
 * analytics events. ShowRequest starts the question and WaitResult receives the status later.
 * Completed, which IdfaWaiter polls, is set by both, so loading does not wait for the player's
 * answer.
 */
#include "services/tracking/IdfaController.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/analytics/IAnalytics.h"

namespace IDFA::Core {

using Orvik::Core::Platform::Analytics::AnalyticsType;
using Status = sdk::TrackingAuthorization::Status;

// Both answer events carry this same parameter, so it is set once here.
IdfaController::IdfaController() { m_analyticsParams["popup_type"] = "native"; }

void IdfaController::Inject(engine::Container& container) {
    m_analytics = container.TryResolve<Orvik::Core::Platform::Interfaces::IAnalytics>();
    prompt_ = container.TryResolve<sdk::TrackingAuthorization>();
}

void IdfaController::SetDependencies(std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> analytics,
                                     std::shared_ptr<sdk::TrackingAuthorization> prompt) {
    m_analytics = std::move(analytics);
    prompt_ = std::move(prompt);
}

bool IdfaController::IsRequestShowed() const { return engine::PlayerPrefs::GetInt(SHOWED_KEY, 0) != 0; }

void IdfaController::SetIsRequestShowed(bool value) { engine::PlayerPrefs::SetInt(SHOWED_KEY, value ? 1 : 0); }

void IdfaController::ShowRequest() {
    // Made on first use, inside the running engine, whose frames give its answers.
    if (!prompt_) prompt_ = std::make_shared<sdk::TrackingAuthorization>();
    if (!IsRequestShowed()) {
        // Marked before asking, so a further call does not put the question again even while the
        // answer is pending.
        SetIsRequestShowed(true);
        // The answer may come after the controller is gone; the expired token then keeps the
        // callback from touching this.
        std::weak_ptr<bool> alive = alive_;
        prompt_->RequestAuthorization([this, alive](Status status) {
            if (!alive.expired()) WaitResult(status);
        });
    }
    // Also reached when the question was shown earlier, so that the waiting step can still end.
    Completed = true;
}

void IdfaController::WaitResult(Status status) {
    switch (status) {
        case Status::NotDetermined: engine::Log::Info("IDFA AuthorizationStatus: NOT_DETERMINED"); break;
        case Status::Restricted: engine::Log::Info("IDFA AuthorizationStatus: RESTRICTED"); break;
        case Status::Denied:
            // Analytics is optional: without it the answer is only logged.
            if (m_analytics) m_analytics->CustomEvent("popup_idfa_deny", m_analyticsParams, AnalyticsType::Amplitude, true);
            engine::Log::Info("IDFA AuthorizationStatus: DENIED");
            break;
        case Status::Authorized:
            if (m_analytics) m_analytics->CustomEvent("popup_idfa_allow", m_analyticsParams, AnalyticsType::Amplitude, true);
            engine::Log::Info("IDFA AuthorizationStatus: AUTHORIZED");
            break;
    }
    Completed = true;
}

}  // namespace IDFA::Core
