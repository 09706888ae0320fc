/*
 * Gives each object its own life token and a process-wide id, counted from 1.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> nextInstanceId{1};
}

Object::Object() : life_(std::make_shared<int>(0)), instanceId_(nextInstanceId++) {}

Object::~Object() = default;

}  // namespace engine
