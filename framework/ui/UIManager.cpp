/*
 * Turns panel requests into commands and keeps the registry of panels up to date from their
 * results. A request looks at the registry and the running commands, has a factory create a
 * command, subscribes to its completion, registers it and then executes it. The completion
 * handlers change the registry, run the caller's action and raise the events, while
 * RegisterCommand's own handler moves the entry to a finished list that Update empties. Inject has
 * to run before any request, because it supplies the factories, the container and the GUID table.
 * Canvas layers are kept apart from this, in a map by sort order.
 */
#include "framework/ui/UIManager.h"

#include "framework/ui/UIPanelsGuidProviderAttribute.h"
#include "framework/ui/meta/UIPanels.h"
#include "framework/ui/signals/StartHidePanelSignal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeNames.h"
#include "engine/data/FieldVisitor.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Orvik::Core::UI {

using namespace Orvik::Modules::Core::Ui::Scripts::Commands;
using Orvik::Core::Platform::Commands::ICommand;
using Orvik::Modules::Core::Ui::Scripts::Signals::StartHidePanelSignal;

void UIManager::Fields(engine::FieldVisitor& v) {
    v.Field("m_uiCamera", m_uiCamera);
    v.Field("m_startPanels", m_startPanels);
    v.Field("m_layersRoot", m_layersRoot);
    v.Field("m_panelLayerPrefab", m_panelLayerPrefab);
}

void UIManager::Inject(engine::Container& container) {
    m_container = &container;
    // The raw pointer cannot tell that the container has been destroyed. The token is held weakly
    // beside it, and the accessor below returns null once it has expired.
    m_containerAlive = container.AliveToken();
    // A factory or bus that cannot be resolved is tolerated here; each use of these pointers tests
    // for null first.
    m_loadPanelCommandFactory = container.TryResolve<LoadPanelCommand::Factory>();
    m_showPanelCommandFactory = container.TryResolve<ShowPanelCommand::Factory>();
    m_hidePanelCommandFactory = container.TryResolve<HidePanelCommand::Factory>();
    m_unloadPanelCommandFactory = container.TryResolve<UnloadPanelCommand::Factory>();
    m_changePanelCommandFactory = container.TryResolve<ChangePanelCommand::Factory>();
    m_updatePanelCommandFactory = container.TryResolve<UpdatePanelCommand::Factory>();
    m_signalBus = container.TryResolve<engine::SignalBus>();
    InitializeGuids();
}

void UIManager::InitializeGuids() {
    m_panelGuids.clear();
    const auto& providers = UIPanelsGuidProviderAttribute::Providers();
    // The built-in table is used when no provider is registered at all. Providers that carry no
    // table do not bring it back: if none of them has one, the GUID table stays empty.
    if (providers.empty()) {
        m_panelGuids = Meta::UI::UIPanels::Panels;
        return;
    }
    for (const auto& provider : providers) {
        if (!provider.panels) continue;
        // The first table to list a class wins.
        for (const auto& [name, guid] : *provider.panels) m_panelGuids.emplace(name, guid);
    }
}

engine::Container* UIManager::Сontainer() const { return m_containerAlive.expired() ? nullptr : m_container; }

// Start panels open in list order with no data, the manager's own container and the normal, not
// instant, show.
void UIManager::Start() {
    for (const auto& guid : m_startPanels) ShowPanel(guid);
}

void UIManager::Update() {
    // Entries finished since the last frame are released here, outside the completion handlers
    // that their subscriptions belong to.
    m_finished.clear();
    // Ticking runs over a copy, because a panel's Tick may show or hide panels and so change
    // m_panels during the loop. A panel destroyed by an earlier Tick yields null from its
    // reference and is skipped.
    std::vector<engine::Ref<UIPanel>> panels;
    panels.reserve(m_panels.size());
    for (const auto& entry : m_panels) panels.push_back(entry.second);
    for (auto& panel : panels) {
        if (UIPanel* p = panel.Get()) p->Tick();
    }
}

void UIManager::OnDestroy() {
    // The GUIDs are copied because the completion handler below erases from m_panels. Going
    // backwards unloads the panel registered last first: A, B, C are unloaded as C, B, A.
    std::vector<std::string> guids;
    for (const auto& entry : m_panels) guids.push_back(entry.first);
    for (auto it = guids.rbegin(); it != guids.rend(); ++it) {
        UIPanel* panel = TryGetPanel(*it);
        if (!panel) continue;
        std::shared_ptr<UnloadPanelCommand> unload =
            m_unloadPanelCommandFactory ? m_unloadPanelCommandFactory->Create(engine::Ref(panel)) : nullptr;
        if (!unload) continue;
        const std::string guid = *it;
        engine::Ref<UIManager> self(this);
        auto completed = unload->Completed().Subscribe([self, guid](ICommand&, bool) {
            if (auto* manager = self.Get()) manager->RemovePanel(guid);
        });
        RegisterCommand(unload);
        m_commandsInProgress.back().followers.push_back(std::move(completed));
        unload->Execute();
    }
}

