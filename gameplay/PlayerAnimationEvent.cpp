/*
 * Passes two named clip events on to subscribers; an unknown name, or one nobody listens to,
 * returns false and stays unclaimed.
 */
#include "gameplay/PlayerAnimationEvent.h"

bool PlayerAnimationEvent::OnAnimationEvent(const std::string& handler, const std::string&) {
    if (handler == "OnHit" && OnBallHit.HasListeners()) {
        OnBallHit.Raise();
        return true;
    }
    if (handler == "OnRunEnded" && OnHitRunEnded.HasListeners()) {
        OnHitRunEnded.Raise();
        return true;
    }
    return false;
}
