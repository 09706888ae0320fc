#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "gameplay/ChallengeType.h"
#include "ui/screens/BaseScreen.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class LocalMoveAnimation;
class ScaleAnimation;

// A picture of how a challenge kind is won.
struct ImageTutorInfo {
    std::string tutorSprite;
    ChallengeType challengeType = ChallengeType::None;

    void Fields(engine::FieldVisitor& v);
};

// The screen over a level in play: the bonus level's coin counter, and a challenge's close
// button and picture tutorial.
class GameScreen : public BaseScreen {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int CoinAmount() const { return coinAmount; }
    bool IsTutorShown() const { return isTutorShown_; }

    // The player left the challenge.
    static inline engine::Event<> OnChallengeClose;

    // Editor settings.
    engine::Ref<engine::GameObject> coinBar;
    engine::Ref<engine::ui::Text> coinBarText;
    engine::Ref<engine::ui::Button> backChallegeButton;
    engine::Ref<LocalMoveAnimation> backChallegeButtonAnimation;
    engine::Ref<engine::ui::Image> tutorImage;
    engine::Ref<engine::GameObject> tutorObject;
    engine::Ref<ScaleAnimation> tutorAnimation;
    float timeShowTutor = 2.f;
    std::vector<ImageTutorInfo> imageTutorInfos;

private:
    void ShowTutorial(ChallengeType type);
    void OnBallDrag();
    const void* TutorLockOwner() const { return tutorAnimation ? static_cast<const void*>(tutorAnimation.Get()) : this; }

    int coinAmount = 0;
    bool isTutorShown_ = false;
    bool tutorLocked_ = false;
    std::vector<engine::Subscription> subscriptions_;
};
