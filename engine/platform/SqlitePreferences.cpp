/*
 * Stores preferences in an SQLite file and goes on in memory when the file cannot be used. While
 * memory_ is null, reads and writes go straight to the file. Once it is set, it lies over the
 * file: writes go to it, and reads look at the file only for keys this run has not changed. Later
 * writes, the end of a transaction, TrySaveAgain and the destructor try to put the kept changes
 * into the file; when that works, memory_ is dropped. mutex_ guards this state, and the private
 * helpers expect their caller to hold it.
 */
#include "engine/platform/SqlitePreferences.h"

#include "engine/core/Log.h"
#include "engine/data/Overloaded.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <set>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// These numbers are written to the type column, so changing one would make values already stored
// unreadable.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;
// How long SQLite waits for another connection's lock before it answers SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 200;

// Extended codes carry the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, SQLITE_BUSY.
bool IsLockError(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// UTC, in a form fit for a file name, such as 20240131-142530.
std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// A file name as an SQLite URI, so that parameters can be added to it.
std::string FileUri(const std::string& path) {
    const std::string absolute = std::filesystem::absolute(path).string();
    std::string uri = "file:";
    for (const char c : absolute) {
        // These three have a meaning in a URI: a '?' in the file's name would start the
        // parameters, so it is written as %3F, '#' as %23 and '%' itself as %25.
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri;
}

// An empty key still has to bind as text: a null pointer would bind SQL NULL.
const char* KeyData(std::string_view key) { return key.data() ? key.data() : ""; }

}  // namespace

// Chooses how this run works from how the first open went. A damaged file is moved aside and
// replaced, a file that does not exist is tried again later, a file that can only be read is read
// beneath the memory store, and a locked or unreadable one is left alone while memory serves
// alone.
SqlitePreferences::SqlitePreferences(std::string path) : path_(std::move(path)) {
    MatchSideFilesToTheFile();
    std::string error;
    const OpenResult first = TryOpen(error);
    if (first == OpenResult::Ok) return;
    // A failed open can leave a handle and some prepared statements behind, which must go before
    // the file is moved or opened another way.
    Close();

    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing and is not treated as a free name.
    const bool exists = std::filesystem::exists(std::filesystem::symlink_status(path_, ec));
    if (first == OpenResult::Damaged && exists) {
        const std::string movedTo = MoveAside();
        if (movedTo.empty()) {
            Log::Error("Preferences file {} is damaged ({}) and could not be moved aside; "
                       "preferences are kept in memory for this run",
                       path_, error);
            UseMemory();
            return;
        }
        Log::Error("Preferences file {} is damaged ({}); moved it to {} and started an empty store", path_, error,
                   movedTo);
        std::string reopenError;
        if (TryOpen(reopenError) != OpenResult::Ok) {
            Close();
            Log::Error("Preferences file {} could not be created again ({}); preferences are kept in memory for this run",
                       path_, reopenError);
            UseMemory();
        }
        return;
    }

    // Whatever else went wrong, the file may well hold the player's progress intact: it is
    // left where it is and not written in this run.
    if (!exists) {
        Log::Error("Progress is not being saved: preferences file {} cannot be created ({}). The game goes on from "
                   "this run's changes, kept in memory, and tries to save them again every {:g} s",
                   path_, error, kRetrySeconds);
        UseMemory();
        // Memory holds the whole store, and a later try may make the file, but only while no
        // other program has made one in the meantime.
        fileWiped_ = true;
        createOnly_ = true;
        retry_ = true;
        told_ = true;
        nextRetry_ = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                            std::chrono::duration<double>(kRetrySeconds));
        return;
    }
    const char* why = first == OpenResult::Locked ? "is locked by another process" : "cannot be opened for writing";
    std::string readError;
    // A locked file is not tried read-only.
    if (first != OpenResult::Locked && TryOpenReadOnly(readError) == OpenResult::Ok) {
        Log::Error("Progress is not being saved: preferences file {} {} ({}). It is left as it is and read "
                   "read-only; the game goes on from this run's changes, kept in memory, and tries to save them "
                   "again every {:g} s",
                   path_, why, error, kRetrySeconds);
        mode_ = Mode::ReadOnly;
        // An empty layer: keys this run has not touched are still answered by the file through
        // select_.
        memory_ = std::make_unique<MemoryPreferences>();
        retry_ = true;
        told_ = true;
        nextRetry_ = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                            std::chrono::duration<double>(kRetrySeconds));
        return;
    }
    Close();
    if (!readError.empty()) error += "; read-only: " + readError;
    Log::Error("Preferences file {} {} ({}); left it as it is, preferences are kept in memory for this run", path_,
               why, error);
    UseMemory();
}

