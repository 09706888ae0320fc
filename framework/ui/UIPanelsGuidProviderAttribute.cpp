#include "framework/ui/UIPanelsGuidProviderAttribute.h"

#include <algorithm>

namespace Orvik::Core::UI {

namespace {
// The marked tables are constant data of the modules that ship them, like the types they register.
std::vector<UIPanelsGuidProviderAttribute::Provider>& List() {
    static std::vector<UIPanelsGuidProviderAttribute::Provider> providers;
    return providers;
}
}  // namespace

void UIPanelsGuidProviderAttribute::Register(const std::string& name, const std::map<std::string, std::string>& panels) {
    auto& list = List();
    auto it = std::find_if(list.begin(), list.end(), [&](const Provider& p) { return p.name == name; });
    if (it != list.end()) return;
    list.push_back({name, &panels});
}

void UIPanelsGuidProviderAttribute::Unregister(const std::string& name) {
    std::erase_if(List(), [&](const Provider& p) { return p.name == name; });
}

const std::vector<UIPanelsGuidProviderAttribute::Provider>& UIPanelsGuidProviderAttribute::Providers() { return List(); }

}  // namespace Orvik::Core::UI
