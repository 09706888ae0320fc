// One preferences write against the bare SQLite upsert it stands on, with the same file
// settings (WAL, synchronous=NORMAL, one transaction per write). The wrapper should cost at
// most a fifth more than the bare statement.
#include "engine/platform/SqlitePreferences.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zesto-prefs-bench-XXXXXX").string();
        // mkdtemp edits the string's own buffer, so the finished name is read back from pattern,
        // and only on success.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        // The error_code overload reports file errors instead of throwing; an exception leaving a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File(const char* name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

void SqlitePreferencesSetInt(benchmark::State& state) {
    // Declared before the database, so it is destroyed after it and the files are closed before
    // their folder is removed.
    BenchFolder folder;
    engine::SqlitePreferences prefs(folder.File("prefs.db"));
    int value = 0;
    // The value changes on each write, so no iteration stores what is already there; the read-back
    // below expects the last one.
    for (auto _ : state) prefs.SetInt("coins", ++value);
    if (prefs.GetInt("coins") != value) state.SkipWithError("the last value was not stored");
}

void BareSqliteUpsert(benchmark::State& state) {
    BenchFolder folder;
    sqlite3* db = nullptr;
    sqlite3_open_v2(folder.File("bare.db").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // WITHOUT ROWID keeps the rows in the primary key's own tree, so an upsert has one tree to
    // update, not a table and a separate index.
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    // Prepared once, outside the timed loop, so parsing the SQL is not part of the cost. The first
    // pass inserts the row and later ones take the conflict branch.
    sqlite3_prepare_v3(db,
                       "INSERT INTO preferences(key, type, value) VALUES(?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    int value = 0;
    for (auto _ : state) {
        // 5 is the byte length of "coins" without its terminator. SQLITE_STATIC spares a copy,
        // which a literal allows because it outlives the statement.
        sqlite3_bind_text(upsert, 1, "coins", 5, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, 0);
        sqlite3_bind_int(upsert, 3, ++value);
        // There is no BEGIN, so each step commits as a transaction of its own.
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        // A stepped statement must be reset before it accepts new bindings; without this the next
        // binds would fail.
        sqlite3_reset(upsert);
    }
    // Finalised before closing, since sqlite3_close refuses with SQLITE_BUSY while a statement is
    // still open.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(SqlitePreferencesSetInt);
BENCHMARK(BareSqliteUpsert);

BENCHMARK_MAIN();
