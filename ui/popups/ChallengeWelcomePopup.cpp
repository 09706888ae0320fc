#include "ui/popups/ChallengeWelcomePopup.h"

void ChallengeWelcomePopup::Show(std::any popupInfo, std::function<void()> callback) {
    BasePopup::Show(std::move(popupInfo), std::move(callback));
    Hide();
}
