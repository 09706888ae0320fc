#pragma once

#include "ui/hud/StagesBar.h"

class HumanShootChallenge;

// The bar of a knock-down challenge: one marker per shot of the budget, filled as shots are
// taken; a revive gives the last one back.
class HumanChallengeStages : public StagesBar {
public:
    void SubscribeOnEvents() override;
    void OnUiForCreatedLevelCreated(const std::vector<Stage*>& stages) override;

    int LastFilledImage() const { return lastFilledImage; }

private:
    void OnShotsCountChanged(int change);
    void OnReborn();

    int lastFilledImage = 0;
    engine::Ref<HumanShootChallenge> humanShootChallenge;
};
