/*
 * Writes a menu prefab as JSON into a temporary content folder, instantiates it by its resource
 * path and checks the result through layout and clicks. One pass covers the parsed fields, the
 * rectangles computed from them and the way the button and slider answer the event system.
 */
#include "UiFixture.h"

#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/platform/Content.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTypes.h"
#include "support/TempContentRoot.h"

namespace uitest {
namespace {

class UiTemplates : public UiScene {
protected:
    void SetUp() override {
        // The base step comes first: it sets the screen size that the expected rectangles rest on
        // and creates the event system used for clicks.
        UiScene::SetUp();
        RegisterUiTypes();
        // The button lists its Image before its RectTransform: the rect must not be doubled.
        content.Write("Resources/UI/Menu.prefab", R"({
          "name": "Menu",
          "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortOrder": 3}}],
          "children": [
            {"name": "Play", "components": [
              {"type": "Image", "fields": {"color": [0, 1, 0, 1]}},
              {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                                   "anchoredPosition": [0, 100], "sizeDelta": [300, 120]}},
              {"type": "Button"}]},
            {"name": "Volume", "components": [
              {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                   "sizeDelta": [-200, 50]}},
              {"type": "Image"},
              {"type": "Slider", "fields": {"maxValue": 10, "wholeNumbers": true, "value": 20}}]}
          ]})");
    }
    testsupport::TempContentRoot content{"ui-content"};
};

TEST_F(UiTemplates, InstantiatedMenuLaysOutAndTakesClicks) {
    GameObject* menu = Instantiate("UI/Menu");
    ASSERT_NE(menu, nullptr);
    GameObject* play = menu->GetTransform().Find("Play") ? &menu->GetTransform().Find("Play")->GetGameObject() : nullptr;
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->GetComponents<RectTransform>().size(), 1u);
    const Rect rect = play->GetComponent<RectTransform>()->WorldRect();
    // The anchor is at half of the 1000 wide screen, x = 500; half of the 300 width lies left of
    // the pivot, so the left edge is 500 - 150 = 350. The bottom is 0 + 100.
    EXPECT_EQ(rect, (Rect{350, 100, 300, 120}));

    int clicks = 0;
    auto sub = play->GetComponent<Button>()->OnClick.Subscribe([&] { ++clicks; });
    EXPECT_TRUE(eventSystem->Click(*play));
    EXPECT_EQ(clicks, 1);

    auto* slider = menu->GetTransform().Find("Volume")->GetGameObject().GetComponent<Slider>();
    // The template asks for 20 with a maximum of 10, so the value is clamped.
    EXPECT_FLOAT_EQ(slider->Value(), 10.f);
    eventSystem->Click(slider->GetGameObject());
    // The click sets the value to the middle of the range 0 to 10.
    EXPECT_FLOAT_EQ(slider->Value(), 5.f);
}

}  // namespace
}  // namespace uitest
