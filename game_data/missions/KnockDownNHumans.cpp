/*
 * Counts one for each OnRagdollEnablePublic event, whichever ragdoll raised it.
 */
#include "game_data/missions/KnockDownNHumans.h"

#include "gameplay/Ragdoll.h"

void KnockDownNHumans::Start() {
    subscriptions_.push_back(Ragdoll::OnRagdollEnablePublic.Subscribe([this] { AddProgress(1.f); }));
}
