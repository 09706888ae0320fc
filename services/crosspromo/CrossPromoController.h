#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "services/crosspromo/CrossPromoBanner.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantreo::CrossPromo::Analytics {
class CrossPromoAnalytics;
}

namespace Vantreo::CrossPromo {

class CrossPromoModel;
class CrossPromoView;

// Binds one banner view to its slot model: loads the model's banners into the view and, each
// time the slot is shown or its video becomes ready, lets it play only while the slot's limits
// and the network allow; counts and tracks impressions and clicks.
class CrossPromoController {
public:
    CrossPromoController(std::shared_ptr<CrossPromoModel> crossPromoModel,
                         std::shared_ptr<Analytics::CrossPromoAnalytics> crossPromoAnalytics);
    ~CrossPromoController();
    CrossPromoController(const CrossPromoController&) = delete;
    CrossPromoController& operator=(const CrossPromoController&) = delete;

    void Bind(CrossPromoView& crossPromoView);
    void Detach();
    bool CanShowBanner() const;

    CrossPromoModel& Model() const { return *_model; }
    CrossPromoView* View() const { return _view.Get(); }

private:
    void CrossPromoModelOnCrossPromoLoaded(const Data::CrossPromoBanner& banner);
    void CrossPromoModelOnNoCrossPromo();
    void OnError(const std::string& message);
    void OnBannerPlaying();
    void OnBannerClicked();
    void OnBannerShown();
    void OnBannerPrepared();
    void OnBannerHide();
    void StartPlaying();

    engine::Ref<CrossPromoView> _view;
    std::shared_ptr<CrossPromoModel> _model;
    std::shared_ptr<Analytics::CrossPromoAnalytics> _crossPromoAnalytics;
    engine::Subscription loadedSubscription_;
    engine::Subscription noBannerSubscription_;
    std::vector<engine::Subscription> viewSubscriptions_;
};

}  // namespace Vantreo::CrossPromo
