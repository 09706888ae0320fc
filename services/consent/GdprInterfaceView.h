#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/consent/CustomToggle.h"

namespace GDPR {

// The consent dialog: the accept switch, the confirm button, the policy links and the texts.
class GdprInterfaceView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Destroy();

    engine::Ref<CustomToggle> acceptPrivacyPolicy;
    engine::Ref<engine::ui::Button> confirmButton;
    engine::Ref<engine::ui::Button> learnMoreButton;
    engine::Ref<engine::ui::Button> openTermsOfUse;
    engine::Ref<engine::ui::Button> openPrivacyPolicy;
    engine::Ref<engine::GameObject> checkMarks;
    engine::Ref<engine::ui::Text> welcomeText;
    engine::Ref<engine::ui::Text> explanationText;
    engine::Ref<engine::ui::Text> privacyPolicyText;
};

}  // namespace GDPR
