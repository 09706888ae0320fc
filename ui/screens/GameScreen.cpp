/*
 * Runs the overlay of a level in play. Awake resets the coin counter and subscribes to coin
 * pickups and ball drags. Start adds the close button and picture tutorial, for challenges that
 * are not a reborn level. The tutorial blocks touch input for timeShowTutor, and OnDestroy lifts
 * that block if the screen goes first.
 */
#include "ui/screens/GameScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/BezieControll.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Stage.h"
#include "ui/core/LocalMoveAnimation.h"
#include "ui/core/ScaleAnimation.h"
#include "ui/core/TouchManager.h"
#include "ui/screens/UiManager.h"

#include <string>

namespace {
// UiManager keeps a list of the same names for the same enum; change the two together.
const std::string_view kChallengeTypeNames[] = {"None", "UsualSequence", "HumanShoot", "AimShoot"};
}

void ImageTutorInfo::Fields(engine::FieldVisitor& v) {
    v.Field("tutorSprite", tutorSprite);
    v.Field("challengeType", challengeType, kChallengeTypeNames);
}

void GameScreen::Fields(engine::FieldVisitor& v) {
    BaseScreenFields(v);
    v.Field("coinBar", coinBar);
    v.Field("coinBarText", coinBarText);
    v.Field("backChallegeButton", backChallegeButton);
    v.Field("backChallegeButtonAnimation", backChallegeButtonAnimation);
    v.Field("tutorImage", tutorImage);
    v.Field("tutorObject", tutorObject);
    v.Field("tutorAnimation", tutorAnimation);
    v.Field("timeShowTutor", timeShowTutor);
    v.Field("imageTutorInfos", imageTutorInfos);
}

void GameScreen::Awake() {
    coinAmount = 0;
    if (coinBarText) coinBarText->SetText("0");
    auto* levelManager = LevelManager::Instance();
    // The counter runs on every level, but its bar is visible on bonus levels only.
    if (coinBar) coinBar->SetActive(levelManager && levelManager->CurrentLevelType() == LevelType::Bonus);
    // The event brings an increment, not a total: pickups of 3 and then 2 make the text "3" and
    // then "5".
    subscriptions_.push_back(Stage::OnCoinsCollected.Subscribe([this](int count) {
        coinAmount += count;
        if (coinBarText) coinBarText->SetText(std::to_string(coinAmount));
    }));
    subscriptions_.push_back(BezieControll::OnBallDrag.Subscribe([this](bool, const BezieCurve&) { OnBallDrag(); }));
}

void GameScreen::Start() {
    auto* levelManager = LevelManager::Instance();
    if (!levelManager || levelManager->CurrentLevelType() != LevelType::Challenge || levelManager->IsRebornedLevel()) return;
    if (backChallegeButton) {
        backChallegeButton->GetGameObject().SetActive(true);
        if (backChallegeButtonAnimation) backChallegeButtonAnimation->Show();
        subscriptions_.push_back(backChallegeButton->OnClick.Subscribe([] { OnChallengeClose.Raise(); }));
    }
    auto* director = UiManager::Instance();
    // The director holds the flag because this screen is rebuilt for each showing. Clearing it
    // stops a repeat on the next attempt; switching to the menu sets it again.
    if (director && director->IsChallengeTutorialAvailable()) {
        ShowTutorial(levelManager->CurrentChallengeType());
        director->SetIsChallengeTutorialAvailable(false);
    }
}

// Takes the first entry of the matching kind, so a duplicate further down the list has no effect.
void GameScreen::ShowTutorial(ChallengeType type) {
    const ImageTutorInfo* info = nullptr;
    for (const auto& candidate : imageTutorInfos) {
        if (candidate.challengeType == type) {
            info = &candidate;
            break;
        }
    }
    // A challenge kind without a picture shows no tutorial.
    if (!info) {
        engine::Log::Warning("GameScreen: no tutorial picture for this challenge kind");
        return;
    }
    if (tutorImage) tutorImage->SetSprite(info->tutorSprite);
    if (tutorObject) tutorObject->SetActive(true);
    if (tutorAnimation) tutorAnimation->Show();
    // Input must be released with the same owner that blocked it, so both sides ask
    // TutorLockOwner(). tutorLocked_ records that a release is still due.
    TouchManager::DisableInput(TutorLockOwner());
    tutorLocked_ = true;
    isTutorShown_ = true;
    engine::Ref<GameScreen> self(this);
    // Targeted at this screen so that OnDestroy can kill it; the Ref check covers a callback that
    // still arrives late.
    engine::TweenManager::CreateSequence()
        .AppendInterval(timeShowTutor)
        .AppendCallback([self] {
            if (!self) return;
            if (self->tutorAnimation) self->tutorAnimation->Hide();
            TouchManager::EnableInput(self->TutorLockOwner());
            self->tutorLocked_ = false;
        })
        .SetTarget(this);
}

// The first drag retires the close button. Its enabled state doubles as the once-only guard, so
// later drags return early and don't replay the hide animation.
void GameScreen::OnBallDrag() {
    if (!backChallegeButton || !backChallegeButton->Enabled()) return;
    backChallegeButton->SetEnabled(false);
    if (backChallegeButtonAnimation) backChallegeButtonAnimation->Hide();
}

void GameScreen::OnDestroy() {
    subscriptions_.clear();
    // Killing the sequence below also drops its callback, which would have released the input, so
    // the release happens here.
    if (tutorLocked_) TouchManager::EnableInput(TutorLockOwner());
    engine::TweenManager::Kill(static_cast<const void*>(this));
    BaseScreen::OnDestroy();
}
