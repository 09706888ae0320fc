#pragma once

#include <cmath>

// Screens and popups wait for their longest animation; a longest time this close to zero (or
// not a number) is none, and they finish within the call.
inline bool IsNoWait(float seconds) { return !(std::fabs(seconds) > 1e-6f); }
