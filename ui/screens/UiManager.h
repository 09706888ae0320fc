#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/data/ResourceRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ChallengeType.h"
#include "gameplay/LevelType.h"
#include "ui/core/BaseAnimation.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/CoinAnimationInfo.h"
#include "ui/screens/ScreenType.h"

#include <any>
#include <memory>
#include <vector>

namespace engine {
class Container;
class GameObject;
}  // namespace engine

namespace Orvik::Core::Platform::Interfaces {
class IAds;
}

class CoinBar;
class KeyBar;
class Stage;
class StagesBar;

// Which stage bar (a scene object, shown and hidden in place) a level of a kind shows.
struct LevelStageBarInfo {
    LevelType levelType = LevelType::Game;
    ChallengeType challengeType = ChallengeType::None;
    engine::Ref<StagesBar> stagesBar;

    void Fields(engine::FieldVisitor& v);
};

namespace Shop {
class IShopItem;
}

// The game's screen director: keeps exactly one current full screen and switches it on level
// and screen events. A switch hides the current screen and makes the next one from its
// template once the hide has ended; there is no stack.
//
// A screen whose template is missing or broken is logged with its path and not switched to:
// the current screen stays, and no input lock is left behind.
class UiManager : public engine::Component {
public:
    static UiManager* Instance() { return instance_.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Whatever ends the run, every share of a claimed reward still in flight is paid first.
    void OnApplicationQuit() override;
    // The bookkeeping of one coin flight (UiManager.cpp).
    struct CoinFlight;

    // The one screen switch. Returns false when the type has no usable template (nothing
    // changes then) and when that screen is already current.
    bool HideCurrentAndShow(ScreenType type, std::any screenInfo = {});
    // After a won level: the end screen of its kind after `timeToShowEnd`.
    void LevelCompleted(LevelType levelType, int coinsCount);
    // What the screens' and popups' buttons lead to (each is also what their class-level event
    // leads to): the next level from an end screen, a new try from the restart screen, the
    // challenge's start and close.
    void OnNextLevel();
    void OnRestartNew();
    void OnChallengeStart();
    void OnChallengeClose();
    // The menu's shop button and the shop's way back.
    void OnOpenShop();
    void OnShopBackClicked();
    // The coin flight of a reward, run by the caller as a routine on its own component: the
    // reward is split over `animationsCoinsCount` coins (the shares add up to the reward), each
    // pays its share into the wallet when it lands in the coin bar, and `callback` runs
    // `delayAfterAnimation` after the last one. No coin to fly pays at once. A flight stopped
    // early (its caller gone with a screen change) still pays every coin not yet paid and
    // releases its input lock.
    engine::Routine StartCoinAnimation(CoinAnimationInfo info, int reward, std::function<void()> callback,
                                       std::function<void(int)> onStartFly = {},
                                       const engine::GameObject* coinTemplate = nullptr);
    // The two cross-promotion banner slots. The menu's slot shows the follow promotion in place
    // of the banner on odd level numbers from `MinLevelsForInstagramPromote` on, until the
    // player owns the promoted skin.
    void ShowMainScreenCrossPromo();
    void HideMainScreenCrossPromo();
    void ShowRestartScreenCrossPromo();
    void HideRestartScreenCrossPromo();
    // The skin the follow promotion gives; none when the goods have no such item.
    std::shared_ptr<Shop::IShopItem> InstagramCharacter() const;
    void NeedShowCoinBar();
    void NeedHideCoinBar();
    // Shows the coin bar again when the current screen is one that shows it (after a popup put
    // it away).
    void RestoreCoinBar();
    void SHOW_TEST_SCREEN(int type) { HideCurrentAndShow(static_cast<ScreenType>(type)); }

    // The screen shown or being hidden; null at start and after a switch to a screen without
    // template while none was current.
    BaseScreen* CurrentScreen() const { return currentScreen_.Get(); }
    // The screen type last switched to (also while its screen is still being made).
    ScreenType RequestedScreen() const { return requested_; }
    bool IsChallengeTutorialAvailable() const { return isChallengeTutorialAvailable_; }
    void SetIsChallengeTutorialAvailable(bool value) { isChallengeTutorialAvailable_ = value; }
    int LoseLevelCount() const { return loseLevelCount_; }
    bool IsNeedSkip() const { return isNeedSkip_; }
    void SetScreenTransform(engine::Transform* parent) { screenTransform = parent; }
    // The HUD bars made at creation from their templates; null without a template.
    CoinBar* GetCoinBar() const { return coinBar_.Get(); }
    KeyBar* GetKeyBar() const { return keyBar_.Get(); }
    // The stage bar shown; null when hidden.
    StagesBar* CurrentBar() const { return currentBar_.Get(); }
    // Templates made in code (tests), searched after the listed ones.
    void AddScreenTemplate(const engine::GameObject* prototype);

    // A normal or bonus level lost before the revive stage, just before the restart screen.
    static inline engine::Event<> OnRestart;
    // The skip video finished with its reward.
    static inline engine::Event<> OnSkip;
    static inline engine::Event<> OnCoinEndFlying;
    static inline engine::Event<const std::vector<Stage*>&> OnUiForCreatedLevelCreated;
    // A screen was made and shown (its type), for the run's transcript.
    static inline engine::Event<ScreenType> OnScreenShown;

    std::vector<engine::ResourceRef<engine::GameObject>> screenTemplates;
    engine::Ref<engine::Transform> screenTransform;
    engine::Ref<engine::ui::Button> skipButton;
    float skipLevelScaleSize = 1.5f;
    int levelsCountForSkipButtonSize = 3;
    float timeToShowDead = 1.f;
    float timeToShowEnd = 1.f;
    float timeToHideHalloweenAnimation = 2.f;
    std::vector<engine::Ref<BaseAnimation>> halloweenAnimations;
    // The default flying coin (a template with a CoinAnimation) and where coins fly to.
    engine::ResourceRef<engine::GameObject> coinPrefab;
    // Where coins fly to when there is no coin bar.
    engine::Ref<engine::ui::RectTransform> coinTarget;
    engine::Ref<engine::GameObject> instagramPromote;
    engine::Ref<engine::ui::Button> instagramButton;
    // Screens during which the coin bar shows.
    std::vector<ScreenType> needShowCoinsScreenTypes;
    engine::ResourceRef<engine::GameObject> keyBarPrefab;
    engine::ResourceRef<engine::GameObject> coinBarPrefab;
    engine::Ref<engine::Transform> keyBarTransform;
    engine::Ref<engine::Transform> coinBarTransform;
    std::vector<LevelStageBarInfo> levelStageBarInfos;

private:
    struct Template {
        const engine::GameObject* prototype = nullptr;
        const BaseScreen* screen = nullptr;
        std::string path;
    };
    const Template* FindTemplate(ScreenType type, std::vector<Template>& all) const;
    std::vector<Template> Templates() const;
    void ShowFromTemplate(ScreenType type, const engine::GameObject& prototype, std::any screenInfo);
    // Runs `then` after `seconds` (unscaled), tagged with the director.
    void After(float seconds, std::function<void()> then);
    void OnLevelLosed();
    void CreateBars();
    void ShowStageBar(LevelType levelType, ChallengeType challengeType);
    void HideAndForgetStageBar();
    void ShowKeyBar();
    void HideKeyBar();
    void OnPopupShow();
    void OnPopupHide();
    void OnLevelCreated(const std::vector<Stage*>& stages);
    void SetSkipButtonVisible(bool visible);
    void ShowSkipButtonAfterRestart();
    void OnSkipClicked();
    void OnInstagramClicked();
    int LastCompletedLevel() const;

    static inline engine::Ref<UiManager> instance_;
    std::vector<const engine::GameObject*> extraTemplates_;
    engine::Ref<BaseScreen> currentScreen_;
    ScreenType requested_ = ScreenType::None;
    // Bumped by every switch, so only the latest request makes its screen.
    uint64_t switchSerial_ = 0;
    bool isChallengeTutorialAvailable_ = false;
    bool isNeedSkip_ = false;
    bool isHalloween_ = false;
    bool isNeedStageBar_ = false;
    int loseLevelCount_ = 0;
    engine::Ref<CoinBar> coinBar_;
    std::vector<std::weak_ptr<CoinFlight>> flights_;
    void PayFlyingCoins();
    engine::Ref<KeyBar> keyBar_;
    engine::Ref<StagesBar> currentBar_;
    engine::Container* container_ = nullptr;
    std::weak_ptr<void> containerAlive_;
    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> m_ads;
    std::vector<engine::Subscription> subscriptions_;
    engine::Subscription skipClick_;
    engine::Subscription instagramClick_;
};
