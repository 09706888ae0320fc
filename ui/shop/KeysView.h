#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
}

namespace Ui {

// A row of key icons: one lit per key held.
class KeysView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void UpdateKeys(int amount);

    // Editor settings.
    std::vector<engine::Ref<engine::ui::Image>> _keys;
    std::string AvailableKey;
    std::string UnavailableKey;
};

}  // namespace Ui
