#pragma once

#include "framework/ui/UIPanelData.h"
#include "framework/ui/commands/PanelCommand.h"

#include "engine/core/Event.h"
#include "engine/di/Factory.h"

#include <memory>
#include <string>

namespace engine {
class Camera;
class Container;
}  // namespace engine
namespace Orvik::Core::Assets {
class AssetsProvider;
}
namespace Orvik::Core::UI {
class PanelLayer;
}

namespace Orvik::Modules::Core::Ui::Scripts::Commands {

// Loads a panel template by GUID, puts a new panel on the layer of its sort order, initializes
// it with the data and completes once the panel stands shown.
class ShowPanelCommand : public PanelCommand {
public:
    class Factory : public engine::Factory<ShowPanelCommand, std::string, engine::Ref<engine::Camera>,
                                           std::shared_ptr<Orvik::Core::UI::UIPanelData>, engine::Container*, bool> {};

    ShowPanelCommand(std::string panelId, engine::Ref<engine::Camera> uiCamera,
                     std::shared_ptr<Orvik::Core::UI::UIPanelData> data, engine::Container* injectContainer,
                     bool isInstanceAnim);
    void Inject(engine::Container& container);

    bool PanelLoaded() const { return m_panelLoaded; }
    // Raised once the template has loaded, before the panel is made.
    engine::Event<> PanelLoadedEvent;

protected:
    void Start() override;

private:
    void OnTemplateLoaded(const engine::GameObject* prototype, const std::string& error);
    void Poll();

    engine::Ref<engine::Camera> m_uiCamera;
    std::shared_ptr<Orvik::Core::UI::UIPanelData> m_data;
    engine::Container* m_container = nullptr;
    std::weak_ptr<void> m_containerAlive;
    bool m_isInstanceAnim = false;
    engine::rx::Disposable m_disposable;
    engine::Ref<Orvik::Core::UI::PanelLayer> m_panelLayer;
    bool m_panelLoaded = false;
    std::shared_ptr<Orvik::Core::Assets::AssetsProvider> m_assetsProvider;
};

}  // namespace Orvik::Modules::Core::Ui::Scripts::Commands
