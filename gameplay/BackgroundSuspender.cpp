/*
 * Switches the global time scale, replacing whatever scale was set before.
 */
#include "gameplay/BackgroundSuspender.h"

#include "engine/core/Time.h"

void BackgroundSuspender::OnApplicationFocus(bool hasFocus) { engine::Time::SetTimeScale(hasFocus ? 1.f : 0.f); }
