#pragma once

#include "ui/hud/StagesBar.h"

// The bar of a stage-sequence challenge: one marker per stage.
class UsualSequenceChallengeStages : public StagesBar {
public:
    void SubscribeOnEvents() override;
    void OnUiForCreatedLevelCreated(const std::vector<Stage*>& stages) override;
};