SqlitePreferences::~SqlitePreferences() {
    {
        std::lock_guard lock(mutex_);
        // The last chance to save, so it does not wait for nextRetry_.
        if (memory_ && retry_ && !TrySaveAgainLocked()) {
            Log::Error("Preferences file {} still cannot be written: the progress of this run is not saved", path_);
        }
    }
    Close();
}

// False while changes are kept in memory, even if the file itself is open for writing.
bool SqlitePreferences::IsPersistent() const {
    std::lock_guard lock(mutex_);
    return mode_ == Mode::ReadWrite && !memory_;
}

bool SqlitePreferences::TrySaveAgain() {
    std::lock_guard lock(mutex_);
    return TrySaveAgainLocked();
}

// Opens the file for writing, checks it, makes the table if the database is empty, and prepares
// the four statements. On any result but Ok the handle may still be open, and the caller has to
// call Close.
SqlitePreferences::OpenResult SqlitePreferences::TryOpen(std::string& error) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path_).parent_path();
    // The error code is not looked at: if the folder could not be made, the open below fails and
    // reports it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);

    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Failure(rc, error);
    // Gives finer error codes from here on, which is why the checks mask them down to the primary
    // code.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // The schema is checked before anything is written, so a file that is not ours is left
    // exactly as it was.
    bool needsTable = false;
    const OpenResult schema = CheckSchema(error, needsTable);
    if (schema != OpenResult::Ok) return schema;
    // SQLite opens a file it may not write (mode 444, another owner's) read-only without a word.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "the file may only be read";
        return OpenResult::Failed;
    }

    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    std::string mode;
    // The text belongs to the statement, so it is copied before the statement is finalized.
    if (rc == SQLITE_ROW) mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW) return Failure(rc, error);
    // Not a failure: the store also works with another journal mode.
    if (mode != "wal") Log::Warning("Preferences file {} could not use the WAL journal (mode {})", path_, mode);

    rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(rc, error);

    if (needsTable) {
        // The value column has no declared type, so SQLite keeps integers, floats and text as they
        // were bound. It may also be NULL, because a NaN is stored that way.
        rc = sqlite3_exec(db_,
                          "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                          "WITHOUT ROWID",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Failure(rc, error);
    }
    // A file can open and read while it cannot take a write (a side file SQLite may only
    // read, for one); that shows when a write transaction begins.
    rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(rc, error);
    rc = sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(rc, error);

    const struct {
        sqlite3_stmt** target;
        const char* sql;
    } statements[] = {
        {&select_, "SELECT type, value FROM preferences WHERE key = ?1"},
        {&upsert_, "INSERT INTO preferences(key, type, value) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&delete_, "DELETE FROM preferences WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM preferences"},
    };
    // Preparing needs the table to exist, so this comes after the CREATE. The persistent flag
    // tells SQLite that the statements will be kept and reused.
    for (const auto& s : statements) {
        rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.target, nullptr);
        if (rc != SQLITE_OK) return Failure(rc, error);
    }
    return OpenResult::Ok;
}

SqlitePreferences::OpenResult SqlitePreferences::TryOpenReadOnly(std::string& error) {
    const OpenResult plain = OpenReadOnly(path_, SQLITE_OPEN_READONLY, error);
    if (plain == OpenResult::Ok) return plain;
    Close();
    // A WAL file whose shared-memory side file cannot be made (a read-only folder, no room, a
    // stray file in its place) still reads as it stood at its last checkpoint, which is the
    // whole of it after a clean close.
    std::string immutableError;
    const OpenResult immutable =
        OpenReadOnly(FileUri(path_) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, immutableError);
    if (immutable != OpenResult::Ok) error += "; " + immutableError;
    return immutable;
}

