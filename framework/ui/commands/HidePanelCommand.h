#pragma once

#include "framework/ui/commands/PanelCommand.h"
#include "framework/ui/commands/UnloadPanelCommand.h"

#include "engine/core/Subscription.h"
#include "engine/di/Factory.h"

#include <memory>

namespace Orvik::Core::Assets {
class AssetsProvider;
}

namespace Orvik::Modules::Core::Ui::Scripts::Commands {

// Plays a panel's hide and, once it stands hidden, unloads it; completes with the unload's result.
class HidePanelCommand : public PanelCommand {
public:
    class Factory : public engine::Factory<HidePanelCommand, engine::Ref<Orvik::Core::UI::UIPanel>, bool> {};

    HidePanelCommand(engine::Ref<Orvik::Core::UI::UIPanel> panel, bool isInstanceAnim);
    void Inject(engine::Container& container);

    // Completes false and puts the panel back into the manager's registry. A hide that has
    // started still goes on to hide and unload the panel; its result is then dropped.
    void Cancel() override;

protected:
    void Start() override;

private:
    void Poll();

    bool m_isInstanceAnim = false;
    engine::rx::Disposable m_disposable;
    engine::Subscription m_unloadSubscription;
    std::shared_ptr<Orvik::Core::Assets::AssetsProvider> m_assetsProvider;
    std::shared_ptr<UnloadPanelCommand::Factory> m_unloadPanelCommandFactory;
};

}  // namespace Orvik::Modules::Core::Ui::Scripts::Commands
