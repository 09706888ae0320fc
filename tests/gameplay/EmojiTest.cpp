#include "GameplayFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/ChallengeType.h"
#include "gameplay/Emoji.h"
#include "gameplay/LevelManager.h"
#include "ui/screens/DeadScreen.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;

// One bubble built as its template is: the Emoji on the root, the face and the bubble sprites as
// children. Timings are fixed (no random spread) so that each face's moment is known:
// a pop takes 0.2 s, a face stays 1 s, idle faces come 2 s apart, the first 0.5 s into a stage.
class EmojiTest : public gameplaytest::GameplayScene {
protected:
    EmojiTest() { engine::Random::InitState(7); }

    Emoji* Build(ChallengeType challenge = ChallengeType::None, bool withCamera = true) {
        engine::LifecycleSuspension building;
        auto* managers = scene->CreateGameObject("Managers");
        managers->AddComponent<LevelManager>()->SetCurrentChallengeType(challenge);
        if (withCamera) {
            camera = scene->CreateGameObject("Main Camera");
            camera->SetTag("MainCamera");
            camera->AddComponent<engine::Camera>();
            camera->GetTransform().SetPosition({0, 5, -10});
        }
        GameObject* root = scene->CreateGameObject("Emoji");
        GameObject* faceObject = scene->CreateGameObject("Face", &root->GetTransform());
        faceObject->GetTransform().SetLocalScale(glm::vec3(0.5f));
        GameObject* backObject = scene->CreateGameObject("Back", &root->GetTransform());
        face = faceObject->AddComponent<engine::SpriteRenderer>();
        back = backObject->AddComponent<engine::SpriteRenderer>();

        emoji = root->AddComponent<Emoji>();
        emoji->animTime = 0.2f;
        emoji->showTime = 1.f;
        emoji->minDelayTime = emoji->maxDelayTime = 2.f;
        emoji->minDelayForStartShow = emoji->maxDelayForStartShow = 0.5f;
        emoji->SetShowCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
        emoji->emojiImage = face;
        emoji->emojiBackImage = back;
        emoji->idleSprites = {"Emoji/Idle/Smile", "Emoji/Idle/Wink"};
        emoji->goalSprites = {"Emoji/Goal/Laugh"};
        emoji->collisionSprites = {"Emoji/Collision/Shocked"};
        emoji->goalScaleCoefficient = 2.f;
        emoji->collisionScaleCoefficient = 1.5f;
        return emoji;
    }

    float FaceScale() const { return face->GetTransform().LocalScale().x; }
    float BackScale() const { return back->GetTransform().LocalScale().x; }
    bool IsIdle(const std::string& sprite) const { return sprite.starts_with("Emoji/Idle/"); }

    // Runs `seconds`, noting the moment and sprite of every face that pops up.
    struct Pop {
        float at;
        std::string sprite;
    };
    std::vector<Pop> Watch(float seconds) {
        std::vector<Pop> pops;
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame();
            elapsed += kFrame;
            if (emoji->IsShow() && !wasShown) pops.push_back({elapsed, emoji->CurrentSprite()});
            wasShown = emoji->IsShow();
        }
        return pops;
    }

    float elapsed = 0.f;
    bool wasShown = false;  // as the last watched frame ended, so a request between watches counts
    GameObject* camera = nullptr;
    engine::SpriteRenderer* face = nullptr;
    engine::SpriteRenderer* back = nullptr;
    Emoji* emoji = nullptr;
};

TEST_F(EmojiTest, StartsHiddenAndFacesTheCamera) {
    Build();
    Frame();
    EXPECT_EQ(FaceScale(), 0.f);
    EXPECT_EQ(BackScale(), 0.f);
    const glm::vec3 toCamera = glm::normalize(camera->GetTransform().Position() - emoji->GetTransform().Position());
    EXPECT_NEAR(glm::dot(emoji->GetTransform().Forward(), toCamera), 1.f, 1e-4f);
}

TEST_F(EmojiTest, IdleFacesKeepComingOnAStage) {
    Build();
    Frame();
    emoji->ShowOnNewStage();

    const auto pops = Watch(8.f);

    // 0.5 s in, then every 2 pops + the stay + the pause (3.4 s).
    ASSERT_EQ(pops.size(), 3u);
    EXPECT_NEAR(pops[0].at, 0.52f, 0.03f);
    EXPECT_NEAR(pops[1].at, 3.92f, 0.05f);
    EXPECT_NEAR(pops[2].at, 7.32f, 0.05f);
    for (const Pop& pop : pops) EXPECT_TRUE(IsIdle(pop.sprite)) << pop.sprite;
}

TEST_F(EmojiTest, ShowPopsToTheAuthoredScaleThenHidesAfterItsStay) {
    Build();
    Frame();
    emoji->ShowOnTarget();
    Watch(0.3f);
    EXPECT_TRUE(emoji->IsShow());
    EXPECT_NEAR(FaceScale(), 0.5f * 2.f, 1e-4f);  // the authored face scale times the goal scale
    EXPECT_NEAR(BackScale(), 2.f, 1e-4f);
    EXPECT_EQ(emoji->CurrentSprite(), "Emoji/Goal/Laugh");

    Watch(1.f);
    EXPECT_FALSE(emoji->IsShow());
    Watch(0.3f);
    EXPECT_EQ(FaceScale(), 0.f);
    EXPECT_EQ(BackScale(), 0.f);
}