// Opens and checks like TryOpen but changes nothing. Only select_ is prepared; the writing
// statements stay null, so the file can serve reads only.
SqlitePreferences::OpenResult SqlitePreferences::OpenReadOnly(const std::string& name, int flags, std::string& error) {
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) return Failure(rc, error);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    bool needsTable = false;
    const OpenResult schema = CheckSchema(error, needsTable);
    if (schema != OpenResult::Ok) return schema;
    // An empty database has nothing to read, and the table cannot be made here.
    if (needsTable) {
        error = "no preferences table";
        return OpenResult::Failed;
    }
    rc = sqlite3_prepare_v3(db_, "SELECT type, value FROM preferences WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                            &select_, nullptr);
    if (rc != SQLITE_OK) return Failure(rc, error);
    return OpenResult::Ok;
}

// Turns an SQLite code into the result the constructor acts on. Only corruption or a file that is
// no database counts as Damaged, since that result gets the file moved away. It must run before
// another call on db_ replaces the error text.
SqlitePreferences::OpenResult SqlitePreferences::Failure(int rc, std::string& error) const {
    // An open that could not even allocate a handle leaves db_ null, so the text then comes from
    // the code alone.
    error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    const int primary = rc & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return OpenResult::Damaged;
    return IsLockError(rc) ? OpenResult::Locked : OpenResult::Failed;
}

// Tells our store, an empty database and anything else apart. Ok with needsTable set means the
// database is empty and the caller may make the table; needsTable is left alone otherwise.
SqlitePreferences::OpenResult SqlitePreferences::CheckSchema(std::string& error, bool& needsTable) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    // quick_check answers a single row "ok" for a sound database; otherwise its first row
    // describes a problem.
    if (rc == SQLITE_ROW) {
        const std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (verdict != "ok") {
            sqlite3_finalize(statement);
            error = "damaged database: " + Log::Clip(verdict, 200);
            return OpenResult::Damaged;
        }
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW) return Failure(rc, error);

    // The table must have exactly our columns with the key as primary key; a database with
    // other tables but not ours belongs to something else.
    std::set<std::string> columns;
    bool keyIsPrimary = false;
    rc = sqlite3_prepare_v2(db_, "SELECT name, pk FROM pragma_table_info('preferences')", -1, &statement, nullptr);
    // rc is set back to SQLITE_OK after each row to keep the loop going, so it ends with
    // SQLITE_DONE after the last row or with the error that stopped it.
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (name == "key" && sqlite3_column_int(statement, 1) == 1) keyIsPrimary = true;
        columns.insert(name);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return Failure(rc, error);
    // A missing table yields no rows, so an empty set means there is no preferences table.
    if (!columns.empty()) {
        if (columns == std::set<std::string>{"key", "type", "value"} && keyIsPrimary) return OpenResult::Ok;
        error = "the preferences table has another schema";
        return OpenResult::Failed;
    }

    int tables = 0;
    // Counts every schema object, so a database that holds only a view or someone else's table is
    // refused too.
    rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_schema", -1, &statement, nullptr);
    if (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) tables = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW) return Failure(rc, error);
    if (tables > 0) {
        error = "a database without a preferences table";
        return OpenResult::Failed;
    }
    needsTable = true;
    return OpenResult::Ok;
}

