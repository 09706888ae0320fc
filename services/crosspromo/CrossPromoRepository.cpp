/*
 * Turns the stored configuration into banners per slot: the storage fetches it, the feature
 * processor maps it, the video cache is primed, and then the queued callbacks are answered. Both
 * the fetch and the mapping answer through callbacks, so their lambdas hold a weak reference to
 * alive_ and do nothing once the repository is gone.
 */
#include "services/crosspromo/CrossPromoRepository.h"

#include "engine/core/Log.h"
#include "services/crosspromo/CrossPromoFeatureProcessor.h"
#include "services/crosspromo/CrossPromoStorage.h"
#include "services/crosspromo/cache/CrossPromoCacheController.h"
#include "services/crosspromo/cache/CrossPromoCachePrimer.h"

namespace Vantreo::CrossPromo::Data {

CrossPromoRepository::CrossPromoRepository(std::shared_ptr<Cache::CrossPromoCacheController> cacheController,
                                           std::shared_ptr<CrossPromoStorage> storage,
                                           std::shared_ptr<CrossPromoFeatureProcessor> processor)
    : crossPromoCacheController(std::move(cacheController)),
      crossPromoStorage(std::move(storage)),
      crossPromoFeatureProcessor(std::move(processor)) {}

CrossPromoRepository::~CrossPromoRepository() { *alive_ = false; }

void CrossPromoRepository::GetCrossPromo(const std::string& crosspromoId, BannersCallback done) {
    if (fetchEnded_) {
        if (done) done(TryGetCrossPromo(crosspromoId));
        return;
    }
    // Queued before the fetch starts, because the storage answers within the call when no address
    // is set; a request added afterwards would miss EndFetch and never be answered.
    jsonResponseAwaiter.emplace_back(crosspromoId, std::move(done));
    if (!fetchStarted_) FetchBanners();
}

std::vector<CrossPromoData> CrossPromoRepository::TryGetCrossPromo(const std::string& id) const {
    if (!_crossPromoBanners) return {};
    auto it = _crossPromoBanners->find(id);
    return it == _crossPromoBanners->end() ? std::vector<CrossPromoData>{} : it->second;
}

void CrossPromoRepository::FetchBanners() {
    fetchStarted_ = true;
    std::weak_ptr<bool> alive = alive_;
    crossPromoStorage->FetchJson([this, alive](std::optional<CrossPromoStorage::Features> features) {
        if (alive.expired()) return;
        // A failed fetch also ends the fetch: the waiting callbacks get empty lists, and nothing
        // here fetches again.
        if (!features) {
            EndFetch();
            return;
        }
        crossPromoFeatureProcessor->Process(std::move(*features), [this, alive](CrossPromoFeatureProcessor::SlotBanners map) {
            if (alive.expired()) return;
            // Gathered before the map is moved into the member below.
            std::vector<CrossPromoData> all;
            for (const auto& [name, banners] : map) all.insert(all.end(), banners.begin(), banners.end());
            _crossPromoBanners = std::move(map);
            Cache::CrossPromoCachePrimer primer(std::move(all));
            crossPromoCacheController->InitAsync(primer);
            EndFetch();
        });
    });
}

void CrossPromoRepository::EndFetch() {
    // Set first, so a callback that asks for another slot is answered at once instead of joining a
    // list that is not drained again.
    fetchEnded_ = true;
    auto waiting = std::move(jsonResponseAwaiter);
    jsonResponseAwaiter.clear();
    for (auto& [id, done] : waiting) {
        if (done) done(TryGetCrossPromo(id));
    }
}

}  // namespace Vantreo::CrossPromo::Data
