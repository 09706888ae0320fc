/*
 * Declares the installer that plugs the game's services into the shared cross-promotion installer,
 * which receives this class as its template argument.
 */
#pragma once

#include "services/crosspromo/CrossPromoInstaller.h"

#include <memory>

namespace sdk {
// A forward declaration is enough here, since a shared_ptr member may point to an incomplete type.
class Attribution;
}

namespace VantreoCommon::CrossPromo {

class ZestorunCrossPromoInstaller
    : public Vantreo::CrossPromo::Adapter::ServiceLocator::CrossPromoInstaller<ZestorunCrossPromoInstaller> {
protected:
    void InjectMore(engine::Container& container) override;
    std::shared_ptr<Vantreo::CrossPromo::Analytics::ICrossPromoAnalytics> CreateICrossPromoAnalytics() override;
    // Reads StatisticsManager's instance at each question (0 levels while there is none).
    std::shared_ptr<Vantreo::CrossPromo::IGameStatsProvider> CreateIGameStatsProvider() override;
    std::shared_ptr<Vantreo::CrossPromo::Data::ICrossPromoFeatureSelector> CreateCrossPromoFeatureSelector() override;
    std::shared_ptr<Vantreo::CrossPromo::CrossPromoModel> CreateCrossPromoModel() override;

private:
    // Null until InjectMore resolves it or CreateICrossPromoAnalytics makes a fallback; shared
    // with the analytics object.
    std::shared_ptr<sdk::Attribution> m_attribution;
};

}  // namespace VantreoCommon::CrossPromo
