/*
 * Lists the banner places; numbering starts at 1, so 0 is neither.
 */
#pragma once

#include <array>
#include <string_view>

namespace Orvik::Core::Ads {

enum class BannerPosition { Top = 1, Bottom = 2 };

}  // namespace Orvik::Core::Ads
