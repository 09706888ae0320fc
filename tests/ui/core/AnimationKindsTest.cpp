/*
 * Checks the timing rules of the UI animations and what they do to alpha, scale and material
 * parameters. Each test puts the components on an object in the scene, steps frames of 0.02 s and
 * reads the result from the object. Where a fade or scale and another component share an object,
 * Awake is called again by hand, because the order in which the components were added matters.
 */
#include "../UiFlowScene.h"

#include "engine/core/Time.h"
#include "engine/motion/TweenManager.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "ui/core/FadeAnimation.h"
#include "ui/core/LoopScaleButtonAnimation.h"
#include "ui/core/ScaleAnimation.h"
#include "ui/core/UIShineMaterialProperties.h"

namespace uiflowtest {
namespace {

class AnimationKindsTest : public UiFlowScene {};

// A time is the wait plus the duration: 0.1 + 0.4 = 0.5 for the show and 0 + 0.2 = 0.2 for the
// hide. With useAsShow the hide gives the show's 0.5 instead.
TEST_F(AnimationKindsTest, TimesFollowTheFlagsAndTheHideCanReuseTheShowTiming) {
    BaseAnimation a;
    a.showUiAnimationInfo = {0.1f, engine::AnimationCurve::Linear(0, 0, 1, 1), 0.4f};
    a.hideUiAnimationInfo = {0.f, engine::AnimationCurve::Linear(0, 0, 1, 1), 0.2f};
    EXPECT_FLOAT_EQ(a.ShowTime(), 0.5f);
    EXPECT_FLOAT_EQ(a.HideTime(), 0.2f);
    a.useAsShow = true;
    EXPECT_FLOAT_EQ(a.HideTime(), 0.5f);
    a.useShow = false;
    a.useHide = false;
    EXPECT_FLOAT_EQ(a.ShowTime(), 0.f);
    EXPECT_FLOAT_EQ(a.HideTime(), 0.f);
    a.useShow = true;
    a.showUiAnimationInfo.duration = -3.f;  // a broken value waits for nothing
    // The negative duration counts as 0 and the wait of 0.1 remains; a plain sum would give -2.9.
    EXPECT_FLOAT_EQ(a.ShowTime(), 0.1f);
}

TEST_F(AnimationKindsTest, FadeAndScaleRunOnUnscaledTime) {
    engine::GameObject* go = scene->CreateGameObject("Panel", &canvas->GetTransform());
    go->AddComponent<engine::ui::RectTransform>();
    auto* image = go->AddComponent<engine::ui::Image>();
    auto* fade = go->AddComponent<FadeAnimation>();
    fade->setInBegin = true;
    fade->endAlpha = 1.f;
    fade->showUiAnimationInfo.duration = 0.2f;
    auto* scale = go->AddComponent<ScaleAnimation>();
    scale->setInBegin = true;
    scale->showUiAnimationInfo.duration = 0.2f;
    fade->Awake();  // graphics are found at creation; the image came after it here
    // Scaled time stands still at 0, so an animation running on it would never leave its first
    // values. Ending within the 0.3 s below proves the use of unscaled time.
    engine::Time::SetTimeScale(0.f);
    fade->Show();
    scale->Show();
    // With setInBegin the start values are in place as soon as Show returns, before any frame, so
    // the panel can't flash at full size.
    EXPECT_FLOAT_EQ(image->Color().a, 0.f);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 0.f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(image->Color().a, 1.f);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 1.f);
    // The time scale is process-wide and the fixture's destructor doesn't restore it. EXPECT
    // checks don't leave the test, so this line is reached after a failure too.
    engine::Time::SetTimeScale(1.f);
}

TEST_F(AnimationKindsTest, AButtonPulseWaitsForTheScaleInAndStopsWhenTheHideBegins) {
    engine::GameObject* go = scene->CreateGameObject("Button", &canvas->GetTransform());
    go->AddComponent<engine::ui::RectTransform>();
    auto* scale = go->AddComponent<ScaleAnimation>();
    scale->setInBegin = true;
    scale->showUiAnimationInfo.duration = 0.3f;
    auto* pulse = go->AddComponent<LoopScaleButtonAnimation>();
    pulse->delay = 0.f;
    pulse->animationInfo.duration = 0.25f;
    scale->Awake();  // the pulse came after the scale here; at creation the scale holds it
    EXPECT_FALSE(pulse->IsPulsing());

    scale->Show();
    // 0.2 s is inside the 0.3 s scale-in, so the pulse is still held. At 0.4 s the scale-in is
    // over and the pulse has begun.
    Run(0.2f);
    EXPECT_FALSE(pulse->IsPulsing());
    EXPECT_LE(go->GetTransform().LocalScale().x, 1.f);
    Run(0.2f);
    EXPECT_TRUE(pulse->IsPulsing());
    Run(0.1f);
    EXPECT_GT(go->GetTransform().LocalScale().x, 1.f) << "pulsing up towards 1.2";

    scale->Hide();
    // No frame lies between Hide and this check: the pulse must stop in the call itself, or two
    // animations would write the same scale.
    EXPECT_FALSE(pulse->IsPulsing());
    Run(0.5f);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 0.f);
}

