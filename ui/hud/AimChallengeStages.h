#pragma once

#include "ui/hud/StagesBar.h"

class AimShootChallenge;

// The bar of a target challenge: one marker per target, filled as each is hit.
class AimChallengeStages : public StagesBar {
public:
    void SubscribeOnEvents() override;
    void OnUiForCreatedLevelCreated(const std::vector<Stage*>& stages) override;

    int LastFilledImage() const { return lastFilledImage; }

private:
    void OnTargetHit();

    int lastFilledImage = 0;
    engine::Ref<AimShootChallenge> aimShootChallenge;
};
