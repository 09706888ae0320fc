/*
 * Creates a marker for each stage, starts the first as half filled, and fills them as stages
 * complete; the subscription check keeps a repeated call from adding a second listener.
 */
#include "ui/hud/UsualSequenceChallengeStages.h"

#include "gameplay/Level.h"
#include "ui/hud/BaseStageImage.h"

void UsualSequenceChallengeStages::SubscribeOnEvents() {
    if (IsSubscribed()) return;
    StagesBar::SubscribeOnEvents();
    Listen(Level::OnStageCompleted.Subscribe([this](int stageNumber) { FillStagesUpTo(stageNumber); }));
}

void UsualSequenceChallengeStages::OnUiForCreatedLevelCreated(const std::vector<Stage*>& stages) {
    for (size_t i = 0; i < stages.size(); ++i) CreateStageImage();
    if (auto* first = StageImageAt(0)) first->HalfFill();
    KeepHidden();
}
