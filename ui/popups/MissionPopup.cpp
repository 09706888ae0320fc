#include "ui/popups/MissionPopup.h"

void MissionPopup::Show(std::any popupInfo, std::function<void()> callback) {
    BasePopup::Show(std::move(popupInfo), std::move(callback));
    Hide();
}
