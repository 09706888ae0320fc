/*
 * Drives the widgets of a banner and turns player and button signals into the view's own events.
 * Awake wires everything and ends hidden; LoadBanner then fills the texts and starts preparing the
 * video, OnPrepared tells that it is ready, and StartPlaying reveals the container. A widget
 * reference may be unset: the step that needs it is skipped, and the rest of the method still
 * runs.
 */
#include "services/crosspromo/CrossPromoView.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoRenderTarget.h"
#include "services/crosspromo/CrossPromoController.h"

namespace Vantreo::CrossPromo {

void CrossPromoView::Fields(engine::FieldVisitor& v) {
    v.Field("_videoPlayer", _videoPlayer);
    v.Field("_placement", _placement);
    v.Field("_headerCopy", _headerCopy);
    v.Field("_footerCopy", _footerCopy);
    v.Field("_ctaButtonCopy", _ctaButtonCopy);
    v.Field("_videoOutput", _videoOutput);
    v.Field("_container", _container);
    v.Field("_button", _button);
}

engine::GameObject* CrossPromoView::Container() const { return _container.Get(); }

bool CrossPromoView::IsReadyToPlay() const { return _videoPlayer && _videoPlayer->IsPrepared(); }

void CrossPromoView::Awake() {
    target_ = std::make_shared<engine::video::VideoRenderTarget>(kTargetSide, kTargetSide, 16);
    // Without an assigned player, one on the same object is used.
    if (!_videoPlayer) _videoPlayer = GetGameObject().GetComponent<engine::video::VideoPlayer>();
    if (auto* player = _videoPlayer.Get()) {
        player->EnableAudioTrack(0, false);  // banners play silent
        errorSubscription_ = player->errorReceived.Subscribe(
            [this](engine::video::VideoPlayer*, const std::string& message) { OnError.Raise(message); });
        preparedSubscription_ = player->prepareCompleted.Subscribe([this](engine::video::VideoPlayer*) { OnPrepared.Raise(); });
        // The player draws into the same target that the raw image shows.
        player->SetTargetTexture(target_);
    } else {
        engine::Log::Error("CrossPromo banner error: the view on {} has no video player", GetGameObject().Name());
    }
    if (auto* output = _videoOutput.Get()) output->SetTexture(target_);
    if (auto* button = _button.Get()) clickSubscription_ = button->OnClick.Subscribe([this] { OnBannerClicked(); });
    // This raises OnHide too, so a listener attached before Awake hears it here.
    Hide();
}

void CrossPromoView::OnDestroy() {
    // The subscriptions end before OnDetached is raised, so no player or button signal reaches a
    // listener that is letting go.
    errorSubscription_.Unsubscribe();
    preparedSubscription_.Unsubscribe();
    clickSubscription_.Unsubscribe();
    OnDetached.Raise();
}

// Only announces the showing; the container stays as it is until StartPlaying activates it.
void CrossPromoView::Show() { OnShown.Raise(); }

void CrossPromoView::Hide() {
    if (auto* container = _container.Get()) container->SetActive(false);
    if (auto* player = _videoPlayer.Get(); player && player->IsPlaying()) player->Pause();
    OnHide.Raise();
}

void CrossPromoView::StartPlaying() {
    if (auto* container = _container.Get()) container->SetActive(true);
    if (auto* player = _videoPlayer.Get()) {
        player->Play();
        // Starts from the beginning even when Hide paused the video midway, say at 7 seconds.
        player->SetTime(0.0);
    }
    OnPlaying.Raise();
}

void CrossPromoView::LoadBanner(const Data::CrossPromoBanner& banner) {
    // Hidden while the next video prepares, so the new texts do not appear with the previous
    // banner's picture.
    if (auto* container = _container.Get()) container->SetActive(false);
    if (auto* header = _headerCopy.Get()) header->SetText(banner.Header);
    if (auto* footer = _footerCopy.Get()) footer->SetText(banner.Footer);
    if (auto* button = _ctaButtonCopy.Get()) button->SetText(banner.PlayButton);
    if (auto* player = _videoPlayer.Get()) {
        player->Stop();
        player->SetUrl(banner.BannerUrl);
        player->Prepare();
    }
}

void CrossPromoView::OnBannerClicked() { OnClicked.Raise(); }

}  // namespace Vantreo::CrossPromo
