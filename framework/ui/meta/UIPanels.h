#pragma once

#include <map>
#include <string>

namespace Meta::UI {

// The framework's default panel-guid table, used only when no module marks a table of its own.
class UIPanels {
public:
    static const std::map<std::string, std::string> Panels;
};

}  // namespace Meta::UI
