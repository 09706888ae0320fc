#pragma once

#include "ui/hud/StagesBar.h"

namespace engine::ui {
class Text;
}

// The bar of a normal level: one marker per stage between border elements, a finish marker and
// the numbers of this level and the next.
class UsualLevelBar : public StagesBar {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void SubscribeOnEvents() override;
    void OnUiForCreatedLevelCreated(const std::vector<Stage*>& stages) override;

    // Editor settings.
    float distanceBetweenStages = 20.f;
    engine::Ref<BaseStageImage> lastStageImage;
    engine::Ref<engine::ui::RectTransform> beginStage;
    engine::Ref<engine::ui::RectTransform> endStage;
    float distanceForBorderElements = 20.f;
    engine::Ref<engine::ui::Text> currentLevelText;
    engine::Ref<engine::ui::Text> nextLevelText;
};
