/*
 * Carries the arguments of one panel operation as plain public members. Each constructor fills the
 * members its kind of operation uses and leaves the others at their defaults: empty strings, null
 * data and container, no action, not instant. The caller pairs the type with the fitting
 * constructor.
 */
#pragma once

#include "framework/ui/UIPanelData.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Container;
}

namespace Orvik::Core::UI {

// A record describing one panel operation.
class UIPanelOperation {
public:
    // Numbering starts at 1, so a zero value matches no operation.
    enum class OperationType { ShowPanel = 1, HidePanel = 2, UpdatePanel = 3, ChangePanel = 4, LoadPanel = 5 };

    UIPanelOperation(OperationType type, std::string panelId, std::shared_ptr<UIPanelData> data,
                     engine::Container* injectContainer, std::function<void()> completeAction, bool isInstanceAnim)
        : Type(type), PanelId(std::move(panelId)), Data(std::move(data)), InjectContainer(injectContainer),
          CompleteAction(std::move(completeAction)), IsInstanceAnim(isInstanceAnim) {}
    UIPanelOperation(OperationType type, std::string panelId, std::function<void()> completeAction, bool isInstanceAnim)
        : Type(type), PanelId(std::move(panelId)), CompleteAction(std::move(completeAction)),
          IsInstanceAnim(isInstanceAnim) {}
    // The id to hide comes before the id to show, and both are strings, so a swap still compiles.
    // Passing "A", "B" gives HidePanelId "A" and PanelId "B".
    UIPanelOperation(OperationType type, std::string hidePanelId, std::string panelId, std::shared_ptr<UIPanelData> data,
                     engine::Container* injectContainer, std::function<void()> completeAction, bool isInstanceAnim)
        : Type(type), PanelId(std::move(panelId)), HidePanelId(std::move(hidePanelId)), Data(std::move(data)),
          InjectContainer(injectContainer), CompleteAction(std::move(completeAction)), IsInstanceAnim(isInstanceAnim) {}
    UIPanelOperation(OperationType type, std::string panelId, std::shared_ptr<UIPanelData> data)
        : Type(type), PanelId(std::move(panelId)), Data(std::move(data)) {}

    OperationType Type;
    std::string PanelId;
    std::string HidePanelId;
    std::shared_ptr<UIPanelData> Data;
    // Not owned: the container must outlive the record's use of it. Stays null with the
    // constructors that take none.
    engine::Container* InjectContainer = nullptr;
    // May be empty, and is with the shortest constructor, so test it before calling.
    std::function<void()> CompleteAction;
    bool IsInstanceAnim = false;
};

}  // namespace Orvik::Core::UI
