#pragma once

#include <string_view>

namespace sdk {

// Final state of an asynchronous operation of the hosted services, as their callers log it.
enum class TaskStatus { RanToCompletion = 0, Faulted = 1, Canceled = 2 };

constexpr std::string_view ToString(TaskStatus status) {
    switch (status) {
        case TaskStatus::RanToCompletion: return "RanToCompletion";
        case TaskStatus::Faulted: return "Faulted";
        case TaskStatus::Canceled: return "Canceled";
    }
    return "Unknown";
}

}  // namespace sdk
