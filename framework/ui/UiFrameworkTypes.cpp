/*
 * Binds the panel UI's classes to the names the component registry knows them by. It covers the
 * manager, the layers, the base panel, the concrete boards, the widgets and one asset class, all
 * in a single call. A new component of this UI needs its include above and a line in the function
 * below.
 */
#include "framework/ui/UiFrameworkTypes.h"

#include "framework/ui/CoreUIConfig.h"
#include "framework/ui/Installer.h"
#include "framework/ui/PanelLayer.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/boards/ConfirmPopupPanel.h"
#include "framework/ui/boards/DialoguePopupPanel.h"
#include "framework/ui/boards/LoadingPanel.h"
#include "framework/ui/boards/NotificationPopupPanel.h"
#include "framework/ui/boards/TransactPanel.h"
#include "framework/ui/widgets/AddUICameraToStack.h"
#include "framework/ui/widgets/ButtonWidget.h"
#include "framework/ui/widgets/RaycastPaddingHelper.h"
#include "framework/ui/widgets/UICurveLayoutGroup.h"
#include "framework/ui/widgets/UiAnimatedWidget.h"

#include "engine/data/ComponentRegistry.h"

namespace Orvik::Core::UI {

void RegisterUiFrameworkTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIManager>("UIManager");
    ComponentRegistry::Register<PanelLayer>("PanelLayer");
    // The base class is registered as well as its subclasses, so a panel without a class of its
    // own can be named too.
    ComponentRegistry::Register<UIPanel>("UIPanel");
    // The registered name differs from the class name here; data must use "UIInstaller".
    ComponentRegistry::Register<Main::Installer>("UIInstaller");
    // Registered names carry no namespace. Two panels with the same class name in different
    // namespaces would claim the same name, so pick a distinct one.
    ComponentRegistry::Register<Orvik::Modules::Core::UI::MessageBoards::ConfirmPopupPanel>("ConfirmPopupPanel");
    ComponentRegistry::Register<Orvik::Modules::Core::UI::MessageBoards::DialoguePopupPanel>("DialoguePopupPanel");
    ComponentRegistry::Register<Orvik::Modules::Core::UI::MessageBoards::NotificationPopupPanel>("NotificationPopupPanel");
    // The leading colons start the lookup at the global namespace, so a Meta nested inside Orvik
    // can't be picked by mistake.
    ComponentRegistry::Register<::Meta::UI::MessageBoards::LoadingPanel>("LoadingPanel");
    ComponentRegistry::Register<Orvik::TransactScreen::UI::Panels::TransactPanel>("TransactPanel");
    ComponentRegistry::Register<Ui::Widgets::UiAnimatedWidget>("UiAnimatedWidget");
    ComponentRegistry::Register<Ui::Widgets::ButtonWidget>("ButtonWidget");
    ComponentRegistry::Register<Ui::Widgets::AddUICameraToStack>("AddUICameraToStack");
    ComponentRegistry::Register<Ui::Widgets::RaycastPaddingHelper>("RaycastPaddingHelper");
    ComponentRegistry::Register<Ui::Scripts::Extensions::UICurveLayoutGroup>("UICurveLayoutGroup");
    // Registered through the asset call, unlike the components above.
    ComponentRegistry::RegisterAsset<CoreUIConfig>("CoreUIConfig");
}

}  // namespace Orvik::Core::UI
