#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace engine::ui {

// The root of a UI tree. Root canvases cover the screen; canvases draw (and are hit) by sort
// order, higher on top. A nested canvas draws inside its parent's order unless it overrides
// sorting. A disabled canvas hides and stops hits on everything below it.
class Canvas : public Component {
public:
    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // No Canvas above it in the hierarchy.
    bool IsRootCanvas() const;
    // Drawn as its own layer: a root canvas or one that overrides sorting.
    bool IsSortingRoot() const;
    // Order among canvases of the same sort order: the one enabled later is on top.
    uint64_t EnableSequence() const { return enableSequence_; }

    // Live, enabled canvases in the order they were enabled.
    static std::vector<Canvas*> EnabledCanvases();

private:
    int sortOrder_ = 0;
    bool overrideSorting_ = false;
    uint64_t enableSequence_ = 0;
};

}  // namespace engine::ui
