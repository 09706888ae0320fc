#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read log lines through capturing sinks; the console stays quiet unless asked for.
    if (!std::getenv("ZESTO_TEST_LOG")) engine::Log::SetConsoleEnabled(false);
    return RUN_ALL_TESTS();
}
