/*
 * Drives the HUD progress bars with static game events and compares what they display. The fixture
 * builds stages with their creation hooks held back, passes them to a bar through Open, raises
 * events such as Level::OnStageCompleted, lets the animations run, and turns the markers into
 * words with Read. Because the events are static, a bar keeps listening until its subscription
 * ends, so the tests that make bars in a loop raise LevelManager::OnLevelDestroyed before the next
 * one. The bonus bar has balls instead of markers, and its test compares their sprites directly.
 */
#include "ui/UiSceneFixture.h"

#include "engine/core/Lifecycle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/AimShootChallenge.h"
#include "gameplay/BonusStage.h"
#include "gameplay/ChallengeStage.h"
#include "gameplay/HumanShootChallenge.h"
#include "gameplay/Level.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Stage.h"
#include "ui/hud/AimChallengeStages.h"
#include "ui/hud/BonusLevelStages.h"
#include "ui/hud/HumanChallengeStages.h"
#include "ui/hud/ScaledStageImage.h"
#include "ui/hud/SpriteChangeStageImage.h"
#include "ui/hud/UsualLevelBar.h"
#include "ui/hud/UsualSequenceChallengeStages.h"
#include "ui/screens/DeadScreen.h"

#include <string>
#include <vector>

namespace uiscreenstest {
namespace {

using Marks = std::vector<std::string>;

class StageBars : public UiScene {
protected:
    void SetUp() override { BuildUi(); }

