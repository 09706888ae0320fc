/*
 * Declares a command that joins a show and a hide behind one completion. The constructor stores
 * the request, Inject resolves the factories for the two inner commands, and Start uses both.
 */
#pragma once

#include "framework/ui/UIPanelData.h"
#include "framework/ui/commands/HidePanelCommand.h"
#include "framework/ui/commands/PanelCommand.h"
#include "framework/ui/commands/ShowPanelCommand.h"

#include "engine/core/Subscription.h"
#include "engine/di/Factory.h"

#include <memory>
#include <string>

namespace Orvik::Modules::Core::Ui::Scripts::Commands {

// Shows a new panel and, once its template has loaded, hides the old one beside it; completes
// with the show's result.
class ChangePanelCommand : public PanelCommand {
public:
    // The type arguments repeat the constructor's parameters in the same order, so a change to one
    // has to be made in the other.
    class Factory : public engine::Factory<ChangePanelCommand, engine::Ref<Orvik::Core::UI::UIPanel>, std::string,
                                           engine::Ref<engine::Camera>, std::shared_ptr<Orvik::Core::UI::UIPanelData>,
                                           engine::Container*, bool> {};

    ChangePanelCommand(engine::Ref<Orvik::Core::UI::UIPanel> hidingPanel, std::string showingPanelGuid,
                       engine::Ref<engine::Camera> camera, std::shared_ptr<Orvik::Core::UI::UIPanelData> data,
                       engine::Container* injectContainer, bool isInstanceAnim);
    void Inject(engine::Container& container);

protected:
    void Start() override;

private:
    // A Ref, so the panel may be destroyed before the hide starts; the hide command then has
    // nothing to do and completes true.
    engine::Ref<Orvik::Core::UI::UIPanel> m_hidingPanel;
    std::string m_showingPanelGuid;
    engine::Ref<engine::Camera> m_camera;
    std::shared_ptr<Orvik::Core::UI::UIPanelData> m_data;
    // Not owned; it is handed on to the show command in Start and must still be alive then.
    engine::Container* m_injectContainer = nullptr;
    bool m_isInstanceAnim = false;
    std::shared_ptr<ShowPanelCommand::Factory> m_showPanelCommandFactory;
    std::shared_ptr<HidePanelCommand::Factory> m_hidePanelCommandFactory;
    // Kept as a member so the show lives as long as the change and its panel can be read on
    // completion.
    std::shared_ptr<ShowPanelCommand> m_show;
    engine::Subscription m_showLoaded;
    engine::Subscription m_showCompleted;
};

}  // namespace Orvik::Modules::Core::Ui::Scripts::Commands
