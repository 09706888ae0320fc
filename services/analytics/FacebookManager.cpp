/*
 * Starts the social SDK at most once at a time and publishes success through m_isInitialized.
 */
#include "services/analytics/FacebookManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "sdk/social/SocialEvents.h"

namespace Orvik::Analytics::Facebook {

void FacebookManager::Inject(engine::Container& container) {
    if (!sdk_) sdk_ = container.TryResolve<sdk::SocialEvents>();
}

sdk::SocialEvents& FacebookManager::Sdk() {
    if (!sdk_) sdk_ = std::make_shared<sdk::SocialEvents>(sdk::SocialEventsSettings::LoadDefault());
    return *sdk_;
}

void FacebookManager::TryInit() {
    if (m_underInitialization) return;
    if (Sdk().IsInitialized()) {
        Sdk().ActivateApp();
        return;
    }
    // Set before Init, so that a callback run inside that call can clear the flag without it being
    // set again afterwards.
    m_underInitialization = true;
    std::weak_ptr<int> alive = alive_;
    Sdk().Init(
        [this, alive] {
            if (!alive.expired()) OnInitComplete();
        },
        [this, alive](bool shown) {
            if (!alive.expired()) m_isAppShown.SetValue(shown);
        });
}

void FacebookManager::OnInitComplete() {
    // Cleared on failure too, so a later TryInit can try again.
    m_underInitialization = false;
    if (!Sdk().IsInitialized()) {
        engine::Log::Warning("Failed to Initialize the Facebook SDK");
        return;
    }
    Sdk().ActivateApp();
    // Comes after ActivateApp because observers may send their queued events as soon as the value
    // changes.
    m_isInitialized.SetValue(true);
}

}  // namespace Orvik::Analytics::Facebook
