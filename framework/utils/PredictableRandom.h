#pragma once

#include "engine/platform/Random.h"

#include <cstdint>

namespace Orvik::Core::Utils {

// A scope in which the engine's global random numbers run from a given seed; Dispose (or the
// end of the scope) restores the state they had before.
class PredictableRandom {
public:
    explicit PredictableRandom(uint32_t seed);
    ~PredictableRandom();
    PredictableRandom(const PredictableRandom&) = delete;
    PredictableRandom& operator=(const PredictableRandom&) = delete;

    void Dispose();

private:
    engine::Random::State savedState_;
    bool disposed_ = false;
};

}  // namespace Orvik::Core::Utils