// Replaces each "::" by one dot and copies other characters as they are:
// "Orvik::Core::UI::PanelLayer" becomes "Orvik.Core.UI.PanelLayer". The result has to match the
// table keys exactly, as GetGuidByPanelType looks it up without further changes.
std::string UIManager::FullNameOf(const std::type_info& type) {
    std::string name = engine::TypeNames::Of(type);
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.push_back('.');
            // Steps over the second colon, so the pair gives one dot.
            ++i;
        } else {
            out.push_back(name[i]);
        }
    }
    return out;
}

// Both failures are logged and give nullopt, on which the templated requests in the header return
// without creating a command.
std::optional<std::string> UIManager::GetGuidByPanelType(const std::type_info& type) const {
    const std::string name = FullNameOf(type);
    if (name.empty()) {
        engine::Log::Error("Name null for type {}", engine::TypeNames::Of(type));
        return std::nullopt;
    }
    auto it = m_panelGuids.find(name);
    if (it == m_panelGuids.end()) {
        engine::Log::Error("No panel GUID for panel class '{}' in the panel-guid tables", name);
        return std::nullopt;
    }
    return it->second;
}

// Adds the command to the running list and arranges for it to leave on completion, successful or
// not. Call it before Execute, so that the entry exists whenever the completion comes. Callers
// then reach their entry through back(), which holds only because a non-null command is appended
// last; a null command adds nothing, so they test for null beforehand.
void UIManager::RegisterCommand(const std::shared_ptr<PanelCommand>& command) {
    if (!command) return;
    // The handler identifies its entry by raw pointer. Capturing the shared pointer would make the
    // command own itself through its own completion handler.
    PanelCommand* raw = command.get();
    engine::Ref<UIManager> self(this);
    CommandEntry entry;
    entry.command = command;
    entry.completed = command->Completed().Subscribe([self, raw](ICommand&, bool) {
        UIManager* manager = self.Get();
        if (!manager) return;
        auto& list = manager->m_commandsInProgress;
        auto it = std::find_if(list.begin(), list.end(), [raw](const CommandEntry& e) { return e.command.get() == raw; });
        if (it == list.end()) return;
        // The entry holds subscriptions to this very completion, whose handlers are still to
        // run: it is let go at the next frame.
        CommandEntry done = std::move(*it);
        list.erase(it);
        manager->m_finished.push_back(std::move(done));
    });
    m_commandsInProgress.push_back(std::move(entry));
}

// Finds an unfinished show or hide of this panel; a command that casts to neither type is passed
// over. The result points into m_commandsInProgress, so it is valid only until that vector
// changes.
UIManager::CommandEntry* UIManager::FindRunning(const std::string& panelGuid, bool show) {
    for (auto& entry : m_commandsInProgress) {
        if (!entry.command || entry.command->IsCompleted() || entry.command->PanelId() != panelGuid) continue;
        const bool isShow = dynamic_cast<ShowPanelCommand*>(entry.command.get()) != nullptr;
        const bool isHide = dynamic_cast<HidePanelCommand*>(entry.command.get()) != nullptr;
        if ((show && isShow) || (!show && isHide)) return &entry;
    }
    return nullptr;
}

std::vector<std::shared_ptr<UIManager::PanelCommand>> UIManager::CommandsInProgress() const {
    std::vector<std::shared_ptr<PanelCommand>> out;
    for (const auto& entry : m_commandsInProgress) out.push_back(entry.command);
    return out;
}

