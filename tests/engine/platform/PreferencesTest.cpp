/*
 * Exercises the preference stores against real files and real processes: the same calls run on the
 * memory and SQLite backends, and the SQLite store is then opened on damaged, foreign, locked and
 * unwritable files. Stored values are checked by destroying one store and opening another on the
 * same path, so that the answers come from the file. Cases that kill the process or lower its
 * limits do so in a forked child, while the parent judges the outcome and the file afterwards. The
 * parameterized file suites are tables of function pointers that prepare the file or the child,
 * with the expectations kept in one shared test body.
 */
#include "support/TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferencesTransaction.h"
#include "engine/platform/SqlitePreferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <fmt/format.h>
#include <sys/resource.h>
#include <cmath>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

using testsupport::TempFolder;

// Both backends must answer the same way; the SQLite one goes through a reopen so that
// what is read back is what the file holds.
class PreferencesBackendTest : public ::testing::TestWithParam<bool> {
protected:
    // The suite's bool parameter picks the backend: true builds the SQLite store, false the memory
    // one.
    void SetUp() override {
        if (Sqlite()) {
            prefs_ = std::make_unique<SqlitePreferences>(folder_.File("prefs.db"));
        } else {
            prefs_ = std::make_unique<MemoryPreferences>();
        }
    }
    bool Sqlite() const { return GetParam(); }
    // Reopens the file (a no-op for the memory store) and answers the store to read from.
    IPreferencesBackend& Reopened() {
        if (Sqlite()) {
            // The old store has to go first: assigning directly would construct the new one while
            // the old still had the file open. References from an earlier call dangle after this
            // for the SQLite backend.
            prefs_.reset();
            prefs_ = std::make_unique<SqlitePreferences>(folder_.File("prefs.db"));
        }
        return *prefs_;
    }

    // Declared before the store, so it is destroyed after it: the store closes while its folder
    // object still exists.
    TempFolder folder_;
    std::unique_ptr<IPreferencesBackend> prefs_;
};