// Finalizes the statements before closing their connection. Null pointers are harmless to SQLite,
// so this works after a half-finished open, and clearing them lets it be called again.
void SqlitePreferences::Close() {
    for (sqlite3_stmt** s : {&select_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Renames the damaged file and its side files, and answers the new name, or an empty string if the
// main file could not be renamed.
std::string SqlitePreferences::MoveAside() {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string target = path_ + ".corrupt-" + Timestamp();
    // Avoids replacing an earlier copy from the same second: a taken name gets "-1", then "-2" and
    // so on.
    for (int n = 1; fs::exists(fs::symlink_status(target, ec)); ++n) {
        target = path_ + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
    }
    fs::rename(path_, target, ec);
    if (ec) return {};
    // A WAL left beside a replaced file would be replayed into the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!fs::exists(fs::symlink_status(path_ + suffix, ec))) continue;
        fs::rename(path_ + suffix, target + suffix, ec);
        // A side file that cannot be moved is deleted, since it must not stay beside the new
        // store.
        if (ec) fs::remove(path_ + suffix, ec);
    }
    return target;
}

void SqlitePreferences::MatchSideFilesToTheFile() const {
    // SQLite makes its side files with the file's mode: those made while the file could only be
    // read stay read-only after the file is made writable again, and would keep every later open
    // from writing. Only regular side files of our own user are touched.
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::perms mode = fs::status(path_, ec).permissions();
    // If the owner may not write the file, there is no writable mode to pass on to the side files.
    if (ec || (mode & fs::perms::owner_write) == fs::perms::none) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string side = path_ + suffix;
        struct stat info {};
        // lstat looks at the entry itself, so a symbolic link is skipped and not followed.
        if (lstat(side.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) continue;
        // With the store at 0644 and a "-wal" file left at 0444, the side file becomes 0644.
        if (fs::status(side, ec).permissions() != mode) fs::permissions(side, mode, ec);
    }
}

// Does not arm the retry; a caller that wants later attempts sets retry_ and nextRetry_ itself.
void SqlitePreferences::UseMemory() {
    mode_ = Mode::Memory;
    memory_ = std::make_unique<MemoryPreferences>();
}

// Whether the file, and not memory, has the answer for this key. memory_ must be set, so callers
// test it first. A key deleted in this run answers false here, and memory then reports it as
// absent.
bool SqlitePreferences::ReadsFile(std::string_view key) const {
    return mode_ != Mode::Memory && select_ && !fileWiped_ && !deletedFromFile_.contains(key) && !memory_->HasKey(key);
}

// Notes a change made inside an open file transaction, so that it can be replayed into memory if
// SQLite rolls the transaction back. No value means the key is deleted; all means every key is.
void SqlitePreferences::Record(std::string_view key, std::optional<MemoryPreferences::Value> value, bool all) {
    if (transactionOpen_) transactionChanges_.push_back({std::string(key), std::move(value), all});
}

void SqlitePreferences::ApplyToMemory(std::string_view key, const std::optional<MemoryPreferences::Value>& value,
                                      bool all) {
    if (all) {
        memory_->DeleteAll();
        // With the whole file hidden, the deletions of single keys have nothing left to hide.
        deletedFromFile_.clear();
        fileWiped_ = true;
    } else if (!value) {
        memory_->DeleteKey(key);
        // Remembered so that the file's old value does not show through, and so that a later flush
        // deletes it there. Setting the key again leaves this mark in place, which does no harm:
        // memory is asked first, and the flush deletes before it writes.
        deletedFromFile_.emplace(key);
    } else {
        std::visit(Overloaded{[&](int v) { memory_->SetInt(key, v); }, [&](float v) { memory_->SetFloat(key, v); },
                              [&](const std::string& v) { memory_->SetString(key, v); }},
                   *value);
    }
}

// Switches to keeping changes in memory after a write to the file has failed. The scope depth is
// left as it is, so the remaining writes of an open scope go to memory and its end still balances.
void SqlitePreferences::KeepInMemory(const std::string& why) {
    if (!memory_) memory_ = std::make_unique<MemoryPreferences>();
    if (transactionOpen_) {
        // SQLite rolls back by itself on some errors; a second ROLLBACK would then fail, so
        // autocommit is checked first.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        transactionOpen_ = false;
        // In order, since a later change may undo an earlier one. If a = 1 and b = 2 went through
        // and c = 3 failed, the rollback took a and b out of the file, and this brings them back
        // in memory.
        for (const Change& change : transactionChanges_) ApplyToMemory(change.key, change.value, change.all);
    }
    transactionChanges_.clear();
    retry_ = true;
    nextRetry_ = std::chrono::steady_clock::now() +
                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(kRetrySeconds));
    // One message per outage; FlushKept clears told_ once saving works again.
    if (told_) return;
    told_ = true;
    Log::Error("Progress is not being saved: preferences file {} cannot be written ({}). The game goes on from this "
               "run's changes, kept in memory, and tries to save them again every {:g} s",
               path_, why, kRetrySeconds);
}

void SqlitePreferences::AbsorbFile() {
    // After a wipe nothing in the file counts any more, and without a handle there is nothing to
    // read.
    if (fileWiped_ || !db_) return;
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM preferences", -1, &all, nullptr) == SQLITE_OK) {
        while (sqlite3_step(all) == SQLITE_ROW) {
            const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 0)),
                                  static_cast<size_t>(sqlite3_column_bytes(all, 0)));
            // This run's changes win: if the file has a = 1 and b = 2, and this run set a = 5 and
            // deleted b, then a stays 5 and b does not come back.
            if (deletedFromFile_.contains(key) || memory_->HasKey(key)) continue;
            const int type = sqlite3_column_int(all, 1);
            if (type == kTypeInt) {
                memory_->SetInt(key, sqlite3_column_int(all, 2));
            } else if (type == kTypeFloat) {
                memory_->SetFloat(key, sqlite3_column_type(all, 2) == SQLITE_NULL
                                           ? std::numeric_limits<float>::quiet_NaN()
                                           : static_cast<float>(sqlite3_column_double(all, 2)));
            } else if (type == kTypeString && sqlite3_column_type(all, 2) == SQLITE_TEXT) {
                memory_->SetString(key, std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(all, 2)),
                                                         static_cast<size_t>(sqlite3_column_bytes(all, 2))));
            }
        }
    }
    sqlite3_finalize(all);
    // Memory now holds the whole store: written back, it replaces what the file holds.
    deletedFromFile_.clear();
    fileWiped_ = true;
}