// Chooses among three cases. A panel registered and standing in the Show state gets an update
// command with the new data; a show already running for the GUID is shared; otherwise a new show
// command is created. The returned command is null when the factory needed is not bound or creates
// nothing.
std::shared_ptr<UIManager::PanelCommand> UIManager::ShowPanel(const std::string& panelGuid,
                                                             std::shared_ptr<UIPanelData> data,
                                                             engine::Container* injectContainer, Action showAction,
                                                             bool showInstant) {
    if (UIPanel* shown = TryGetPanel(panelGuid); shown && shown->State() == UIPanel::PanelState::Show) {
        std::shared_ptr<UpdatePanelCommand> update =
            m_updatePanelCommandFactory ? m_updatePanelCommandFactory->Create(engine::Ref(shown), std::move(data)) : nullptr;
        if (!update) return nullptr;
        Adopt(update);
        RegisterCommand(update);
        update->Execute();
        return update;
    }
    if (CommandEntry* running = FindRunning(panelGuid, true)) {
        // The running show serves this request too: its data stays, and the caller's action
        // runs after the first caller's once the panel is shown.
        if (showAction) {
            running->followers.push_back(running->command->Completed().Subscribe(
                [action = std::move(showAction)](ICommand&, bool success) {
                    if (success) action();
                }));
        }
        return running->command;
    }
    // A container passed by the caller takes precedence over the manager's own, which may be null
    // by now.
    engine::Container* container = injectContainer ? injectContainer : Сontainer();
    std::shared_ptr<ShowPanelCommand> show =
        m_showPanelCommandFactory ? m_showPanelCommandFactory->Create(panelGuid, m_uiCamera, std::move(data), container,
                                                                      showInstant)
                                  : nullptr;
    if (!show) {
        engine::Log::Error("Panel '{}' cannot be shown: the show command factory is not bound", panelGuid);
        return nullptr;
    }
    Adopt(show);
    engine::Ref<UIManager> self(this);
    ShowPanelCommand* raw = show.get();
    // The registry is set first, so the caller's action and the listeners of EventPanelShow can
    // already find the panel with TryGetPanel. A show that fails, or whose panel is gone,
    // registers nothing and runs no action.
    auto completed = show->Completed().Subscribe([self, raw, panelGuid, action = std::move(showAction)](ICommand&, bool success) {
        UIManager* manager = self.Get();
        UIPanel* panel = raw->Panel();
        if (!success || !manager || !panel) return;
        manager->SetPanel(panelGuid, *panel);
        if (action) action();
        manager->EventPanelShow.Raise(*panel);
    });
    RegisterCommand(show);
    // The subscription is moved into the entry so that it outlasts this call. It goes to the
    // front, ahead of callers that join the same show later.
    m_commandsInProgress.back().followers.insert(m_commandsInProgress.back().followers.begin(), std::move(completed));
    show->Execute();
    return show;
}

// Deals with a hide already running, then with a show still running, then with the registered
// panel. The first case ends the call; after the second, the registry is still checked, since an
// entry may exist under the same GUID. If there is none, nothing more happens.
void UIManager::HidePanel(const std::string& panelGuid, Action hideAction, bool hideInstant) {
    if (CommandEntry* running = FindRunning(panelGuid, false)) {
        // One hide serves every caller: each action runs once, in the order asked, when it ends.
        if (hideAction) {
            running->followers.push_back(running->command->Completed().Subscribe(
                [action = std::move(hideAction)](ICommand&, bool success) {
                    if (success) action();
                }));
        }
        return;
    }
    if (CommandEntry* showing = FindRunning(panelGuid, true)) {
        // A copy of the shared pointer is taken before Cancel: if cancelling completes the
        // command, its entry leaves the list and the showing pointer no longer refers to it.
        std::shared_ptr<PanelCommand> show = showing->command;
        show->Cancel();
        // The cancelled show may already have made its panel, which ShowPanel registers only on
        // success. The lookup further down could miss it, so it gets its own hide here.
        if (show->HasPanel()) {
            std::shared_ptr<HidePanelCommand> hide =
                m_hidePanelCommandFactory ? m_hidePanelCommandFactory->Create(engine::Ref(show->Panel()), false) : nullptr;
            if (hide) {
                Adopt(hide);
                hide->Execute();
            }
        }
    }
    UIPanel* panel = TryGetPanel(panelGuid);
    if (!panel) return;
    std::shared_ptr<HidePanelCommand> hide =
        m_hidePanelCommandFactory ? m_hidePanelCommandFactory->Create(engine::Ref(panel), hideInstant) : nullptr;
    if (!hide) {
        engine::Log::Error("Panel '{}' cannot be hidden: the hide command factory is not bound", panelGuid);
        return;
    }
    Adopt(hide);
    engine::Ref<UIManager> self(this);
    engine::Ref<UIPanel> hidden(panel);
    // The hide may destroy the panel, so it is tracked by reference: the action runs after any
    // successful hide, the event only while the panel object still exists.
    auto completed = hide->Completed().Subscribe([self, hidden, action = std::move(hideAction)](ICommand&, bool success) {
        if (!success) return;
        if (action) action();
        UIManager* manager = self.Get();
        UIPanel* p = hidden.Get();
        if (manager && p) manager->EventPanelHide.Raise(*p);
    });
    RegisterCommand(hide);
    m_commandsInProgress.back().followers.insert(m_commandsInProgress.back().followers.begin(), std::move(completed));
    hide->Execute();
    // The panel leaves the registry as soon as its hide is launched, not when it ends. From here
    // IsShow is false and ShowPanel creates a new panel, while a repeated HidePanel still finds
    // this hide among the running commands.
    RemovePanel(panelGuid);
    // The signal announces the start of the hide and carries the command, so a listener can follow
    // it to its end.
    if (m_signalBus) m_signalBus->TryFire(StartHidePanelSignal{panel, hide});
}

