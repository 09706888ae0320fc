/*
 * Gives the container tests an engine, a temporary content folder and one journal for comparing
 * the order of events. The constructor empties the journal, and the destructor resets the static
 * project context and execution orders so they do not leak into the next test.
 */
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/RegisterDiTypes.h"
#include "engine/platform/Content.h"

#include "support/TempContentRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ditest {

// What the test objects did, in order ("Service.Initialize", "Reader.Awake 7", ...).
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// An engine on a manual clock and a content folder of the test's own.
class DiTest : public ::testing::Test {
protected:
    DiTest() : content("zesto-di"), root(content.Path()), engine(clock) {
        engine::RegisterDiTypes();
        Journal().clear();
    }
    ~DiTest() override {
        // A destructor body runs before the members are destroyed, so the context is disposed
        // while engine and content still exist.
        engine::ProjectContext::Reset();
        engine::ExecutionOrder::Clear();
    }

    void Write(const std::string& relative, const std::string& text) { content.Write(relative, text); }
    void Frames(int count) { engine.Steps(count, 0.02f); }

    // The order of these members matters: root is read from content and engine is built on clock.
    testsupport::TempContentRoot content;
    std::filesystem::path root;
    engine::ManualClock clock;
    engine::Engine engine;
};

}  // namespace ditest
