#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui { class Image; }

// One pip of the row toward the missions' gift: empty, half or full.
class MissionStageElement : public engine::Component {
public:
    enum class FillType { None = 0, Half = 1, Full = 2 };

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Fill(FillType type, bool isImmediately);
    FillType Filled() const { return filled_; }

    // Editor settings.
    float animationTime = 0.2f;
    engine::Ref<engine::ui::Image> stageImage;

private:
    float beginScale = 1.f;
    float endScale = 1.f;
    FillType filled_ = FillType::None;
};
