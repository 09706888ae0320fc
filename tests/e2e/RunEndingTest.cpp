// How a whole run ends when it cannot go on: the exit code and the reason a script sees.
#include "app/AppOptions.h"
#include "app/GameStartup.h"
#include "support/AcceptedConsent.h"
#include "support/TempFolder.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/platform/Content.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A copy of the shipped content and a data folder of the test's own.
class RunEndingTest : public ::testing::Test {
protected:
    // The shipped root has to be read before FreshContent runs, because that call points
    // Content::Root at the copy; read afterwards, shipped_ would name the copy and the next
    // refresh would delete its own source.
    RunEndingTest() : folder_("zesto-run-ending"), root_(folder_.Path()) {
        shipped_ = engine::Content::Root();
        FreshContent();
    }
    // Content root, platform and preferences backend are process-wide, so they are put back for
    // the next test. This body runs before folder_ is destroyed, so the backend is dropped while
    // the data folder still stands.
    ~RunEndingTest() override {
        engine::Resources::UnloadAll();
        engine::Content::SetRoot("");
        engine::Platform::Reset();
        engine::PlayerPrefs::SetBackend(nullptr);
    }

public:
    void FreshContent() {
        engine::Resources::UnloadAll();
        // The old tree goes first: it undoes what the previous case broke, and fs::copy without an
        // overwrite option fails on files that already exist.
        fs::remove_all(root_ / "content");
        fs::copy(shipped_, root_ / "content", fs::copy_options::recursive);
        engine::Content::SetRoot((root_ / "content").string());
    }
    // Public because the case table's lambdas reach it through a RunEndingTest reference, which a
    // protected member would refuse even inside a derived test class.
    fs::path ContentFile(const std::string& relative) const { return root_ / "content" / relative; }
    app::AppOptions Options(int frames) const {
        app::AppOptions options;
        // The data folder lies beside the content, not in it, so FreshContent leaves a saved
        // consent alone.
        options.dataDir = (root_ / "data").string();
        // The tests read the log through ScopedLogCapture and count on it receiving records at
        // this level too.
        options.logLevel = "off";
        options.frames = frames;
        return options;
    }

protected:
    testsupport::TempFolder folder_;
    fs::path root_;
    fs::path shipped_;
};

TEST_F(RunEndingTest, RunWhoseLoadingStopsExitsWithTheReason) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get the fixture as an
        // argument.
        void (*breakContent)(const RunEndingTest&);
        const char* reason;
    };
    const Case cases[] = {
        {"missing loader settings",
         [](const RunEndingTest& t) { fs::remove(t.ContentFile("Resources/CoreLoaderConfigs.asset")); },
         "Resource 'CoreLoaderConfigs' is missing"},
        {"broken game scene",
         [](const RunEndingTest& t) { std::ofstream(t.ContentFile("Scenes/Game.scene")) << "{ \"objects\": [ broken"; },
         "The game scene did not load"},
    };
    // A player who accepted the consent before: the loading goes on to the scene switch.
    testsupport::SaveAcceptedConsent(root_ / "data");
    for (const auto& c : cases) {
        // Restoring the content per case keeps the failures apart: the second case has its loader
        // settings back and fails on the scene alone.
        FreshContent();
        c.breakContent(*this);
        // A new capture per round, so the reason logged by one case cannot satisfy the next.
        engine::ScopedLogCapture log;
        EXPECT_NE(app::RunGame(Options(600)), 0) << c.name;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, std::string("The game did not start: ") + c.reason))
            << c.name;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Ran ")) << c.name << ": the run still gives its account";
    }
}

// The counterpart of the broken cases: untouched content, and 120 frames that run out without a
// failed start being logged.
TEST_F(RunEndingTest, RunThatLoadsExitsZero) {
    engine::ScopedLogCapture log;
    EXPECT_EQ(app::RunGame(Options(120)), 0);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "did not start"));
}

TEST_F(RunEndingTest, MissingGoodsTableIsReportedOnce) {
    fs::remove(ContentFile("Resources/Shop/ZestoShopGoods.asset"));
    testsupport::SaveAcceptedConsent(root_ / "data");
    engine::ScopedLogCapture log;
    // The exit code is left out of account; this test is about what the log holds.
    app::RunGame(Options(120));
    // The level the scene starts then finds no skin rows ("Not find human", "Not find ball"); the
    // table itself is reported once, first.
    std::vector<std::string> errors;
    for (const auto& record : log->Records()) {
        if (record.level >= engine::LogLevel::Error) errors.push_back(record.message);
    }
    // Fatal on purpose, since errors[0] below needs at least one entry.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("Shop/ZestoShopGoods"), std::string::npos) << errors[0];
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("ZestoShopGoods") != std::string::npos; }),
              1)
        << ::testing::PrintToString(errors);
}

