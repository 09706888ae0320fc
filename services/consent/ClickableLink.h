#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"

#include <optional>
#include <string>
#include <vector>

namespace GDPR {

// On a rich text whose lines hold <link="address">name</link> elements: a click hands the
// address of the link on the clicked line to the system.
class ClickableLink : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

    // The link address on each line of `text` (empty for a line without one).
    static std::vector<std::string> LinksByLine(const std::string& text);
    // The address under `screenPosition`, if a link is there.
    std::optional<std::string> FindLink(const glm::vec2& screenPosition) const;
};

}  // namespace GDPR
