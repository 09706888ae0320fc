#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "services/crosspromo/CrossPromoBanner.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RawImage;
class Text;
}
namespace engine::video {
class VideoPlayer;
class VideoRenderTarget;
}

namespace Vantreo::CrossPromo {

class CrossPromoController;

// One banner slot on screen: a promoted game's silent video in a raw image, with its header,
// footer and button texts. It only reports what happens; its controller decides what plays.
class CrossPromoView : public engine::Component {
public:
    static constexpr int kTargetSide = 512;

    const std::string& Placement() const { return _placement; }
    // For slots made in code; set before the view is installed.
    void SetPlacement(std::string placement) { _placement = std::move(placement); }
    // The video player has prepared its video.
    bool IsReadyToPlay() const;

    void Show();
    void Hide();
    void LoadBanner(const Data::CrossPromoBanner& crossPromoBanner);
    void StartPlaying();
    // Called by the banner's button.
    void OnBannerClicked();

    engine::Event<> OnDetached;
    engine::Event<const std::string&> OnError;
    engine::Event<> OnClicked;
    engine::Event<> OnPlaying;
    engine::Event<> OnShown;
    engine::Event<> OnPrepared;
    engine::Event<> OnHide;
    engine::Event<bool> OnWillShowBanner;

    // The view keeps its controller alive for as long as it lives.
    void SetController(std::shared_ptr<CrossPromoController> controller) { controller_ = std::move(controller); }
    engine::video::VideoPlayer* VideoPlayer() const { return _videoPlayer.Get(); }
    engine::GameObject* Container() const;
    const std::shared_ptr<engine::video::VideoRenderTarget>& RenderTarget() const { return target_; }
    engine::ui::Text* HeaderCopy() const { return _headerCopy.Get(); }
    engine::ui::Text* FooterCopy() const { return _footerCopy.Get(); }
    engine::ui::Text* CtaButtonCopy() const { return _ctaButtonCopy.Get(); }
    engine::ui::Button* Button() const { return _button.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::video::VideoPlayer> _videoPlayer;
    std::string _placement;
    engine::Ref<engine::ui::Text> _headerCopy;
    engine::Ref<engine::ui::Text> _footerCopy;
    engine::Ref<engine::ui::Text> _ctaButtonCopy;
    engine::Ref<engine::ui::RawImage> _videoOutput;
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::ui::Button> _button;  // its click calls OnBannerClicked

    std::shared_ptr<engine::video::VideoRenderTarget> target_;
    std::shared_ptr<CrossPromoController> controller_;
    engine::Subscription errorSubscription_;
    engine::Subscription preparedSubscription_;
    engine::Subscription clickSubscription_;
};

}  // namespace Vantreo::CrossPromo
