/*
 * Picks the slot features out of a configuration, parses them and flattens each into a banner list
 * for the player's country. Process waits for the selector and then runs Select, which filters by
 * key, drops the game's own entry and passes the rest to ApplySegmentation. A feature that fails
 * to parse is logged and skipped, so the others still get through. The result goes out through the
 * done callback, and nothing is kept between calls.
 */
#include "services/crosspromo/CrossPromoFeatureProcessor.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/geo/GeoData.h"
#include "services/crosspromo/SegmentationExtensions.h"

#include <algorithm>
#include <cctype>

namespace Vantreo::CrossPromo::Data {

using RemoteConfig::Model::CrossPromoFeature;
using Vantreo::RemoteConfig::Segmentation::SegmentationExtensions;

CrossPromoFeatureProcessor::CrossPromoFeatureProcessor(std::shared_ptr<Interface::ICrossPromoConfig> config,
                                                       std::shared_ptr<ICrossPromoFeatureSelector> selector,
                                                       std::shared_ptr<const Modules::Core::IpApi::Data::GeoData> geoData)
    : m_geoData(std::move(geoData)), crossPromoFeatureSelector(std::move(selector)), crossPromoConfig(std::move(config)) {}

CrossPromoFeatureProcessor::~CrossPromoFeatureProcessor() { *alive_ = false; }

void CrossPromoFeatureProcessor::Process(nlohmann::ordered_json features, std::function<void(SlotBanners)> done) {
    engine::Log::Info("Looking for {}* features.", crossPromoConfig->FeaturePrefix());
    // The weak pointer expires when alive_ goes with the processor, so a late answer does not
    // touch a dead this. In that case done is not called at all.
    std::weak_ptr<bool> alive = alive_;
    crossPromoFeatureSelector->Initialize(
        [this, alive, features = std::move(features), done = std::move(done)](bool initialized) {
            if (alive.expired()) return;
            if (!initialized) {
                engine::Log::Error("CrossPromo feature selector has not been initialized.");
                done({});
                return;
            }
            done(Select(features));
        });
}

CrossPromoFeatureProcessor::SlotBanners CrossPromoFeatureProcessor::Select(const nlohmann::ordered_json& features) const {
    const std::string ownId = engine::Application::Identifier();
    // Without geo data the segment becomes "country_none", which leads to the default content and
    // weight unless the configuration lists that very segment.
    const std::string country = m_geoData ? m_geoData->Country : std::string("none");
    SlotBanners map;
    std::string found;
    // features must be a JSON object, as key() throws on the iterators of an array.
    for (auto it = features.begin(); it != features.end(); ++it) {
        if (!crossPromoFeatureSelector->IsCrossPromo(it.key())) continue;
        std::string error;
        auto feature = CrossPromoFeature::FromJson(*it, error);
        if (!feature) {
            engine::Log::Error("CrossPromo: feature \"{}\" is left out: {}", engine::Log::Clip(it.key()), error);
            continue;
        }
        std::vector<CrossPromoFeature::Entry> entries;
        for (auto& entry : feature->banners) {
            // A game does not promote itself: an entry whose package equals the running
            // application's identifier is dropped.
            if (entry.package != ownId) entries.push_back(entry);
        }
        const std::string name = crossPromoFeatureSelector->CrossPromoName(it.key());
        // The slot is entered even when its list ends up empty, and a later key that yields the
        // same name replaces the earlier list.
        map[name] = ApplySegmentation(*feature, entries, country);
        found += name + ", ";
    }
    engine::Log::Info("Found [{}].", found);
    return map;
}

std::string CrossPromoFeatureProcessor::CurrentSegment(const std::string& countryCode) {
    if (countryCode.empty()) return {};
    std::string lower = countryCode;
    // The lambda takes unsigned char so that tolower does not get a negative value. "DE" ends up
    // as "country_de".
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return "country_" + lower;
}

std::vector<CrossPromoData> CrossPromoFeatureProcessor::ApplySegmentation(const CrossPromoFeature& feature,
                                                                          const std::vector<CrossPromoFeature::Entry>& entries,
                                                                          const std::string& countryCode) {
    const std::string segment = CurrentSegment(countryCode);
    std::vector<CrossPromoData> out;
    out.reserve(entries.size());
    for (const auto& entry : entries) {
        // Content and weight are looked up separately, so an entry may take its texts from the
        // country's segment and its weight from the default one.
        const auto* content = SegmentationExtensions::GetSegment(entry.content, segment);
        const auto* weight = SegmentationExtensions::GetSegment(entry.weight, segment);
        if (!content || !weight) {
            // When both are missing, the message names the content.
            engine::Log::Error("CrossPromo: banner [{}] has no {} for segment '{}' nor a default one; left out",
                               engine::Log::Clip(entry.package), content ? "weight" : "content", segment);
            continue;
        }
        CrossPromoData data;
        data.PackageName = entry.package;
        data.Weight = weight->value;
        data.Header = content->header;
        data.Footer = content->footer;
        data.PlayButton = content->playButton;
        data.StoreUrl = entry.playStoreUrl;
        data.BannerUrl = content->bannerUrl;
        data.CampaignId = entry.campaignId;
        data.Ad = entry.ad;
        // The limits belong to the whole feature and are copied into each banner, so the model can
        // judge a banner by its own data alone.
        data.MinLevelNumber = feature.minLevelNumber;
        data.ImpressionLimit = feature.impressionLimit;
        data.ClickLimit = feature.clickLimit;
        data.Repeat = feature.repeat;
        out.push_back(std::move(data));
    }
    return out;
}

}  // namespace Vantreo::CrossPromo::Data
