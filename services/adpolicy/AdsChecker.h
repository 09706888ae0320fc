#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

#include <memory>
#include <vector>

namespace Orvik::Core::Platform::Interfaces {
class IAds;
}

// The game's interstitial and banner policy: an interstitial ("game") after each completed level
// once the player has gone far enough, forced through the waiting time after enough levels, none
// during the grace period after the rate-us update, and the bottom banner switched on by level.
class AdsChecker : public engine::Component {
public:
    static constexpr const char* kPlacement = "game";

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsAdsGracePeriod() const;
    void TryShowInterstitial();
    // The start banner's check: 2 completed levels with the defaults (no "+ 1" here).
    void CheckStartBanner();

    void SetAds(std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> ads) { m_ads = std::move(ads); }
    int GameNumber() const { return gameNumber; }

    float timeToShowEnd = 0.5f;

private:
    engine::Routine ShowAfterLevel();
    // Stops sound channel 2, then channel 1, so nothing plays under an interstitial.
    void StopSounds();

    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> m_ads;
    int gameNumber = 0;
    std::vector<engine::Subscription> subscriptions_;
    engine::Subscription remoteOptions_;
};
