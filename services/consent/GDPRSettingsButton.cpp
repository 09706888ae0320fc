/*
 * Shows or hides the settings button each time the component is enabled, and ties its click to the
 * privacy window until it is disabled.
 */
#include "services/consent/GDPRSettingsButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "services/consent/GdprRoot.h"

void GDPRSettingsButton::Fields(engine::FieldVisitor& v) { v.Field("m_gdprButton", m_gdprButton); }

void GDPRSettingsButton::OnEnable() {
    if (!m_gdprButton) return;
    GDPR::GdprRoot* root = GDPR::GdprRoot::Instance();
    const bool available = root && root->Controller() && root->Controller()->SettingsAvailable();
    m_gdprButton->GetGameObject().SetActive(available);
    if (!available) return;
    click_ = m_gdprButton->OnClick.Subscribe([] {
        // The root is looked up again on the click, since it may have gone since OnEnable.
        if (GDPR::GdprRoot* current = GDPR::GdprRoot::Instance()) current->ShowPrivacySettings();
    });
}

void GDPRSettingsButton::OnDisable() { click_ = {}; }
