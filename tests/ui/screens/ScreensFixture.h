/*
 * Gives screen tests a UI scene with an input lock, a fake ad service and a container, plus short
 * helpers to open templates, tap objects and read coins, keys and event counts. BuildScreens has
 * to run before Open or Video: it makes the canvas that Open parents to and creates and binds the
 * ads. The container and `ads` share one instance, so a video asked for by an opened screen can be
 * ended from the test through Video.
 */
#pragma once

#include "ui/UiSceneFixture.h"

#include "game_data/ShopFixture.h"

#include "engine/di/Container.h"
#include "engine/input/BackKey.h"
#include "engine/ui/Button.h"
#include "framework/ads/IAds.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/KeyCurrency.h"
#include "ui/GameUiTypes.h"
#include "ui/core/TouchManager.h"
#include "ui/popups/PopupManager.h"

#include <memory>
#include <string>

namespace uiscreenstest {

// The UI scene with the input lock, the popup manager and a container that fills the ad
// service of what it makes; the rewarded videos end when the test says so.
class ScreensScene : public UiScene {
public:
    ScreensScene() { RegisterGameUiTypes(); }
    // BackKey is reached through static calls, so what a test leaves there would outlive its
    // scene.
    ~ScreensScene() override { engine::BackKey::Reset(); }

    // BuildUi comes before the touch manager, which is handed the scene's event system.
    void BuildScreens() {
        goods = Shop::ZestoShop::ZestoShopGoods::LoadDefault();
        BuildUi();
        touch = scene->CreateGameObject("TouchManager")->AddComponent<TouchManager>();
        touch->SetMainEventSystem(eventSystem);
        ads = std::make_shared<shop_test::FakeAds>();
        container.Bind<Orvik::Core::Platform::Interfaces::IAds>().FromInstance(ads);
        Frame();
    }
    engine::GameObject* Open(const std::string& path) {
        engine::GameObject* object = container.InstantiateTemplate(path, &canvas->GetTransform());
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    static engine::GameObject* Child(engine::GameObject& root, const std::string& path) {
        engine::Transform* t = root.GetTransform().Find(path);
        return t ? &t->GetGameObject() : nullptr;
    }
    // A null object counts as a failed tap, so a Child lookup that found nothing can be passed
    // straight in.
    bool Tap(engine::GameObject* object) { return object && eventSystem->Click(*object); }
    bool Tap(engine::ui::Button* button) { return button && Tap(&button->GetGameObject()); }
    float Coins() { return statistics->UserProfileModel()->GetWallet<Shop::Impl::CoinCurrency>()->Amount(); }
    float Keys() { return statistics->UserProfileModel()->GetWallet<Shop::Impl::KeyCurrency>()->Amount(); }
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& name : analytics->Names()) n += name == event ? 1 : 0;
        return n;
    }
    // The last rewarded video asked for.
    shop_test::FakeAds::Request& Video() { return ads->requests.back(); }

    engine::Container container;
    std::shared_ptr<shop_test::FakeAds> ads;
    TouchManager* touch = nullptr;
};

}  // namespace uiscreenstest
