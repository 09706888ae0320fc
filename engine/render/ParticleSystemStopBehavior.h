/*
 * Tells ParticleSystem::Stop whether live particles finish their lifetime or vanish at once.
 */
#pragma once

namespace engine {

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

}  // namespace engine
