#pragma once

#include <vector>

namespace engine::ui {

class Graphic;

// The order graphics are drawn in, bottom first: canvases by sort order (the one enabled
// later on top among equals), and inside a canvas by hierarchy, parents before children and
// siblings in order. Only graphics visible on an enabled canvas are listed.
class GraphicOrder {
public:
    struct Entry {
        Graphic* graphic = nullptr;
        int sortOrder = 0;
    };
    static std::vector<Entry> Collect();
};

}  // namespace engine::ui
