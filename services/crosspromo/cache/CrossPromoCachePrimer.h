#pragma once

#include "services/crosspromo/CrossPromoData.h"

#include <optional>
#include <string>
#include <vector>

namespace Vantreo::CrossPromo::Cache {

// The videos the configuration names, for the cache to keep.
class CrossPromoCachePrimer {
public:
    explicit CrossPromoCachePrimer(std::vector<Data::CrossPromoData> crossPromoConfig);

    // Each banner's video address once, heaviest weight first; built at the first call.
    const std::vector<std::string>& Items();

private:
    std::vector<Data::CrossPromoData> crossPromoConfig;
    std::optional<std::vector<std::string>> items;
};

}  // namespace Vantreo::CrossPromo::Cache
