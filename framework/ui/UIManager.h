#pragma once

#include "framework/ui/PanelLayer.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UIPanelData.h"
#include "framework/ui/commands/ChangePanelCommand.h"
#include "framework/ui/commands/HidePanelCommand.h"
#include "framework/ui/commands/LoadPanelCommand.h"
#include "framework/ui/commands/PanelCommand.h"
#include "framework/ui/commands/ShowPanelCommand.h"
#include "framework/ui/commands/UnloadPanelCommand.h"
#include "framework/ui/commands/UpdatePanelCommand.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class Container;
class SignalBus;
class Transform;
}  // namespace engine

namespace Orvik::Core::UI {

// Keeps every open framework panel: puts each on the canvas layer of its sort order, keeps the
// registry from panel GUID to the shown panel and carries out every show, hide, change, load,
// unload and update as a panel command that starts one frame later. Panels are named by their
// template GUID or by their class, whose GUID comes from the marked panel-guid tables.
class UIManager : public engine::Component {
public:
    using PanelCommand = Orvik::Modules::Core::Ui::Scripts::Commands::PanelCommand;
    using Action = std::function<void()>;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::shared_ptr<PanelCommand> ShowPanel(const std::string& panelGuid, std::shared_ptr<UIPanelData> data = nullptr,
                                            engine::Container* injectContainer = nullptr, Action showAction = nullptr,
                                            bool showInstant = false);
    template <class T>
    std::shared_ptr<PanelCommand> ShowPanel(std::shared_ptr<UIPanelData> data = nullptr,
                                            engine::Container* injectContainer = nullptr, Action showAction = nullptr,
                                            bool showInstant = false) {
        auto guid = GetGuidByPanelType<T>();
        if (!guid) return nullptr;
        return ShowPanel(*guid, std::move(data), injectContainer, std::move(showAction), showInstant);
    }

    void HidePanel(const std::string& panelGuid, Action hideAction = nullptr, bool hideInstant = false);
    template <class T>
    void HidePanel(Action hideAction = nullptr, bool hideInstant = false) {
        if (auto guid = GetGuidByPanelType<T>()) HidePanel(*guid, std::move(hideAction), hideInstant);
    }

    // Replaces the shown panel of class T1 by a new panel of class T2.
    template <class T1, class T2>
    void ChangePanel(std::shared_ptr<UIPanelData> data = nullptr, engine::Container* injectContainer = nullptr,
                     Action changeAction = nullptr, bool changeInstance = false) {
        auto hidingGuid = GetGuidByPanelType<T1>();
        if (!hidingGuid) return;
        auto showingGuid = GetGuidByPanelType<T2>();
        if (!showingGuid) return;
        ChangePanel(*hidingGuid, *showingGuid, std::move(data), injectContainer, std::move(changeAction), changeInstance);
    }
    void ChangePanel(const std::string& hidingGuid, const std::string& showingGuid, std::shared_ptr<UIPanelData> data,
                     engine::Container* injectContainer, Action changeAction, bool changeInstance);

    template <class T>
    void UpdatePanel(std::shared_ptr<UIPanelData> data = nullptr) {
        if (auto guid = GetGuidByPanelType<T>()) UpdatePanel(*guid, std::move(data));
    }
    void UpdatePanel(const std::string& panelGuid, std::shared_ptr<UIPanelData> data);

    // Loads a template without showing it.
    void LoadPanel(const std::string& panelGuid, std::function<void(bool)> onLoadAction = nullptr);

    template <class T>
    bool IsShow() {
        auto guid = GetGuidByPanelType<T>();
        return guid && IsShow(*guid);
    }
    bool IsShow(const std::string& panelGuid) const;
    UIPanel* TryGetPanel(const std::string& panelGuid) const;
    template <class T>
    T* TryGetPanel(const std::string& panelGuid) const {
        return dynamic_cast<T*>(TryGetPanel(panelGuid));
    }
    // The first registered panel that is a T.
    template <class T>
    T* TryGetPanel() const {
        for (const auto& [guid, panel] : m_panels) {
            if (auto* typed = dynamic_cast<T*>(panel.Get())) return typed;
        }
        return nullptr;
    }

