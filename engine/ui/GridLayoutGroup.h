#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine::ui {

// Lays its active children out in equal cells from its rect's top left corner, inside a left and
// a top margin: in one row, or, with a column count, in rows of that many cells downwards. Each
// child takes the cell's size; cells are `spacing` apart both ways. Runs every late frame, or
// when asked.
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
    int PaddingLeft() const { return paddingLeft_; }
    void SetPaddingLeft(int left) { paddingLeft_ = left; }
    // 0: one row; otherwise the cells of a row (below 0 counts as 0).
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { constraintCount_ = count < 0 ? 0 : count; }
    void SetLayout();

private:
    glm::vec2 cellSize_{100.f, 100.f};
    int paddingTop_ = 0;
    float spacing_ = 0.f;
    int paddingLeft_ = 0;
    int constraintCount_ = 0;
};

}  // namespace engine::ui
