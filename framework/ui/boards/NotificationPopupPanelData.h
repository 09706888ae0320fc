#pragma once

#include "framework/ui/UIPanelData.h"

#include <string>

namespace Orvik::Modules::Core::UI::MessageBoards {

class NotificationPopupPanelData : public Orvik::Core::UI::UIPanelData {
public:
    // The life time is the panel UI settings' notification life time, read from the project
    // context when the record is made (2 s without one).
    explicit NotificationPopupPanelData(std::string message = {});

    float LifeTime() const { return m_lifeTime; }

    std::string Message;

private:
    float m_lifeTime = 2.f;
};

}  // namespace Orvik::Modules::Core::UI::MessageBoards