    template <class Bar>
    Bar* MakeBar(const std::string& path) {
        // Bar may be a base class such as StagesBar, which lets one loop drive different bars. A
        // failed Make and a missing component both give null, so callers assert on the result.
        engine::GameObject* object = Make(path);
        return object ? object->GetComponent<Bar>() : nullptr;
    }
    // What the director does for a new level: subscribe, show, then hand the stages over.
    void Open(StagesBar& bar, const std::vector<Stage*>& stages) {
        bar.SubscribeOnEvents();
        bar.Show();
        bar.OnUiForCreatedLevelCreated(stages);
        // Half a second lets the slide and the first marker animation finish, so Read sees resting
        // scales.
        Run(0.5f);
    }
    // `count` plain stages, or stages of kind S made by `setUp` before their creation hooks.
    template <class S = Stage>
    std::vector<Stage*> MakeStages(int count, void (*setUp)(S&) = nullptr) {
        std::vector<Stage*> stages;
        // The suspension lasts until the function returns, so setUp has configured the whole batch
        // before the creation hooks run. Without it a hook could see an empty target list or an
        // unset shot count.
        engine::LifecycleSuspension building;
        for (int i = 0; i < count; ++i) {
            auto* stage = scene->CreateGameObject("Stage" + std::to_string(i))->AddComponent<S>();
            if (setUp) setUp(*stage);
            stages.push_back(stage);
        }
        return stages;
    }
    // "empty", "half" or "full" per marker, read from what the player sees.
    static Marks Read(const StagesBar& bar) {
        Marks marks;
        for (auto& marker : bar.ExistedStages()) {
            if (auto* scaled = dynamic_cast<ScaledStageImage*>(marker.Get())) {
                // The 0.01 margins absorb animation rounding. With a filledScale of 1, a scale of
                // 0.005 reads as empty, 0.5 as half and 0.995 as full.
                const float s = scaled->filledImage->GetTransform().LocalScale().x;
                marks.push_back(s < 0.01f ? "empty" : (s < scaled->filledScale - 0.01f ? "half" : "full"));
            } else if (auto* sprite = dynamic_cast<SpriteChangeStageImage*>(marker.Get())) {
                // A sprite marker has two pictures and so no half state. A marker of neither kind
                // adds no entry, which makes the result shorter than the bar's list and fails the
                // comparison.
                marks.push_back(sprite->filledImage->Sprite() == sprite->fullSprite ? "full" : "empty");
            }
        }
        return marks;
    }
    void Settle() { Run(0.5f); }

public:
    // These three are public because the case table takes their addresses as StageBars members. A
    // test body is a derived class, and C++ does not let it form such a pointer to a protected
    // member of its base.
    std::vector<Stage*> SequenceStages() { return MakeStages(3); }
    // A target challenge of three targets first.
    std::vector<Stage*> TargetStages() {
        auto stages = MakeStages<AimShootChallenge>(1, [](AimShootChallenge& s) { s.targetList.resize(3); });
        // The plain stage adds no marker: the table expects three marks for this list, one per
        // target of the leading challenge.
        stages.push_back(MakeStages(1).front());
        return stages;
    }
    // A knock-down challenge with a budget of three shots.
    std::vector<Stage*> HumanStages() {
        return MakeStages<HumanShootChallenge>(1, [](HumanShootChallenge& s) { s.shotCount = 3; });
    }
};

TEST_F(StageBars, NormalLevelFillsStageByStageAndIgnoresNumbersPastItsMarkers) {
    auto* bar = MakeBar<UsualLevelBar>("UI/Hud/UsualLevelBar");
    ASSERT_NE(bar, nullptr);
    Open(*bar, MakeStages(4));
    // The stage being played shows as half, so a new bar has its first marker half filled before
    // anything is completed.
    EXPECT_EQ(Read(*bar), (Marks{"half", "empty", "empty", "empty"}));

    struct Step {
        int completed;
        Marks expected;
    };
    // The steps run on one bar and build on each other. Completing stage n fills markers 0 to n
    // and half fills n + 1: stage 2 after stage 0 also fills the skipped marker 1, and stage 3 has
    // no next marker to half fill.
    const Step steps[] = {
        {0, {"full", "half", "empty", "empty"}},
        {7, {"full", "half", "empty", "empty"}},   // past the markers: nothing
        {-1, {"full", "half", "empty", "empty"}},  // before them: nothing
        {2, {"full", "full", "full", "half"}},
        {3, {"full", "full", "full", "full"}},
    };
    for (const auto& step : steps) {
        Level::OnStageCompleted.Raise(step.completed);
        Settle();
        EXPECT_EQ(Read(*bar), step.expected) << "after stage " << step.completed;
    }
    // The finish marker is full from the bar's start.
    auto* finish = dynamic_cast<ScaledStageImage*>(bar->lastStageImage.Get());
    // The finish marker is a separate image, not one of the four that Read returned.
    ASSERT_NE(finish, nullptr);
    EXPECT_FLOAT_EQ(finish->filledImage->GetTransform().LocalScale().x, finish->filledScale);
}

TEST_F(StageBars, NormalLevelPlacesItsBordersAndNumbersTheLevels) {
    // With 9 levels completed the player is on level 10, so the bar shows 10 and 11.
    statistics->SetLastCompletedLevel(9);
    for (int count : {1, 4}) {
        auto* bar = MakeBar<UsualLevelBar>("UI/Hud/UsualLevelBar");
        ASSERT_NE(bar, nullptr);
        Open(*bar, MakeStages(count));
        const float markerWidth = 60.f;  // the shipped marker
        // There is one gap fewer than there are markers. One stage gives 0 gaps and a width of 60,
        // so the left border sits at -30 minus the border distance; four stages give three gaps
        // plus 240.
        const float width = bar->distanceBetweenStages * static_cast<float>(count - 1) + markerWidth * static_cast<float>(count);
        EXPECT_FLOAT_EQ(bar->beginStage->AnchoredPosition().x, -width / 2.f - bar->distanceForBorderElements) << count;
        EXPECT_FLOAT_EQ(bar->endStage->AnchoredPosition().x, width / 2.f + bar->distanceForBorderElements) << count;
        EXPECT_EQ(bar->currentLevelText->GetText(), "10");
        EXPECT_EQ(bar->nextLevelText->GetText(), "11");
        // Ends this bar's level before the next pass makes a second bar from the same prefab.
        LevelManager::OnLevelDestroyed.Raise();
    }
}

TEST_F(StageBars, EachChallengeBarCountsItsOwnEvents) {
    struct Case {
        const char* name;
        const char* path;
        std::vector<Stage*> (StageBars::*stages)();
        // Plain function pointers are enough, since the lambdas raise static events and capture
        // nothing.
        std::vector<void (*)()> events;
        Marks expected;
    };
    auto sequence = &StageBars::SequenceStages;
    auto targets = &StageBars::TargetStages;
    auto humans = &StageBars::HumanStages;
    // The expected marks fix the counting rules. Hits stop at the last marker, so four hits on
    // three targets leave three full. A revive takes one shot back: two shots and a revive leave 2
    // - 1 = 1 full marker. A revive at zero stays at zero, so the shot after it still fills the
    // first marker.
    const Case cases[] = {
        {"sequence, one stage won", "UI/Hud/UsualSequenceChallengeStages", sequence,
         {[] { Level::OnStageCompleted.Raise(0); }}, {"full", "half", "empty"}},
        {"targets, two hit", "UI/Hud/AimChallengeStages", targets,
         {[] { AimShootChallenge::OnAimTargetsCountChanged.Raise(); }, [] { AimShootChallenge::OnAimTargetsCountChanged.Raise(); }},
         {"full", "full", "empty"}},
        {"targets, more hits than targets", "UI/Hud/AimChallengeStages", targets,
         {[] { AimShootChallenge::OnAimTargetsCountChanged.Raise(); }, [] { AimShootChallenge::OnAimTargetsCountChanged.Raise(); },
          [] { AimShootChallenge::OnAimTargetsCountChanged.Raise(); }, [] { AimShootChallenge::OnAimTargetsCountChanged.Raise(); }},
         {"full", "full", "full"}},
        {"knock-down, two shots then a revive", "UI/Hud/HumanChallengeStages", humans,
         {[] { ChallengeStage::OnShotsCountChanged.Raise(-1); }, [] { ChallengeStage::OnShotsCountChanged.Raise(-1); },
          [] { DeadScreen::OnReborn.Raise(); }},
         {"full", "empty", "empty"}},
        {"knock-down, a shot given back is not a shot taken", "UI/Hud/HumanChallengeStages", humans,
         {[] { ChallengeStage::OnShotsCountChanged.Raise(1); }}, {"empty", "empty", "empty"}},
        {"knock-down, a revive before any shot", "UI/Hud/HumanChallengeStages", humans,
         {[] { DeadScreen::OnReborn.Raise(); }, [] { ChallengeStage::OnShotsCountChanged.Raise(-1); }},
         {"full", "empty", "empty"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The lookup by the shared base StagesBar finds whichever concrete bar the prefab carries.
        auto* bar = MakeBar<StagesBar>(c.path);
        ASSERT_NE(bar, nullptr);
        Open(*bar, (this->*c.stages)());
        // A doubled subscription would show up in the counts: two hits would fill three target
        // markers instead of two.
        bar->SubscribeOnEvents();  // shown again: still one subscription
        for (auto raise : c.events) raise();
        Settle();
        EXPECT_EQ(Read(*bar), c.expected);
        // The end of the level must drop both the markers and the subscription, or the bar would
        // react to the next level's events.
        LevelManager::OnLevelDestroyed.Raise();
        EXPECT_TRUE(bar->ExistedStages().empty());
        EXPECT_FALSE(bar->IsSubscribed());
        // Destroyed at once, so the next case starts without this bar in the scene.
        engine::Lifecycle::DestroyImmediate(bar->GetGameObject());
    }
}

TEST_F(StageBars, AChallengeBarWhoseFirstStageIsOfAnotherKindHasNoMarkers) {
    auto* aim = MakeBar<AimChallengeStages>("UI/Hud/AimChallengeStages");
    auto* human = MakeBar<HumanChallengeStages>("UI/Hud/HumanChallengeStages");
    ASSERT_TRUE(aim && human);
    Open(*aim, MakeStages(2));
    // The human bar gets a target challenge first and the aim bar a plain stage, so neither finds
    // the kind it counts.
    Open(*human, TargetStages());
    EXPECT_TRUE(aim->ExistedStages().empty());
    EXPECT_TRUE(human->ExistedStages().empty());
    // Both bars went through Open and were subscribed there. The events must leave their counters
    // at 0 even though there is no marker to fill.
    AimShootChallenge::OnAimTargetsCountChanged.Raise();
    ChallengeStage::OnShotsCountChanged.Raise(-1);
    DeadScreen::OnReborn.Raise();
    EXPECT_EQ(aim->LastFilledImage(), 0);
    EXPECT_EQ(human->LastFilledImage(), 0);
}

TEST_F(StageBars, BonusBarEmptiesOneBallPerShotAndRefillsOnEveryShow) {
    auto* bar = MakeBar<BonusLevelStages>("UI/Hud/BonusLevelStages");
    ASSERT_NE(bar, nullptr);
    Open(*bar, MakeStages(1));
    // Reads the sprites afresh on each call, so one lambda serves before and after every shot.
    auto balls = [&] {
        Marks marks;
        for (auto& image : bar->ballsImage) marks.push_back(image->Sprite() == bar->fullBall ? "full" : "empty");
        return marks;
    };
    EXPECT_EQ(balls(), (Marks{"full", "full", "full"}));
    BonusStage::OnShot.Raise();
    EXPECT_EQ(balls(), (Marks{"full", "full", "empty"}));  // the last ball empties first

    // Hidden for a popup and shown again (subscribing again): refilled, and one ball per shot.
    bar->Hide(false);
    Settle();
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    bar->SubscribeOnEvents();
    bar->Show();
    // Read without running any time: the refill happens within Show, not in an animation.
    EXPECT_EQ(balls(), (Marks{"full", "full", "full"}));
    BonusStage::OnShot.Raise();
    EXPECT_EQ(balls(), (Marks{"full", "full", "empty"}));
    BonusStage::OnShot.Raise();
    BonusStage::OnShot.Raise();
    BonusStage::OnShot.Raise();  // a fourth shot changes nothing
    EXPECT_EQ(balls(), (Marks{"empty", "empty", "empty"}));
    // The count stops at zero: four shots at three balls give 0, not -1.
    EXPECT_EQ(bar->ShotsCount(), 0);
}

TEST_F(StageBars, BarStartsHiddenSlidesInAndGoesInactiveAfterSlidingOut) {
    auto* bar = MakeBar<UsualLevelBar>("UI/Hud/UsualLevelBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsHided());
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    // A hidden bar rests yOffset away from its shown place, so the shown height is worked out from
    // the hidden one. A bar hidden at 150 with an offset of 200 would be shown at -50.
    const float shownY = bar->animaionTransform->AnchoredPosition().y - bar->yOffset;

    bar->Show();
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    Settle();
    EXPECT_FLOAT_EQ(bar->animaionTransform->AnchoredPosition().y, shownY);

    bar->Hide(false);
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());  // still sliding out
    Settle();
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(bar->animaionTransform->AnchoredPosition().y, shownY + bar->yOffset);

    // A bar hidden when its level is created keeps its markers and shows them when shown.
    bar->SubscribeOnEvents();
    // Called directly instead of through Open, because Open would show the bar first.
    bar->OnUiForCreatedLevelCreated(MakeStages(2));
    Settle();
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    bar->Show();
    Settle();
    EXPECT_EQ(Read(*bar), (Marks{"half", "empty"}));
}

}  // namespace
}  // namespace uiscreenstest
