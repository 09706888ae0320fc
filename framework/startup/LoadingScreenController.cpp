/*
 * Draws loading progress as a bar and a percent text. ChangeProgress only stores values, and the
 * StateUpdate routine started by Initialize moves the shown value toward them until DeInitialize
 * stops it.
 */
#include "framework/startup/LoadingScreenController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"

#include <algorithm>
#include <fmt/format.h>

namespace Orvik::Modules::Core::Loading {

void LoadingScreenController::Fields(engine::FieldVisitor& v) {
    v.Field("m_progressBar", m_progressBar);
    v.Field("m_usePercents", m_usePercents);
    v.Field("m_percent", m_percent);
    v.Field("m_gameIcon", m_gameIcon);
    v.Field("m_androidIcon", m_androidIcon);
    v.Field("m_iosIcon", m_iosIcon);
    v.Field("m_vantreoLogo", m_vantreoLogo);
    v.Field("m_gameNameText", m_gameNameText);
    v.Field("m_speed", m_speed);
}

void LoadingScreenController::Initialize(bool showVantreoLogo) {
    if (m_percent) m_percent->GetGameObject().SetActive(m_usePercents);
    GetGameObject().SetActive(true);
    // Draws zero without resetting the stored progress, so targets set before this call still take
    // effect on the first update.
    Show(0.f);
    if (m_gameIcon) {
        m_gameIcon->SetSprite(m_androidIcon);
        m_gameIcon->GetGameObject().SetActive(showVantreoLogo);
    }
    if (m_vantreoLogo) m_vantreoLogo->SetActive(showVantreoLogo);
    if (m_gameNameText) m_gameNameText->SetActive(showVantreoLogo);
    m_stateUpdateCoroutine = StartRoutine(StateUpdate());
}

void LoadingScreenController::ChangeProgress(float percent) {
    // After targets 0.25 and then 0.55, the shown value is set to 0.25 and eases on to 0.55.
    m_percentValue = m_oldValue;
    m_oldValue = percent;
    m_progress = percent;
}

void LoadingScreenController::Show(float value) {
    // The cast drops the fraction, so 0.559 prints as 55%.
    if (m_percent) m_percent->SetText(fmt::format("{}%", static_cast<int>(value * 100.f)));
    if (m_progressBar) m_progressBar->SetValue(value);
}

engine::Routine LoadingScreenController::StateUpdate() {
    for (;;) {
        // Covers a share of the remaining distance: at speed 0.5 and a 0.02 s frame, 1 percent of
        // it. The clamp stops a long frame from overshooting the target.
        m_percentValue += (m_progress - m_percentValue) * std::clamp(engine::Time::DeltaTime() * m_speed, 0.f, 1.f);
        Show(m_percentValue);
        co_await engine::NextFrame{};
    }
}

void LoadingScreenController::StopUpdateCoroutine() { StopRoutine(m_stateUpdateCoroutine); }

void LoadingScreenController::DeInitialize() {
    StopUpdateCoroutine();
    GetGameObject().SetActive(false);
}

}  // namespace Orvik::Modules::Core::Loading
