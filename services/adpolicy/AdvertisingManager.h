#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

#include <memory>
#include <vector>

namespace Orvik::Core::Platform::Interfaces {
class IAds;
}

// Shows the bottom banner once the ad policy has switched it on, and keeps it hidden while the
// shop is open.
class AdvertisingManager : public engine::Component {
public:
    static AdvertisingManager* Instance() { return s_instance.Get(); }

    void Inject(engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowBanner();
    void HideBanner();
    // Switches the banner on and shows it.
    void TryShowBanner();

    // The shop opened (hide) or closed (show again).
    void OnShopOpened();
    void OnShopClosed();

    void SetAds(std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> ads) { m_ads = std::move(ads); }

    bool isNeedShowBanner = false;
    bool isInShop = false;

private:
    static inline engine::Ref<AdvertisingManager> s_instance;

    void OnBannerLoaded();

    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> m_ads;
    std::vector<engine::Subscription> subscriptions_;
};
