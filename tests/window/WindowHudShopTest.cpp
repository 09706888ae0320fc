// The game's HUD and shop pieces drawn from their templates: the coin count where its text is, a
// locked skin as a dark silhouette, the skin preview's camera in the raw image that shows it.
#include "ui/UiSceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "game_data/shop/ZestoShopSettings.h"
#include "ui/hud/CoinBar.h"
#include "ui/shop/ShopListElement.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

using namespace engine;
using Currency = Shop::ZestoShop::ZestoShopGoods::Currency;

// A skin as the shop lists it.
class Listed : public Shop::IShopItem {
public:
    // The icon path is built from the member and not from the parameter, which has been moved from
    // by then. This relies on id_ being declared before icon_, as members are initialised in order
    // of declaration.
    Listed(std::string id, bool locked) : id_(std::move(id)), icon_("Shop/Icons/" + id_), locked_(locked) {}
    Shop::InventoryType GetInventoryType() const override { return Shop::InventoryType::Human; }
    const std::string& InventoryId() const override { return id_; }
    const std::string& Icon() const override { return icon_; }
    const std::string& SkinPrefab() const override { return prefab_; }
    bool IsLocked() const override { return locked_; }
    int CategoryId() const override { return 0; }
    float Cost() const override { return 250.f; }
    const std::string& Name() const override { return id_; }

private:
    std::string id_, icon_, prefab_;
    bool locked_;
};

// A UI scene drawn by a real GL renderer into a hidden window. Frame and Run advance the scene,
// while Capture only draws it, so two captures in a row differ only by what the test changed in
// between.
class WindowHudShopTest : public uiscreenstest::UiScene {
protected:
    void SetUp() override {
        std::string why;
        if (!SdlWindow::DisplayAvailable(&why))
            GTEST_SKIP() << "No display (" << why << "): the window tests need one; make test runs them under xvfb-run";
        // No size is set, so the tests do not count on one: PixelsIn scales from screen units to
        // the size of the picture.
        SdlWindow::Options options;
        options.hidden = true;
        options.vsync = false;
        window = SdlWindow::Create(options);
        if (!window) GTEST_SKIP() << "No OpenGL 3.3 window can be opened on this display";
        renderer = render::GlRenderer::Create(*window);
        ASSERT_TRUE(renderer);
        // Comes last, so the UI is built only once there is a window and a renderer to draw it.
        BuildUi();
    }
    void TearDown() override {
        // The renderer was created on the window, so it must go first. After a skip either may be
        // null, and resetting it then does nothing.
        renderer.reset();
        window.reset();
        Screen::Reset();
    }

    // The frame as drawn now (no time passes).
    ImageFile Capture() {
        // The request has to come before the render it is meant for. If no picture comes back, the
        // test is marked failed and an empty image is returned.
        renderer->CaptureNextFrame();
        renderer->Render();
        auto image = renderer->TakeCapture();
        EXPECT_TRUE(image);
        return image ? *image : ImageFile{};
    }
    // The pixels of `image` inside a screen rect (engine units, origin bottom left), as RGB.
    static std::vector<glm::ivec3> PixelsIn(const ImageFile& image, const ui::Rect& rect) {
        std::vector<glm::ivec3> out;
        const float sx = float(image.width) / float(Screen::Width()), sy = float(image.height) / float(Screen::Height());
        // The rect is cut to the picture, so one that lies wholly outside gives an empty list. At
        // scale 1, x = 10 with width 8 reads columns 10 to 17.
        const int x0 = std::max(0, int(rect.x * sx)), x1 = std::min(image.width, int((rect.x + rect.width) * sx));
        const int y0 = std::max(0, int(rect.y * sy)), y1 = std::min(image.height, int((rect.y + rect.height) * sy));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // Picture rows run from the top while y counts from the bottom: in a picture 960
                // high, y = 0 reads row 959. The same rect in two pictures of equal size gives
                // lists that match index by index, which Changed depends on.
                const uint8_t* p = image.pixels.data() + (size_t(image.height - 1 - y) * size_t(image.width) + size_t(x)) * 4;
                out.push_back({p[0], p[1], p[2]});
            }
        }
        return out;
    }
    // Counts pixels where at least one channel differs by more than 12; a difference of exactly 12
    // still counts as equal. Lists of unequal length are compared only as far as the shorter one
    // goes.
    static int Changed(const std::vector<glm::ivec3>& a, const std::vector<glm::ivec3>& b) {
        int changed = 0;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (glm::any(glm::greaterThan(glm::abs(a[i] - b[i]), glm::ivec3(12)))) ++changed;
        return changed;
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<render::GlRenderer> renderer;
};

