#pragma once

#include "engine/data/Asset.h"

namespace Orvik::Core::UI {

// Settings of the panel UI (Resources "UI/CoreUIConfig").
class CoreUIConfig : public engine::Asset {
public:
    void Fields(engine::FieldVisitor& v) override;

    float NotificationLifeTimeSeconds = 2.f;
};

}  // namespace Orvik::Core::UI
