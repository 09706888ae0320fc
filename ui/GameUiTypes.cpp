/*
 * Fills the engine's component registry with the game's UI classes, each under a fixed string
 * name. It is a single run of independent calls that keeps no state of its own, and it has to
 * happen before any template using these names is loaded. A new component type needs both its
 * header above and a line in the function.
 */
#include "ui/GameUiTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/core/FadeAnimation.h"
#include "ui/core/LocalMoveAnimation.h"
#include "ui/core/LoopScaleButtonAnimation.h"
#include "ui/core/ScaleAnimation.h"
#include "ui/core/TouchManager.h"
#include "ui/core/UIShineMaterialProperties.h"
#include "ui/debug/TestShowUi.h"
#include "ui/debug/showFPS.h"
#include "ui/menu/MenuScreen.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/BuyHumanPopup.h"
#include "ui/popups/ChallengeWelcomePopup.h"
#include "ui/popups/DailyPopup.h"
#include "ui/popups/DailyPopupObject.h"
#include "ui/popups/GameKeyPopup.h"
#include "ui/popups/MissionPopup.h"
#include "ui/popups/MissionStageElement.h"
#include "ui/popups/PrizePopup.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/GameKeyRewardButton.h"
#include "ui/popups/UiMissionPanel.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/BonusEndScreen.h"
#include "ui/screens/ChallengeEndScreen.h"
#include "ui/screens/DeadScreen.h"
#include "ui/screens/EndScreen.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/RestartScreen.h"
#include "ui/screens/CoinAnimation.h"
#include "ui/screens/DebugScreen.h"
#include "ui/screens/UiManager.h"
#include "ui/shop/ShopWindow.h"

void RegisterGameUiTypes() {
    // The string is what templates refer to, and it is separate from the C++ name. Renaming a
    // class leaves the string valid, but changing the string breaks the templates that use it.
    engine::ComponentRegistry::Register<TouchManager>("TouchManager");
    engine::ComponentRegistry::Register<PopupManager>("PopupManager");
    // The base screen and base popup are registered alongside the kinds built for particular
    // screens, so a template can name them directly.
    engine::ComponentRegistry::Register<BaseScreen>("BaseScreen");
    engine::ComponentRegistry::Register<BasePopup>("BasePopup");
    engine::ComponentRegistry::Register<UiManager>("UiManager");
    engine::ComponentRegistry::Register<CoinAnimation>("CoinAnimation");
    engine::ComponentRegistry::Register<PrizePopup>("PrizePopup");
    engine::ComponentRegistry::Register<BuyHumanPopup>("BuyHumanPopup");
    engine::ComponentRegistry::Register<RateUsPopup>("RateUsPopup");
    engine::ComponentRegistry::Register<ChallengeWelcomePopup>("ChallengeWelcomePopup");
    engine::ComponentRegistry::Register<DailyPopup>("DailyPopup");
    engine::ComponentRegistry::Register<MissionPopup>("MissionPopup");
    engine::ComponentRegistry::Register<GameKeyPopup>("GameKeyPopup");
    engine::ComponentRegistry::Register<GameKeyRewardButton>("GameKeyRewardButton");
    engine::ComponentRegistry::Register<GameScreen>("GameScreen");
    engine::ComponentRegistry::Register<EndScreen>("EndScreen");
    engine::ComponentRegistry::Register<BonusEndScreen>("BonusEndScreen");
    engine::ComponentRegistry::Register<ChallengeEndScreen>("ChallengeEndScreen");
    engine::ComponentRegistry::Register<DeadScreen>("DeadScreen");
    engine::ComponentRegistry::Register<RestartScreen>("RestartScreen");
    engine::ComponentRegistry::Register<DailyPopupObject>("DailyPopupObject");
    engine::ComponentRegistry::Register<UiMissionPanel>("UiMissionPanel");
    engine::ComponentRegistry::Register<MissionStageElement>("MissionStageElement");
    engine::ComponentRegistry::Register<MenuScreen>("MenuScreen");
    // Registered without its namespace: templates say "ShopWindow", not the qualified name.
    // Registered names therefore share one flat space, and a class of the same name from another
    // namespace would need a different string.
    engine::ComponentRegistry::Register<Ui::Screens::Shop::ShopWindow>("ShopWindow");
    // The base can be used as a component itself: it activates its object on show and kills its
    // tweens on hide, but starts none. Its header arrives through those of the derived animations.
    engine::ComponentRegistry::Register<BaseAnimation>("BaseAnimation");
    engine::ComponentRegistry::Register<FadeAnimation>("FadeAnimation");
    engine::ComponentRegistry::Register<LocalMoveAnimation>("LocalMoveAnimation");
    engine::ComponentRegistry::Register<ScaleAnimation>("ScaleAnimation");
    engine::ComponentRegistry::Register<LoopScaleButtonAnimation>("LoopScaleButtonAnimation");
    engine::ComponentRegistry::Register<ZestoRun::UI::UIShineMaterialProperties>("UIShineMaterialProperties");
    // The debug types are registered unconditionally, in the same way as the others.
    engine::ComponentRegistry::Register<DebugScreen>("DebugScreen");
    engine::ComponentRegistry::Register<TestShowUi>("TestShowUi");
    // The lower-case first letter is part of the registered name, so templates have to spell it
    // the same way.
    engine::ComponentRegistry::Register<showFPS>("showFPS");
}
