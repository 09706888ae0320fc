#pragma once

namespace engine {

// The keys the game reads besides the back key. The window back-end maps its keyboard onto these.
enum class KeyCode {
    F3,
};

}  // namespace engine
