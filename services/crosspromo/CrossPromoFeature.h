#pragma once

#include "services/crosspromo/ISegmentable.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Vantreo::CrossPromo::RemoteConfig::Model {

// The value of one cross-promotion feature of the configuration document: a slot's promoted
// games and its showing limits. Members are matched without regard to case; missing numbers
// read as 0 and missing texts as empty.
class CrossPromoFeature {
public:
    struct Weight : Vantreo::RemoteConfig::Segmentation::ISegmentable {
        std::string segment;
        double value = 0.0;
        const std::string& SegmentId() const override { return segment; }
    };
    struct Content : Vantreo::RemoteConfig::Segmentation::ISegmentable {
        std::string segment;
        std::string header;
        std::string footer;
        std::string playButton;
        std::string bannerUrl;
        const std::string& SegmentId() const override { return segment; }
    };
    struct Entry {
        std::string package;
        std::string appleAppId;   // read, not used
        std::string campaignId;   // "af_adset"
        std::string ad;           // "af_ad"
        std::vector<Weight> weight;
        std::string appStoreUrl;  // read, not used
        std::string playStoreUrl;
        std::vector<Content> content;
    };

    std::vector<Entry> banners;
    int minLevelNumber = 0;
    int impressionLimit = 0;
    int clickLimit = 0;
    int repeat = 0;

    // None, with `error` naming the member, when the value is not an object or a member has
    // the wrong type (a text where a number belongs, a number outside the int range...).
    static std::optional<CrossPromoFeature> FromJson(const nlohmann::ordered_json& value, std::string& error);
    static std::optional<CrossPromoFeature> FromJson(const nlohmann::json& value, std::string& error);
};

}  // namespace Vantreo::CrossPromo::RemoteConfig::Model
