/*
 * Checks that a canvas laid out in fixed reference units lands on the right pixels at other screen
 * sizes, and that points convert between screen, canvas and world space and back. Build sets the
 * resolution, then makes a scaled canvas with one button near its top right corner. The layout
 * test measures that button in pixels and also clicks it, which ties the drawn place to the hit
 * place. The scale rule is checked alone through ScaleFactorFor, and the camera test needs no
 * canvas.
 */
#include "UiFixture.h"

#include "engine/core/Lifecycle.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"

namespace uitest {
namespace {

class CanvasScalerTest : public UiScene {
protected:
    // A portrait canvas laid out in 1080 x 1920 units with a button anchored to its top right.
    void Build(int width, int height, float match) {
        Screen::SetResolution(width, height);
        root = MakeCanvas("Canvas");
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->SetMatchWidthOrHeight(match);
        button = scene.CreateGameObject("Coins", &root->GetTransform());
        auto* rect = button->AddComponent<RectTransform>();
        // Anchors and pivot share the top right corner, so the offset of -40 keeps that corner 40
        // units inside both edges.
        rect->SetAnchorMin({1, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({1, 1});
        rect->SetAnchoredPosition({-40, -40});
        rect->SetSizeDelta({200, 100});
        button->AddComponent<Image>();
        clicks = button->AddComponent<Button>()->OnClick.Subscribe([this] { ++clicked; });
    }
    GameObject* root = nullptr;
    GameObject* button = nullptr;
    Subscription clicks;
    // Build does not reset this count, so the layout test compares it with the value from before
    // its click.
    int clicked = 0;
};

TEST_F(CanvasScalerTest, LayoutInReferenceUnitsScalesToTheScreen) {
    struct Case {
        int width, height;
        float match;
        float factor;
    };
    // Match 0 scales by width and match 1 by height: 1080 x 960 gives 1080 / 1080 = 1 for the
    // first and 960 / 1920 = 0.5 for the second.
    for (const Case c : {Case{1080, 1920, 0.f, 1.f}, Case{540, 960, 0.f, 0.5f}, Case{2160, 3840, 1.f, 2.f},
                         Case{1080, 960, 1.f, 0.5f}, Case{1080, 960, 0.f, 1.f}}) {
        Build(c.width, c.height, c.match);
        const float f = c.factor;
        EXPECT_NEAR(root->GetComponent<CanvasScaler>()->ScaleFactor(), f, 1e-5f);
        const Rect canvasRect = root->GetComponent<RectTransform>()->GetRect();
        EXPECT_NEAR(canvasRect.width, float(c.width) / f, 1e-3f);
        const Rect r = button->GetComponent<RectTransform>()->WorldRect();
        // World rects are in pixels, so the margin scales as well: at 540 x 960 the right edge is
        // 540 - 40 * 0.5 = 520.
        EXPECT_NEAR(r.x + r.width, float(c.width) - 40.f * f, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(r.y + r.height, float(c.height) - 40.f * f, 1e-3f);
        EXPECT_NEAR(r.width, 200.f * f, 1e-3f);
        const int before = clicked;
        EXPECT_TRUE(eventSystem->Click(*button));
        EXPECT_EQ(clicked, before + 1);
        Lifecycle::DestroyImmediate(*root);
    }
}

// Expand keeps the whole reference rect on any window shape; Shrink fills the window with it.
TEST(CanvasScalerModes, ExpandFitsTheReferenceAndShrinkCoversTheScreen) {
    using Mode = CanvasScaler::ScreenMatchMode;
    struct Case {
        glm::vec2 screen;
        Mode mode;
        float factor;
    };
    const glm::vec2 reference{1080, 1920};
    // For 1280 x 720 the ratios are 1.185 and 0.375: Expand takes the smaller, Shrink the larger.
    // The match weight of 0 has no say here, or Expand would give 1.185.
    for (const Case c : {Case{{540, 960}, Mode::Expand, 0.5f}, Case{{1280, 720}, Mode::Expand, 0.375f},
                         Case{{2436, 1125}, Mode::Expand, 1125.f / 1920.f}, Case{{1080, 2400}, Mode::Expand, 1.f},
                         Case{{1280, 720}, Mode::Shrink, 1280.f / 1080.f}, Case{{1080, 2400}, Mode::Shrink, 1.25f}}) {
        const float f = CanvasScaler::ScaleFactorFor(c.screen, reference, 0.f, c.mode);
        EXPECT_NEAR(f, c.factor, 1e-5f) << c.screen.x << "x" << c.screen.y;
        const glm::vec2 canvas = c.screen / f;
        if (c.mode == Mode::Expand) {
            EXPECT_TRUE(canvas.x >= reference.x - 1e-2f && canvas.y >= reference.y - 1e-2f);
        } else {
            EXPECT_TRUE(canvas.x <= reference.x + 1e-2f && canvas.y <= reference.y + 1e-2f);
        }
    }
}

TEST_F(CanvasScalerTest, AScreenPointMovesARectThereWhateverTheScale) {
    Build(540, 960, 0.f);
    auto* rect = button->GetComponent<RectTransform>();
    rect->SetScreenPosition({100, 200});
    EXPECT_NEAR(rect->ScreenPosition().x, 100.f, 1e-3f);
    EXPECT_NEAR(rect->ScreenPosition().y, 200.f, 1e-3f);
    // The canvas's local origin is the middle of the screen, (270, 480), so only the extra 50
    // pixels show up in the local y.
    const glm::vec2 local = root->GetComponent<RectTransform>()->ScreenToLocalPoint({270, 480 + 50});
    EXPECT_NEAR(local.y, 100.f, 1e-3f) << "50 pixels are 100 canvas units at half scale";
    EXPECT_NEAR(root->GetComponent<RectTransform>()->LocalToScreenPoint(local).y, 530.f, 1e-3f);
}

TEST_F(CanvasScalerTest, CameraPointsGoToTheScreenAndBack) {
    GameObject* go = scene.CreateGameObject("Camera");
    go->GetTransform().SetPosition({0, 5, -10});
    go->GetTransform().SetEulerAngles({20, 30, 0});
    auto* camera = go->AddComponent<Camera>();
    const glm::vec3 ahead = go->GetTransform().Position() + go->GetTransform().Forward() * 7.f;
    const glm::vec3 centre = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, Screen::Width() * 0.5f, 1e-2f);
    EXPECT_NEAR(centre.y, Screen::Height() * 0.5f, 1e-2f);
    EXPECT_NEAR(centre.z, 7.f, 1e-4f);
    // The z of a screen point carries the depth along the view; without it the way back could not
    // tell which point on the ray was meant.
    for (const glm::vec3 world : {glm::vec3(1, 2, 3), glm::vec3(-4, 0, 8), glm::vec3(0.5f, 6, -2)}) {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        const glm::vec3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::length(back - world), 0.f, 1e-3f);
    }
    camera->orthographic = true;
    // The step along Forward puts the point in front of the camera and leaves its height in the
    // view unchanged.
    const glm::vec3 top = camera->WorldToScreenPoint(go->GetTransform().Position() + go->GetTransform().Up() * 5.f +
                                                    go->GetTransform().Forward());
    EXPECT_NEAR(top.y, float(Screen::Height()), 1e-2f) << "the orthographic size is half the view's height";
    // The camera's own position has depth zero, and even there the result must be finite.
    const glm::vec3 inPlane = camera->WorldToScreenPoint(go->GetTransform().Position());
    EXPECT_TRUE(std::isfinite(inPlane.x) && std::isfinite(inPlane.y));
}

}  // namespace
}  // namespace uitest
