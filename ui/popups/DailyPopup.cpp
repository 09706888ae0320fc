#include "ui/popups/DailyPopup.h"

void DailyPopup::Show(std::any popupInfo, std::function<void()> callback) {
    BasePopup::Show(std::move(popupInfo), std::move(callback));
    Hide();
}
