#include "ui/popups/BuyHumanPopup.h"

void BuyHumanPopup::Show(std::any popupInfo, std::function<void()> callback) {
    BasePopup::Show(std::move(popupInfo), std::move(callback));
    Hide();
}
