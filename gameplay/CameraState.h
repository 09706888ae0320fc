#pragma once

// The stage camera's state. ShotFollow is never entered.
enum class CameraState { None = 0, PrepareShot = 1, ShotFollow = 2, Follow = 3 };