// The panel to hide must be registered, or nothing happens. Until the change succeeds the old
// entry stays, so a failed change leaves the registry as it was.
void UIManager::ChangePanel(const std::string& hidingGuid, const std::string& showingGuid,
                            std::shared_ptr<UIPanelData> data, engine::Container* injectContainer, Action changeAction,
                            bool changeInstance) {
    UIPanel* hiding = TryGetPanel(hidingGuid);
    if (!hiding) return;
    engine::Container* container = injectContainer ? injectContainer : Сontainer();
    std::shared_ptr<ChangePanelCommand> change =
        m_changePanelCommandFactory ? m_changePanelCommandFactory->Create(engine::Ref(hiding), showingGuid, m_uiCamera,
                                                                          std::move(data), container, changeInstance)
                                    : nullptr;
    if (!change) {
        engine::Log::Error("Panel '{}' cannot be changed: the change command factory is not bound", hidingGuid);
        return;
    }
    Adopt(change);
    engine::Ref<UIManager> self(this);
    engine::Ref<UIPanel> replaced(hiding);
    ChangePanelCommand* raw = change.get();
    auto completed = change->Completed().Subscribe(
        [self, raw, replaced, hidingGuid, showingGuid, action = std::move(changeAction)](ICommand&, bool success) {
            UIManager* manager = self.Get();
            if (!success || !manager) return;
            // Unlike in ShowPanel, the action runs before the registry is altered: during it,
            // hidingGuid still leads to the old entry and showingGuid is not yet set by this
            // change.
            if (action) action();
            // Removal comes before SetPanel. With equal GUIDs the opposite order would erase the
            // new panel's entry straight after setting it.
            manager->RemovePanel(hidingGuid);
            if (UIPanel* shown = raw->Panel()) manager->SetPanel(showingGuid, *shown);
            manager->EventPanelChange.Raise(replaced.Get());
        });
    RegisterCommand(change);
    m_commandsInProgress.back().followers.insert(m_commandsInProgress.back().followers.begin(), std::move(completed));
    change->Execute();
}

// Needs a registered panel but not one in the Show state; otherwise the data is dropped without a
// log line.
void UIManager::UpdatePanel(const std::string& panelGuid, std::shared_ptr<UIPanelData> data) {
    UIPanel* panel = TryGetPanel(panelGuid);
    if (!panel || !m_updatePanelCommandFactory) return;
    auto update = m_updatePanelCommandFactory->Create(engine::Ref(panel), std::move(data));
    if (!update) return;
    Adopt(update);
    RegisterCommand(update);
    update->Execute();
}

// The load is not put among the running commands, so CommandsInProgress does not list it and two
// loads of one GUID are not merged. The action receives the success flag, and it is called with
// false at once when no command can be created.
void UIManager::LoadPanel(const std::string& panelGuid, std::function<void(bool)> onLoadAction) {
    std::shared_ptr<LoadPanelCommand> load = m_loadPanelCommandFactory ? m_loadPanelCommandFactory->Create(panelGuid) : nullptr;
    if (!load) {
        engine::Log::Error("Panel template '{}' cannot be loaded: the load command factory is not bound", panelGuid);
        if (onLoadAction) onLoadAction(false);
        return;
    }
    Adopt(load);
    // An unregistered command: the load's own completion keeps the handler.
    auto holder = std::make_shared<engine::Subscription>();
    *holder = load->Completed().Subscribe([holder, action = std::move(onLoadAction)](ICommand&, bool success) {
        if (action) action(success);
    });
    load->Execute();
}

// False while a first show is still running, because the panel is registered at its completion,
// and false again once HidePanel has launched the hide.
bool UIManager::IsShow(const std::string& panelGuid) const {
    UIPanel* panel = TryGetPanel(panelGuid);
    return panel && panel->State() == UIPanel::PanelState::Show;
}

// Returns null both for an unknown GUID and for an entry whose panel has been destroyed. Such an
// entry stays in the list until SetPanel replaces it or RemovePanel erases it.
UIPanel* UIManager::TryGetPanel(const std::string& panelGuid) const {
    for (const auto& [guid, panel] : m_panels) {
        if (guid == panelGuid) return panel.Get();
    }
    return nullptr;
}