TEST_F(WindowHudShopTest, TheCoinBarDrawsItsCountInsideTheTextsRectAndItsCoin) {
    statistics->UserProfileModel()->UpdateWallet<Shop::Impl::CoinCurrency>(1234.f);
    auto* bar = Make("UI/Hud/CoinBar")->GetComponent<CoinBar>();
    // The rects below are read once and used for several pictures, so the bar must have stopped
    // moving.
    Run(1.f);  // the bar has slid in
    ASSERT_EQ(bar->coinText->GetText(), "1234");
    const ui::Rect textRect = bar->coinText->GetRectTransform()->WorldRect();
    ASSERT_GT(textRect.width, 0.f);
    EXPECT_TRUE(textRect.x >= 0.f && textRect.y >= 0.f && textRect.x + textRect.width <= Screen::Width() &&
                textRect.y + textRect.height <= Screen::Height())
        << "the count is on screen";

    const auto withCount = Capture();
    const std::string count = bar->coinText->GetText();
    // No frame runs until the text is put back, so the bar gets no update in which it could write
    // the count again, and the text is the only difference between the pictures.
    bar->coinText->SetText("");
    const auto without = Capture();
    bar->coinText->SetText(count);
    const auto inRect = PixelsIn(withCount, textRect);
    // More than a fiftieth of the rect must change: for 200 x 50 pixels, more than 200 of the
    // 10000.
    EXPECT_GT(Changed(inRect, PixelsIn(without, textRect)), int(inRect.size() / 50)) << "the digits are drawn in the rect";
    // The whole screen differs only where the text is.
    const ui::Rect screen{0.f, 0.f, float(Screen::Width()), float(Screen::Height())};
    // The changes in the whole screen include those in the rect, so equal counts mean there are
    // none outside it.
    EXPECT_EQ(Changed(PixelsIn(withCount, screen), PixelsIn(without, screen)),
              Changed(inRect, PixelsIn(without, textRect)))
        << "no digit is drawn outside the text's rect";

    // The coin picture is there: its middle differs from an empty screen.
    const ui::Rect coinRect = bar->coinImage->GetRectTransform()->WorldRect();
    bar->GetGameObject().SetActive(false);
    const auto empty = Capture();
    // The central fifth in each direction, from 0.4 to 0.6 of the side, which stays clear of the
    // picture's edges. A coin 100 wide starting at x = 20 is sampled from 60 to 80.
    const ui::Rect middle{coinRect.x + coinRect.width * 0.4f, coinRect.y + coinRect.height * 0.4f, coinRect.width * 0.2f,
                          coinRect.height * 0.2f};
    const auto coin = PixelsIn(withCount, middle);
    EXPECT_EQ(Changed(coin, PixelsIn(empty, middle)), int(coin.size())) << "the coin is drawn";
}

