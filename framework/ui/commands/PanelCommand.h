#pragma once

#include "framework/commands/AbstractCommand.h"

#include "engine/core/Ref.h"
#include "engine/motion/reactive/Disposable.h"

#include <string>

namespace engine {
class Camera;
class Container;
class GameObject;
}  // namespace engine
namespace Orvik::Core::UI {
class UIManager;
class UIPanel;
}  // namespace Orvik::Core::UI

namespace Orvik::Modules::Core::Ui::Scripts::Commands {

// A panel operation that starts one frame after Execute and reports once through Completed.
class PanelCommand : public Orvik::Core::Platform::Commands::AbstractCommand {
public:
    void Execute() override;
    // Marks the command canceled and completes it false; it never starts after that.
    virtual void Cancel();

    Orvik::Core::UI::UIPanel* Panel() const { return m_panel.Get(); }
    // The panel exists (made and not destroyed).
    bool HasPanel() const { return static_cast<bool>(m_panel); }
    const std::string& PanelId() const { return m_panelId; }
    bool Canceled() const { return m_canceled; }
    bool Started() const { return m_started; }
    std::string ToString() const override;

    // The manager the command works for. It hands itself over when it makes a command, and a
    // command hands it on to the commands it makes, so nothing asks the container for a
    // manager (which could build a new one while the old one is being destroyed).
    void SetUIManager(Orvik::Core::UI::UIManager* manager);
    Orvik::Core::UI::UIManager* GetUIManager() const;

protected:
    virtual void Start() = 0;
    // Completes unless already completed (a canceled command's late result is dropped).
    void Finish(bool success);

    engine::Ref<Orvik::Core::UI::UIManager> m_uiManager;
    engine::Ref<Orvik::Core::UI::UIPanel> m_panel;
    std::string m_panelId;
    bool m_canceled = false;

private:
    bool m_started = false;
};

}  // namespace Orvik::Modules::Core::Ui::Scripts::Commands
