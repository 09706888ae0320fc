#pragma once

// A stage's location. On the Moon the ball and knocked-down bodies have no gravity.
enum class StageType { Field = 0, Forest = 1, Beach = 2, City = 3, Winter = 4, Moon = 5 };
