#pragma once

// A stage template's difficulty; generated levels draw stages by it.
enum class StageComplexityType { None = 0, Easy = 1, Medium = 2, Hard = 3 };
