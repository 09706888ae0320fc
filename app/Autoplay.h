#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "gameplay/ChallengeType.h"
#include "gameplay/LevelType.h"
#include "ui/popups/PopupType.h"
#include "ui/screens/ScreenType.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {
class Engine;
class GameObject;
namespace ui {
class Button;
class EventSystem;
}
}  // namespace engine
class Generator;
class Level;
class LevelManager;
class ScriptedPlayer;
class BaseScreen;
class BasePopup;
class BezieControll;
class MenuScreen;
class GameKeyPopup;
class Stage;

namespace app {

// Plays the game headless once its game scene is up. The scene's level manager builds the
// levels; the scripted player shoots with drags through the shot area, taps the end screens'
// and popups' buttons through the event system, revives once on the lose screen, takes the
// menu's challenge when it is offered, aims for a key on a stage that holds one, opens the key
// chest when it comes, and the run prints one line per level, shot, outcome, screen and popup
// shown.
class Autoplay {
public:
    // With `shoots` off the shots are left to someone else (a test dragging the mouse in a window);
    // the screens and popups are still answered.
    Autoplay(engine::Engine& engine, uint32_t seed, bool shoots = true);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Once per frame, after the frame.
    void Tick();
    int LevelsPlayed() const { return levelsPlayed_; }
    // "levels played N, won W, lost L, keys taken K, key chests opened C, challenges played P
    // (usual sequence U won u, human shoot H won h, aim shoot A won a), longest losing streak S".
    std::string Account() const;
    // "profile <when>: coins C, keys K, skin S, ball B, owned [ids], level L, days D": the
    // wallet, the skins owned and worn and the progress.
    void SayProfile(const char* when) const;

private:
    enum class Phase { WaitingForGame, Starting, Aiming, Dragging, LevelOver };

    bool SetUpRig();
    // While the loading asks for consent: switches the accept toggle on, then confirms. True
    // while the dialog is up.
    bool AnswerConsent();
    void StartLevel();
    void Aim();
    // Between levels: answers the screen or popup that waits for the player.
    void Answer();
    bool TapFirstButton(engine::GameObject& root);
    // Taps a shown, interactable button through the event system; `what` goes in the transcript.
    bool TapButton(engine::ui::Button* button, const std::string& what = {});
    bool AnswerKeyChest(GameKeyPopup& chest);
    // Taps a popup's buttons in the order a player claiming every reward would: the claim
    // first, then the next one on each later answer, leaving buttons last.
    bool TapPopupButton(BasePopup& popup);
    // Answers the popup on top, if one is open (true then).
    bool AnswerPopup();
    void OnLevelCreated();
    // What the next drag is aimed at on `stage`, and what the transcript calls it.
    struct AimPoint {
        glm::vec3 point{0.f};
        const char* what = "goal";
        int which = -1;  // the target's or opponent's index, kKeyAim for the key, -1 for the goal
        bool found = false;
    };
    AimPoint AimFor(const Stage& stage, int attempt) const;
    // The shot area the drags land on (null before the game has one).
    const BezieControll* LiveShotArea();
    // On the menu: taps the challenge button when it shows, once after each won level. True
    // when tapped, or while the player looks at the menu before tapping.
    bool TryChallenge();
    // During a challenge lost this many times in a row, the player closes it from the game screen.
    bool TryGiveUpChallenge();
    // On the menu, once a run: the shop, the cheapest coin skin the wallet affords, back.
    // True while the visit keeps the player off the level.
    bool VisitShop();
    // "sound <clip>" for each play the recording audio device took since the last frame.
    void SaySounds();

    engine::Engine& engine_;
    uint32_t seed_;
    bool shoots_ = true;
    std::unique_ptr<ScriptedPlayer> player_;
    Phase phase_ = Phase::WaitingForGame;
    int waitFrames_ = 0;
    int consentFrames_ = 0;
    int holdFrames_ = -1;  // frames still to hold the ball before the next drag; -1: not yet chosen
    int levelsPlayed_ = 0;
    int levelsWon_ = 0;
    int levelsLost_ = 0;
    int revives_ = 0;
    bool slippedEarly_ = false;
    int skips_ = 0;
    int shots_ = 0;  // every drag made
    // Drags tried per level (a challenge counts as level -1 - its number), stage and what the drag
    // aims at (the target's or opponent's index, the key), so a replay tries the next drags.
    using ShotKey = std::tuple<int, int, int>;
    std::map<ShotKey, int> attempts_;
    ShotKey lastShot_{-1, -1, -1};
    // The hold before the last drag, and before each stage's winning drag (by level key and
    // stage): a replay plays a won stage again at the same moment as well as with the same drag.
    int lastHold_ = 0;
    std::map<std::pair<int, int>, int> wonHolds_;
    int keysTaken_ = 0;
    int chestsOpened_ = 0;
    struct ChallengeTally {
        int played = 0;
        int won = 0;
    };
    std::map<ChallengeType, ChallengeTally> challenges_;
    ChallengeType challengeType_ = ChallengeType::None;
    // The menu screen last looked at, and for how many frames. Held by reference, not by address:
    // a new screen may be made where an old one was.
    engine::Ref<MenuScreen> seenMenu_;
    int menuFrames_ = 0;
    bool challengeTapped_ = false;  // the menu's challenge button was tapped since the last won level
    int challengeLosses_ = 0;  // losses of the challenge in play since it was started from the menu
    int humansStanding_ = 0;   // marked opponents standing when the last drag was made
    // Losses of one level in a row (the level of `streakLevel_`, a level key), and the longest
    // such run.
    int streakLevel_ = 0;
    int losingStreak_ = 0;
    int longestLosingStreak_ = 0;
    int levelNumber_ = 0;
    LevelType levelType_ = LevelType::None;
    int levelKey_ = 0;
    // The level manager builds the levels itself (the game scene has one).
    bool sceneBuildsLevels_ = false;
    bool lastWon_ = false;
    enum class ShopStep { Due, Entering, Choosing, Buying, Leaving, Done };
    ShopStep shopStep_ = ShopStep::Due;
    std::string shopSkin_;
    int shopFrames_ = 0;
    engine::Ref<BezieControll> shotArea_;
    engine::Ref<BasePopup> answeredPopup_;  // the popup the taps below were made on
    int popupTaps_ = 0;
    int popupWaits_ = 0;
    bool shopOtherTab_ = false;
    size_t soundsSeen_ = 0;
    bool profileSaid_ = false;

    engine::Ref<LevelManager> manager_;
    engine::Ref<Level> level_;
    engine::Ref<Generator> generator_;
    engine::Ref<engine::ui::EventSystem> events_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
