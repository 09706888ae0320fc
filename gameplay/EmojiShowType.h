#pragma once

// Why an opponent's emoji bubble is asked to show a face.
enum class EmojiShowType { None = 0, OnGoal = 1, OnNewStage = 2, OnTarget = 3, OnRagdoll = 4 };
