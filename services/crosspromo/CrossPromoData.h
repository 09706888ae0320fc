#pragma once

#include <string>

namespace Vantreo::CrossPromo::Data {

// One banner of one slot, flattened from the configuration for the player's segment.
struct CrossPromoData {
    std::string PackageName;
    double Weight = 0.0;
    std::string Header;
    std::string Footer;
    std::string PlayButton;
    std::string StoreUrl;
    std::string BannerUrl;  // the remote video address
    std::string CampaignId;
    std::string Ad;
    int MinLevelNumber = 0;
    int ImpressionLimit = 0;
    int ClickLimit = 0;
    int Repeat = 0;
};

}  // namespace Vantreo::CrossPromo::Data
