/*
 * Connects a cross-promotion model to one view at a time: the model's answers load or hide the
 * view, and the view's events start playback, send analytics and advance the model. Playback needs
 * the view shown and its video prepared, in either order; the later of the two events calls
 * StartPlaying. The model's hasShown flag remembers the showing until the view hides. Model
 * subscriptions are made once in the constructor, view subscriptions anew at each Bind.
 */
#include "services/crosspromo/CrossPromoController.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "services/crosspromo/CrossPromoAnalytics.h"
#include "services/crosspromo/CrossPromoModel.h"
#include "services/crosspromo/CrossPromoView.h"

namespace Vantreo::CrossPromo {

CrossPromoController::CrossPromoController(std::shared_ptr<CrossPromoModel> model,
                                           std::shared_ptr<Analytics::CrossPromoAnalytics> analytics)
    : _model(std::move(model)), _crossPromoAnalytics(std::move(analytics)) {
    // Subscribed before Bind can fetch, so an answer given during FetchCrossPromo itself is not
    // missed. The model must not be null.
    loadedSubscription_ = _model->OnCrossPromoLoaded.Subscribe(
        [this](const Data::CrossPromoBanner& banner) { CrossPromoModelOnCrossPromoLoaded(banner); });
    noBannerSubscription_ = _model->OnNoCrossPromo.Subscribe([this] { CrossPromoModelOnNoCrossPromo(); });
}

CrossPromoController::~CrossPromoController() { Detach(); }

void CrossPromoController::Bind(CrossPromoView& view) {
    // Drops the handlers of the former view, so binding again neither doubles them nor leaves an
    // old view driving the model.
    Detach();
    // Set before the fetch, because the model's handlers reach the view through this member and
    // may run during the call.
    _view = &view;
    _model->Init();
    _model->FetchCrossPromo(view.Placement());
    if (!_view) return;  // the fetch answered at once and the view went away meanwhile
    viewSubscriptions_.push_back(view.OnDetached.Subscribe([this] { Detach(); }));
    viewSubscriptions_.push_back(view.OnError.Subscribe([this](const std::string& m) { OnError(m); }));
    viewSubscriptions_.push_back(view.OnPlaying.Subscribe([this] { OnBannerPlaying(); }));
    viewSubscriptions_.push_back(view.OnClicked.Subscribe([this] { OnBannerClicked(); }));
    viewSubscriptions_.push_back(view.OnShown.Subscribe([this] { OnBannerShown(); }));
    viewSubscriptions_.push_back(view.OnPrepared.Subscribe([this] { OnBannerPrepared(); }));
    viewSubscriptions_.push_back(view.OnHide.Subscribe([this] { OnBannerHide(); }));
}

void CrossPromoController::Detach() {
    viewSubscriptions_.clear();
    _view = nullptr;
}

bool CrossPromoController::CanShowBanner() const {
    // Both conditions are read afresh at each call, so a lost connection counts from the next
    // attempt to play.
    return _model->CanShowBanner() &&
           engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

void CrossPromoController::CrossPromoModelOnCrossPromoLoaded(const Data::CrossPromoBanner& banner) {
    if (auto* view = _view.Get()) view->LoadBanner(banner);
}

void CrossPromoController::CrossPromoModelOnNoCrossPromo() {
    // A view already due for destruction is left alone.
    if (auto* view = _view.Get(); view && !view->IsDestroyRequested()) view->Hide();
}

void CrossPromoController::OnBannerShown() {
    // Further shown events before a hide are ignored, so the model counts one request per showing.
    if (_model->hasShown) return;
    _model->hasShown = true;
    _model->OnBannerRequested();
    // If the video is not ready yet, OnBannerPrepared starts playback later.
    if (auto* view = _view.Get(); view && view->IsReadyToPlay()) StartPlaying();
}

void CrossPromoController::OnBannerPrepared() {
    // A video prepared before the view is shown waits; OnBannerShown then finds it through
    // IsReadyToPlay.
    if (_model->hasShown) StartPlaying();
}

void CrossPromoController::OnBannerHide() { _model->hasShown = false; }

void CrossPromoController::StartPlaying() {
    auto* view = _view.Get();
    if (!view) return;
    // Evaluated once, so that what the listeners are told and the branch taken agree even if the
    // network changes in between.
    const bool can = CanShowBanner();
    view->OnWillShowBanner.Raise(can);
    if (can) {
        view->StartPlaying();
    } else {
        engine::Log::Info("Won't show crosspromo banner.");
        view->Hide();
    }
}

void CrossPromoController::OnBannerPlaying() {
    auto* view = _view.Get();
    if (_model->CurrentBanner() && view) _crossPromoAnalytics->TrackImpression(*_model->CurrentBanner(), view->Placement());
    // The model is told of the impression even when no banner or view was left to report to
    // analytics.
    _model->OnBannedImpression();
}

void CrossPromoController::OnBannerClicked() {
    auto* view = _view.Get();
    if (_model->CurrentBanner() && view) _crossPromoAnalytics->TrackBannerClickedEvent(*_model->CurrentBanner(), view->Placement());
    _model->OnBannedClicked();
    // Advancing comes last: before it, CurrentBanner() still names the banner that was clicked,
    // which the tracking above needs.
    _model->NextBanner();
}

void CrossPromoController::OnError(const std::string& message) {
    engine::Log::Error("CrossPromo banner error: {}", message);
}

}  // namespace Vantreo::CrossPromo
