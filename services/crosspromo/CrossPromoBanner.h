#pragma once

#include <string>

namespace Vantreo::CrossPromo::Data {

// What a banner view shows: the texts of a banner and the local file of its video.
struct CrossPromoBanner {
    std::string PackageName;
    std::string CampaignId;
    std::string Ad;
    std::string Header;
    std::string Footer;
    std::string PlayButton;
    std::string StoreUrl;
    std::string BannerUrl;  // the local path of the cached video
};

}  // namespace Vantreo::CrossPromo::Data