// Writes the kept changes in one transaction: the wipe, then the single deletions, then the
// values. That order lets a key that was deleted and set again end with its new value. If any step
// fails, everything is rolled back and memory_ stays as it was for the next try.
bool SqlitePreferences::FlushKept() {
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    auto step = [this](sqlite3_stmt* statement) {
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
        return done;
    };
    bool ok = !fileWiped_ || step(deleteAll_);
    for (const std::string& key : deletedFromFile_) {
        if (!ok) break;
        sqlite3_bind_text(delete_, 1, KeyData(key), static_cast<int>(key.size()), SQLITE_STATIC);
        ok = step(delete_);
    }
    // Values() answers a copy that lives as long as the loop, so the text bound with SQLITE_STATIC
    // stays valid through each step.
    for (const auto& [key, value] : memory_->Values()) {
        if (!ok) break;
        sqlite3_bind_text(upsert_, 1, KeyData(key), static_cast<int>(key.size()), SQLITE_STATIC);
        std::visit(Overloaded{[&](int v) {
                                  sqlite3_bind_int(upsert_, 2, kTypeInt);
                                  sqlite3_bind_int(upsert_, 3, v);
                              },
                              [&](float v) {
                                  sqlite3_bind_int(upsert_, 2, kTypeFloat);
                                  sqlite3_bind_double(upsert_, 3, v);
                              },
                              [&](const std::string& v) {
                                  sqlite3_bind_int(upsert_, 2, kTypeString);
                                  sqlite3_bind_text(upsert_, 3, KeyData(v), static_cast<int>(v.size()), SQLITE_STATIC);
                              }},
                   value);
        ok = step(upsert_);
    }
    if (ok) ok = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    // From here on reads and writes go straight to the file again.
    memory_.reset();
    deletedFromFile_.clear();
    fileWiped_ = false;
    told_ = false;
    Log::Info("Preferences file {} can be written again: the progress of this run is saved", path_);
    return true;
}

// No timer runs: a retry happens when a write or the end of a transaction comes by after
// nextRetry_. The time limit keeps a failing disk from being tried on every write.
void SqlitePreferences::RetryWhenDue() {
    if (!retry_ || transactionDepth_ > 0 || std::chrono::steady_clock::now() < nextRetry_) return;
    TrySaveAgainLocked();
}

