#include "engine/platform/SqlitePreferences.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <set>
#include <system_error>

namespace engine {
namespace {

constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;
constexpr int kBusyTimeoutMs = 200;

bool IsLockError(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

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

SqlitePreferences::SqlitePreferences(std::string path) : path_(std::move(path)) {
    std::string error;
    const OpenResult first = TryOpen(error);
    if (first == OpenResult::Ok) return;
    Close();

    std::error_code ec;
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
        Log::Error("Preferences file {} cannot be created ({}); preferences are kept in memory for this run", path_,
                   error);
        UseMemory();
        return;
    }
    const char* why = first == OpenResult::Locked ? "is locked by another process" : "cannot be opened for writing";
    std::string readError;
    if (first != OpenResult::Locked && TryOpenReadOnly(readError) == OpenResult::Ok) {
        Log::Error("Preferences file {} {} ({}); left it as it is and read it read-only: "
                   "changes in this run are kept in memory and not saved",
                   path_, why, error);
        mode_ = Mode::ReadOnly;
        memory_ = std::make_unique<MemoryPreferences>();
        return;
    }
    Close();
    if (!readError.empty()) error += "; read-only: " + readError;
    Log::Error("Preferences file {} {} ({}); left it as it is, preferences are kept in memory for this run", path_,
               why, error);
    UseMemory();
}

SqlitePreferences::~SqlitePreferences() { Close(); }

SqlitePreferences::OpenResult SqlitePreferences::TryOpen(std::string& error) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);

    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Failure(rc, error);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // The schema is checked before anything is written, so a file that is not ours is left
    // exactly as it was.
    bool needsTable = false;
    const OpenResult schema = CheckSchema(error, needsTable);
    if (schema != OpenResult::Ok) return schema;

    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    std::string mode;
    if (rc == SQLITE_ROW) mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW) return Failure(rc, error);
    if (mode != "wal") Log::Warning("Preferences file {} could not use the WAL journal (mode {})", path_, mode);

    rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(rc, error);

    if (needsTable) {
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

SqlitePreferences::OpenResult SqlitePreferences::OpenReadOnly(const std::string& name, int flags, std::string& error) {
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) return Failure(rc, error);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    bool needsTable = false;
    const OpenResult schema = CheckSchema(error, needsTable);
    if (schema != OpenResult::Ok) return schema;
    if (needsTable) {
        error = "no preferences table";
        return OpenResult::Failed;
    }
    rc = sqlite3_prepare_v3(db_, "SELECT type, value FROM preferences WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                            &select_, nullptr);
    if (rc != SQLITE_OK) return Failure(rc, error);
    return OpenResult::Ok;
}

SqlitePreferences::OpenResult SqlitePreferences::Failure(int rc, std::string& error) const {
    error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    const int primary = rc & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return OpenResult::Damaged;
    return IsLockError(rc) ? OpenResult::Locked : OpenResult::Failed;
}

SqlitePreferences::OpenResult SqlitePreferences::CheckSchema(std::string& error, bool& needsTable) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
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
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (name == "key" && sqlite3_column_int(statement, 1) == 1) keyIsPrimary = true;
        columns.insert(name);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return Failure(rc, error);
    if (!columns.empty()) {
        if (columns == std::set<std::string>{"key", "type", "value"} && keyIsPrimary) return OpenResult::Ok;
        error = "the preferences table has another schema";
        return OpenResult::Failed;
    }

    int tables = 0;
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

void SqlitePreferences::Close() {
    for (sqlite3_stmt** s : {&select_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::string SqlitePreferences::MoveAside() {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string target = path_ + ".corrupt-" + Timestamp();
    for (int n = 1; fs::exists(fs::symlink_status(target, ec)); ++n) {
        target = path_ + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
    }
    fs::rename(path_, target, ec);
    if (ec) return {};
    // A WAL left beside a replaced file would be replayed into the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!fs::exists(fs::symlink_status(path_ + suffix, ec))) continue;
        fs::rename(path_ + suffix, target + suffix, ec);
        if (ec) fs::remove(path_ + suffix, ec);
    }
    return target;
}

void SqlitePreferences::UseMemory() {
    mode_ = Mode::Memory;
    memory_ = std::make_unique<MemoryPreferences>();
}

bool SqlitePreferences::ReadsFile(std::string_view key) const {
    return mode_ == Mode::ReadOnly && !fileWiped_ && !deletedFromFile_.contains(key) && !memory_->HasKey(key);
}

bool SqlitePreferences::Exec(const char* sql, const char* what) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Log::Error("Preferences file {}: could not {} ({})", path_, what, sqlite3_errmsg(db_));
    return false;
}

void SqlitePreferences::BeginTransaction() {
    std::lock_guard lock(mutex_);
    if (transactionDepth_++ > 0 || mode_ != Mode::ReadWrite) return;
    // Immediate, so that a file locked by another writer shows here and not at the commit.
    transactionOpen_ = Exec("BEGIN IMMEDIATE", "begin a transaction; its writes are stored one by one");
}

void SqlitePreferences::EndTransaction() {
    std::lock_guard lock(mutex_);
    if (transactionDepth_ == 0) {
        Log::Error("Preferences file {}: a transaction ended that never began", path_);
        return;
    }
    if (--transactionDepth_ > 0 || !transactionOpen_) return;
    transactionOpen_ = false;
    if (!Exec("COMMIT", "commit a transaction; its writes are lost")) {
        if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK", "roll back a failed transaction");
    }
}

bool SqlitePreferences::StepWithKey(sqlite3_stmt* statement, std::string_view key, const char* what) const {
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

void SqlitePreferences::Upsert(std::string_view key, int type, const char* what, auto&& bindValue) {
    sqlite3_bind_text(upsert_, 1, KeyData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, type);
    bindValue(upsert_);
    const int rc = sqlite3_step(upsert_);
    if (rc != SQLITE_DONE) {
        Log::Error("Preferences file {}: could not {} '{}' ({})", path_, what, Log::Clip(key), sqlite3_errmsg(db_));
    }
    sqlite3_reset(upsert_);
}

bool SqlitePreferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (memory_ && !ReadsFile(key)) return memory_->HasKey(key);
    const bool found = StepWithKey(select_, key, "read");
    if (found) Finish(select_);
    return found;
}

void SqlitePreferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (memory_) {
        memory_->DeleteKey(key);
        if (mode_ == Mode::ReadOnly) deletedFromFile_.emplace(key);
        return;
    }
    StepWithKey(delete_, key, "delete");
}

void SqlitePreferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (memory_) {
        memory_->DeleteAll();
        deletedFromFile_.clear();
        fileWiped_ = true;
        return;
    }
    if (sqlite3_step(deleteAll_) != SQLITE_DONE) {
        Log::Error("Preferences file {}: could not delete all keys ({})", path_, sqlite3_errmsg(db_));
    }
    sqlite3_reset(deleteAll_);
}

int SqlitePreferences::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    if (memory_ && !ReadsFile(key)) return memory_->GetInt(key, defaultValue);
    if (!StepWithKey(select_, key, "read")) return defaultValue;
    int result = defaultValue;
    if (sqlite3_column_int(select_, 0) == kTypeInt && sqlite3_column_type(select_, 1) == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(select_, 1);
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
        result.assign(text, static_cast<size_t>(sqlite3_column_bytes(select_, 1)));
    }
    Finish(select_);
    return result;
}

void SqlitePreferences::SetInt(std::string_view key, int value) {
    std::lock_guard lock(mutex_);
    if (memory_) return memory_->SetInt(key, value);
    Upsert(key, kTypeInt, "write", [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void SqlitePreferences::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(mutex_);
    if (memory_) return memory_->SetFloat(key, value);
    Upsert(key, kTypeFloat, "write", [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    if (memory_) return memory_->SetString(key, value);
    Upsert(key, kTypeString, "write", [value](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 3, KeyData(value), static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

}  // namespace engine