// Raises SIGTERM at the first line logged, which the unusable preferences path below makes
// happen in the middle of set-up.
class SignalOnFirstLine : public engine::ILogSink {
public:
    void Write(const engine::LogRecord&) override {
        if (!raised_) {
            // Set before raising: a line logged while the signal is being handled comes back here
            // and must not raise a second time.
            raised_ = true;
            raise(SIGTERM);
        }
    }

private:
    bool raised_ = false;
};

// The run happens in a forked child, so a signal that nobody handles ends the child and not the
// test program. The child sends its exit code and whether the account was logged through a pipe.
TEST_F(RunEndingTest, TerminationDuringSetUpStillEndsWithTheAccount) {
    fs::create_directories(root_ / "data" / "prefs.db");  // a folder where the file should be
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(out[0]);
        engine::ScopedLogCapture log;
        engine::Log::AddSink(std::make_shared<SignalOnFirstLine>(), true);
        const int code = app::RunGame(Options(600));
        const std::string report = std::to_string(code) + (log->Contains(engine::LogLevel::Info, "Ran 0 frames")
                                                               ? " account" : " no account");
        (void)!write(out[1], report.data(), report.size());
        // Leaves without returning into the test runner, which would otherwise go on with the
        // remaining tests in the child as well, and without flushing stdio buffers copied from the
        // parent.
        _exit(0);
    }
    // The parent must give up its own write end, or the read loop below would never see the end of
    // the pipe.
    close(out[1]);
    std::string report;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A signal left to its default action gives a signalled status instead of a normal exit.
    ASSERT_TRUE(WIFEXITED(status)) << "the process was ended by the signal itself";
    // Exit code 0 plus a logged "Ran 0 frames" gives "0 account": the signal came before the first
    // frame, and the run still closed in order.
    EXPECT_EQ(report, "0 account");
}

TEST(AppOptionsTest, RefusesAnEmptyDataFolderAndAnUnknownLogLevel) {
    struct Case {
        std::vector<const char*> args;
        bool accepted;
    };
    // Rows hold program name, option and value; the failure message below reads args[1] and
    // args[2].
    const Case cases[] = {
        {{"zesto-run", "--data-dir", ""}, false},
        {{"zesto-run", "--data-dir", "/tmp/x"}, true},
        {{"zesto-run", "--log-level", "verbose"}, false},
        {{"zesto-run", "--log-level", ""}, false},
        {{"zesto-run", "--log-level", "warning"}, true},
        {{"zesto-run", "--log-level", "off"}, true},
    };
    for (const auto& c : cases) {
        std::vector<char*> argv;
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(app::ParseOptions(int(argv.size()), argv.data()).has_value(), c.accepted)
            << c.args[1] << " '" << c.args[2] << "'";
    }
}

TEST(FrameTimesTest, ALongRunKeepsOnlyItsNewestFramesAndSummarisesThem) {
    app::FrameTimes times;
    // An old slow stretch, then a long run of 2 ms frames that pushes it out.
    for (size_t i = 0; i < app::FrameTimes::kKept; ++i) times.Add(50.0);
    // In all 4 * kKept + 7 samples go in, but the size stays at kKept. The 50 ms samples are the
    // oldest, so they are the ones that must be gone; a slow stretch left behind would show in p99
    // before it moved the median.
    for (size_t i = 0; i < 3 * app::FrameTimes::kKept + 7; ++i) times.Add(2.0);
    EXPECT_EQ(times.milliseconds.size(), app::FrameTimes::kKept);
    const auto summary = times.Summarise();
    EXPECT_EQ(summary.frames, app::FrameTimes::kKept);
    EXPECT_DOUBLE_EQ(summary.median, 2.0);
    EXPECT_DOUBLE_EQ(summary.p99, 2.0);
    // Without samples the summary reports zero frames instead of picking a median from an empty
    // list.
    EXPECT_EQ(app::FrameTimes{}.Summarise().frames, 0u);
}

}  // namespace
