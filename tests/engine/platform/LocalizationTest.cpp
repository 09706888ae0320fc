/*
 * Checks which text is answered for a term in the current language, what is answered when the text
 * or the term is missing, and where the terms come from when nothing has been loaded. Localization
 * and Content keep their state for the whole process, so the fixture resets both after each test.
 * Most checks pair an answer with the log line that has to go with it.
 */
#include "support/TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/Content.h"
#include "engine/platform/Localization.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testsupport::TempFolder;

// Menu/Play has a text in all three languages. Menu/Shop lacks German, so it falls back to
// English, the first in the list. Broken holds a string where an object is needed; it is skipped
// while the other terms still load.
constexpr const char* kTerms = R"({
  "languages": ["English", "Spanish", "German"],
  "terms": {
    "Menu/Play": {"English": "Play", "Spanish": "Jugar", "German": "Spielen"},
    "Menu/Shop": {"English": "Shop", "Spanish": "Tienda"},
    "Broken": "not an object"
  }
})";

class LocalizationTest : public ::testing::Test {
protected:
    void TearDown() override {
        Localization::Reset();
        Content::SetRoot({});
    }
};

TEST_F(LocalizationTest, AnswersTheCurrentLanguageAndFallsBackToTheFirst) {
    ASSERT_TRUE(Localization::LoadFromString(kTerms));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::Get("Menu/Play"), "Play");

    int changes = 0;
    auto subscription = Localization::OnLanguageChanged.Subscribe([&] { ++changes; });
    ASSERT_TRUE(Localization::SetCurrentLanguage("German"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::Get("Menu/Play"), "Spielen");

    ScopedLogCapture log;
    EXPECT_EQ(Localization::Get("Menu/Shop"), "Shop") << "no German text: the first language's";
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Menu/Shop"));

    // A language outside the list changes nothing: the current one stays and the subscriber is not
    // called, so the count remains 1.
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Klingon"));
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_EQ(changes, 1);
}

TEST_F(LocalizationTest, MissingTermAnswersItselfAndWarnsOnce) {
    ASSERT_TRUE(Localization::LoadFromString(kTerms));
    ScopedLogCapture log;
    EXPECT_EQ(Localization::Get("Menu/Missing"), "Menu/Missing");
    // Asked a second time to show that the answer stays the same while no second warning is
    // logged.
    EXPECT_EQ(Localization::Get("Menu/Missing"), "Menu/Missing");
    EXPECT_EQ(Localization::Get("Broken"), "Broken") << "a malformed entry is skipped";
    EXPECT_EQ(log->CountExact(LogLevel::Warning, "Menu/Missing"), 1u);
}

TEST_F(LocalizationTest, UnusableFilesLeaveAnEmptyTableAndAreReported) {
    TempFolder folder;
    const struct {
        const char* name;
        const char* content;
    } cases[] = {{"not-json.json", "{ nope"}, {"wrong-shape.json", R"({"terms": []})"}, {"missing.json", nullptr}};
    for (const auto& c : cases) {
        const std::string path = folder.File(c.name);
        // A null content leaves the file unwritten, which makes the missing-file case.
        if (c.content) TempFolder::Write(path, c.content);
        ScopedLogCapture log;
        EXPECT_FALSE(Localization::Load(path)) << c.name;
        EXPECT_TRUE(log->Contains(LogLevel::Error, path)) << c.name;
        EXPECT_EQ(Localization::Get("Menu/Play"), "Menu/Play") << c.name;
    }
}

TEST_F(LocalizationTest, LoadsTermsFromTheContentFolderOnFirstUse) {
    EXPECT_FALSE(Localization::Languages().empty()) << "the shipped terms file loads";
    EXPECT_EQ(Localization::Languages().front(), "English");

    // The terms are loaded on first use, so the table just read has to be dropped before a new
    // content root can take effect.
    Localization::Reset();
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Localization");
    TempFolder::Write(folder.File("Localization/terms.json"), kTerms);
    Content::SetRoot(folder.Path().string());
    EXPECT_EQ(Content::Path("Localization/terms.json"), folder.File("Localization/terms.json"));
    EXPECT_EQ(Localization::Get("Menu/Shop"), "Shop");

    Content::SetRoot({});
    EXPECT_EQ(Content::Root(), ZESTO_CONTENT_DIR);
}

}  // namespace
}  // namespace engine
