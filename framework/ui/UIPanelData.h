#pragma once

namespace Orvik::Core::UI {

// Base of the data handed to a panel; each panel kind reads its own data class.
class UIPanelData {
public:
    virtual ~UIPanelData() = default;
};

}  // namespace Orvik::Core::UI
