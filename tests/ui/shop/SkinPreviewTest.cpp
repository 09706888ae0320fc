/*
 * Drives the shop's skin preview drawer without a window, using real rows of the default goods
 * table, and checks what it shows through scene objects and material paths rather than pixels.
 * Each test gets a fresh drawer from its prefab, turns a table row into a shop item, hands it to
 * DrawSkin and steps frames before looking at the current view. The drawer decides whether to
 * rebuild by the identity of the item object, so it matters whether a test reuses an item or makes
 * a new one. The last two tests draw no skin and check the prefab's delayed light and its camera's
 * target texture.
 */
#include "ui/UiSceneFixture.h"

#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/render/Renderer.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/shop/ZestoShopSettings.h"
#include "gameplay/RandomDanceAnimation.h"
#include "ui/shop/SkinWindowDrawer.h"

#include <memory>
#include <string>

namespace uiscreenstest {
namespace {

using Ui::Screens::Shop::SkinWindowDrawer;
using Goods = Shop::ZestoShop::ZestoShopGoods;

// A listed item of a shipped goods row, locked or not.
class RowItem : public Shop::IShopItem {
public:
    RowItem(const Goods::ZestoShopGood& row, bool locked) : row_(row), locked_(locked) {}
    Shop::InventoryType GetInventoryType() const override { return row_.inventoryType; }
    const std::string& InventoryId() const override { return row_.inventoryId; }
    const std::string& Icon() const override { return row_.icon; }
    const std::string& SkinPrefab() const override { return row_.skinPrefab; }
    bool IsLocked() const override { return locked_; }
    int CategoryId() const override { return static_cast<int>(row_.category); }
    float Cost() const override { return row_.price; }
    const std::string& Name() const override { return row_.name; }

private:
    // A copy of the row, so the item does not depend on the table staying alive, and the string
    // getters return references that last as long as the item.
    Goods::ZestoShopGood row_;
    bool locked_;
};

class SkinPreview : public UiScene {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests use the table, the
    // settings and the drawer without checking them again.
    void SetUp() override {
        BuildUi();
        goodsTable = Goods::LoadDefault();
        settings = Shop::ZestoShop::ZestoShopSettings::Load(Shop::ZestoShop::ZestoShopSettings::DefaultPath);
        ASSERT_TRUE(goodsTable && settings);
        drawer = engine::Instantiate("UI/Shop/SkinWindowDrawer", glm::vec3(2000.f), glm::quat(1, 0, 0, 0))->GetComponent<SkinWindowDrawer>();
        ASSERT_NE(drawer, nullptr);
    }
    // Takes the first row that matches both category and type. Each call makes a new object, so
    // two calls with the same arguments give equal contents but different pointers. With no match
    // the test is marked failed but goes on, with a null item.
    std::shared_ptr<Shop::IShopItem> Item(Shop::ZestoShop::ZestoShopCategory category, Shop::InventoryType type, bool locked) {
        for (const auto& row : goodsTable->Goods()) {
            if (row.category == category && row.inventoryType == type) return std::make_shared<RowItem>(row, locked);
        }
        ADD_FAILURE() << "no such row";
        return nullptr;
    }
    // Inactive children count too, and a single material with another path makes the answer false.
    // A view with no renderers also gives false, so an empty view cannot pass for a dark one.
    static bool AllSilhouette(engine::GameObject& view) {
        auto renderers = view.GetComponentsInChildren<engine::Renderer>(true);
        if (renderers.empty()) return false;
        for (auto* r : renderers) {
            for (auto& m : r->SharedMaterials()) {
                if (m.Path() != "Materials/Silhouette") return false;
            }
        }
        return true;
    }
    std::shared_ptr<Goods> goodsTable;
    Shop::ZestoShop::ZestoShopSettings* settings = nullptr;
    SkinWindowDrawer* drawer = nullptr;
};

TEST_F(SkinPreview, TheSameItemObjectIsNotRebuiltAndANewListingIs) {
    using Cat = Shop::ZestoShop::ZestoShopCategory;
    auto human = Item(Cat::BuyWithCoins, Shop::InventoryType::Human, false);
    drawer->DrawSkin(human, settings, false);
    Frame();
    // A checked reference, not a raw pointer: it turns false once the view is destroyed, which is
    // how the rebuild is detected further down.
    engine::Ref<engine::GameObject> view(drawer->CurrentView());
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->GetTransform().IsChildOf(*drawer->RootSkin));
    EXPECT_FALSE(drawer->IsNeedRotateAnimation());
    if (auto* dance = view->GetComponentInChildren<RandomDanceAnimation>(true)) EXPECT_TRUE(dance->IsDancePlayed());

