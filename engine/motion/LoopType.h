#pragma once

namespace engine {

// Restart jumps back to the start each loop; Yoyo plays every other loop backwards.
enum class LoopType { Restart, Yoyo };

}  // namespace engine
