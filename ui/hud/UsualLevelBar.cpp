/*
 * Adds to the stage markers of a normal level the border elements around them and two level
 * numbers. When the level's stages arrive, it creates the markers, puts the first in play, places
 * the borders by the computed row width and writes the numbers. After that, each completed stage
 * fills the markers up to its number.
 */
#include "ui/hud/UsualLevelBar.h"

#include "engine/data/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Level.h"
#include "ui/hud/BaseStageImage.h"

#include <string>

void UsualLevelBar::Fields(engine::FieldVisitor& v) {
    // Visits the shared bar settings first; without this call they would be left out for this
    // kind.
    StagesBar::Fields(v);
    v.Field("distanceBetweenStages", distanceBetweenStages);
    v.Field("lastStageImage", lastStageImage);
    v.Field("beginStage", beginStage);
    v.Field("endStage", endStage);
    v.Field("distanceForBorderElements", distanceForBorderElements);
    v.Field("currentLevelText", currentLevelText);
    v.Field("nextLevelText", nextLevelText);
}

void UsualLevelBar::Start() {
    // This finish marker is an editor reference, separate from the markers made per stage, and is
    // drawn full from the start.
    if (lastStageImage) lastStageImage->Fill();
}

void UsualLevelBar::SubscribeOnEvents() {
    if (IsSubscribed()) return;
    StagesBar::SubscribeOnEvents();
    Listen(Level::OnStageCompleted.Subscribe([this](int stageNumber) { FillStagesUpTo(stageNumber); }));
}

void UsualLevelBar::OnUiForCreatedLevelCreated(const std::vector<Stage*>& stages) {
    for (size_t i = 0; i < stages.size(); ++i) CreateStageImage();
    if (auto* first = StageImageAt(0)) first->HalfFill();
    KeepHidden();

    const float n = static_cast<float>(stages.size());
    // A row of n markers has n - 1 gaps. With 4 stages, markers 30 wide and both distances at 20,
    // the width is 20 * 3 + 30 * 4 = 180, so the borders sit at -110 and 110. No stages gives
    // width 0 and borders at -20 and 20.
    const float width = distanceBetweenStages * (n > 0.f ? n - 1.f : 0.f) + StageImageWidth() * n;
    if (beginStage) beginStage->SetAnchoredPosition({-width / 2.f - distanceForBorderElements, beginStage->AnchoredPosition().y});
    if (endStage) endStage->SetAnchoredPosition({width / 2.f + distanceForBorderElements, endStage->AnchoredPosition().y});

    auto* statistics = StatisticsManager::Instance();
    const int lastCompleted = statistics ? statistics->LastCompletedLevel() : 0;
    // The level being played is the one after the last completed: 6 completed shows 7 and 8.
    // Without statistics the bar shows 1 and 2.
    if (currentLevelText) currentLevelText->SetText(std::to_string(lastCompleted + 1));
    if (nextLevelText) nextLevelText->SetText(std::to_string(lastCompleted + 2));
}