TEST_F(EmojiTest, GoalWhileAnIdleFaceIsUpReplacesItAndStays) {
    Build();
    Frame();
    emoji->ShowOnNewStage();
    Watch(1.f);  // the idle face is up
    ASSERT_TRUE(emoji->IsShow());
    ASSERT_TRUE(IsIdle(emoji->CurrentSprite()));

    emoji->ShowOnGoal();
    EXPECT_FALSE(emoji->IsShow());  // shrinking first
    const auto pops = Watch(0.45f);
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0].sprite, "Emoji/Goal/Laugh");
    EXPECT_NEAR(FaceScale(), 1.f, 1e-4f);

    // It stays for good: no hide, no idle face, no new stage, no revive changes it.
    emoji->ShowOnNewStage();
    DeadScreen::OnReborn.Raise();
    EXPECT_TRUE(Watch(10.f).empty());
    EXPECT_TRUE(emoji->IsShow());
    EXPECT_EQ(emoji->CurrentSprite(), "Emoji/Goal/Laugh");
    EXPECT_NEAR(FaceScale(), 1.f, 1e-4f);
}

TEST_F(EmojiTest, TargetHitWhileAFaceIsUpShrinksAndReturnsWithAGoalFace) {
    Build();
    Frame();
    emoji->ShowOnNewStage();
    Watch(1.f);
    ASSERT_TRUE(emoji->IsShow());

    emoji->ShowOnTarget();
    const auto pops = Watch(0.45f);
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_NEAR(pops[0].at - 1.f, 0.2f, 0.03f);  // after the 0.2 s shrink
    EXPECT_EQ(pops[0].sprite, "Emoji/Goal/Laugh");
    EXPECT_FALSE(emoji->IsGoal());

    Watch(1.f);  // stays its full second from the end of the pop, then hides as usual
    EXPECT_FALSE(emoji->IsShow());
}

TEST_F(EmojiTest, KnockedDownShowsTheShockedFaceOnceUntilARevive) {
    Build();
    Frame();
    emoji->ShowOnNewStage();
    Watch(1.f);

    emoji->ShowOnRagdoll();
    auto pops = Watch(10.f);
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0].sprite, "Emoji/Collision/Shocked");
    EXPECT_TRUE(emoji->IsDie());

    emoji->ShowOnTarget();
    emoji->ShowOnNewStage();
    EXPECT_TRUE(Watch(5.f).empty());

    DeadScreen::OnReborn.Raise();
    EXPECT_FALSE(emoji->IsDie());
    pops = Watch(1.f);
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_TRUE(IsIdle(pops[0].sprite));
}

TEST_F(EmojiTest, HumanShootChallengeHasNoIdleFacesButTheOthers) {
    Build(ChallengeType::HumanShoot);
    Frame();
    emoji->ShowOnNewStage();
    emoji->StartDelay();
    DeadScreen::OnReborn.Raise();
    EXPECT_TRUE(Watch(10.f).empty());

    emoji->ShowOnTarget();
    auto pops = Watch(2.f);
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0].sprite, "Emoji/Goal/Laugh");

    emoji->ShowOnRagdoll();
    pops = Watch(2.f);
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0].sprite, "Emoji/Collision/Shocked");
}

TEST_F(EmojiTest, PopsRunWhileGameTimeIsStoppedButWaitsDoNot) {
    Build();
    Frame();
    engine::Time::SetTimeScale(0.f);

    emoji->ShowOnTarget();
    Watch(0.3f);
    EXPECT_NEAR(FaceScale(), 1.f, 1e-4f);  // popped on unscaled time

    Watch(3.f);
    EXPECT_TRUE(emoji->IsShow());  // the stay waits for game time

    engine::Time::SetTimeScale(1.f);
    Watch(1.3f);
    EXPECT_FALSE(emoji->IsShow());
    EXPECT_EQ(FaceScale(), 0.f);
}

TEST_F(EmojiTest, ANewStageReplacesThePreviousIdleChain) {
    Build();
    Frame();
    emoji->ShowOnNewStage();
    Watch(0.2f);
    emoji->ShowOnNewStage();  // the next stage begins before the first face

    const auto pops = Watch(8.f);

    // One chain, counted from the second stage: 0.5 s after it, then every 3.4 s.
    ASSERT_EQ(pops.size(), 3u);
    EXPECT_NEAR(pops[0].at, 0.72f, 0.03f);
    EXPECT_NEAR(pops[1].at, 4.12f, 0.05f);
    EXPECT_NEAR(pops[2].at, 7.52f, 0.05f);
}

TEST_F(EmojiTest, MissingCameraOrEmptySpriteListShowsNothingAndLogsOnce) {
    {
        engine::ScopedLogCapture log;
        Build(ChallengeType::None, /*withCamera=*/false);
        Frame();
        emoji->ShowOnTarget();
        emoji->ShowOnNewStage();
        EXPECT_TRUE(Watch(6.f).empty());
        EXPECT_EQ(FaceScale(), 0.f);
        EXPECT_EQ(log->Count(engine::LogLevel::Error, "no main camera"), 1u);
    }
    engine::Lifecycle::DestroyImmediate(emoji->GetGameObject());
    {
        engine::ScopedLogCapture log;
        Build();
        emoji->goalSprites.clear();
        Frame();
        emoji->ShowOnTarget();
        emoji->ShowOnTarget();
        EXPECT_TRUE(Watch(1.f).empty());
        EXPECT_EQ(log->Count(engine::LogLevel::Error, "goalSprites is empty"), 1u);

        emoji->ShowOnRagdoll();  // the other lists still work
        EXPECT_EQ(Watch(1.f).size(), 1u);
    }
}

}  // namespace