// Tries to save the kept changes, and answers whether the file now holds everything. With nothing
// kept it is true for a writable file. Inside a scope it refuses, because flushing would store
// part of that scope early.
bool SqlitePreferences::TrySaveAgainLocked() {
    if (!memory_) return mode_ == Mode::ReadWrite;
    if (!retry_ || transactionDepth_ > 0) return false;
    // Moved on before the attempt, so that a failed one also waits its full turn.
    nextRetry_ = std::chrono::steady_clock::now() +
                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(kRetrySeconds));
    // The handle can already write and only a write had failed, so flushing is enough.
    if (mode_ == Mode::ReadWrite) return FlushKept();
    // The file was opened read-only (or not at all after an earlier try): memory takes over the
    // whole store before the handle is swapped for one that may write.
    if (mode_ == Mode::ReadOnly) AbsorbFile();
    if (createOnly_) {
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(path_, ec))) {
            Log::Error("Preferences file {} was made by something else meanwhile; it is left as it is and this run's "
                       "progress stays unsaved",
                       path_);
            // Memory knows nothing of what that file holds, and flushing would wipe it, so the
            // retries end here.
            retry_ = false;
            return false;
        }
    }
    Close();
    MatchSideFilesToTheFile();
    std::string error;
    if (TryOpen(error) != OpenResult::Ok) {
        Log::Debug("Preferences file {} still cannot be opened for writing ({})", path_, error);
        Close();
        // No handle is left, so reads have to come from memory alone.
        mode_ = Mode::Memory;
        return false;
    }
    // Set before flushing: if the flush fails, the next try keeps this handle and only flushes
    // again.
    mode_ = Mode::ReadWrite;
    createOnly_ = false;
    return FlushKept();
}

// Runs one statement; what completes the logged phrase "could not ...".
bool SqlitePreferences::Exec(const char* sql, const char* what) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Log::Error("Preferences file {}: could not {} ({})", path_, what, sqlite3_errmsg(db_));
    return false;
}

void SqlitePreferences::BeginTransaction() {
    std::lock_guard lock(mutex_);
    // The depth is counted even when no file transaction is started, so that each EndTransaction
    // has its match.
    if (transactionDepth_++ > 0 || mode_ != Mode::ReadWrite || memory_) return;
    // Immediate, so that a file locked by another writer shows here and not at the commit.
    transactionOpen_ = Exec("BEGIN IMMEDIATE", "begin a transaction; its writes are stored one by one");
}

void SqlitePreferences::EndTransaction() {
    std::lock_guard lock(mutex_);
    if (transactionDepth_ == 0) {
        Log::Error("Preferences file {}: a transaction ended that never began", path_);
        return;
    }
    // With two nested scopes the first end takes the depth from 2 to 1 and stops here; the second
    // reaches 0 and commits.
    if (--transactionDepth_ > 0) return;
    if (!transactionOpen_) {
        if (memory_) RetryWhenDue();  // writes kept in memory wait for the scope's end
        return;
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The text is built before KeepInMemory rolls back, as that call would replace SQLite's
        // message. The recorded changes then move to memory.
        KeepInMemory(fmt::format("could not commit: {}", sqlite3_errmsg(db_)));
        return;
    }
    transactionOpen_ = false;
    transactionChanges_.clear();
}

// Binds the key and takes one step. On true the statement stands on its row, and the caller has to
// read the columns and then call Finish. On false it is already reset; a read error is logged and
// looks like a missing key, so getters answer their default.
bool SqlitePreferences::StepWithKey(sqlite3_stmt* statement, std::string_view key, const char* what) const {
    // SQLITE_STATIC makes no copy, so key has to stay valid until the step is done; the next use
    // binds a new one first.
    sqlite3_bind_text(statement, 1, KeyData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) {
        Log::Error("Preferences file {}: could not {} '{}' ({})", path_, what, Log::Clip(key), sqlite3_errmsg(db_));
    }
    sqlite3_reset(statement);
    return false;
}

void SqlitePreferences::Finish(sqlite3_stmt* statement) const { sqlite3_reset(statement); }

// Binds the key and type, lets bindValue fill the third parameter, and runs the statement. False
// leaves the error text in db_ for the caller to report.
bool SqlitePreferences::Upsert(std::string_view key, int type, auto&& bindValue) {
    sqlite3_bind_text(upsert_, 1, KeyData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, type);
    bindValue(upsert_);
    const int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    return rc == SQLITE_DONE;
}

// Stores one value in the file, or in memory once a write has failed or the file is not writable.
// The caller holds mutex_.
void SqlitePreferences::Write(std::string_view key, MemoryPreferences::Value value) {
    if (memory_) {
        ApplyToMemory(key, value, false);
        RetryWhenDue();
        return;
    }
    // Recorded before the attempt, so a change that fails is among those replayed.
    Record(key, value);
    const bool written = std::visit(
        Overloaded{[&](int v) { return Upsert(key, kTypeInt, [v](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, v); }); },
                   [&](float v) { return Upsert(key, kTypeFloat, [v](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, v); }); },
                   [&](const std::string& v) {
                       return Upsert(key, kTypeString, [&v](sqlite3_stmt* s) {
                           sqlite3_bind_text(s, 3, KeyData(v), static_cast<int>(v.size()), SQLITE_STATIC);
                       });
                   }},
        value);
    if (written) return;
    KeepInMemory(fmt::format("could not write '{}': {}", Log::Clip(key), sqlite3_errmsg(db_)));
    // Outside a transaction nothing was recorded, so the change is applied here. Inside one it has
    // just been replayed, and applying the same change twice makes no difference.
    ApplyToMemory(key, value, false);
}

