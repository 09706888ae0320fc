/*
 * Swaps the engine's global random state for a seeded one and restores the saved state once, so
 * nested scopes must end innermost first.
 */
#include "framework/utils/PredictableRandom.h"

namespace Orvik::Core::Utils {

PredictableRandom::PredictableRandom(uint32_t seed) : savedState_(engine::Random::GetState()) {
    engine::Random::InitState(seed);
}

PredictableRandom::~PredictableRandom() { Dispose(); }

void PredictableRandom::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    engine::Random::SetState(savedState_);
}

}  // namespace Orvik::Core::Utils
