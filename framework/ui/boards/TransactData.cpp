/*
 * Formats a curtain request as text, giving IsOpen but not IsInstant.
 */
#include "framework/ui/boards/TransactData.h"

#include <fmt/format.h>

namespace Orvik::TransactScreen::UI::Panels {

std::string TransactData::ToString() const { return fmt::format("[TransactData IsOpen={}]", IsOpen ? "True" : "False"); }

}  // namespace Orvik::TransactScreen::UI::Panels
