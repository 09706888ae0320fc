/*
 * Start hands straight over to TryInit, and the outcome is published through a reactive flag that
 * begins as false, so other code can read it or watch it change.
 */
#pragma once

#include "engine/motion/reactive/ReactiveProperty.h"
#include "framework/utils/RootSingletonManager.h"

#include <memory>

namespace sdk {
class SocialEvents;
}

namespace Orvik::Analytics::Facebook {

// Brings up the social network's app-events SDK at start. A failed initialisation is logged
// and not retried.
class FacebookManager : public Orvik::Core::Utils::RootSingletonManager<FacebookManager> {
public:
    void Inject(engine::Container& container) override;
    void Start() override { TryInit(); }

    void TryInit();
    // The const reference lets callers watch the flag but not set it, and it stays valid only as
    // long as the manager.
    const engine::rx::ReactiveProperty<bool>& IsInitialized() const { return m_isInitialized; }

    sdk::SocialEvents& Sdk();
    void SetSdk(std::shared_ptr<sdk::SocialEvents> socialEvents) { sdk_ = std::move(socialEvents); }

private:
    void OnInitComplete();

    bool m_underInitialization = false;
    engine::rx::ReactiveProperty<bool> m_isInitialized{false};
    engine::rx::ReactiveProperty<bool> m_isAppShown{true};
    std::shared_ptr<sdk::SocialEvents> sdk_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Orvik::Analytics::Facebook
