#pragma once

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// Every run would print its errors; the parsers' log lines are part of what runs, not of what is read.
inline void QuietLog() {
    engine::Log::SetConsoleEnabled(false);
    engine::Log::SetLevel(engine::LogLevel::Trace);
}

}  // namespace fuzz
