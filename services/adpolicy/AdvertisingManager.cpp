/*
 * Passes banner requests to the ad service and reacts to the map and the shop. isNeedShowBanner
 * gates each show request, while hiding leaves it set, so the next ShowBanner can bring the banner
 * back. The ad service has to be injected before Awake, because the event subscriptions are made
 * only there.
 */
#include "services/adpolicy/AdvertisingManager.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/motion/TweenManager.h"
#include "framework/ads/IAds.h"
#include "gameplay/map/Map.h"
#include "ui/menu/MenuScreen.h"
#include "ui/shop/ShopWindow.h"

void AdvertisingManager::Inject(engine::Container& container) {
    if (!m_ads) m_ads = container.TryResolve<Orvik::Core::Platform::Interfaces::IAds>();
}

void AdvertisingManager::Awake() {
    // A second instance destroys itself before it subscribes, so banner events are handled once
    // and s_instance keeps the first.
    if (AdvertisingManager* existing = s_instance.Get(); existing && existing != this) {
        engine::Log::Error("Another instance of AdvertisingManager is already exist! Destroying self...");
        engine::Lifecycle::DestroyImmediate(*this);
        return;
    }
    // Set even without an ad service, so Instance() still finds the component; ShowBanner then
    // does nothing.
    s_instance = engine::Ref<AdvertisingManager>(this);
    if (!m_ads) {
        engine::Log::Error("AdvertisingManager: no ad service is bound; no banner is shown");
        return;
    }
    subscriptions_.push_back(m_ads->EventBannerLoaded.Subscribe([this] { OnBannerLoaded(); }));
    subscriptions_.push_back(Map::OnMapCreated.Subscribe([this](Map*) { HideBanner(); }));
    subscriptions_.push_back(Map::OnMapDestroyed.Subscribe([this] { ShowBanner(); }));
    subscriptions_.push_back(MenuScreen::OnOpenShop.Subscribe([this] { OnShopOpened(); }));
    subscriptions_.push_back(Ui::Screens::Shop::ShopWindow::OnBackClicked.Subscribe([this] { OnShopClosed(); }));
}

void AdvertisingManager::OnDestroy() {
    subscriptions_.clear();
    engine::TweenManager::Kill(static_cast<const void*>(this));
}

void AdvertisingManager::OnBannerLoaded() {
    engine::Log::Info("banner loaded");
    // A banner can finish loading while the shop is open; hiding it here keeps it from appearing
    // over the shop.
    if (isInShop) HideBanner();
    else ShowBanner();
}

void AdvertisingManager::ShowBanner() {
    if (!isNeedShowBanner || !m_ads) return;
    engine::Log::Info("show banner");
    m_ads->DisplayBanner();
}

void AdvertisingManager::HideBanner() {
    engine::Log::Info("hide banner");
    if (m_ads) m_ads->HideBanner();
}

void AdvertisingManager::TryShowBanner() {
    isNeedShowBanner = true;
    ShowBanner();
}

void AdvertisingManager::OnShopOpened() {
    HideBanner();
    isInShop = true;
}

void AdvertisingManager::OnShopClosed() {
    isInShop = false;
    ShowBanner();
}
