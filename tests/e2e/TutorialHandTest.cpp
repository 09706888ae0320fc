// The swipe hint of the shipped game: the hand over the shot area, shown to a new player at
// once and to a returning one after a wait, gone for good with the first drag.
#include "ShippedGame.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/TutorialAnimation.h"

namespace {
using namespace e2etest;

const engine::ui::Image* HandPicture() {
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
        for (const auto& object : scene->Objects()) {
            if (const auto* hand = object->GetComponent<TutorialAnimation>()) return hand->tutorialImage.Get();
        }
    }
    return nullptr;
}

bool HandShown() {
    const engine::ui::Image* hand = HandPicture();
    return hand && hand->IsActiveAndEnabled() && hand->Color().a > 0.05f;
}

struct HandCase {
    const char* who;
    int completedLevels;
    float shownWithin;  // seconds after the game scene stands
    float hiddenFor;    // seconds it stays hidden first
};

const HandCase kPlayers[] = {
    {"a new player", 0, 1.f, 0.f},
    {"a player with one level done", 1, 1.f, 0.f},
    {"a player with two levels done", 2, 4.f, 2.5f},
};

TEST(TutorialHandTest, TheHandSwaysOverTheShotAreaUntilTheFirstDrag) {
    for (const HandCase& player : kPlayers) {
        SCOPED_TRACE(player.who);
        ShippedGame game;
        game.StartGame([&] { engine::PlayerPrefs::SetInt("LastCompletedLevel", player.completedLevels); });
        ASSERT_NE(HandPicture(), nullptr) << "no tutorial hand in the game";
        EXPECT_NE(HandPicture()->Sprite(), "") << "the hand has no picture";
        if (player.hiddenFor > 0.f) {
            EXPECT_FALSE(game.StepUntil(HandShown, static_cast<int>(player.hiddenFor * 60))) << "the hand came before its wait";
        }
        EXPECT_TRUE(game.StepUntil(HandShown, static_cast<int>(player.shownWithin * 60))) << "the hand never showed";
        // The day's reward may stand over the menu at first; the player takes it.
        game.AnswerPopups();
        ASSERT_TRUE(game.WaitForMenu());
        ASSERT_TRUE(game.StepUntil(HandShown, 60 * 4)) << "the hand is not there over the menu";

        // It sways sideways about its place (the middle), over the lower part of the screen.
        const auto* rect = HandPicture()->GetGameObject().GetComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const float startX = 0.f;
        float left = startX, right = startX;
        for (int i = 0; i < 60 * 3; ++i) {
            game.Step();
            left = std::min(left, rect->AnchoredPosition().x);
            right = std::max(right, rect->AnchoredPosition().x);
        }
        EXPECT_LT(left, startX - 20.f);
        EXPECT_GT(right, startX + 20.f);
        EXPECT_LT(rect->WorldRect().Center().y, ShippedGame::ScreenSize().y * 0.5f);

        game.Swipe({0.5f, 0.25f}, {0.5f, 0.62f});
        EXPECT_FALSE(HandShown()) << "the first drag did not take the hand away";
        EXPECT_FALSE(game.StepUntil(HandShown, 60 * 8)) << "the hand came back";
    }
}

}  // namespace
