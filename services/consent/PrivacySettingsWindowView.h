/*
 * Holds the references that PrivacySettingsWindowController reads and wires, with no behaviour
 * beyond listing them. The controller tests each one before use, so an unset reference only
 * disables its part of the window.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/consent/CustomToggle.h"

namespace GDPR {

// The privacy-settings window: the two switches, the partner lists and the confirmation screen.
class PrivacySettingsWindowView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;

    // Activated when the player saves with at least one switch off.
    engine::Ref<engine::GameObject> confirmationScreen;
    engine::Ref<CustomToggle> shareAdvertisementDataToggle;
    engine::Ref<CustomToggle> shareAnalyticsAndSupportDataToggle;
    engine::Ref<engine::ui::Text> adsPartnersLinks;
    engine::Ref<engine::ui::Text> analyticsPartnersLinks;
    engine::Ref<engine::ui::Button> saveMyChoicesButton;
    engine::Ref<engine::ui::Button> backToSettingsButton;
    engine::Ref<engine::ui::Button> backToChoicesButton;
    engine::Ref<engine::ui::Button> confirmChangesButton;
};

}  // namespace GDPR
