/*
 * Drives the coin bar, the key bar and the goal praises from their shipped templates and reads
 * back what a player would see: text, sprites, scale, position and alpha. Input arrives as wallet
 * updates and as static game events raised by hand, with frames stepped in between to let the
 * animations run. The praise tests extend the bars' fixture with a controller, a goal and an
 * obstacle.
 */
#include "ui/UiSceneFixture.h"

#include "engine/core/Lifecycle.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/shop/CoinCurrency.h"
#include "game_data/shop/KeyCurrency.h"
#include "gameplay/BallPhysics.h"
#include "gameplay/FootballGoal.h"
#include "gameplay/Level.h"
#include "gameplay/Stage.h"
#include "ui/hud/AnnouncerController.h"
#include "ui/hud/CoinBar.h"
#include "ui/hud/KeyBar.h"
#include "ui/hud/KeyImage.h"
#include "ui/hud/WinAnnouncer.h"

#include <string>
#include <vector>

namespace uiscreenstest {
namespace {

using Slots = std::vector<std::string>;

class HudBars : public UiScene {
protected:
    void SetUp() override { BuildUi(); }
    Profile::IUserProfileModel& Profile() { return *statistics->UserProfileModel(); }

    Slots Read(const KeyBar& bar) {
        Slots slots;
        // A slot is full when it shows the bar's own fullKey sprite; any other sprite reads as
        // empty.
        for (auto& key : bar.keys) slots.push_back(key->image->Sprite() == bar.fullKey ? "full" : "empty");
        return slots;
    }
    // The first key's scale stands for the whole bar. Halfway through an animation, at 0.5 for
    // example, the bar is neither Shown nor Hidden, so each of the two is a check for a finished
    // state.
    static bool Shown(const KeyBar& bar) { return bar.keys.front()->image->GetTransform().LocalScale().x > 0.99f; }
    static bool Hidden(const KeyBar& bar) { return bar.keys.front()->image->GetTransform().LocalScale().x < 0.01f; }
};

TEST_F(HudBars, CoinBarShowsTheWalletAndSlidesOutAndBack) {
    Profile().UpdateWallet<Shop::Impl::CoinCurrency>(120.f);
    auto* bar = Make("UI/Hud/CoinBar")->GetComponent<CoinBar>();
    Frame();
    EXPECT_EQ(bar->coinText->GetText(), "120");
    Profile().UpdateWallet<Shop::Impl::CoinCurrency>(35.f);
    // No frame runs between the update and this check, so the bar has to redraw inside the
    // wallet's change notification.
    EXPECT_EQ(bar->coinText->GetText(), "155");
    Profile().UpdateWallet<Shop::Impl::KeyCurrency>(1.f);  // any wallet change redraws
    EXPECT_EQ(bar->CoinsCount(), 155);

    // The resting place is read before any slide. The hide is cut off after 0.1 s, and the show
    // must still end exactly here; measuring from the interrupted position would make the bar
    // drift.
    const float shownX = bar->animationTransform->AnchoredPosition().x;
    bar->Hide();
    Run(0.1f);
    bar->Show();  // replaces the hide from where the bar is
    Run(0.5f);
    EXPECT_FLOAT_EQ(bar->animationTransform->AnchoredPosition().x, shownX);
    bar->Hide();
    Run(0.5f);
    EXPECT_FLOAT_EQ(bar->animationTransform->AnchoredPosition().x, shownX + bar->xOffset);

    // A landing coin bounces the bar and it comes back to its size.
    bar->CoinCollected();
    Run(0.05f);
    EXPECT_GT(bar->GetTransform().LocalScale().x, 1.f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(bar->GetTransform().LocalScale().x, 1.f);
}

TEST_F(HudBars, KeyBarFillsOneSlotPerKeyAndShowsForAMomentOnAPickUp) {
    Profile().UpdateWallet<Shop::Impl::KeyCurrency>(2.f);
    auto* bar = Make("UI/Hud/KeyBar")->GetComponent<KeyBar>();
    Frame();
    EXPECT_EQ(Read(*bar), (Slots{"full", "full", "empty"}));
    EXPECT_TRUE(Hidden(*bar));

    bar->Hide();  // never shown yet: nothing to hide
    Profile().UpdateWallet<Shop::Impl::KeyCurrency>(1.f);
    // The slots follow the wallet while the bar is out of sight, so they are right the moment it
    // appears.
    EXPECT_EQ(Read(*bar), (Slots{"full", "full", "full"}));

    Stage::OnGameKeyCollected.Raise();
    Run(0.5f);
    EXPECT_TRUE(Shown(*bar));
    // With D for delayTimeOnCollect, the second pick-up comes at 0.5 + D - 0.7 = D - 0.2, just
    // before the first wait ends. The bar is checked at 2D - 0.5, when only a restarted wait can
    // still hold it, and again 0.8 s later, when that one is over too.
    Run(bar->delayTimeOnCollect - 0.7f);
    Stage::OnGameKeyCollected.Raise();  // a second key restarts the wait
    Run(bar->delayTimeOnCollect - 0.3f);
    EXPECT_TRUE(Shown(*bar));
    Run(0.8f);
    EXPECT_TRUE(Hidden(*bar));

    // This blanks the pictures only; the test leaves the wallet at three keys.
    bar->EmptyAll();
    EXPECT_EQ(Read(*bar), (Slots{"empty", "empty", "empty"}));
}

// The net's collider is a child of the object with FootballGoal and the obstacle's has no such
// parent, which gives the tests one collider on each side of the rule for difficult shots.
class Announcers : public HudBars {
protected:
    void SetUp() override {
        HudBars::SetUp();
        controller = Make("UI/Hud/Announcers")->GetComponent<AnnouncerController>();
        goal = scene->CreateGameObject("Goal");
        goal->AddComponent<FootballGoal>();
        goalNet = scene->CreateGameObject("Net", &goal->GetTransform())->AddComponent<engine::SphereCollider>();
        obstacle = scene->CreateGameObject("Obstacle")->AddComponent<engine::SphereCollider>();
        Frame();
    }
    // This name hides Shown(const KeyBar&) of HudBars, so tests of this fixture need the qualified
    // name to call that one.
    std::string Shown() const {
        auto* last = controller->LastWinAnnouncer();
        return last ? last->GetGameObject().Name() : "none";
    }

public:
    // These are public because the step lambdas reach them through an Announcers reference, and a
    // derived test class may not use protected members of its base that way.
    AnnouncerController* controller = nullptr;
    engine::GameObject* goal = nullptr;
    engine::SphereCollider* goalNet = nullptr;
    engine::SphereCollider* obstacle = nullptr;
};

TEST_F(Announcers, AShotThatTouchedAnythingButAGoalDrawsADifficultPraiseUntilTheNextStage) {
    struct Step {
        const char* what;
        void (*act)(Announcers&);
        const char* shown;
    };
    // The steps share one controller, so their order matters: the obstacle hit of the third step
    // still counts for the fourth, and the stage event of the fifth clears it. Touching the net in
    // the second step leaves the shot clean.
    const Step steps[] = {
        {"clean goal", [](Announcers&) {}, "WinAnnouncer"},
        {"ball touched the goal's own part", [](Announcers& t) { BallPhysics::OnBallCollided.Raise(t.goalNet); }, "WinAnnouncer"},
        {"ball bounced off an obstacle", [](Announcers& t) { BallPhysics::OnBallCollided.Raise(t.obstacle); }, "DifficultWinAnnouncer"},
        {"the next goal of the same stage", [](Announcers&) {}, "DifficultWinAnnouncer"},
        {"a new stage", [](Announcers&) { Level::OnNextStageReady.Raise(nullptr); }, "WinAnnouncer"},
    };
    for (const auto& step : steps) {
        step.act(*this);
        FootballGoal::OnAnnouncerGoal.Raise();
        // Read before any frame runs, so the controller must choose its praise inside the goal
        // event.
        EXPECT_EQ(Shown(), step.shown) << step.what;
        Run(3.f);
    }
}

TEST_F(Announcers, APraiseFadesInWithATranslatedTextThenFadesOutAndASecondGoalReplacesIt) {
    FootballGoal::OnAnnouncerGoal.Raise();
    auto* first = dynamic_cast<WinAnnouncer*>(controller->LastWinAnnouncer());
    ASSERT_NE(first, nullptr);
    // The reference turns false once the component is destroyed. The plain pointer can't tell, so
    // it is used below only after the reference has been checked.
    engine::Ref<WinAnnouncer> firstRef(first);
    Run(0.4f);
    EXPECT_FLOAT_EQ(first->canvasGroup->Alpha(), 1.f);
    const std::string text = first->text->GetText();
    bool translated = false;
    // The praise may pick any of its terms, so a match with one translation is enough.
    for (const auto& term : first->texts) translated |= engine::Localization::Get(term) == text;
    EXPECT_TRUE(translated) << text;
    EXPECT_EQ(text.find('/'), std::string::npos) << "a term, not its text";

    FootballGoal::OnAnnouncerGoal.Raise();  // within the display time
    auto* second = controller->LastWinAnnouncer();
    EXPECT_NE(second, first);
    Run(0.1f);
    ASSERT_TRUE(firstRef);
    EXPECT_LT(first->canvasGroup->Alpha(), 1.f);  // fading out
    Run(0.4f);
    EXPECT_FALSE(firstRef);  // gone after its fade

    engine::Ref<engine::Component> secondRef(second);
    // The praise removes itself after its display time, and the extra 0.5 s leaves room for the
    // fade. The cast is needed because the controller hands out a more general type without
    // delayForHide.
    Run(second ? dynamic_cast<WinAnnouncer*>(second)->delayForHide + 0.5f : 3.f);
    EXPECT_FALSE(secondRef);
}

}  // namespace
}  // namespace uiscreenstest