TEST_F(WindowHudShopTest, ALockedKeySkinShowsAsASilhouetteAndAnOwnedOneInItsColours) {
    auto goodsTable = Shop::ZestoShop::ZestoShopGoods::LoadDefault();
    auto* settings = Shop::ZestoShop::ZestoShopSettings::Load(Shop::ZestoShop::ZestoShopSettings::DefaultPath);
    ASSERT_TRUE(goodsTable && settings);
    std::string keySkin;
    // There is no break, so the last matching row supplies the skin.
    for (const auto& row : goodsTable->Goods())
        if (row.category == Shop::ZestoShop::ZestoShopCategory::BuyWithKeys && row.inventoryType == Shop::InventoryType::Human)
            keySkin = row.inventoryId;
    ASSERT_FALSE(keySkin.empty());
    auto* tile = Make("UI/Shop/ShopListElement")->GetComponent<Ui::Screens::Shop::ShopListElement>();
    Frame();
    // Redraws the one tile with the same skin and changes only the lock, so the two shares can be
    // compared directly. A pixel is dark when all three channels are below 40, and the share is
    // taken over the whole icon rect, background included.
    auto darkShare = [&](bool locked) {
        tile->Draw(std::make_shared<Listed>(keySkin, locked), Currency::Key, settings);
        Frame();
        const ui::Rect icon = tile->NormalIcon->GetRectTransform()->WorldRect();
        const auto pixels = PixelsIn(Capture(), icon);
        int dark = 0;
        for (const auto& p : pixels)
            if (p.r < 40 && p.g < 40 && p.b < 40) ++dark;
        return pixels.empty() ? 0.0 : double(dark) / double(pixels.size());
    };
    const double locked = darkShare(true);
    const double owned = darkShare(false);
    EXPECT_GT(locked, 0.15) << "the figure is drawn dark";
    // A ratio and not a fixed limit, since a coloured skin may have dark parts too: with a locked
    // share of 0.3 the owned one must stay below 0.1.
    EXPECT_LT(owned, locked / 3) << "an owned skin shows its colours";
}

TEST_F(WindowHudShopTest, ACameraWithARenderTextureIsShownByItsRawImageAndNotOnTheScreen) {
    // A red box at the preview camera's spot, far from anything else.
    GameObject* stage = scene->CreateGameObject("PreviewStage");
    stage->GetTransform().SetPosition({500.f, 0.f, 0.f});
    GameObject* box = scene->CreateGameObject("Box", &stage->GetTransform());
    box->GetTransform().SetLocalPosition({0.f, 0.f, 3.f});
    box->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive(MeshKind::Box, glm::vec3(2.f)));
    auto* drawn = box->AddComponent<MeshRenderer>();
    drawn->SetSharedMaterial("Materials/Silhouette");
    Material* red = drawn->GetMaterial(0);
    ASSERT_NE(red, nullptr);
    // Red here and blue for the camera's background below, so that a single channel tells the box,
    // the background and the rest of the screen apart.
    red->SetColor({1.f, 0.f, 0.f, 1.f});
    red->SetShader("Unlit/Color");
    GameObject* previewObject = scene->CreateGameObject("PreviewCamera", &stage->GetTransform());
    auto* preview = previewObject->AddComponent<Camera>();
    // The camera and the raw image below do not know each other; the shared asset path is all that
    // connects them, so both must use the same string.
    preview->targetTexture = "UI/SkinPreview";
    preview->backgroundColor = {0.f, 0.f, 1.f, 1.f};

    GameObject* shown = scene->CreateGameObject("Shown", &canvas->GetTransform());
    auto* rect = shown->AddComponent<ui::RectTransform>();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta({400.f, 400.f});
    auto* image = shown->AddComponent<ui::RawImage>();
    image->SetTextureAsset("UI/SkinPreview");
    // Capture runs no scene update, so the new objects get their first frame here.
    Frame();

    const auto frame = Capture();
    const ui::Rect where = rect->WorldRect();
    // A patch of 8 x 8 units around the centre. At scale 1 it holds 64 pixels, and index 32 is the
    // start of its fifth row, level with the middle.
    const auto centre = PixelsIn(frame, {where.x + where.width / 2 - 4, where.y + where.height / 2 - 4, 8, 8});
    ASSERT_FALSE(centre.empty());
    EXPECT_GT(centre[centre.size() / 2].r, 200) << "the box the preview camera sees";
    // Set 4 units in from the corner to keep off the image's edge. Blue here also shows that the
    // box does not fill the whole view.
    const auto corner = PixelsIn(frame, {where.x + 4, where.y + 4, 8, 8});
    EXPECT_GT(corner[corner.size() / 2].b, 200) << "the preview camera's background";
    // Near the screen's bottom left corner, away from the centred image; a preview camera drawing
    // straight to the screen would turn this blue.
    const auto outside = PixelsIn(frame, {10.f, 10.f, 8.f, 8.f});
    EXPECT_LT(outside[outside.size() / 2].b, 60) << "the preview camera does not draw on the screen";
}

}  // namespace
