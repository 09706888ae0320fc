#pragma once

#include "engine/data/Asset.h"

namespace Orvik::Modules::Core::Loading {

// Whether the publisher's splash and branded loading screen are shown.
class LoadingLogoConfig : public engine::Asset {
public:
    void Fields(engine::FieldVisitor& v) override;
    bool UseVantreoLoadings() const { return m_useVantreoLoadings; }
    void SetUseVantreoLoadings(bool value) { m_useVantreoLoadings = value; }

    bool m_useVantreoLoadings = false;
};

}  // namespace Orvik::Modules::Core::Loading