    PanelLayer* GetOrCreateLayer(int order);
    void TryDestroyLayer(PanelLayer& layer);
    engine::Camera* UiCamera() const;

    // Inside the module.
    void AddPanel(UIPanel& panel);
    void UnloadPanel(const std::string& panelGuid);
    void RegisterCommand(const std::shared_ptr<PanelCommand>& command);
    template <class T>
    std::optional<std::string> GetGuidByPanelType() const {
        return GetGuidByPanelType(typeid(T));
    }
    std::optional<std::string> GetGuidByPanelType(const std::type_info& type) const;

    // A class's full name as the panel-guid tables write it: namespaces joined by dots.
    static std::string FullNameOf(const std::type_info& type);

    // The dependency-injection container that filled the manager (its first letter is the
    // Cyrillic capital Es, as the framework has always spelled it); null once it is gone.
    engine::Container* Сontainer() const;

    const std::map<std::string, std::string>& PanelGuids() const { return m_panelGuids; }
    std::vector<std::shared_ptr<PanelCommand>> CommandsInProgress() const;
    size_t LayerCount() const;

    engine::Event<UIPanel&> EventPanelShow;
    // The replaced panel, or null when its hide has already unloaded it: a change swaps the
    // registry once the new panel stands shown, whatever the old one's hide has done by then.
    engine::Event<UIPanel*> EventPanelChange;
    engine::Event<UIPanel&> EventPanelHide;

    engine::Ref<engine::Camera> m_uiCamera;
    std::vector<std::string> m_startPanels;
    engine::Ref<engine::Transform> m_layersRoot;
    std::string m_panelLayerPrefab;

private:
    struct CommandEntry {
        std::shared_ptr<PanelCommand> command;
        engine::Subscription completed;
        // Callers that asked for the same show or hide while it ran; told in the order they asked.
        std::vector<engine::Subscription> followers;
    };

    void InitializeGuids();
    PanelLayer* CreateLayer(int order);
    CommandEntry* FindRunning(const std::string& panelGuid, bool show);
    void SetPanel(const std::string& panelGuid, UIPanel& panel);
    void RemovePanel(const std::string& panelGuid);
    template <class C>
    void Adopt(const std::shared_ptr<C>& command) {
        if (command) command->SetUIManager(this);
    }

    std::map<int, engine::Ref<PanelLayer>> m_layers;
    // In the order the panels were registered.
    std::vector<std::pair<std::string, engine::Ref<UIPanel>>> m_panels;
    std::vector<CommandEntry> m_commandsInProgress;
    std::vector<CommandEntry> m_finished;
    std::map<std::string, std::string> m_panelGuids;

    engine::Container* m_container = nullptr;
    std::weak_ptr<void> m_containerAlive;
    std::shared_ptr<Orvik::Modules::Core::Ui::Scripts::Commands::LoadPanelCommand::Factory> m_loadPanelCommandFactory;
    std::shared_ptr<Orvik::Modules::Core::Ui::Scripts::Commands::ShowPanelCommand::Factory> m_showPanelCommandFactory;
    std::shared_ptr<Orvik::Modules::Core::Ui::Scripts::Commands::HidePanelCommand::Factory> m_hidePanelCommandFactory;
    std::shared_ptr<Orvik::Modules::Core::Ui::Scripts::Commands::UnloadPanelCommand::Factory> m_unloadPanelCommandFactory;
    std::shared_ptr<Orvik::Modules::Core::Ui::Scripts::Commands::ChangePanelCommand::Factory> m_changePanelCommandFactory;
    std::shared_ptr<Orvik::Modules::Core::Ui::Scripts::Commands::UpdatePanelCommand::Factory> m_updatePanelCommandFactory;
    std::shared_ptr<engine::SignalBus> m_signalBus;
};

}  // namespace Orvik::Core::UI
