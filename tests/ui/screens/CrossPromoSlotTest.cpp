// The menu's cross-promotion slot: the follow promotion on odd level numbers until the promoted
// skin is owned, the banner otherwise.
#include "../../game_data/StatisticsSceneFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/remote_options/RemoteConfigManager.h"
#include "game_data/shop/IShop.h"
#include "ui/GameUiTypes.h"
#include "ui/core/TouchManager.h"
#include "ui/screens/UiManager.h"

namespace gamedatatest {
namespace {

class CrossPromoSlotTest : public GameDataScene {
protected:
    // Puts the promoted skin into the goods before a scene exists. The list is copied, extended
    // and passed to a new goods object together with the unchanged balls.
    CrossPromoSlotTest() {
        engine::ui::RegisterUiTypes();
        RegisterGameUiTypes();
        using G = Shop::ZestoShop::ZestoShopGoods;
        G::ZestoShopGood promoted;
        promoted.inventoryId = "vantreo_boy_skin_id";
        promoted.inventoryType = Shop::InventoryType::Human;
        promoted.goodType = G::GoodType::Vantreoman;
        promoted.name = "Vantreo Man";
        auto humans = goods->HumanGoods();
        humans.push_back(promoted);
        goods = std::make_shared<G>(humans, goods->BallGoods());
    }
    ~CrossPromoSlotTest() override { Managers::RemoteConfigManager::DestroyInstance(); }

    // Kept out of the constructor so that a test can swap the goods or clear the prefs first. The
    // completed level is set last, on the statistics of the scene just built.
    void Build(int completed) {
        BuildScene([this](engine::GameObject& root) {
            root.AddComponent<engine::ui::EventSystem>();
            auto* canvas = scene->CreateGameObject("Canvas");
            canvas->AddComponent<engine::ui::RectTransform>();
            canvas->AddComponent<engine::ui::Canvas>();
            canvas->AddComponent<TouchManager>();
            promote = scene->CreateGameObject("InstagramPromote", &canvas->GetTransform());
            promote->AddComponent<engine::ui::RectTransform>();
            promote->AddComponent<engine::ui::Image>();
            ui = canvas->AddComponent<UiManager>();
            ui->instagramPromote = promote;
            ui->instagramButton = promote->AddComponent<engine::ui::Button>();
        });
        Frame();
        statistics->SetLastCompletedLevel(completed);
    }
    int Sent(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics->events) n += e.name == name ? 1 : 0;
        return n;
    }

    // Both pointers belong to the current scene and are set again by Build, so they must not be
    // used between DestroyScene and the next Build.
    engine::GameObject* promote = nullptr;
    UiManager* ui = nullptr;
};

TEST_F(CrossPromoSlotTest, TheFollowPromotionTakesTheSlotOnOddLevelsFromTheThirdUntilTheSkinIsOwned) {
    struct Case {
        int completed;
        bool owned;
        bool promoted;
    };
    // The level to play is completed + 1. Completing 2 or 4 leads to levels 3 and 5, which
    // promote; 3 and 1 lead to even levels; 0 leads to level 1, which is odd but comes before the
    // third. The last case repeats 2 with the skin owned, so ownership alone turns the promotion
    // off.
    for (const Case c : {Case{2, false, true}, Case{3, false, false}, Case{1, false, false}, Case{0, false, false},
                         Case{4, false, true}, Case{2, true, false}}) {
        SCOPED_TRACE("completed " + std::to_string(c.completed) + (c.owned ? ", owned" : ""));
        DestroyScene();
        // Cleared after the old scene is gone, so anything it wrote while ending is wiped too and
        // an owned skin cannot carry over into the next case.
        prefs->DeleteAll();
        analytics->events.clear();
        Build(c.completed);
        auto item = ui->InstagramCharacter();
        ASSERT_TRUE(item);
        if (c.owned) statistics->UserProfileModel()->AddItem(item);
        ui->ShowMainScreenCrossPromo();
        EXPECT_EQ(promote->ActiveSelf(), c.promoted);
        // The show event belongs to the promotion only; showing the banner must not send it.
        EXPECT_EQ(Sent("button_skin_for_instagram_show"), c.promoted ? 1 : 0);
        ui->HideMainScreenCrossPromo();
        EXPECT_FALSE(promote->ActiveSelf());
    }
}

TEST_F(CrossPromoSlotTest, WithoutThePromotedSkinInTheGoodsTheSlotShowsTheBanner) {
    // Goes back to goods without the promoted skin. Level 3 would otherwise promote, so the
    // missing item is what decides here.
    goods = MakeGoods();
    Build(2);
    EXPECT_FALSE(ui->InstagramCharacter());
    ui->ShowMainScreenCrossPromo();
    EXPECT_FALSE(promote->ActiveSelf());
}

}  // namespace
}  // namespace gamedatatest
