/*
 * Passes on the clip event "OnDanceEnded" and returns false for other handlers or when
 * OnIdleDanceEnded has no listener.
 */
#include "gameplay/EnemyAnimationEvent.h"

bool EnemyAnimationEvent::OnAnimationEvent(const std::string& handler, const std::string&) {
    if (handler != "OnDanceEnded" || !OnIdleDanceEnded.HasListeners()) return false;
    OnIdleDanceEnded.Raise();
    return true;
}
