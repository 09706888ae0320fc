/*
 * Checks how anchors, pivot, anchored position and size delta become a rect. ComputeRect is tested
 * first as plain arithmetic on a table, then real objects show how the screen size, the parent's
 * rect and the scale feed down the hierarchy. A rect is its lower left corner plus a size, with y
 * growing upwards. The screen size is shared by all tests, so the plain ScreenSize tests put the
 * default back when they finish.
 */
#include "UiFixture.h"

namespace uitest {
namespace {

// The size is the anchor span of the parent plus sizeDelta. The pivot point lies at the same
// fraction of the anchor span, moved by anchoredPosition, and the corner is that point minus pivot
// times size.
struct LayoutCase {
    const char* name;
    Rect parent;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
};

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << label;
}

TEST(RectLayout, AnchorsPivotAndOffsets) {
    const Rect screen{0, 0, 1000, 2000};
    // The last case traced: anchors 0.5 to 1 of 400 span 200, plus 20 gives a width of 220. A
    // pivot of 1 sits at the right end, 400, so x is 400 - 220 = 180.
    const LayoutCase cases[] = {
        {"centred fixed size", screen, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {450, 975, 100, 50}},
        {"stretched over the parent", screen, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 1000, 2000}},
        {"stretched with an inset", screen, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20, 980, 1960}},
        {"bottom-left corner", screen, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"top-right corner, pivot top right", screen, {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {890, 1930, 100, 50}},
        {"top bar stretched horizontally", screen, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 200}, {0, 1800, 1000, 200}},
        {"pivot top-left at the centre anchor", screen, {.5f, .5f}, {.5f, .5f}, {0, 1}, {0, 0}, {100, 50}, {500, 950, 100, 50}},
        {"stretched, pivot bottom-left, moved", screen, {0, 0}, {1, 1}, {0, 0}, {5, 5}, {-10, -10}, {5, 5, 990, 1990}},
        {"parent away from the origin", {100, 200, 400, 300}, {.25f, .5f}, {.75f, .5f}, {.5f, .5f}, {0, 10}, {0, 40},
         {200, 340, 200, 40}},
        {"pivot off centre on a stretched span", {0, 0, 400, 100}, {.5f, 0}, {1, 1}, {1, 0}, {0, 0}, {20, 0},
         {180, 0, 220, 100}},
    };
    for (const auto& c : cases) {
        ExpectRect(RectTransform::ComputeRect(c.parent, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta),
                   c.expected, c.name);
    }
}

class NestedRects : public UiScene {};

TEST_F(NestedRects, RootCanvasCoversTheScreenAndChildrenFollowTheirParents) {
    GameObject* canvas = MakeCanvas("Canvas");
    // A root canvas ignores its own layout values.
    canvas->GetComponent<RectTransform>()->SetSizeDelta({3, 3});
    GameObject* panel = scene.CreateGameObject("Panel", &canvas->GetTransform());
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->SetStretched();
    // A negative delta on a stretched rect is an inset: 100 less in all leaves 50 on each side.
    panelRect->SetSizeDelta({-100, -100});
    GameObject* button = MakeRect("Button", panel, {10, 10}, {200, 100});

    ExpectRect(canvas->GetComponent<RectTransform>()->WorldRect(), {0, 0, 1000, 2000}, "canvas");
    ExpectRect(panelRect->WorldRect(), {50, 50, 900, 1900}, "panel");
    ExpectRect(button->GetComponent<RectTransform>()->WorldRect(), {60, 60, 200, 100}, "button");
    // The local rect is measured from the pivot, here the centre, so its corner is minus half the
    // size.
    ExpectRect(panelRect->GetRect(), {-450, -950, 900, 1900}, "panel local rect");

    // Scale shrinks the panel around its pivot and carries its children along.
    panel->GetTransform().SetLocalScale({.5f, .5f, 1});
    // The centre stays at (500, 1000) and the size halves to 450 x 950, so x is 500 - 225 = 275.
    // The button's offset of 10 halves too: 275 + 5 = 280.
    ExpectRect(panelRect->WorldRect(), {275, 525, 450, 950}, "scaled panel");
    ExpectRect(button->GetComponent<RectTransform>()->WorldRect(), {280, 530, 100, 50}, "button in scaled panel");

    // The screen size drives everything below the root canvas.
    Screen::SetResolution(500, 1000);
    panel->GetTransform().SetLocalScale({1, 1, 1});
    // The inset is in fixed units and does not shrink with the screen: 500 - 100 = 400 wide and
    // 1000 - 100 = 900 high.
    ExpectRect(panelRect->WorldRect(), {50, 50, 400, 900}, "panel on a smaller screen");
}

TEST_F(NestedRects, ObjectWithoutACanvasAboveIsLaidOutAgainstTheScreen) {
    GameObject* loose = scene.CreateGameObject("Loose");
    auto* rt = loose->AddComponent<RectTransform>();
    rt->SetAnchorMin({1, 0});
    rt->SetAnchorMax({1, 0});
    rt->SetPivot({1, 0});
    rt->SetSizeDelta({100, 100});
    // Anchored to the bottom right of the 1000 wide screen, so x is 1000 - 100 = 900.
    ExpectRect(rt->WorldRect(), {900, 0, 100, 100}, "loose rect");
}

TEST(ScreenSize, RefusesNonPositiveSizes) {
    ScopedLogCapture capture;
    Screen::SetResolution(800, 600);
    Screen::SetResolution(0, 600);
    Screen::SetResolution(800, -1);
    // A refused call changes nothing, so the last good size stays, and each of the two refusals
    // logs its own error.
    EXPECT_EQ(Screen::Width(), 800);
    EXPECT_EQ(Screen::Height(), 600);
    EXPECT_EQ(capture->Count(LogLevel::Error, "Screen resolution"), 2u);
    Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
}  // namespace uitest

// The screen can be reached under two names, engine::Screen and engine::ui::Screen. A size set
// through the first must be read through the second, and so must the reset.
TEST(ScreenSize, TheLayoutAndTheDeviceWatchersReadOneScreen) {
    engine::Screen::SetResolution(640, 480);  // as the window backend sets it
    EXPECT_EQ(engine::ui::Screen::Width(), 640);
    EXPECT_EQ(engine::ui::Screen::Height(), 480);
    engine::Screen::Reset();
    EXPECT_EQ(engine::ui::Screen::Width(), engine::ui::Screen::kDefaultWidth);
}
