#pragma once

#include "services/crosspromo/CrossPromoData.h"
#include "services/crosspromo/CrossPromoFeature.h"
#include "services/crosspromo/ICrossPromoConfig.h"
#include "services/crosspromo/ICrossPromoFeatureSelector.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Modules::Core::IpApi::Data {
class GeoData;
}

namespace Vantreo::CrossPromo::Data {

// Turns the configuration's features into each slot's banners for the player's segment.
class CrossPromoFeatureProcessor {
public:
    using SlotBanners = std::map<std::string, std::vector<CrossPromoData>>;

    CrossPromoFeatureProcessor(std::shared_ptr<Interface::ICrossPromoConfig> crossPromoConfig,
                               std::shared_ptr<ICrossPromoFeatureSelector> crossPromoFeatureSelector,
                               std::shared_ptr<const Modules::Core::IpApi::Data::GeoData> geoData);
    ~CrossPromoFeatureProcessor();
    CrossPromoFeatureProcessor(const CrossPromoFeatureProcessor&) = delete;
    CrossPromoFeatureProcessor& operator=(const CrossPromoFeatureProcessor&) = delete;

    // Answers once the selector is ready (an empty map when it is not).
    void Process(nlohmann::ordered_json features, std::function<void(SlotBanners)> done);

    // "country_<code in lower case>", or "" for an empty code.
    static std::string CurrentSegment(const std::string& countryCode);
    // An entry without a content or weight for the segment (nor a "default" one) is left out
    // with an error, so one bad entry does not empty the slot.
    static std::vector<CrossPromoData> ApplySegmentation(const RemoteConfig::Model::CrossPromoFeature& feature,
                                                         const std::vector<RemoteConfig::Model::CrossPromoFeature::Entry>& entries,
                                                         const std::string& countryCode);

private:
    SlotBanners Select(const nlohmann::ordered_json& features) const;

    std::shared_ptr<const Modules::Core::IpApi::Data::GeoData> m_geoData;
    std::shared_ptr<ICrossPromoFeatureSelector> crossPromoFeatureSelector;
    std::shared_ptr<Interface::ICrossPromoConfig> crossPromoConfig;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Vantreo::CrossPromo::Data
