// Where a run finds its content: beside the program wherever the checkout is, or the folder
// given with --content-dir.
#include "app/AppOptions.h"
#include "app/ContentFolder.h"
#include "app/GameStartup.h"
#include "support/AcceptedConsent.h"
#include "support/TempFolder.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/platform/Content.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// A folder with the one file that marks content.
void MakeContent(const fs::path& folder) {
    fs::create_directories(folder / "Scenes");
    std::ofstream(folder / "Scenes" / "build.json") << "{}";
}

TEST(ContentFolderTest, TheNearestContentBesideTheProgramWinsAndTheBuiltOneIsTheLastResort) {
    testsupport::TempFolder folder("zesto-content-folder");
    const fs::path root = folder.Path();
    MakeContent(root / "moved-checkout" / "content");
    MakeContent(root / "package" / "content");
    MakeContent(root / "given");
    fs::create_directories(root / "bare" / "bin");
    struct Case {
        const char* name;
        std::string given;
        fs::path program;
        std::optional<fs::path> chosen;  // none: the run does not start
        const char* logged;
    };
    const Case cases[] = {
        {"checkout moved elsewhere", "", root / "moved-checkout" / "build" / "bin" / "zesto-run",
         root / "moved-checkout" / "content", "Content from"},
        {"content next to the program", "", root / "package" / "zesto-run", root / "package" / "content", "Content from"},
        {"none beside the program", "", root / "bare" / "bin" / "zesto-run", fs::path(ZESTO_CONTENT_DIR),
         "using the folder it was built from"},
        {"given on the command line", (root / "given").string(), root / "package" / "zesto-run", root / "given",
         "(--content-dir)"},
        {"given but empty of content", (root / "bare").string(), root / "package" / "zesto-run", std::nullopt,
         "no game content there"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScopedLogCapture log;
        const auto chosen = app::ContentFolder::Choose(c.given, c.program);
        ASSERT_EQ(chosen.has_value(), c.chosen.has_value());
        if (chosen) EXPECT_TRUE(fs::equivalent(*chosen, *c.chosen)) << *chosen;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Info, c.logged));
        EXPECT_EQ(log->Records().size(), 1u) << "one line says where the content comes from";
    }
}

class ContentDirRunTest : public ::testing::Test {
protected:
    ContentDirRunTest() : folder_("zesto-content-dir") {
        fs::copy(ZESTO_CONTENT_DIR, folder_.Path() / "content", fs::copy_options::recursive);
        engine::Content::SetRoot("");
        // A player who accepted the consent before: the loading goes on to the scene switch.
        testsupport::SaveAcceptedConsent(folder_.Path() / "data");
    }
    ~ContentDirRunTest() override {
        engine::Resources::UnloadAll();
        engine::Content::SetRoot("");
        engine::Platform::Reset();
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    app::AppOptions Options() const {
        app::AppOptions options;
        options.dataDir = (folder_.Path() / "data").string();
        options.contentDir = (folder_.Path() / "content").string();
        options.logLevel = "info";
        options.frames = 240;
        return options;
    }
    testsupport::TempFolder folder_;
};

// The run reads the folder it is given, not the one it was built from: a copy plays, and the
// same copy with its game scene broken stops with that scene named.
TEST_F(ContentDirRunTest, ARunPlaysTheContentFolderItIsGiven) {
    {
        engine::ScopedLogCapture log;
        EXPECT_EQ(app::RunGame(Options()), 0);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Content from " + Options().contentDir));
        EXPECT_EQ(engine::Content::Root(), Options().contentDir);
        EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
    }
    engine::Resources::UnloadAll();
    std::ofstream(folder_.Path() / "content" / "Scenes" / "Game.scene") << "{ \"objects\": [ broken";
    engine::ScopedLogCapture log;
    EXPECT_NE(app::RunGame(Options()), 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "The game did not start: The game scene did not load"));
}

}  // namespace
