/*
 * Supplies the game's own implementations of the cross-promotion services. InjectMore picks up the
 * attribution service from the container, and the Create methods then build the analytics,
 * progress, feature selector and model objects, asking Get for the services these depend on. The
 * attribution object is the one piece of state kept here, because CreateICrossPromoAnalytics falls
 * back to its own when the container gave none.
 */
#include "services/crosspromo/ZestorunCrossPromoInstaller.h"

#include "game_data/statistics/StatisticsManager.h"
#include "sdk/attribution/Attribution.h"
#include "services/crosspromo/CustomAppsFlyerCrossPromoAnalytics.h"
#include "services/crosspromo/CustomCrossPromoModel.h"
#include "services/crosspromo/FirebaseCrossPromoFeatureSelector.h"

namespace VantreoCommon::CrossPromo {
namespace {

class CurrentStatistics : public Vantreo::CrossPromo::IGameStatsProvider {
public:
    int LastCompletedLevel() const override {
        // The instance is looked up on each call and not stored, so this object may be created
        // before the statistics exist.
        const auto* statistics = StatisticsManager::Instance();
        return statistics ? statistics->LastCompletedLevel() : 0;
    }
};

}  // namespace

void ZestorunCrossPromoInstaller::InjectMore(engine::Container& container) {
    // May leave the member null, a case CreateICrossPromoAnalytics handles.
    m_attribution = container.TryResolve<sdk::Attribution>();
}

std::shared_ptr<Vantreo::CrossPromo::Analytics::ICrossPromoAnalytics> ZestorunCrossPromoInstaller::CreateICrossPromoAnalytics() {
    // The fallback is stored in the member, so a second call shares it instead of loading another.
    if (!m_attribution) m_attribution = std::make_shared<sdk::Attribution>(sdk::AttributionSettings::LoadDefault());
    return std::make_shared<CustomAppsFlyerCrossPromoAnalytics>(m_attribution);
}

std::shared_ptr<Vantreo::CrossPromo::IGameStatsProvider> ZestorunCrossPromoInstaller::CreateIGameStatsProvider() {
    return std::make_shared<CurrentStatistics>();
}

std::shared_ptr<Vantreo::CrossPromo::Data::ICrossPromoFeatureSelector>
ZestorunCrossPromoInstaller::CreateCrossPromoFeatureSelector() {
    return std::make_shared<FirebaseCrossPromoFeatureSelector>(Get<Vantreo::CrossPromo::Interface::ICrossPromoConfig>());
}

std::shared_ptr<Vantreo::CrossPromo::CrossPromoModel> ZestorunCrossPromoInstaller::CreateCrossPromoModel() {
    return std::make_shared<Scripts::CustomCrossPromoModel>(Get<Vantreo::CrossPromo::Data::CrossPromoRepository>(),
                                                            Get<Vantreo::CrossPromo::IGameStatsProvider>(),
                                                            Get<Vantreo::CrossPromo::Cache::CrossPromoCacheController>());
}

}  // namespace VantreoCommon::CrossPromo
