#pragma once

namespace engine::rx {

// The value of a stream that only says "it happened".
struct Unit {
    bool operator==(const Unit&) const = default;
};

}  // namespace engine::rx
