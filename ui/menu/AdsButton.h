#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine::ui { class Image; class Text; }
namespace Orvik::Core::Platform::Interfaces { class IAds; }

// On a button that plays a rewarded video: greys it while no video is available. It only
// tints; the button stays clickable.
class AdsButton : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;

    void SetAds(std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> ads) { m_ads = std::move(ads); }

    // Editor settings.
    glm::vec4 normalColor{1.f, 1.f, 1.f, 1.f};
    glm::vec4 noAdsColor{0.75686276f, 0.7529412f, 0.7529412f, 1.f};
    engine::Ref<engine::ui::Text> textOnButton;

private:
    void Tint(bool available);

    std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> m_ads;
    engine::Ref<engine::ui::Image> image;
    engine::Subscription availability_;
};
