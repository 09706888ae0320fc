#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"

// The button that opens the privacy-settings window; shown only once the policy was accepted.
class GDPRSettingsButton : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::ui::Button> m_gdprButton;

private:
    engine::Subscription click_;
};
