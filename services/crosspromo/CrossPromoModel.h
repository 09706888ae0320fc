#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "services/crosspromo/CrossPromoBanner.h"
#include "services/crosspromo/CrossPromoData.h"
#include "services/crosspromo/IGameStatsProvider.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantreo::CrossPromo::Cache {
class CrossPromoCacheController;
}
namespace Vantreo::CrossPromo::Data {
class CrossPromoRepository;
}

namespace Vantreo::CrossPromo {

// One banner slot: its banners, the one it shows now (chosen by weight, never the same game
// twice running when there is another), whether that one may show, and the slot's counters,
// which live in memory for this run only.
class CrossPromoModel {
public:
    CrossPromoModel(std::shared_ptr<Data::CrossPromoRepository> crossPromoRepository,
                    std::shared_ptr<IGameStatsProvider> gameStatsProvider,
                    std::shared_ptr<Cache::CrossPromoCacheController> crossPromoCacheController);
    virtual ~CrossPromoModel();
    CrossPromoModel(const CrossPromoModel&) = delete;
    CrossPromoModel& operator=(const CrossPromoModel&) = delete;

    // Hears the video cache, so a banner whose video arrives later is loaded then.
    void Init();
    void FetchCrossPromo(const std::string& crosspromoId);
    void NextBanner();
    bool CanShowBanner() const;
    bool HasBanners() const { return _crossPromoBanners && !_crossPromoBanners->empty(); }
    const std::optional<Data::CrossPromoBanner>& CurrentBanner() const { return currentBanner_; }
    const std::optional<Data::CrossPromoData>& CurrentBannerData() const { return _currentBannerData; }

    // Counters stop at the int maximum instead of overflowing.
    void OnBannerRequested() { Raise(repeatCounter); }
    void OnBannedImpression() { Raise(impressionCounter); }
    void OnBannedClicked() { Raise(clickCounter); }

    // A banner picked by weight among those with a weight of 0 or more; null when there is
    // none (no candidates, or every weight negative). `unit` is a value in [0, 1].
    static const Data::CrossPromoData* GetWeightedBanner(const std::vector<const Data::CrossPromoData*>& candidates,
                                                         double unit);

    engine::Event<const Data::CrossPromoBanner&> OnCrossPromoLoaded;
    engine::Event<> OnNoCrossPromo;

    int impressionCounter = 0;
    int clickCounter = 0;
    int repeatCounter = 0;
    bool hasShown = false;

protected:
    static void Raise(int& counter) {
        if (counter < std::numeric_limits<int>::max()) ++counter;
    }
    virtual bool IsShowForbidden(const Data::CrossPromoData& data, std::string& reason) const;

private:
    std::optional<Data::CrossPromoData> GetNextBannerData() const;
    void UpdateCurrentBanner();
    void CrossPromoCacheControllerOnCacheUpdated(const std::string& url);

    std::shared_ptr<Data::CrossPromoRepository> _crossPromoRepository;
    std::optional<std::vector<Data::CrossPromoData>> _crossPromoBanners;
    std::optional<Data::CrossPromoData> _currentBannerData;
    std::shared_ptr<IGameStatsProvider> _gameStatsProvider;
    std::shared_ptr<Cache::CrossPromoCacheController> crossPromoCacheController;
    std::optional<Data::CrossPromoBanner> currentBanner_;
    engine::Subscription cacheSubscription_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Vantreo::CrossPromo
