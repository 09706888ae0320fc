#pragma once

namespace Orvik::Core::Utils {

// How two texts are compared: byte by byte, or byte by byte ignoring ASCII letter case.
enum class StringComparison { Ordinal, OrdinalIgnoreCase };

}  // namespace Orvik::Core::Utils
