/*
 * Turns shot-count events into marker changes. A new level creates one marker per shot, each shot
 * fills the next marker from the front, and a revive empties the latest one. The handlers share
 * lastFilledImage, which is the index of the next marker to fill and so stays between 0 and the
 * number of markers.
 */
#include "ui/hud/HumanChallengeStages.h"

#include "gameplay/ChallengeStage.h"
#include "gameplay/HumanShootChallenge.h"
#include "ui/hud/BaseStageImage.h"
#include "ui/screens/DeadScreen.h"

void HumanChallengeStages::SubscribeOnEvents() {
    // The check must come before the base call, which sets the flag. Without it a second call
    // would add both listeners again, and one shot would fill two markers.
    if (IsSubscribed()) return;
    StagesBar::SubscribeOnEvents();
    Listen(ChallengeStage::OnShotsCountChanged.Subscribe([this](int change) { OnShotsCountChanged(change); }));
    Listen(DeadScreen::OnReborn.Subscribe([this] { OnReborn(); }));
}

void HumanChallengeStages::OnUiForCreatedLevelCreated(const std::vector<Stage*>& stages) {
    lastFilledImage = 0;
    // Looks at the first stage only. An empty list or a stage of another type gives null, and the
    // bar then gets no markers.
    humanShootChallenge = engine::Ref<HumanShootChallenge>(stages.empty() ? nullptr : dynamic_cast<HumanShootChallenge*>(stages.front()));
    if (humanShootChallenge) {
        for (int i = 0; i < humanShootChallenge->ShotCount(); ++i) CreateStageImage();
    }
    KeepHidden();
}

void HumanChallengeStages::OnShotsCountChanged(int change) {
    // Only a drop of exactly one counts as a shot; any other change leaves the markers alone.
    if (change != -1) return;
    if (auto* image = StageImageAt(lastFilledImage)) image->Fill();
    // Stops at the marker count: with 3 markers the index goes 0, 1, 2, 3 and stays at 3, so a
    // revive then resets marker 2.
    if (lastFilledImage < static_cast<int>(existedStages.size())) ++lastFilledImage;
}

void HumanChallengeStages::OnReborn() {
    // A revive before any shot has no shot to give back.
    if (lastFilledImage <= 0) return;
    // Steps back before the reset because the index points past the last filled marker: after two
    // shots it is 2, so marker 1 is emptied and the next shot fills it again.
    --lastFilledImage;
    if (auto* image = StageImageAt(lastFilledImage)) image->Reset();
}
