/*
 * Creates one marker per target of the level's first stage and fills the next one whenever the
 * target-count event arrives. Despite its name, lastFilledImage is the index of the next marker to
 * fill.
 */
#include "ui/hud/AimChallengeStages.h"

#include "gameplay/AimShootChallenge.h"
#include "ui/hud/BaseStageImage.h"

void AimChallengeStages::SubscribeOnEvents() {
    // Without this guard a repeated call would add a second listener, and one hit would fill two
    // markers.
    if (IsSubscribed()) return;
    StagesBar::SubscribeOnEvents();
    Listen(AimShootChallenge::OnAimTargetsCountChanged.Subscribe([this] { OnTargetHit(); }));
}

void AimChallengeStages::OnUiForCreatedLevelCreated(const std::vector<Stage*>& stages) {
    lastFilledImage = 0;
    // With no stages, or a first stage of another type, this is null and no markers are created.
    aimShootChallenge = engine::Ref<AimShootChallenge>(stages.empty() ? nullptr : dynamic_cast<AimShootChallenge*>(stages.front()));
    if (aimShootChallenge) {
        for (int i = 0; i < aimShootChallenge->TargetsCount(); ++i) CreateStageImage();
    }
    KeepHidden();
}

void AimChallengeStages::OnTargetHit() {
    // A hit past the last marker has nothing left to fill.
    if (auto* image = StageImageAt(lastFilledImage)) image->Fill();
    if (lastFilledImage < static_cast<int>(existedStages.size())) ++lastFilledImage;
}
