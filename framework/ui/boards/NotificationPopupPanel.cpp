/*
 * Shows a text message for a limited time and then asks to be hidden. Initialize starts a
 * per-frame routine that adds up m_currentTime, UpdatePanel sets that shared counter back to zero,
 * and DeInitialize stops the routine.
 */
#include "framework/ui/boards/NotificationPopupPanel.h"

#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/Text.h"

namespace Orvik::Modules::Core::UI::MessageBoards {

void NotificationPopupPanel::Fields(engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    v.Field("m_message", m_message);
}

void NotificationPopupPanel::Initialize(std::shared_ptr<Orvik::Core::UI::UIPanelData> data) {
    UIMessageBoard::Initialize(std::move(data));
    // The base call above has already set Data from the argument; it is null when there is no
    // usable data, and the text then stays as it was.
    if (auto* message = m_message.Get(); message && Data) message->SetText(Data->Message);
    StopRoutine(m_lifeTimeCoroutine);
    m_currentTime = 0.f;
    m_lifeTimeCoroutine = StartRoutine(LifeTimeCoroutine());
}

void NotificationPopupPanel::UpdatePanel(std::shared_ptr<Orvik::Core::UI::UIPanelData> data) {
    UIMessageBoard::UpdatePanel(std::move(data));
    if (auto* message = m_message.Get(); message && Data) message->SetText(Data->Message);
    // The running routine reads this counter, so a board with a 2 s life updated after 1.5 s stays
    // for about 2 s more.
    m_currentTime = 0.f;
}

void NotificationPopupPanel::DeInitialize() {
    StopRoutine(m_lifeTimeCoroutine);
    m_lifeTimeCoroutine.Reset();
    UIMessageBoard::DeInitialize();
}

engine::Routine NotificationPopupPanel::LifeTimeCoroutine() {
    while (true) {
        // Without data the board lives as long as the settings' default.
        const float lifeTime = Data ? Data->LifeTime() : NotificationPopupPanelData().LifeTime();
        if (m_currentTime >= lifeTime) {
            // The handle is dropped before the hide request, so a DeInitialize reached from that
            // request does not try to stop the routine it is running in.
            m_lifeTimeCoroutine.Reset();
            InvokeHidePanel();
            co_return;
        }
        m_currentTime += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
}

}  // namespace Orvik::Modules::Core::UI::MessageBoards
