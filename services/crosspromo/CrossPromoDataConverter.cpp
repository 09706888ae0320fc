/*
 * Copies the banner's texts, store address and campaign ids by position, so the order here must
 * match the order CrossPromoBanner takes them in.
 */
#include "services/crosspromo/CrossPromoDataConverter.h"

namespace Vantreo::CrossPromo::Data {

CrossPromoBanner CrossPromoDataConverter::ConvertToBanner(const CrossPromoData& data, const std::string& bannerUrl) {
    return CrossPromoBanner{data.PackageName, data.CampaignId, data.Ad,       data.Header,
                            data.Footer,      data.PlayButton, data.StoreUrl, bannerUrl};
}

}  // namespace Vantreo::CrossPromo::Data
