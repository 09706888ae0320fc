#include "ui/popups/RateUsPopup.h"

void RateUsPopup::Show(std::any popupInfo, std::function<void()> callback) {
    BasePopup::Show(std::move(popupInfo), std::move(callback));
    Hide();
}
