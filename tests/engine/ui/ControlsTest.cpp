/*
 * Drives sliders and toggles through their setters and through pointer input, and checks which
 * value they end up with and which change events they raise. A slider passes a new value through
 * its range and whole number rules before comparing it with the old one, so a set that ends on the
 * same value stays silent. The last test fills components from JSON by field name and expects the
 * same limits to hold on that path.
 */
#include "UiFixture.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTypes.h"

#include <cmath>
#include <limits>

namespace uitest {
namespace {

class Controls : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    // The slider spans x 100 to 900 and y 100 to 150, so a pointer at x = 100 + 800 * t and y =
    // 125 stands for the fraction t of the range.
    Slider* MakeSlider(float min, float max, bool whole) {
        GameObject* go = MakeImage("Slider", canvas, {100, 100}, {800, 50});
        auto* slider = go->AddComponent<Slider>();
        slider->SetMinValue(min);
        slider->SetMaxValue(max);
        slider->SetWholeNumbers(whole);
        return slider;
    }
    GameObject* canvas = nullptr;
};

TEST_F(Controls, SliderKeepsItsValueInRangeAndRounds) {
    struct Case {
        float min, max;
        bool whole;
        float input, expected;
    };
    // A reversed range such as 10 to 0 still clamps between its two ends. With whole numbers the
    // result must be whole and in range: 2.5 to 7.5 allows 3 to 7, so 7.5 becomes 7 and not 8.
    const Case cases[] = {
        {0, 1, false, 0.5f, 0.5f},   {0, 1, false, 1.5f, 1.f},   {0, 1, false, -2.f, 0.f},
        {0, 10, true, 3.4f, 3.f},    {0, 10, true, 3.6f, 4.f},   {0, 10, true, 12.f, 10.f},
        {10, 0, false, 12.f, 10.f},  {10, 0, false, -1.f, 0.f},  {10, 0, false, 4.f, 4.f},
        {2.5f, 7.5f, true, 2.4f, 3.f}, {2.5f, 7.5f, true, 7.5f, 7.f},
        {0.2f, 0.8f, true, 0.5f, 0.2f},  // no whole number in range: the minimum
    };
    for (const auto& c : cases) {
        Slider* slider = MakeSlider(c.min, c.max, c.whole);
        slider->SetValue(c.input);
        EXPECT_FLOAT_EQ(slider->Value(), c.expected) << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.input;
        slider->GetGameObject().SetActive(false);
    }
}

TEST_F(Controls, SliderRaisesOnlyOnRealChangesAndRefusesNaN) {
    Slider* slider = MakeSlider(0, 10, false);
    std::vector<float> changes;
    // Subscribed after the range is set up, so the list holds only what the calls below raise.
    auto sub = slider->OnValueChanged.Subscribe([&](float v) { changes.push_back(v); });
    slider->SetValue(4);
    slider->SetValue(4);
    slider->SetValue(40);
    slider->SetValue(50);           // still 10: no change
    slider->SetMaxValue(6);         // the value follows the range
    slider->SetValueWithoutNotify(1);
    // The first 4 is a change and the second is not, 40 is clamped to 10, and the new maximum
    // pulls 10 down to 6. The silent set to 1 leaves no entry.
    EXPECT_EQ(changes, (std::vector<float>{4, 10, 6}));
    EXPECT_FLOAT_EQ(slider->Value(), 1.f);

    ScopedLogCapture capture;
    // NaN compares false with both ends of a range, so clamping by comparison cannot be relied on
    // to catch it. The setter has to refuse it, keep the old value and log an error.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slider->Value(), 1.f);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "NaN"));

    // The maximum is already 6, so the range shrinks to a single point and the value moves from 1
    // to 6.
    slider->SetMinValue(6);  // empty range: normalised value must not divide by zero
    EXPECT_FLOAT_EQ(slider->Value(), 6.f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.f);
}

TEST_F(Controls, SliderFollowsThePointerAlongItsRect) {
    Slider* slider = MakeSlider(0, 10, true);
    std::vector<float> changes;
    auto sub = slider->OnValueChanged.Subscribe([&](float v) { changes.push_back(v); });
    // The press at 0.34 of the width gives 3.4, rounded to 3, and the release at 0.9 gives 9.
    eventSystem->Drag({100 + 800 * 0.34f, 125}, {100 + 800 * 0.9f, 125}, 3);
    EXPECT_FLOAT_EQ(slider->Value(), 9.f);
    EXPECT_EQ(changes.front(), 3.f);  // the press sets the value at once
    eventSystem->Drag({500, 125}, {2000, 125}, 2);  // past the end
    EXPECT_FLOAT_EQ(slider->Value(), 10.f);

    // The fraction now counts from the right edge. The centre still gives 5, but 0.2 from the left
    // means 0.8 of the range, which is 8.
    slider->SetDirection(SliderDirection::RightToLeft);
    eventSystem->Click(slider->GetGameObject());
    EXPECT_FLOAT_EQ(slider->Value(), 5.f);
    eventSystem->Drag({100 + 800 * 0.25f, 125}, {100 + 800 * 0.2f, 125}, 1);
    EXPECT_FLOAT_EQ(slider->Value(), 8.f);

    // Crossing the whole width would change the value if the press or a move were still accepted.
    slider->SetInteractable(false);
    eventSystem->Drag({100, 125}, {900, 125}, 2);
    EXPECT_FLOAT_EQ(slider->Value(), 8.f);
}

TEST_F(Controls, ToggleFlipsOnClickWhileInteractable) {
    GameObject* go = MakeImage("Toggle", canvas, {0, 0}, {100, 100});
    auto* toggle = go->AddComponent<Toggle>();
    std::vector<bool> changes;
    auto sub = toggle->OnValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    eventSystem->Click(*go);
    eventSystem->Click(*go);
    toggle->SetIsOn(true);  // already on
    go->AddComponent<CanvasGroup>()->SetInteractable(false);
    eventSystem->Click(*go);
    // The toggle starts switched on, so the first click reports false and the second true. Setting
    // the same state again adds nothing, nor does the click blocked by the group.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(toggle->IsOn());
}

TEST(UiFields, TemplatesSetTheFieldsByNameAndValuesAreKeptSound) {
    RegisterUiTypes();
    for (const char* name : {"Canvas", "RectTransform", "CanvasGroup", "Image", "Text", "Button", "Toggle", "Slider",
                             "EventSystem"}) {
        // The name is checked in both directions, since a type created by name must also report
        // that same name.
        auto c = ComponentRegistry::Create(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(ComponentRegistry::NameOf(*c), name);
    }

    // The components from here on are plain locals with no game object, so reading their fields
    // must work before they are attached to one.
    Image image;
    EXPECT_EQ(JsonFieldReader::Read(image,
                                    nlohmann::json::parse(R"({"color": [1, 0, 0, 0.5], "type": "Filled",
                                        "fillMethod": "Horizontal", "fillAmount": 2, "fillOrigin": 1,
                                        "raycastTarget": false, "sprite": "UI/Coin"})"),
                                    "test.prefab", "Image"),
              0u);
    EXPECT_EQ(image.Color(), glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(image.Type(), ImageType::Filled);
    EXPECT_EQ(image.GetFillMethod(), FillMethod::Horizontal);
    // The template asks for 2, and the fill amount is held to at most 1.
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.f);
    EXPECT_EQ(image.FillOrigin(), 1);
    EXPECT_FALSE(image.RaycastTarget());
    EXPECT_EQ(image.Sprite(), "UI/Coin");

    Slider slider;
    JsonFieldReader::Read(slider, nlohmann::json::parse(R"({"minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 3.7})"),
                          "test.prefab", "Slider");
    // This needs the fields to work together: 3.7 lies within 0 to 10 and becomes 4 because
    // wholeNumbers is set.
    EXPECT_FLOAT_EQ(slider.Value(), 4.f);

    Text text;
    JsonFieldReader::Read(text, nlohmann::json::parse(R"({"text": "Play", "fontSize": 0, "alignment": "MiddleCenter"})"),
                          "test.prefab", "Text");
    EXPECT_EQ(text.GetText(), "Play");
    // A font size of 0 in the template is raised to 1.
    EXPECT_EQ(text.FontSize(), 1);
    EXPECT_EQ(text.Alignment(), TextAnchor::MiddleCenter);

    RectTransform rect;
    JsonFieldReader::Read(rect, nlohmann::json::parse(R"({"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                          "anchoredPosition": [0, -10], "sizeDelta": [0, 200]})"),
                          "test.prefab", "RectTransform");
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0, 1));
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(0, 200));
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, -10));
}

}  // namespace
}  // namespace uitest
