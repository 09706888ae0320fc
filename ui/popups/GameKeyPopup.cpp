#include "ui/popups/GameKeyPopup.h"

void GameKeyPopup::Show(std::any popupInfo, std::function<void()> callback) {
    BasePopup::Show(std::move(popupInfo), std::move(callback));
    Hide();
}
