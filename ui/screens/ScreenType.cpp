/*
 * Looks names up by enum value, checking the index against the table's size.
 */
#include "ui/screens/ScreenType.h"

#include <iterator>

std::string_view ScreenTypeName(ScreenType type) {
    const auto index = static_cast<size_t>(type);
    if (index < std::size(kScreenTypeNames)) return kScreenTypeNames[index];
    return "ScreenType(?)";
}
