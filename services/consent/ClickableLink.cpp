/*
 * Finds which link a click on a text hits and opens it. The text is split into lines with one
 * address each, and the height of the click selects the line; the horizontal position matters only
 * for being inside the rect.
 */
#include "services/consent/ClickableLink.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace GDPR {

// The result has one entry per line, so its index is the line number. Only the first link on a
// line counts, and one without a closing quote gives an empty entry.
std::vector<std::string> ClickableLink::LinksByLine(const std::string& text) {
    std::vector<std::string> links;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        std::string address;
        const std::string open = "<link=\"";
        if (size_t at = line.find(open); at != std::string::npos) {
            const size_t from = at + open.size();
            if (size_t close = line.find('"', from); close != std::string::npos) address = line.substr(from, close - from);
        }
        links.push_back(address);
        // Ends the loop after the last line. A text ending in a newline still gets a final empty
        // entry, and an empty text gives one.
        if (end == text.size()) break;
        start = end + 1;
    }
    return links;
}

std::optional<std::string> ClickableLink::FindLink(const glm::vec2& screenPosition) const {
    const auto* text = GetGameObject().GetComponent<engine::ui::Text>();
    const auto* rect = GetGameObject().GetComponent<engine::ui::RectTransform>();
    if (!text || !rect) return std::nullopt;
    const engine::ui::Rect area = rect->WorldRect();
    if (!area.Contains(screenPosition)) return std::nullopt;
    const std::vector<std::string> links = LinksByLine(text->GetText());
    // Lines run from the top of the rect, one font size high each.
    const float lineHeight = static_cast<float>(text->FontSize());
    const float fromTop = area.y + area.height - screenPosition.y;
    const auto line = static_cast<size_t>(std::floor(fromTop / lineHeight));
    if (line >= links.size() || links[line].empty()) return std::nullopt;
    return links[line];
}

void ClickableLink::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (auto link = FindLink(eventData.position)) engine::Application::OpenURL(*link);
}

}  // namespace GDPR
