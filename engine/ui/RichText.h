#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// The markup a text may carry: <color=#RRGGBB> (or #RRGGBBAA, #RGB, or a plain colour name),
// <size=N> (canvas units, or N% of the text's size), <b>, <i> and <link="id">, each closed by
// its </tag>. A text is cut into runs of one style each. Anything that is not such a tag (a
// stray '<', an unknown tag, a bad value, a closing tag with nothing open) stays as written,
// so a player sees the text rather than losing it.
class RichText {
public:
    struct Run {
        std::string text;
        std::optional<glm::vec4> color;  // none: the text's own colour
        float size = 0.f;                 // canvas units; 0: the text's own size
        float sizeScale = 1.f;            // of the size in force, from a percent size
        bool bold = false;
        bool italic = false;
        std::string link;
        bool operator==(const Run&) const = default;
    };

    static std::vector<Run> Parse(std::string_view text);
    // The text with its markup taken out.
    static std::string Plain(std::string_view text);
    // The size of a run's characters for a text of `baseSize`.
    static float SizeOf(const Run& run, float baseSize);
};

}  // namespace engine::ui
