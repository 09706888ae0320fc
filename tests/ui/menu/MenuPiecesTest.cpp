/*
 * Covers two small menu pieces: the shipped support settings with their store address check, and
 * the button tint that follows rewarded video availability. Both tests build a bare engine on a
 * manual clock, and the second swaps in ads whose availability the test switches by hand.
 */
#include "game_data/ShopFixture.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "ui/menu/AdsButton.h"
#include "ui/menu/MenuTypes.h"
#include "ui/menu/SupportSettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(SupportSettings, TheShippedAddressesAreUsableAndOnlyWebStorePagesPass) {
    // The types are registered before LoadDefault reads the settings asset.
    RegisterMenuTypes();
    engine::ScopedLogCapture log;
    engine::ManualClock clock;
    engine::Engine engine(clock);
    const SupportSettings* settings = SupportSettings::LoadDefault();
    ASSERT_NE(settings, nullptr);
    EXPECT_NE(settings->supportEmail.find('@'), std::string::npos);
    EXPECT_TRUE(SupportSettings::IsStorePageAddress(settings->storePageUrl));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);

    struct Case { const char* url; bool ok; };
    for (const Case c : {Case{"https://store.example/app?id=1", true}, Case{"HTTP://store.example", true},
                         Case{"ftp://store.example/app", false}, Case{"mailto:a@b.example", false},
                         Case{"javascript:alert(1)", false}, Case{"https://", false}, Case{"https:///path", false},
                         Case{"file:///etc/passwd", false}, Case{"https://store.example/a b", false}, Case{"", false}})
        EXPECT_EQ(SupportSettings::IsStorePageAddress(c.url), c.ok) << c.url;
}

// Rewarded videos that come and go as the test says.
class SwitchingAds : public shop_test::FakeAds {
public:
    bool IsRewardedVideoAvailable() override { return available; }
    bool available = false;
};

TEST(AdsButton, GreysTheButtonWhileNoVideoIsAvailable) {
    engine::ui::RegisterUiTypes();
    engine::ManualClock clock;
    engine::Engine engine(clock);
    engine::Scene& scene = engine.CreateScene("menu");
    auto ads = std::make_shared<SwitchingAds>();
    engine::GameObject* button = scene.CreateGameObject("VideoButton");
    auto* image = button->AddComponent<engine::ui::Image>();
    auto* label = scene.CreateGameObject("Label", &button->GetTransform())->AddComponent<engine::ui::Text>();
    auto* tint = button->AddComponent<AdsButton>();
    tint->SetAds(ads);
    tint->textOnButton = label;
    // The ads and the label are set before the first step, so the starting tint already covers
    // both.
    engine.Step(0.02f);
    EXPECT_EQ(image->Color(), tint->noAdsColor);
    EXPECT_EQ(label->Color(), tint->noAdsColor);
    ads->available = true;
    // The flag changes before the event is raised, so the button gets the same answer from the
    // event's argument and from asking the ads.
    ads->EventRewardedVideoAvailabilityChanged.Raise(true);
    EXPECT_EQ(image->Color(), tint->normalColor);
    EXPECT_EQ(label->Color(), tint->normalColor);
    ads->available = false;
    ads->EventRewardedVideoAvailabilityChanged.Raise(false);
    // Compares with literal numbers, so a changed default of noAdsColor is noticed too.
    EXPECT_EQ(image->Color(), glm::vec4(193.f / 255.f, 192.f / 255.f, 192.f / 255.f, 1.f));
}

}  // namespace
