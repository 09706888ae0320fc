#pragma once

#include "services/crosspromo/CrossPromoBanner.h"
#include "services/crosspromo/CrossPromoData.h"

#include <string>

namespace Vantreo::CrossPromo::Data {

class CrossPromoDataConverter {
public:
    // The banner's texts with `bannerUrl` (a local file) in place of the remote video address.
    static CrossPromoBanner ConvertToBanner(const CrossPromoData& data, const std::string& bannerUrl);
};

}  // namespace Vantreo::CrossPromo::Data
