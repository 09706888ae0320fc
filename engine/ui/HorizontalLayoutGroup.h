#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Lays its active children out in a row, centred on its own rect's centre, `spacing` pixels
// apart (each child keeps its size; its anchored position is set). Runs every late frame, or
// when asked.
class HorizontalLayoutGroup : public Component {
public:
    void Fields(FieldVisitor& visitor) override;
    void LateUpdate() override { SetLayoutHorizontal(); }

    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    void SetLayoutHorizontal();

private:
    float spacing_ = 0.f;
};

}  // namespace engine::ui
