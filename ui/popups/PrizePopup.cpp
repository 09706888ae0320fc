#include "ui/popups/PrizePopup.h"

void PrizePopup::Show(std::any popupInfo, std::function<void()> callback) {
    BasePopup::Show(std::move(popupInfo), std::move(callback));
    Hide();
}
