#include "ui/GameUiTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/core/FadeAnimation.h"
#include "ui/core/LocalMoveAnimation.h"
#include "ui/core/LoopScaleButtonAnimation.h"
#include "ui/core/ScaleAnimation.h"
#include "ui/core/TouchManager.h"
#include "ui/core/UIShineMaterialProperties.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/BaseScreen.h"

void RegisterGameUiTypes() {
    engine::ComponentRegistry::Register<TouchManager>("TouchManager");
    engine::ComponentRegistry::Register<PopupManager>("PopupManager");
    engine::ComponentRegistry::Register<BaseScreen>("BaseScreen");
    engine::ComponentRegistry::Register<BasePopup>("BasePopup");
    engine::ComponentRegistry::Register<BaseAnimation>("BaseAnimation");
    engine::ComponentRegistry::Register<FadeAnimation>("FadeAnimation");
    engine::ComponentRegistry::Register<LocalMoveAnimation>("LocalMoveAnimation");
    engine::ComponentRegistry::Register<ScaleAnimation>("ScaleAnimation");
    engine::ComponentRegistry::Register<LoopScaleButtonAnimation>("LoopScaleButtonAnimation");
    engine::ComponentRegistry::Register<ZestoRun::UI::UIShineMaterialProperties>("UIShineMaterialProperties");
}
