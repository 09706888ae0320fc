/*
 * Turns the configured promos into one list of distinct video addresses and keeps it for the life
 * of the object, even when it comes out empty.
 */
#include "services/crosspromo/cache/CrossPromoCachePrimer.h"

#include <algorithm>
#include <unordered_set>

namespace Vantreo::CrossPromo::Cache {

CrossPromoCachePrimer::CrossPromoCachePrimer(std::vector<Data::CrossPromoData> config)
    : crossPromoConfig(std::move(config)) {}

const std::vector<std::string>& CrossPromoCachePrimer::Items() {
    if (items) return *items;
    std::vector<const Data::CrossPromoData*> sorted;
    sorted.reserve(crossPromoConfig.size());
    for (const auto& data : crossPromoConfig) sorted.push_back(&data);
    // Stable, so equal weights keep their configured order: weights 5, 9, 5 give the second promo,
    // then the first, then the third.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->Weight > b->Weight; });
    items.emplace();
    std::unordered_set<std::string> seen;
    for (const auto* data : sorted) {
        // A repeated address keeps its heaviest place, because that copy is met first.
        if (data->BannerUrl.empty() || !seen.insert(data->BannerUrl).second) continue;
        items->push_back(data->BannerUrl);
    }
    return *items;
}

}  // namespace Vantreo::CrossPromo::Cache
