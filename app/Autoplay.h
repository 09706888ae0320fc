#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "gameplay/LevelType.h"
#include "ui/popups/PopupType.h"
#include "ui/screens/ScreenType.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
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
class GameKeyPopup;

namespace app {

// Plays the game headless once its game scene is up. The scene's level manager builds the
// levels; the scripted player shoots with drags through the shot area, taps the end screens'
// and popups' buttons through the event system, revives once on the lose screen, and the run
// prints one line per level, shot, outcome, screen and popup shown.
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
    // "levels played N, won W, lost L".
    std::string Account() const;
    // "profile <when>: coins C, keys K, skin S, ball B, owned [ids], level L, days D": the
    // wallet, the skins owned and worn and the progress.
    void SayProfile(const char* when) const;

private:
    enum class Phase { WaitingForGame, Starting, Aiming, Dragging, LevelOver };

    bool SetUpRig();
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
    int levelsPlayed_ = 0;
    int levelsWon_ = 0;
    int levelsLost_ = 0;
    int revives_ = 0;
    int skips_ = 0;
    int shots_ = 0;  // every drag made
    // Drags tried per level and stage, so a replayed level tries the next drags of the search.
    std::map<std::pair<int, int>, int> attempts_;
    std::pair<int, int> lastShot_{-1, -1};  // level and stage of the last drag
    int levelNumber_ = 0;
    LevelType levelType_ = LevelType::None;
    // The level manager builds the levels itself (the game scene has one).
    bool sceneBuildsLevels_ = false;
    bool lastWon_ = false;
    enum class ShopStep { Due, Entering, Unlocking, Buying, Leaving, Done };
    ShopStep shopStep_ = ShopStep::Due;
    std::string shopSkin_;
    int shopFrames_ = 0;
    const void* answeredPopup_ = nullptr;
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
