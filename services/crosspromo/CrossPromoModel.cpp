/*
 * Chooses which banner a slot shows next and decides whether it may be shown now. FetchCrossPromo
 * stores the slot's list and calls NextBanner, which draws a banner by weight and looks for its
 * video in the cache. If the video is there, OnCrossPromoLoaded is raised; if not, the lookup runs
 * again when the cache reports that address, which needs Init to have subscribed. CanShowBanner
 * reads the chosen banner and the counters without changing them.
 */
#include "services/crosspromo/CrossPromoModel.h"

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "services/crosspromo/CrossPromoDataConverter.h"
#include "services/crosspromo/CrossPromoRepository.h"
#include "services/crosspromo/cache/CrossPromoCacheController.h"

#include <algorithm>

namespace Vantreo::CrossPromo {

using Data::CrossPromoData;

CrossPromoModel::CrossPromoModel(std::shared_ptr<Data::CrossPromoRepository> repository,
                                 std::shared_ptr<IGameStatsProvider> statsProvider,
                                 std::shared_ptr<Cache::CrossPromoCacheController> cacheController)
    : _crossPromoRepository(std::move(repository)),
      _gameStatsProvider(std::move(statsProvider)),
      crossPromoCacheController(std::move(cacheController)) {}

CrossPromoModel::~CrossPromoModel() { *alive_ = false; }

void CrossPromoModel::Init() {
    // An active subscription is kept, so a repeated Init does not make a cache update arrive
    // twice.
    if (!crossPromoCacheController || cacheSubscription_.IsActive()) return;
    cacheSubscription_ = crossPromoCacheController->OnCacheUpdated.Subscribe(
        [this](const std::string& url) { CrossPromoCacheControllerOnCacheUpdated(url); });
}

void CrossPromoModel::FetchCrossPromo(const std::string& crosspromoId) {
    if (!_crossPromoRepository) return;
    std::weak_ptr<bool> alive = alive_;
    _crossPromoRepository->GetCrossPromo(crosspromoId, [this, alive](std::vector<CrossPromoData> banners) {
        // The answer may come after the model is gone; the weak pointer has then expired and this
        // is not touched.
        if (alive.expired()) return;
        _crossPromoBanners = std::move(banners);
        NextBanner();
    });
}

void CrossPromoModel::NextBanner() {
    if (!HasBanners()) {
        OnNoCrossPromo.Raise();
        return;
    }
    _currentBannerData = GetNextBannerData();
    UpdateCurrentBanner();
}

std::optional<CrossPromoData> CrossPromoModel::GetNextBannerData() const {
    std::vector<const CrossPromoData*> candidates;
    candidates.reserve(_crossPromoBanners->size());
    for (const auto& data : *_crossPromoBanners) {
        // The current package is left out of the draw: with A showing, a list of A and B leaves
        // just B. A slot whose single banner is already current has no candidates and keeps it
        // through the last return.
        if (!_currentBannerData || data.PackageName != _currentBannerData->PackageName) candidates.push_back(&data);
    }
    if (const CrossPromoData* choice = GetWeightedBanner(candidates, engine::Random::Value())) return *choice;
    if (!candidates.empty()) {
        engine::Log::Error("CrossPromo: every banner of the slot has a negative weight; none is chosen");
    }
    return _currentBannerData;
}

const CrossPromoData* CrossPromoModel::GetWeightedBanner(const std::vector<const CrossPromoData*>& candidates, double unit) {
    double total = 0.0;
    bool any = false;
    for (const auto* data : candidates) {
        if (data->Weight >= 0.0) {
            total += data->Weight;
            any = true;
        }
    }
    if (!any) return nullptr;
    // With weights 1 and 3 and a unit of 0.5, r is 2: the sum is 1 after the first and 4 after the
    // second, so the second is chosen. If the weights are all 0, r is 0 and the first one wins.
    const double r = std::clamp(unit, 0.0, 1.0) * total;
    double sum = 0.0;
    const CrossPromoData* last = nullptr;
    for (const auto* data : candidates) {
        if (data->Weight < 0.0) continue;
        sum += data->Weight;
        last = data;
        if (sum >= r) return data;
    }
    // Rounding can leave the running sum a hair below r at the very top.
    return last;
}

void CrossPromoModel::UpdateCurrentBanner() {
    if (!_currentBannerData || !crossPromoCacheController) return;
    auto path = crossPromoCacheController->GetFromCache(_currentBannerData->BannerUrl);
    // A blank path counts as not cached, so no banner is raised with an empty video address.
    if (!path || path->find_first_not_of(" \t\r\n") == std::string::npos) return;
    currentBanner_ = Data::CrossPromoDataConverter::ConvertToBanner(*_currentBannerData, *path);
    OnCrossPromoLoaded.Raise(*currentBanner_);
}

void CrossPromoModel::CrossPromoCacheControllerOnCacheUpdated(const std::string& url) {
    if (_currentBannerData && _currentBannerData->BannerUrl == url) UpdateCurrentBanner();
}

bool CrossPromoModel::IsShowForbidden(const CrossPromoData&, std::string& reason) const {
    reason.clear();
    return false;
}

bool CrossPromoModel::CanShowBanner() const {
    // Both are needed: a banner can be chosen while its video has not arrived yet.
    if (!_currentBannerData || !currentBanner_) return false;
    const CrossPromoData& data = *_currentBannerData;
    if (std::string reason; IsShowForbidden(data, reason)) {
        engine::Log::Info("{}", reason);
        return false;
    }
    // Without a stats provider the level is 0, which shuts out banners that ask for level 1 or
    // more.
    const int level = _gameStatsProvider ? _gameStatsProvider->LastCompletedLevel() : 0;
    if (data.MinLevelNumber > level) {
        engine::Log::Info("Crosspromo banner [{}] min level [required {}] doesn't reached [current {}].", data.PackageName,
                          data.MinLevelNumber, level);
        return false;
    }
    // Counts the showing about to happen: with a limit of 3, a counter of 2 gives 3 and passes,
    // while 3 gives 4 and is refused. A limit of 0, which is also what a missing member reads as,
    // refuses from the start. The sum is taken in long long so that adding 1 cannot overflow an
    // int.
    const long long impressions = static_cast<long long>(impressionCounter) + 1;
    if (data.ImpressionLimit < impressions) {
        engine::Log::Info("Crosspromo banner [{}] impression limit [required {}] exceeded [current {}].", data.PackageName,
                          data.ImpressionLimit, impressions);
        return false;
    }
    // The next click is counted in advance, so a limit of 1 ends the showing after the first
    // click.
    const long long clicks = static_cast<long long>(clickCounter) + 1;
    if (data.ClickLimit < clicks) {
        engine::Log::Info("Crosspromo banner [{}] click limit [required {}] exceeded [current {}].", data.PackageName,
                          data.ClickLimit, clicks);
        return false;
    }
    // A repeat of 3 lets counters 0, 3 and 6 through and refuses those between. Values below 1
    // switch the test off, which also keeps the remainder from dividing by zero.
    if (data.Repeat >= 1 && repeatCounter % data.Repeat != 0) {
        engine::Log::Info("Crosspromo banner [{}] [required {}] exceeded [current {}].", data.PackageName, data.Repeat,
                          repeatCounter % data.Repeat);
        return false;
    }
    return true;
}

}  // namespace Vantreo::CrossPromo