TEST_P(PreferencesBackendTest, ValuesRoundTripExactly) {
    // The explicit length keeps the bytes after the NUL; built from the literal alone, the string
    // would end at "a".
    const std::string withNul("a\0b", 3);
    prefs_->SetInt("max", std::numeric_limits<int>::max());
    prefs_->SetInt("min", std::numeric_limits<int>::min());
    prefs_->SetFloat("pi", 3.14159f);
    prefs_->SetFloat("inf", -std::numeric_limits<float>::infinity());
    prefs_->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs_->SetString("empty", "");
    prefs_->SetString("unicode", "Gól ⚽ 日本");
    prefs_->SetString("nul", withNul);
    prefs_->SetInt("", 7);  // an empty key is still a key

    IPreferencesBackend& p = Reopened();
    EXPECT_EQ(p.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(p.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(p.GetFloat("pi"), 3.14159f);
    EXPECT_EQ(p.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN equals nothing, itself included, so it needs isnan. The default of 1 makes a lost key
    // fail here instead of passing.
    EXPECT_TRUE(std::isnan(p.GetFloat("nan", 1.f)));
    EXPECT_TRUE(p.HasKey("empty"));
    // A non-empty default tells a stored empty string from a missing key, which would answer
    // "default".
    EXPECT_EQ(p.GetString("empty", "default"), "");
    EXPECT_EQ(p.GetString("unicode"), "Gól ⚽ 日本");
    EXPECT_EQ(p.GetString("nul"), withNul);
    EXPECT_EQ(p.GetInt("", 0), 7);
}

// Reads are strict about type, with no conversion. The defaults differ from what a conversion
// would give: the string "12" read as an int has to answer -1, not 12, and the int 5 read as a
// float -1, not 5.
TEST_P(PreferencesBackendTest, ReadingAnotherTypeAnswersTheDefault) {
    prefs_->SetInt("int", 5);
    prefs_->SetFloat("float", 2.5f);
    prefs_->SetString("string", "12");

    IPreferencesBackend& p = Reopened();
    EXPECT_EQ(p.GetFloat("int", -1.f), -1.f);
    EXPECT_EQ(p.GetString("int", "d"), "d");
    EXPECT_EQ(p.GetInt("float", -1), -1);
    EXPECT_EQ(p.GetString("float", "d"), "d");
    EXPECT_EQ(p.GetInt("string", -1), -1);
    EXPECT_EQ(p.GetFloat("string", -1.f), -1.f);
    EXPECT_EQ(p.GetInt("missing", 42), 42);

    // Writing another type replaces the value and its type.
    p.SetString("int", "now text");
    // The int 5 written earlier must be gone, not kept beside the new text under the same key.
    EXPECT_EQ(p.GetInt("int", -1), -1);
    EXPECT_EQ(p.GetString("int"), "now text");
}

TEST_P(PreferencesBackendTest, DeleteKeyAndDeleteAll) {
    prefs_->SetInt("a", 1);
    prefs_->SetInt("b", 2);
    prefs_->SetString("c", "3");
    prefs_->DeleteKey("a");
    // Deleting a key that does not exist has to be harmless; "b" is checked below to have survived
    // it.
    prefs_->DeleteKey("never there");

    IPreferencesBackend& p = Reopened();
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_EQ(p.GetInt("a", -1), -1);
    EXPECT_TRUE(p.HasKey("b"));
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("b"));
    EXPECT_FALSE(p.HasKey("c"));
    p.SetInt("b", 9);  // the store is usable after a wipe
    // Reading 9 after one more reopen shows that the wipe did not bring back the old 2 or stop
    // later writes from reaching the file. For SQLite this call destroys the store `p` refers to,
    // so `p` must not be used after it.
    EXPECT_EQ(Reopened().GetInt("b"), 9);
}

INSTANTIATE_TEST_SUITE_P(Backends, PreferencesBackendTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

// SIGKILL cannot be caught, so no destructor or exit handler runs in the child. Whatever the
// parent finds must have been handed to the operating system by the time each setter returned.
// This covers the death of the process, not a loss of power.
TEST(SqlitePreferencesTest, WriteSurvivesTheProcessBeingKilled) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SqlitePreferences prefs(path);
        prefs.SetInt("coins", 1234);
        prefs.SetString("name", "striker");
        raise(SIGKILL);
        // Reached only if raise fails; the child then exits normally and the WIFSIGNALED check in
        // the parent fails. _exit also keeps the child from running the exit handlers it inherited
        // from the test runner.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    SqlitePreferences prefs(path);
    EXPECT_TRUE(prefs.IsPersistent());
    EXPECT_EQ(prefs.GetInt("coins"), 1234);
    EXPECT_EQ(prefs.GetString("name"), "striker");
}

// Runs raw SQL through SQLite itself, to build files with a layout of the test's choosing. `sql`
// may hold several statements separated by semicolons. A failed ASSERT returns from this helper
// only: the failure is recorded, but the calling test goes on.
void MakeDatabase(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Finds files by the prefix alone, so it works only for stores named prefs.db. Directory order is
// unspecified, and callers check the size before they index the result.
std::vector<std::filesystem::path> MovedAside(const TempFolder& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) found.push_back(entry.path());
    }
    return found;
}

// One row of a file suite. `name` becomes part of the test name, so it is limited to letters,
// digits and underscores. `make` is called without a null check and must create something at the
// path it is given.
struct FileCase {
    const char* name;
    void (*make)(const std::string& path);
};

class SqlitePreferencesDamagedFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(SqlitePreferencesDamagedFileTest, IsMovedAsideAndReplacedByAnEmptyStore) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    GetParam().make(path);

    ScopedLogCapture log;
    {
        // The capture has to exist before this line, because the error is logged while the store
        // opens. Unlike the foreign files further down, a damaged one must still end in a
        // persistent store, on a fresh file at the same path.
        SqlitePreferences prefs(path);
        EXPECT_TRUE(log->Contains(LogLevel::Error, path)) << "the error names the file";
        EXPECT_TRUE(prefs.IsPersistent());
        EXPECT_FALSE(prefs.HasKey("coins"));
        prefs.SetInt("coins", 5);
    }
    const auto moved = MovedAside(folder);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(log->Contains(LogLevel::Error, moved[0].string())) << "the error names where it went";

    // A second open proves that the replacement is a valid store: had it been judged damaged too,
    // two files would have been moved aside and the 5 coins lost.
    SqlitePreferences reopened(path);
    EXPECT_EQ(reopened.GetInt("coins"), 5);
    EXPECT_EQ(MovedAside(folder).size(), 1u) << "the new file is accepted";
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqlitePreferencesDamagedFileTest,
    ::testing::Values(
        FileCase{"NotADatabase",
                 [](const std::string& p) { TempFolder::Write(p, std::string(5000, 'x') + "{\"coins\": 5}"); }},
        FileCase{"DamagedPages",
                 [](const std::string& p) {
                     // 400 rows of 80 hex digits come to at least 32000 bytes, so the table
                     // spreads over many pages and leaves plenty to damage beyond the first one.
                     MakeDatabase(p,
                                  "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
                                  "NULL, value) WITHOUT ROWID;"
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<400)"
                                  "INSERT INTO preferences SELECT 'key' || i, 2, hex(randomblob(40)) FROM n;");
                     std::string bytes = TempFolder::Read(p);
                     // Overwrites bytes 4104, 4111, 4118 and so on to the end. With 4096-byte
                     // pages the first page, which holds the file header and the schema, stays
                     // whole, so the file still looks like a SQLite database and the damage shows
                     // only deeper in.
                     for (size_t i = 4096 + 8; i < bytes.size(); i += 7) bytes[i] = '\x5a';
                     TempFolder::Write(p, bytes);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// Files that SQLite opens without reporting damage but that are not ours, or paths that are
// not files: nothing is moved or written, the run lives in memory.
class SqlitePreferencesForeignFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(SqlitePreferencesForeignFileTest, IsLeftAsItIsAndTheRunLivesInMemory) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    GetParam().make(path);
    const bool isFolder = std::filesystem::is_directory(path);
    // A folder cannot be read as a file, so its row keeps an empty snapshot and is checked at the
    // end by still being a folder.
    const std::string before = isFolder ? "" : TempFolder::Read(path);

    ScopedLogCapture log;
    {
        SqlitePreferences prefs(path);
        EXPECT_FALSE(prefs.IsPersistent());
        EXPECT_EQ(log->Count(LogLevel::Error, path), 1u) << "said once";
        prefs.SetInt("coins", 5);
        EXPECT_EQ(prefs.GetInt("coins"), 5) << "the run goes on";
        // Wiping the store must clear the memory copy only; the comparison after the scope would
        // catch it reaching the foreign file.
        prefs.DeleteAll();
    }
    EXPECT_TRUE(MovedAside(folder).empty());
    if (isFolder) {
        EXPECT_TRUE(std::filesystem::is_directory(path));
    } else {
        // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
        EXPECT_TRUE(TempFolder::Read(path) == before) << "the file is untouched";
    }
}

// OtherTables has no `preferences` table. OtherColumns has one with different columns, which shows
// that the table's name alone does not make a file ours.
INSTANTIATE_TEST_SUITE_P(
    Files, SqlitePreferencesForeignFileTest,
    ::testing::Values(
        FileCase{"OtherTables",
                 [](const std::string& p) { MakeDatabase(p, "CREATE TABLE scores(level INT, score INT);"); }},
        FileCase{"OtherColumns",
                 [](const std::string& p) {
                     MakeDatabase(p, "CREATE TABLE preferences(name TEXT PRIMARY KEY, data BLOB);");
                 }},
        FileCase{"Folder", [](const std::string& p) { std::filesystem::create_directory(p); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePreferencesTest, NotADatabaseIsKeptForInspection) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    TempFolder::Write(path, "garbage that was once preferences");
    SqlitePreferences prefs(path);
    const auto moved = MovedAside(folder);
    ASSERT_EQ(moved.size(), 1u);
    // The file moved aside must hold the original text byte for byte, so it cannot have been
    // truncated or rewritten on the way.
    EXPECT_EQ(TempFolder::Read(moved[0].string()), "garbage that was once preferences");
}

TEST(SqlitePreferencesTest, FileLockedByAnotherProcessIsLeftAloneAndTheRunGoesOn) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    // Two pipes order the processes. The child sends a byte on `locked` once it holds the lock,
    // then blocks on `release` until the parent has finished with the store. Without the first,
    // the parent could open the file before it was locked.
    int locked[2];
    int release[2];
    ASSERT_EQ(pipe(locked), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // The table is created and committed before BEGIN EXCLUSIVE, so the file already has
        // content. The insert then stays in an open transaction that keeps the lock held.
        const int rc = sqlite3_exec(db,
                                    "PRAGMA locking_mode=EXCLUSIVE; CREATE TABLE other(x); BEGIN EXCLUSIVE; "
                                    "INSERT INTO other VALUES(1);",
                                    nullptr, nullptr, nullptr);
        char byte = rc == SQLITE_OK ? 'y' : 'n';
        (void)!write(locked[1], &byte, 1);
        (void)!read(release[0], &byte, 1);
        // Leaves without a commit; the lock goes away with the process and the inserted row is
        // dropped.
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(locked[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');
    const std::string before = TempFolder::Read(path);

    ScopedLogCapture log;
    {
        SqlitePreferences prefs(path);
        EXPECT_FALSE(prefs.IsPersistent());
        EXPECT_TRUE(log->Contains(LogLevel::Error, path));
        EXPECT_TRUE(log->Contains(LogLevel::Error, "locked"));
        prefs.SetInt("coins", 3);
        EXPECT_EQ(prefs.GetInt("coins"), 3) << "the run goes on with an in-memory store";
    }
    (void)!write(release[1], &byte, 1);
    // The release byte has to be written before this wait, or both processes would block forever.
    // Closing the parent's end would not wake the child, which still holds its own copy of the
    // write end.
    waitpid(child, nullptr, 0);
    for (int fd : {locked[0], locked[1], release[0], release[1]}) close(fd);

    EXPECT_TRUE(MovedAside(folder).empty());
    EXPECT_EQ(TempFolder::Read(path), before);
}

// A regular file stands where the parent folder should be, so nothing can be created below it, not
// even by root.
TEST(SqlitePreferencesTest, PathThatCannotBeCreatedFallsBackToMemory) {
    TempFolder folder;
    TempFolder::Write(folder.File("plain-file"), "x");
    const std::string path = folder.File("plain-file") + "/prefs.db";

    ScopedLogCapture log;
    SqlitePreferences prefs(path);
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_TRUE(log->Contains(LogLevel::Error, path));
    prefs.SetFloat("volume", 0.5f);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.5f);
    EXPECT_EQ(TempFolder::Read(folder.File("plain-file")), "x");
    EXPECT_FALSE(prefs.TrySaveAgain()) << "the path still cannot be made";

    // Once the folder can be made, a try makes the file with everything kept so far.
    std::filesystem::remove(folder.File("plain-file"));
    // Written after the obstacle is gone but before the retry, while "volume" was set earlier.
    // Both must reach the file, so the retry has to store everything kept and not just the latest
    // change.
    prefs.SetInt("LastCompletedLevel", 7);
    EXPECT_TRUE(prefs.TrySaveAgain());
    EXPECT_TRUE(prefs.IsPersistent());
    // One message for the whole run: the failed open, the writes kept in memory and the failed
    // retry must not repeat it.
    EXPECT_EQ(log->Count(LogLevel::Error, "Progress is not being saved"), 1u);
    SqlitePreferences later(path);
    EXPECT_EQ(later.GetInt("LastCompletedLevel"), 7);
    EXPECT_EQ(later.GetFloat("volume"), 0.5f);
}

TEST(SqlitePreferencesTest, AFileMadeMeanwhileByAnotherIsNeverReplaced) {
    TempFolder folder;
    TempFolder::Write(folder.File("plain-file"), "x");
    const std::string path = folder.File("plain-file") + "/prefs.db";
    SqlitePreferences prefs(path);
    prefs.SetInt("LastCompletedLevel", 7);
    std::filesystem::remove(folder.File("plain-file"));
    {
        SqlitePreferences other(path);  // another run made the file and saved its progress
        other.SetInt("LastCompletedLevel", 40);
    }
    ScopedLogCapture log;
    // The path can be written by now, yet saving would replace the other run's 40 with this run's
    // 7. The retry has to refuse, which leaves 7 in this store's memory and 40 in the file.
    EXPECT_FALSE(prefs.TrySaveAgain());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "made by something else meanwhile"));
    EXPECT_EQ(prefs.GetInt("LastCompletedLevel"), 7) << "this run goes on from its own values";
    SqlitePreferences later(path);
    EXPECT_EQ(later.GetInt("LastCompletedLevel"), 40);
}

// Runs `body` in a child process and answers what it returned, or "died" when it did not end
// normally. Limits set in the child stay there.
std::string InChild(const std::function<std::string()>& body) {
    int out[2];
    if (pipe(out) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == -1) return "no fork";
    if (child == 0) {
        close(out[0]);
        const std::string report = body();
        (void)!write(out[1], report.data(), report.size());
        _exit(0);
    }
    // The parent must close its copy of the write end, or the loop below would never see the end
    // of the pipe.
    close(out[1]);
    std::string report;
    char buffer[256];
    // Reads until the child's end closes (0) or an error (-1). This comes before waitpid because a
    // report larger than the pipe's buffer would leave the child blocked in write while the parent
    // waited for it to exit.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that was killed or exited with another code gives "died", even if it had already
    // sent a report.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? report : "died";
}

// Uses up every file handle the process may have beyond `spare`.
void UseUpFileHandles(int spare) {
    // A small limit keeps the loop below short. It stays for the life of the process, so this
    // belongs in a child.
    const rlimit limit{64, 64};
    setrlimit(RLIMIT_NOFILE, &limit);
    std::vector<int> taken;
    // Duplicates handle 0, which must be open, until the limit makes dup fail. The vector holds
    // plain numbers, so its destruction closes nothing and the handles stay taken after the
    // return. With `spare` at 1, the last one is closed again and one handle is free.
    for (int fd; (fd = dup(0)) >= 0;) taken.push_back(fd);
    for (int i = 0; i < spare && !taken.empty(); ++i) {
        close(taken.back());
        taken.pop_back();
    }
}

// `prepare` may be null; `limit` is called without a check, so rows that need none pass NoLimit.
struct IntactFileCase {
    const char* name;
    // Run in the parent on the folder holding a saved file, before the child opens it.
    void (*prepare)(const TempFolder& folder);
    // Run in the child just before it opens the file.
    void (*limit)();
    bool readable;  // whether the run still reads the saved values
};

void NoLimit() {}
// Read and execute still let files in the folder be opened by name, but nothing can be created or
// removed there, side files included. The test body compares `prepare` with this function to know
// when to restore the permissions, so a lambda would not do in its place.
void MakeFolderReadOnly(const TempFolder& folder) {
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
}

class SqlitePreferencesIntactFileTest : public ::testing::TestWithParam<IntactFileCase> {};

// A file that cannot be opened for writing for a reason other than damage keeps the player's
// progress: it is not moved, not written, and read when it can be.
TEST_P(SqlitePreferencesIntactFileTest, IsNeverMovedOrWritten) {
    const IntactFileCase& c = GetParam();
    // The row is recognized by its name, so this string and the one in the table have to change
    // together.
    if (std::string(c.name) == "ReadOnlyFolder" && geteuid() == 0) {
        GTEST_SKIP() << "running as root, whose writes a read-only folder does not stop; "
                        "the full-disk and file-handle cases cover reading without writing";
    }
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    {
        SqlitePreferences prefs(path);
        ASSERT_TRUE(prefs.IsPersistent());
        prefs.SetInt("coins", 250);
        prefs.SetString("skin", "zombie_id");
    }
    const std::string before = TempFolder::Read(path);
    if (c.prepare) c.prepare(folder);

    const std::string report = InChild([&] {
        ScopedLogCapture log;
        // The undefined-behaviour checker needs a free file handle the first time it checks a
        // virtual call on a type (the capture's sink): log once before the handles run out.
        Log::Info("child opens the saved file");
        // The order matters: the capture and its first message come before the limit, and the
        // store is opened only once the limit holds.
        c.limit();
        SqlitePreferences prefs(path);
        const std::string seen = fmt::format("persistent={} coins={} skin={}", prefs.IsPersistent(),
                                             prefs.GetInt("coins"), prefs.GetString("skin"));
        // This run's changes are its own: read back, never stored.
        prefs.SetInt("coins", 999);
        prefs.DeleteKey("skin");
        const std::string changed = fmt::format("coins={} skin={}", prefs.GetInt("coins"), prefs.HasKey("skin"));
        // An empty transaction and one more write must neither touch the file nor log a second
        // error; the count below covers the whole run.
        prefs.BeginTransaction();
        prefs.EndTransaction();
        prefs.SetInt("level", 3);
        return fmt::format("{} | {} | errors={}", seen, changed, log->Count(LogLevel::Error, path));
    });
    // Restored before the later store opens, since that one needs to create files in the folder
    // again.
    if (c.prepare == MakeFolderReadOnly) std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    // A file that cannot even be read gives the getters' defaults, 0 and an empty string. For a
    // readable row the full report is "persistent=false coins=250 skin=zombie_id | coins=999
    // skin=false | errors=1".
    const std::string expectedCoins = c.readable ? "coins=250 skin=zombie_id" : "coins=0 skin=";
    EXPECT_EQ(report, "persistent=false " + expectedCoins + " | coins=999 skin=false | errors=1");

    EXPECT_TRUE(MovedAside(folder).empty());
    EXPECT_TRUE(TempFolder::Read(path) == before) << "the file is untouched";
    // Clears the folder that the StraySideFile row put in the place of SQLite's side file; where
    // nothing is there, remove_all does nothing.
    std::filesystem::remove_all(path + "-shm");
    SqlitePreferences later(path);
    EXPECT_EQ(later.GetInt("coins"), 250) << "the next run finds the progress";
    EXPECT_EQ(later.GetString("skin"), "zombie_id");
    EXPECT_FALSE(later.HasKey("level"));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SqlitePreferencesIntactFileTest,
    ::testing::Values(
        IntactFileCase{"NoFileHandleLeft", nullptr, [] { UseUpFileHandles(0); }, false},
        IntactFileCase{"OneFileHandleLeft", nullptr, [] { UseUpFileHandles(1); }, true},
        IntactFileCase{"FullDisk", nullptr,
                       [] {
                           // No file may grow: as close to a full disk as a test can come, even as root.
                           std::signal(SIGXFSZ, SIG_IGN);
                           // With SIGXFSZ ignored, a write beyond the limit fails with an error
                           // instead of killing the child. The limit applies to files and not to
                           // pipes, so the report still gets through.
                           const rlimit limit{0, 0};
                           setrlimit(RLIMIT_FSIZE, &limit);
                       },
                       true},
        IntactFileCase{"StraySideFile",
                       [](const TempFolder& folder) { std::filesystem::create_directory(folder.File("prefs.db-shm")); },
                       NoLimit, true},
        IntactFileCase{"ReadOnlyFolder", MakeFolderReadOnly, NoLimit, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Ways a store that was saving stops taking writes, and whether it can take them again.
struct UnwritableCase {
    // `prepare` and `mend` may be null; `become` and `breakStore` are called unchecked, so rows
    // that need neither pass AsItIs and Nothing.
    const char* name;
    // In the parent, on the saved file, before the child opens it.
    void (*prepare)(const std::string& path);
    // In the child, before it opens the file; false when the child cannot take the part.
    bool (*become)();
    // In the child, after the file is open and before the play.
    void (*breakStore)();
    // In the child once the play is over, or null when nothing can mend the store.
    void (*mend)(const std::string& path);
};

// Used as both the user and the group id when the tests run as root.
constexpr uid_t kNobody = 65534;

// A file nobody but its owner may write, in a folder everyone may: as root, the child plays as
// another user, since root's writes are not stopped by a file's mode.
void ReadOnlyForOthers(const std::string& path) {
    namespace fs = std::filesystem;
    // The folder is opened to everyone so that the file's own mode is the one thing that stops the
    // write.
    fs::permissions(fs::path(path).parent_path(), fs::perms::all);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}
void ReadOnlyOwnedByThePlayer(const std::string& path) {
    ReadOnlyForOthers(path);
    // Only a file's owner or root may change its mode, and MakeWritable later runs in the child
    // after root is given up. Without root the file already belongs to the player.
    if (geteuid() == 0) (void)!chown(path.c_str(), kNobody, kNobody);
}
bool PlayAsAnotherUser() {
    if (geteuid() != 0) return true;
    // The group has to change first, because a process that has given up root may no longer do it.
    // There is no way back, so this runs only in the child.
    return setgid(kNobody) == 0 && setuid(kNobody) == 0 && geteuid() == kNobody;
}
bool AsItIs() { return true; }
void MakeWritable(const std::string& path) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}
void FillTheDisk() {
    // No file may grow, the journal included: a full disk, as even root meets it.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 0. The hard one stays unlimited, so FreeTheDisk can raise the
    // soft limit again without being root.
    const rlimit limit{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}
void FreeTheDisk(const std::string&) {
    const rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}
// More than a placeholder: the test compares `breakStore` with this function to recognize the rows
// whose file was unwritable from the start.
void Nothing() {}

class SqlitePreferencesUnwritableTest : public ::testing::TestWithParam<UnwritableCase> {};

// A store that cannot take the run's writes keeps them: the run reads back what it meant to
// write (so a level won stays won), the log says once that progress is not being saved, the file
// keeps what it held, and once the store can be written again every kept change reaches it.
TEST_P(SqlitePreferencesUnwritableTest, KeepsTheRunGoingFromMemoryAndSavesWhenItCan) {
    const UnwritableCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    {
        SqlitePreferences prefs(path);
        ASSERT_TRUE(prefs.IsPersistent());
        prefs.SetInt("LastCompletedLevel", 4);
        prefs.SetInt("player_coins_count", 250);
        prefs.SetString("current_skin", "zombie_id");
    }
    if (c.prepare) c.prepare(path);
    const std::string report = InChild([&] {
        ScopedLogCapture log;
        Log::Info("child opens the saved file");
        if (!c.become()) return std::string("cannot play as another user");
        SqlitePreferences prefs(path);
        const bool openedPersistent = prefs.IsPersistent();
        c.breakStore();
        // 96 writes in a row, which must yield a single log message and leave 100 as the value
        // read back.
        for (int level = 5; level <= 100; ++level) prefs.SetInt("LastCompletedLevel", level);
        {
            PreferencesTransaction together;
            prefs.SetInt("player_coins_count", 300);
            prefs.SetFloat("volume", 0.5f);
        }
        prefs.DeleteKey("current_skin");
        std::string out = fmt::format("level={} coins={} volume={} skin={} persistent={} told={}",
                                      prefs.GetInt("LastCompletedLevel"), prefs.GetInt("player_coins_count"),
                                      prefs.GetFloat("volume"), prefs.HasKey("current_skin"), prefs.IsPersistent(),
                                      log->Count(LogLevel::Error, "Progress is not being saved"));
        if (c.mend) {
            // Mending happens in the child, because the kept changes exist only in its store's
            // memory.
            c.mend(path);
            out += fmt::format(" saved={}", prefs.TrySaveAgain());
        }
        return fmt::format("{} | opened persistent={} errors={}", out, openedPersistent,
                           log->Count(LogLevel::Error));
    });
    ASSERT_NE(report, "died");
    if (report == "cannot play as another user") {
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
        GTEST_SKIP() << "running as root without the right to become another user, whose writes a file's mode "
                        "does not stop";
    }
    // For FileOfAnotherOwner the report ends in "told=1 | opened persistent=false errors=1", for
    // DiskFreedAgain in "told=1 saved=true | opened persistent=true errors=1". Since both counts
    // are 1, the message that progress is not being saved has to be the run's only error.
    const bool opensReadOnly = c.breakStore == Nothing;
    std::string expected = "level=100 coins=300 volume=0.5 skin=false persistent=false told=1";
    if (c.mend) expected += " saved=true";
    expected += fmt::format(" | opened persistent={} errors=1", !opensReadOnly);
    EXPECT_EQ(report, expected);

    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    // Lets the next store open the file for writing; the rows without `prepare` never changed its
    // mode.
    if (c.prepare) MakeWritable(path);
    EXPECT_TRUE(MovedAside(folder).empty());
    SqlitePreferences later(path);
    // The file must hold the whole of the run or nothing of it: 100, 300 and 0.5 with the skin
    // gone, or the original 4, 250 and zombie_id with no volume.
    if (c.mend) {
        EXPECT_EQ(later.GetInt("LastCompletedLevel"), 100) << "the kept progress reached the file";
        EXPECT_EQ(later.GetInt("player_coins_count"), 300);
        EXPECT_EQ(later.GetFloat("volume"), 0.5f);
        EXPECT_FALSE(later.HasKey("current_skin"));
    } else {
        EXPECT_EQ(later.GetInt("LastCompletedLevel"), 4) << "the file keeps what it held";
        EXPECT_EQ(later.GetInt("player_coins_count"), 250);
        EXPECT_EQ(later.GetString("current_skin"), "zombie_id");
        EXPECT_FALSE(later.HasKey("volume"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SqlitePreferencesUnwritableTest,
    ::testing::Values(UnwritableCase{"FileOfAnotherOwner", ReadOnlyForOthers, PlayAsAnotherUser, Nothing, nullptr},
                      UnwritableCase{"ReadOnlyFileMadeWritable", ReadOnlyOwnedByThePlayer, PlayAsAnotherUser, Nothing,
                                     MakeWritable},
                      UnwritableCase{"DiskFillsDuringTheRun", nullptr, AsItIs, FillTheDisk, nullptr},
                      UnwritableCase{"DiskFreedAgain", nullptr, AsItIs, FillTheDisk, FreeTheDisk}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePreferencesTest, TransactionStoresItsWritesTogetherOrNotAtAll) {
    TempFolder folder;
    const std::string path = folder.File("prefs.db");
    {
        SqlitePreferences prefs(path);
        prefs.SetInt("session", 1);
        prefs.SetInt("attempts", 4);
    }
    struct Case {
        const char* name;
        bool endScope;  // whether the scope ends before the process is killed
        int session, attempts;
    };
    // Both cases share one file that starts at 1 and 4. The one that must change nothing runs
    // first; after the other, the file holds 2 and 1 and its expectation could no longer be met.
    const Case cases[] = {{"killed inside the scope", false, 1, 4}, {"killed after it", true, 2, 1}};
    for (const auto& c : cases) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Set in the child only, so the parent's PlayerPrefs keeps its own backend.
            PlayerPrefs::SetBackend(std::make_shared<SqlitePreferences>(path));
            {
                // Held by pointer so that reset() can end the scope before the kill. SIGKILL runs
                // no destructors, so without the reset the transaction is still open when the
                // process dies.
                auto transaction = std::make_unique<PreferencesTransaction>();
                {
                    PreferencesTransaction inner;  // a nested scope commits nothing by itself
                    PlayerPrefs::SetInt("session", 2);
                }
                // A normal exit makes the parent's WIFSIGNALED check fail, which is how a problem
                // seen in the child reaches the test result.
                if (PlayerPrefs::GetInt("session") != 2) _exit(3);  // the scope reads its own writes
                PlayerPrefs::SetInt("attempts", 1);
                if (c.endScope) transaction.reset();
                raise(SIGKILL);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << c.name;

        SqlitePreferences prefs(path);
        EXPECT_EQ(prefs.GetInt("session"), c.session) << c.name;
        EXPECT_EQ(prefs.GetInt("attempts"), c.attempts) << c.name;
    }
}

TEST(PlayerPrefsTest, ForwardsToTheCurrentBackend) {
    auto backend = std::make_shared<MemoryPreferences>();
    PlayerPrefs::SetBackend(backend);
    PlayerPrefs::SetInt("level", 4);
    PlayerPrefs::SetString("skin", "gold");
    EXPECT_EQ(backend->GetInt("level"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("skin"), "gold");
    // "level" holds an int, so reading it as a float has to pass the caller's default through.
    EXPECT_EQ(PlayerPrefs::GetFloat("level", 1.5f), 1.5f);
    PlayerPrefs::DeleteKey("level");
    EXPECT_FALSE(backend->HasKey("level"));

    PlayerPrefs::SetBackend(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("skin")) << "a null backend gives a fresh in-memory store";
    PlayerPrefs::SetInt("x", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
    EXPECT_FALSE(backend->HasKey("x"));
    // The backend is shared by the whole process; this drops the store holding "x" so that later
    // tests do not see it.
    PlayerPrefs::SetBackend(nullptr);
}

}  // namespace
}  // namespace engine