bool SqlitePreferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (memory_ && !ReadsFile(key)) return memory_->HasKey(key);
    const bool found = StepWithKey(select_, key, "read");
    if (found) Finish(select_);
    return found;
}

// Deleting a key that is not there succeeds too, since SQLite then finishes without touching a
// row.
void SqlitePreferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (memory_) {
        ApplyToMemory(key, std::nullopt, false);
        RetryWhenDue();
        return;
    }
    Record(key, std::nullopt);
    sqlite3_bind_text(delete_, 1, KeyData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(delete_);
    sqlite3_reset(delete_);
    if (rc == SQLITE_DONE) return;
    KeepInMemory(fmt::format("could not delete '{}': {}", Log::Clip(key), sqlite3_errmsg(db_)));
    ApplyToMemory(key, std::nullopt, false);
}

void SqlitePreferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (memory_) {
        ApplyToMemory({}, std::nullopt, true);
        RetryWhenDue();
        return;
    }
    Record({}, std::nullopt, true);
    const int rc = sqlite3_step(deleteAll_);
    sqlite3_reset(deleteAll_);
    if (rc == SQLITE_DONE) return;
    KeepInMemory(fmt::format("could not delete all keys: {}", sqlite3_errmsg(db_)));
    ApplyToMemory({}, std::nullopt, true);
}

int SqlitePreferences::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    if (memory_ && !ReadsFile(key)) return memory_->GetInt(key, defaultValue);
    if (!StepWithKey(select_, key, "read")) return defaultValue;
    int result = defaultValue;
    // Column 0 is the type and column 1 the value. Both have to fit, so a key stored as a float
    // answers the default.
    if (sqlite3_column_int(select_, 0) == kTypeInt && sqlite3_column_type(select_, 1) == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(select_, 1);
        // A stored 3000000000 does not fit an int and answers the default instead of being cut
        // down.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            result = static_cast<int>(value);
        }
    }
    Finish(select_);
    return result;
}

float SqlitePreferences::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    if (memory_ && !ReadsFile(key)) return memory_->GetFloat(key, defaultValue);
    if (!StepWithKey(select_, key, "read")) return defaultValue;
    float result = defaultValue;
    if (sqlite3_column_int(select_, 0) == kTypeFloat) {
        const int columnType = sqlite3_column_type(select_, 1);
        // A whole number stored as an integer is accepted as well: 2 reads as 2.0.
        if (columnType == SQLITE_FLOAT || columnType == SQLITE_INTEGER) {
            result = static_cast<float>(sqlite3_column_double(select_, 1));
        } else if (columnType == SQLITE_NULL) {
            result = std::numeric_limits<float>::quiet_NaN();  // SQLite stores NaN as NULL
        }
    }
    Finish(select_);
    return result;
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    if (memory_ && !ReadsFile(key)) return memory_->GetString(key, defaultValue);
    if (!StepWithKey(select_, key, "read")) return std::string(defaultValue);
    std::string result(defaultValue);
    if (sqlite3_column_int(select_, 0) == kTypeString && sqlite3_column_type(select_, 1) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
        // The length comes from SQLite, so text with a zero byte inside is kept whole. It is
        // copied before Finish, which ends the life of the pointer.
        result.assign(text, static_cast<size_t>(sqlite3_column_bytes(select_, 1)));
    }
    Finish(select_);
    return result;
}

void SqlitePreferences::SetInt(std::string_view key, int value) {
    std::lock_guard lock(mutex_);
    Write(key, value);
}

void SqlitePreferences::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(mutex_);
    Write(key, value);
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    // Copied into an owned string, because the value may have to live on in memory_ or in the list
    // of transaction changes.
    Write(key, std::string(value));
}

}  // namespace engine