    // The very same shared pointer again, so the view must survive as the same object.
    drawer->DrawSkin(human, settings, false);
    Frame();
    EXPECT_EQ(drawer->CurrentView(), view.Get());

    auto relisted = Item(Cat::BuyWithCoins, Shop::InventoryType::Human, false);  // same skin, new object
    drawer->DrawSkin(relisted, settings, false);
    Frame();
    EXPECT_FALSE(view);
    EXPECT_NE(drawer->CurrentView(), nullptr);
    EXPECT_EQ(drawer->CurrentSkin(), relisted);
}

TEST_F(SkinPreview, BallsSpinAndOnlyLockedSkinsOfBlackIconCategoriesGoDark) {
    using Cat = Shop::ZestoShop::ZestoShopCategory;
    // Locked and drawn with the dark flag set, so the coin category is the only thing left that
    // can keep this ball in colour.
    auto ball = Item(Cat::BuyWithCoins, Shop::InventoryType::Ball, true);
    drawer->DrawSkin(ball, settings, true);
    Frame();
    ASSERT_NE(drawer->CurrentView(), nullptr);
    EXPECT_TRUE(drawer->CurrentView()->GetTransform().IsChildOf(*drawer->BallRootSkin));
    EXPECT_TRUE(drawer->IsNeedRotateAnimation());
    const float before = drawer->CurrentView()->GetTransform().LocalEulerAngles().y;
    Run(0.2f);
    EXPECT_NE(drawer->CurrentView()->GetTransform().LocalEulerAngles().y, before);
    EXPECT_FALSE(AllSilhouette(*drawer->CurrentView())) << "a coin skin shows in colour even with a dark preview";

    struct Case {
        const char* name;
        bool locked, dark, silhouette;
    };
    // Only locked and dark together give a silhouette; the other two rows each drop one of the
    // conditions. A fresh item per pass makes the drawer rebuild its view, so no case sees the
    // materials of the one before.
    for (const Case c : {Case{"locked, dark preview", true, true, true}, Case{"locked, plain preview", true, false, false},
                         Case{"owned, dark preview", false, true, false}}) {
        drawer->DrawSkin(Item(Cat::BuyWithKeys, Shop::InventoryType::Human, c.locked), settings, c.dark);
        Frame();
        ASSERT_NE(drawer->CurrentView(), nullptr) << c.name;
        EXPECT_EQ(AllSilhouette(*drawer->CurrentView()), c.silhouette) << c.name;
    }

    drawer->Destroy();
    Frame();
    EXPECT_EQ(drawer->CurrentView(), nullptr);
    EXPECT_FALSE(drawer->lightObject->ActiveSelf());
}

// No skin is drawn here, so the delay counts from the creation of the drawer. The checks fall at
// about 0.3 and 0.7 seconds, which leaves a margin on both sides of the half second.
TEST_F(SkinPreview, TheLightComesOnHalfASecondAfterThePreviewIsMade) {
    EXPECT_FALSE(drawer->lightObject->ActiveSelf());
    Run(0.3f);
    EXPECT_FALSE(drawer->lightObject->ActiveSelf());
    Run(0.4f);
    EXPECT_TRUE(drawer->lightObject->ActiveSelf());
}

TEST_F(SkinPreview, ThePreviewCameraDrawsIntoTheTextureTheChallengeEndScreenShows) {
    auto* camera = drawer->GetGameObject().GetComponentInChildren<engine::Camera>(true);
    ASSERT_NE(camera, nullptr);
    ASSERT_FALSE(camera->targetTexture.empty());
    EXPECT_NE(engine::Resources::Load<engine::RenderTexture>(camera->targetTexture), nullptr);
    // The screen is read as a template and never instantiated; comparing the two asset paths is
    // enough to show that camera and image share one texture.
    const engine::GameObject* screen = engine::Resources::LoadTemplate("UI/Screens/ChallengeEndScreen");
    ASSERT_NE(screen, nullptr);
    auto* prize = screen->GetTransform().Find("Prize");
    ASSERT_NE(prize, nullptr);
    auto* raw = prize->GetGameObject().GetComponent<engine::ui::RawImage>();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->TextureAsset(), camera->targetTexture);
}

}  // namespace
}  // namespace uiscreenstest