TEST_F(AnimationKindsTest, APulseCyclesWithItsDelayAndEndsWithItsObject) {
    engine::GameObject* go = scene->CreateGameObject("Button", &canvas->GetTransform());
    auto* pulse = go->AddComponent<LoopScaleButtonAnimation>();  // starts by itself
    ASSERT_TRUE(pulse->IsPulsing());
    float highest = 0.f;
    int peaks = 0;
    bool rising = false;
    float previous = 1.f;
    for (int i = 0; i < 150; ++i) {  // 3 s; one cycle is 0.3 + 0.2 + 0.2 s
        Frame();
        const float s = go->GetTransform().LocalScale().x;
        highest = std::max(highest, s);
        // A peak counts on the first frame that falls right after one that rose. With the wait
        // first, the tops come near 0.5, 1.2, 1.9 and 2.6 s; the next, at 3.3 s, is past the
        // loop's 3 s.
        if (rising && s < previous) ++peaks;
        rising = s > previous;
        previous = s;
    }
    EXPECT_NEAR(highest, 1.2f, 0.02f);
    EXPECT_EQ(peaks, 4);
    engine::Lifecycle::DestroyImmediate(*go);
    // The component is gone by now; its address serves as a lookup key and is not dereferenced.
    EXPECT_FALSE(engine::TweenManager::IsTweening(static_cast<const void*>(pulse)));
}

TEST_F(AnimationKindsTest, ShineWritesItsParametersOnlyWhenUpdatingEachFrame) {
    engine::GameObject* go = scene->CreateGameObject("Shiny", &canvas->GetTransform());
    auto* image = go->AddComponent<engine::ui::Image>();
    auto* shine = go->AddComponent<ZestoRun::UI::UIShineMaterialProperties>();
    shine->shineAngle = 45.f;
    shine->shineOffset = {0.25f, -0.5f};
    Frame();
    EXPECT_FALSE(image->GetMaterial()->IsKeywordEnabled("SHINE"));
    EXPECT_FALSE(image->GetMaterial()->HasProperty("_ShineAngle"));

    shine->updateEachFrame = true;
    shine->shineInScreenSpace = true;
    Frame();
    engine::Material* material = image->GetMaterial();
    EXPECT_TRUE(material->IsKeywordEnabled("SHINE"));
    EXPECT_TRUE(material->IsKeywordEnabled("SS_CALC"));
    EXPECT_FLOAT_EQ(material->GetFloat("_ShineAngle"), 45.f);
    // Width and colour are not set in this test, so these two checks pin the component's defaults.
    EXPECT_FLOAT_EQ(material->GetFloat("_ShineWidth"), 1.f);
    EXPECT_EQ(material->GetVector("_ShineOffset"), glm::vec4(0.25f, -0.5f, 0.f, 0.f));
    EXPECT_EQ(material->GetVector("_ShineColor"), glm::vec4(1.f));
    shine->enableShine = false;
    Frame();
    EXPECT_FALSE(material->IsKeywordEnabled("SHINE"));
}

}  // namespace
}  // namespace uiflowtest
