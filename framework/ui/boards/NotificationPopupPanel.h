#pragma once

#include "framework/ui/boards/NotificationPopupPanelData.h"
#include "framework/ui/boards/UIMessageBoard.h"

#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

namespace Orvik::Modules::Core::UI::MessageBoards {

// A message board that asks to be hidden once its life time has passed since Initialize.
class NotificationPopupPanel : public UIMessageBoard<NotificationPopupPanelData> {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Initialize(std::shared_ptr<Orvik::Core::UI::UIPanelData> data = nullptr) override;
    // New text, and the count starts again.
    void UpdatePanel(std::shared_ptr<Orvik::Core::UI::UIPanelData> data = nullptr) override;
    void DeInitialize() override;

    float CurrentTime() const { return m_currentTime; }

    engine::Ref<engine::ui::Text> m_message;

protected:
    virtual engine::Routine LifeTimeCoroutine();

private:
    engine::RoutineHandle m_lifeTimeCoroutine;
    float m_currentTime = 0.f;
};

}  // namespace Orvik::Modules::Core::UI::MessageBoards
