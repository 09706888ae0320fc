#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine::ui {

// Lays its active children out in one row of equal cells from its rect's top left corner, below
// a top margin; each child takes the cell's size. Runs every late frame, or when asked.
class GridLayoutGroup : public Component {
public:
    void Fields(FieldVisitor& visitor) override;
    void LateUpdate() override { SetLayout(); }

    glm::vec2 CellSize() const { return cellSize_; }
    void SetCellSize(const glm::vec2& size) { cellSize_ = size; }
    int PaddingTop() const { return paddingTop_; }
    void SetPaddingTop(int top) { paddingTop_ = top; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    void SetLayout();

private:
    glm::vec2 cellSize_{100.f, 100.f};
    int paddingTop_ = 0;
    float spacing_ = 0.f;
};

}  // namespace engine::ui
