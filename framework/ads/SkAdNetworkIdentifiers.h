#pragma once

#include "engine/data/Asset.h"

#include <string>
#include <vector>

namespace Orvik::Core::Ads {

// Ad-network identifiers for the iOS build settings; nothing reads them at run time.
class SkAdNetworkIdentifiers : public engine::Asset {
public:
    void Fields(engine::FieldVisitor& v) override;
    std::vector<std::string> Identifiers;
};

}  // namespace Orvik::Core::Ads
