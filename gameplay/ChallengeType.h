#pragma once

// The kind of a challenge level; None outside challenges.
enum class ChallengeType { None = 0, UsualSequence = 1, HumanShoot = 2, AimShoot = 3 };
