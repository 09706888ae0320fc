/*
 * Defines the constant table from panel class name to template GUID and hands it to the framework
 * under the name "UIPanels".
 */
#include "ui/UIPanels.h"

#include "framework/ui/UIPanelsGuidProviderAttribute.h"

const std::map<std::string, std::string> UIPanels::Panels = {
    {"Orvik.Modules.Core.UI.MessageBoards.NotificationPopupPanel", "9d201451a9181403ebca3eb043459198"},
    {"Orvik.TransactScreen.UI.Panels.TransactPanel", "c49b849c140271949aa3f1bf38ee7b9f"},
    {"Orvik.Modules.Core.UI.MessageBoards.ConfirmPopupPanel", "f596e10b517dd461e96f2d4e2f628701"},
    {"Meta.UI.MessageBoards.LoadingPanel", "6047015e28a30406eb835efa486bfb5d"},
    {"Orvik.Modules.Core.UI.MessageBoards.DialoguePopupPanel", "c59612a4b57a248d1949fb36d2cc7bc8"},
};

// Call once static initialisation is done, since the map is built at run time during program
// start.
void UIPanels::Register() { Orvik::Core::UI::UIPanelsGuidProviderAttribute::Register("UIPanels", Panels); }
