/*
 * Tests how a screen plays its show and hide animations, and how long it locks input meanwhile.
 * The fixture writes a small prefab with a fade and a move, and Make instantiates it under the
 * canvas. The tests then step time and compare the touch lock, the animated values and the hide
 * callbacks with the timings in that prefab, so changing a duration there means changing the Run
 * times too.
 */
#include "../UiFlowScene.h"

#include "engine/ui/Image.h"
#include "ui/screens/BaseScreen.h"

namespace uiflowtest {
namespace {

class BaseScreenTest : public UiFlowScene {
protected:
    // The fade in takes 0.4 s and the move 0.1 s of delay plus 0.4 s, so the move sets the total
    // of 0.5 s. The file goes under Resources, and Make loads it without that folder or the
    // extension.
    BaseScreenTest() {
        content.Write("Resources/Screens/Fading.prefab", R"({"name": "Fading", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
          {"type": "BaseScreen", "fields": {"screenType": "End", "animations": ["#Back:FadeAnimation", "#Title:LocalMoveAnimation"]}}],
          "children": [
            {"name": "Back", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"color": [0, 0, 0, 0]}},
              {"type": "FadeAnimation", "fields": {"beginAlpha": 0, "endAlpha": 0.8,
                "showUiAnimationInfo": {"duration": 0.4}, "hideUiAnimationInfo": {"duration": 0.2}}}]},
            {"name": "Title", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 500]}},
              {"type": "LocalMoveAnimation", "fields": {"setInBegin": true, "offset": [0, 400], "useAsShow": true,
                "showUiAnimationInfo": {"delay": 0.1, "duration": 0.4}}}]}]})");
    }
    BaseScreen* Make() {
        engine::GameObject* go = engine::Instantiate("Screens/Fading", &canvas->GetTransform());
        // Null when the prefab could not be instantiated or has no BaseScreen.
        return go ? go->GetComponent<BaseScreen>() : nullptr;
    }
};

TEST_F(BaseScreenTest, ShowLocksInputForTheLongestAnimationAndPlaysThem) {
    BaseScreen* screen = Make();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetScreenType(), ScreenType::End);
    screen->Show(std::string("info"));
    EXPECT_EQ(std::any_cast<std::string>(screen->CurrentScreenInfo()), "info");
    auto* title = Child(screen->GetGameObject(), "Title")->GetComponent<engine::ui::RectTransform>();
    // Its place is y 500 and the offset 400, so it starts at 900 and moves back to 500.
    EXPECT_FLOAT_EQ(title->AnchoredPosition().y, 900.f) << "starts at its place plus the offset";
    EXPECT_TRUE(TouchManager::IsInputDisabled());

    // At 0.46 s the fade is over but the move is not, so a lock timed by the first animation would
    // already be gone.
    Run(0.46f);
    EXPECT_TRUE(TouchManager::IsInputDisabled()) << "the move lasts 0.5 s with its delay";
    Run(0.06f);
    EXPECT_FALSE(TouchManager::IsInputDisabled());
    EXPECT_NEAR(title->AnchoredPosition().y, 500.f, 1e-3f);
    auto* back = Child(screen->GetGameObject(), "Back")->GetComponent<engine::ui::Image>();
    EXPECT_NEAR(back->Color().a, 0.8f, 1e-4f);
}

TEST_F(BaseScreenTest, AScreenHiddenWhileItsShowRunsIsReleasedByItsHide) {
    BaseScreen* screen = Make();
    // Watches the screen without keeping it alive, so the callback can tell whether destruction
    // was requested before it ran.
    engine::Ref<BaseScreen> alive(screen);
    screen->Show({});
    Run(0.1f);
    std::vector<std::string> steps;
    screen->Hide([&] { steps.push_back(alive && alive->GetGameObject().IsDestroyRequested() ? "after destroy" : "early"); });
    screen->Hide([&] { steps.push_back("second"); });  // does not restart, and is not lost
    EXPECT_TRUE(TouchManager::IsInputDisabled());
    // The hide waits 0.5 s (the move's hide reuses its show timing); the cancelled show release
    // must not unlock earlier.
    Run(0.44f);
    // The show would have released input 0.5 s after it began, which is 0.4 s into the hide. At
    // 0.44 s that moment has passed, so a release left running would be caught here.
    EXPECT_TRUE(TouchManager::IsInputDisabled());
    EXPECT_TRUE(steps.empty());
    Run(0.1f);
    EXPECT_EQ(steps, (std::vector<std::string>{"after destroy", "second"}));
    EXPECT_FALSE(TouchManager::IsInputDisabled());
    EXPECT_FALSE(alive);
}

TEST_F(BaseScreenTest, FlagsDecideWhetherShowAndHideLock) {
    BaseScreen* screen = Make();
    // With both flags off the animations still run, and the hide still reports its end, but input
    // stays open throughout.
    screen->isNeedDisableTouchOnShow = false;
    screen->isNeedDisableTouchOnHide = false;
    screen->Show({});
    EXPECT_FALSE(TouchManager::IsInputDisabled());
    Run(0.6f);
    bool done = false;
    screen->Hide([&] { done = true; });
    EXPECT_FALSE(TouchManager::IsInputDisabled());
    Run(0.6f);
    EXPECT_TRUE(done);
}

TEST_F(BaseScreenTest, AScreenWithoutAnimationsFinishesWithinTheCall) {
    BaseScreen* screen = Make();
    screen->animations.clear();
    screen->Show({});
    EXPECT_FALSE(TouchManager::IsInputDisabled());
    bool done = false;
    screen->Hide([&] { done = true; });
    // No frame is stepped: with nothing to wait for, the callback and the destroy request both
    // happen inside Hide.
    EXPECT_TRUE(done);
    EXPECT_TRUE(screen->GetGameObject().IsDestroyRequested());
}

TEST_F(BaseScreenTest, FillAnimationListsTheAnimationsOfActiveChildren) {
    BaseScreen* screen = Make();
    // Only Title is switched off, so Back's fade is the one animation left to find; the list is
    // emptied first so old entries cannot pass for found ones.
    Child(screen->GetGameObject(), "Title")->SetActive(false);
    screen->animations.clear();
    screen->FILL_ANIMATION_DEBUG();
    ASSERT_EQ(screen->animations.size(), 1u);
    EXPECT_EQ(screen->animations[0]->GetGameObject().Name(), "Back");
}

}  // namespace
}  // namespace uiflowtest
