#pragma once

#include <map>
#include <string>
#include <vector>

namespace Orvik::Core::UI {

// Marks the panel-guid tables the panel manager merges. A table is a map from a panel class's
// full name ("Orvik.Modules.Core.UI.MessageBoards.ConfirmPopupPanel") to its template GUID; a
// table's module marks it by registering it here when it registers its types.
class UIPanelsGuidProviderAttribute {
public:
    struct Provider {
        std::string name;
        const std::map<std::string, std::string>* panels = nullptr;
    };

    // Registering a table again under the same name replaces nothing and keeps its place.
    static void Register(const std::string& name, const std::map<std::string, std::string>& panels);
    static void Unregister(const std::string& name);
    // In the order they were first registered.
    static const std::vector<Provider>& Providers();
};

}  // namespace Orvik::Core::UI
