#pragma once

#include "framework/ui/commands/PanelCommand.h"

#include "engine/di/Factory.h"

#include <memory>
#include <string>

namespace Orvik::Core::Assets {
class AssetsProvider;
}

namespace Orvik::Modules::Core::Ui::Scripts::Commands {

// Loads a panel template by GUID without making a panel, to have it at hand before a show.
class LoadPanelCommand : public PanelCommand {
public:
    class Factory : public engine::Factory<LoadPanelCommand, std::string> {};

    explicit LoadPanelCommand(std::string panelGuid);
    void Inject(engine::Container& container);

protected:
    void Start() override;

private:
    std::shared_ptr<Orvik::Core::Assets::AssetsProvider> m_assetsProvider;
};

}  // namespace Orvik::Modules::Core::Ui::Scripts::Commands
