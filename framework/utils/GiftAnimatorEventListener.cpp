/*
 * Turns the one clip event name it knows into an engine event; other names return false.
 */
#include "framework/utils/GiftAnimatorEventListener.h"

namespace Orvik::Modules::Gift {

bool GiftAnimatorEventListener::OnAnimationEvent(const std::string& handler, const std::string&) {
    if (handler != "OnGiftOpenFinished") return false;
    OnGiftOpenFinished();
    return true;
}

}  // namespace Orvik::Modules::Gift
