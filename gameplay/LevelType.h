/*
 * Kinds of level; the explicit numbers fix each kind's integer value.
 */
#pragma once

enum class LevelType { None = 0, Game = 1, Bonus = 2, Challenge = 3 };