// Refuses a GUID that is already listed, even if the panel behind it has been destroyed. SetPanel
// is the variant that replaces.
void UIManager::AddPanel(UIPanel& panel) {
    for (const auto& entry : m_panels) {
        if (entry.first == panel.PanelId) {
            engine::Log::Error("Panel '{}' is registered already", panel.PanelId);
            return;
        }
    }
    m_panels.emplace_back(panel.PanelId, engine::Ref(&panel));
}

void UIManager::SetPanel(const std::string& panelGuid, UIPanel& panel) {
    for (auto& entry : m_panels) {
        if (entry.first == panelGuid) {
            // Replacing in place keeps the entry's position, which decides the tick order, the
            // unload order and the first match of the typed TryGetPanel.
            entry.second = engine::Ref(&panel);
            return;
        }
    }
    m_panels.emplace_back(panelGuid, engine::Ref(&panel));
}

// An unknown GUID is no error, so several paths may remove the same panel.
void UIManager::RemovePanel(const std::string& panelGuid) {
    std::erase_if(m_panels, [&](const auto& entry) { return entry.first == panelGuid; });
}

void UIManager::UnloadPanel(const std::string& panelGuid) {
    UIPanel* panel = TryGetPanel(panelGuid);
    if (!panel || !m_unloadPanelCommandFactory) return;
    auto unload = m_unloadPanelCommandFactory->Create(engine::Ref(panel));
    if (!unload) return;
    Adopt(unload);
    engine::Ref<UIManager> self(this);
    // The entry goes when the unload completes, whatever its success flag, so the panel can still
    // be found until then.
    auto completed = unload->Completed().Subscribe([self, panelGuid](ICommand&, bool) {
        if (auto* manager = self.Get()) manager->RemovePanel(panelGuid);
    });
    RegisterCommand(unload);
    m_commandsInProgress.back().followers.push_back(std::move(completed));
    unload->Execute();
}

// A layer destroyed from elsewhere leaves a dead reference in the map; it is erased and a new
// layer made for the order. The result is null when creation fails.
PanelLayer* UIManager::GetOrCreateLayer(int order) {
    if (auto it = m_layers.find(order); it != m_layers.end()) {
        if (PanelLayer* layer = it->second.Get()) return layer;
        m_layers.erase(it);
    }
    return CreateLayer(order);
}

PanelLayer* UIManager::CreateLayer(int order) {
    engine::Container* container = Сontainer();
    if (!container) {
        engine::Log::Error("No panel layer for order {}: the panel manager has no container", order);
        return nullptr;
    }
    engine::GameObject* object = container->InstantiateTemplate(m_panelLayerPrefab, m_layersRoot.Get());
    PanelLayer* layer = object ? object->GetComponent<PanelLayer>() : nullptr;
    if (!layer) {
        engine::Log::Error("Panel layer template '{}' has no PanelLayer", m_panelLayerPrefab);
        // An instance without a PanelLayer would never enter m_layers, so nothing could remove it
        // later; it is destroyed at once.
        if (object) engine::Lifecycle::Destroy(*object);
        return nullptr;
    }
    layer->SetLayer(order);
    // The layer is stored after SetLayer has named, sorted and activated it. A failed creation
    // stores nothing, so the next request for the order tries again.
    m_layers[order] = engine::Ref(layer);
    return layer;
}

// Does nothing while the layer lists a living panel, so a panel has to be taken off with
// RemovePanel, or be destroyed, before this call can succeed.
void UIManager::TryDestroyLayer(PanelLayer& layer) {
    if (layer.HasPanel()) return;
    for (auto it = m_layers.begin(); it != m_layers.end(); ++it) {
        // The entry is matched by object, not by LayerOrder, which reads the canvas and could
        // differ from the key. It is erased before the destruction, so GetOrCreateLayer will not
        // hand out this layer again.
        if (it->second.Get() == &layer) {
            m_layers.erase(it);
            break;
        }
    }
    engine::Lifecycle::Destroy(layer.GetGameObject());
}

// Dead references are left out: with orders 0, 10 and 20 in the map and the layer of 10 destroyed
// elsewhere, the count is 2.
size_t UIManager::LayerCount() const {
    return std::count_if(m_layers.begin(), m_layers.end(), [](const auto& e) { return static_cast<bool>(e.second); });
}

engine::Camera* UIManager::UiCamera() const { return m_uiCamera.Get(); }

}  // namespace Orvik::Core::UI
