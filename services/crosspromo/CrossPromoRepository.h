#pragma once

#include "services/crosspromo/CrossPromoData.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantreo::CrossPromo::Cache {
class CrossPromoCacheController;
}

namespace Vantreo::CrossPromo::Data {

class CrossPromoStorage;
class CrossPromoFeatureProcessor;

// Every slot's banners for this run. The configuration is fetched once, by the first request;
// requests made meanwhile wait for that one fetch. Before anyone hears the banners, the video
// cache is primed with the videos of all slots.
class CrossPromoRepository {
public:
    using BannersCallback = std::function<void(std::vector<CrossPromoData>)>;

    CrossPromoRepository(std::shared_ptr<Cache::CrossPromoCacheController> crossPromoCacheController,
                         std::shared_ptr<CrossPromoStorage> crossPromoStorage,
                         std::shared_ptr<CrossPromoFeatureProcessor> crossPromoFeatureProcessor);
    ~CrossPromoRepository();
    CrossPromoRepository(const CrossPromoRepository&) = delete;
    CrossPromoRepository& operator=(const CrossPromoRepository&) = delete;

    // The slot's banners (empty when the slot is unknown or nothing could be read); at once
    // when the fetch has ended, else when it ends.
    void GetCrossPromo(const std::string& crosspromoId, BannersCallback done);
    std::vector<CrossPromoData> TryGetCrossPromo(const std::string& id) const;
    bool IsFetched() const { return fetchEnded_; }

private:
    void FetchBanners();
    void EndFetch();

    std::optional<std::map<std::string, std::vector<CrossPromoData>>> _crossPromoBanners;
    std::shared_ptr<Cache::CrossPromoCacheController> crossPromoCacheController;
    std::shared_ptr<CrossPromoStorage> crossPromoStorage;
    std::shared_ptr<CrossPromoFeatureProcessor> crossPromoFeatureProcessor;
    // The requests waiting for the first fetch.
    std::vector<std::pair<std::string, BannersCallback>> jsonResponseAwaiter;
    bool fetchStarted_ = false;
    bool fetchEnded_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Vantreo::CrossPromo::Data
